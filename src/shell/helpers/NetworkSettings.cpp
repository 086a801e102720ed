/*
 * Loads one settings file and pushes its bounds into two shared places, the JSON reader's depth
 * and the HTTP transport's limits. Each value starts at its default and is replaced only by a
 * usable key.
 */
#include "shell/helpers/NetworkSettings.h"

#include "platform/net/HttpTransport.h"
#include "platform/base/JsonNode.h"
#include "shell/model/SettingsFile.h"

#include <limits>

namespace {

// The key's positive whole number, at most `most`; nothing for anything else.
template <typename Number>
void ReadPositive(const nlohmann::json& settings, const char* key, Number& value) {
    auto it = settings.find(key);
    if (it == settings.end() || !it->is_number_integer()) return;
    const long long number = it->get<long long>();
    // Compared before narrowing: 3000000000 for a 32-bit int is over 2147483647 and leaves the
    // value alone. The sign test comes first because a negative number would turn huge as
    // unsigned.
    if (number > 0 && static_cast<unsigned long long>(number) <= std::numeric_limits<Number>::max())
        value = static_cast<Number>(number);
}

} // namespace

void NetworkSettings::Apply() {
    const nlohmann::json settings = SettingsFile::Load(FileName);
    int depth = platform::JsonNode::DefaultMaxDepth;
    ReadPositive(settings, "JsonMaxDepth", depth);
    platform::JsonNode::SetMaxDepth(depth);

    // Starts from fresh defaults, not the limits in force, so applying again drops a bound whose
    // key has gone.
    platform::HttpLimits limits;
    ReadPositive(settings, "ApiAnswerMaxBytes", limits.ApiAnswerBytes);
    ReadPositive(settings, "MediaAnswerMaxBytes", limits.MediaAnswerBytes);
    ReadPositive(settings, "StallSeconds", limits.StallSeconds);
    ReadPositive(settings, "StallBytesPerSecond", limits.StallBytesPerSecond);
    ReadPositive(settings, "MaxHostConnections", limits.MaxHostConnections);
    platform::HttpTransport::Limits() = limits;
}
