// The JSON reader and its reading rules: any text parses without a crash, every read of every node
// follows the rules, a record filled from the text writes JSON that reads back to the same record, and
// the record read straight from the text is the record read from the tree.
#include "FuzzSupport.h"
#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonRecordReader.h"
#include "platform/base/JsonText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Inner {
    int id = 0;
    std::string name;
    std::vector<float> values;
};
JSON_RECORD(Inner, id, name, values)

struct Outer {
    int user_id = 0;
    long long big = 0;
    unsigned char small = 0;
    float holdtime = 0;
    double length = 0;
    bool hasvalue = false;
    std::string message;
    platform::JsonText error;
    std::vector<Inner> poses;
    std::optional<Inner> routine;
    std::map<std::string, std::string> texts;
    std::vector<std::string> tags;
};
JSON_RECORD(Outer, user_id, big, small, holdtime, length, hasvalue, message, error, poses, routine, texts, tags)

bool operator==(const Inner& a, const Inner& b) { return a.id == b.id && a.name == b.name && a.values == b.values; }
bool operator==(const Outer& a, const Outer& b) {
    return a.user_id == b.user_id && a.big == b.big && a.small == b.small && a.holdtime == b.holdtime &&
           a.length == b.length && a.hasvalue == b.hasvalue && a.message == b.message && a.error.Text() == b.error.Text() &&
           a.poses == b.poses && a.routine == b.routine && a.texts == b.texts && a.tags == b.tags;
}

// JSON has no infinity: a float that overflowed on reading is written as null.
bool AllFinite(const Inner& inner) {
    for (float value : inner.values)
        if (!std::isfinite(value)) return false;
    return true;
}
bool AllFinite(const Outer& outer) {
    if (!std::isfinite(outer.holdtime) || !std::isfinite(outer.length)) return false;
    for (const Inner& pose : outer.poses)
        if (!AllFinite(pose)) return false;
    return !outer.routine || AllFinite(*outer.routine);
}

// Reads everything a handler could read from the node, down to the depth bound.
void Visit(const platform::JsonNode& node, int depth) {
    fuzz::Check(depth <= platform::JsonNode::MaxDepth());
    (void)node.AsInt();
    (void)node.AsLong();
    (void)node.AsFloat();
    fuzz::Check(!std::isnan(node.AsDouble()));
    (void)node.AsBool();
    (void)node.AsString();
    (void)node.IsNull();
    const std::string json = node.ToJson();
    fuzz::Check(!json.empty());
    fuzz::Check(node.EqualsText(node.AsString()) == node.IsString());
    fuzz::Check(node.Count() == static_cast<int>(node.IsArray() ? node.Elements().size() : node.Members().size()));
    (void)node["missing"]["deeper"][3].AsString();
    (void)node[-1];
    for (const platform::JsonNode& element : node.Elements()) Visit(element, depth + 1);
    for (const platform::JsonMember& member : node.Members()) {
        fuzz::Check(node.Has(member.key));
        Visit(member.value, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::JsonNode root = platform::JsonNode::Parse(text);
    try {
        Visit(root, 0);
    } catch (const platform::JsonHandlingEnded&) {
        // Only an empty answer ends a handling, and only on a read inside one of its absent values.
        fuzz::Check(!root.IsObject() && !root.IsArray());
    }

    Outer record;
    platform::FromJson(root, record);
    const std::string written = platform::ToJson(record);
    Outer direct;
    platform::JsonRecordReader::Read(text, direct);
    fuzz::Check(platform::ToJson(direct) == written);
    fuzz::Check(direct.error.IsPresent() == record.error.IsPresent());
    if (!AllFinite(record)) return 0;
    Outer again;
    platform::FromJson(platform::JsonNode::Parse(written), again);
    fuzz::Check(again == record);
    fuzz::Check(platform::ToJson(again) == written);
    return 0;
}
