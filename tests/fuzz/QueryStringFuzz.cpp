// The deep links' query-string parser: any text splits into pairs without a crash, and every "&"
// outside the pairs is accounted for.
#include "FuzzSupport.h"
#include "shell/model/NameValueCollection.h"
#include "shell/model/WebExtensions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    NameValueCollection pairs;
    WebExtensions::ParseQueryString(query, pairs);
    const std::string_view body = !query.empty() && query[0] == '?' ? query.substr(1) : query;
    const auto ampersands = static_cast<std::size_t>(std::count(body.begin(), body.end(), '&'));
    // One pair per piece between the "&"s, a trailing "&" adding one with an empty value.
    fuzz::Check(pairs.Count() == (body.empty() ? 0 : ampersands + 1));
    for (const auto& pair : pairs.Pairs()) {
        fuzz::Check(pair.Value.size() <= body.size());
        if (pair.Name) (void)pairs.Get(*pair.Name);
    }
    (void)WebExtensions::UrlDecode(query);
    return 0;
}
