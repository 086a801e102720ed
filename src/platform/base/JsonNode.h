#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JsonMember;

// A read-only view of one value inside a parsed JSON document. Copies are cheap and share the document.
//
// Reading rules:
// - A missing key, an index out of range, or a key/index applied to something that is not an object/array
//   gives an absent node; every read inside an absent node is absent again (0, false, "", a count of 0).
// - An empty text (or only whitespace), and text that is not JSON, parse as an "empty answer": a bare empty
//   string whose keys are all absent. In an empty answer a read INSIDE such an absent node (a key, an index,
//   Has, Count, Elements, Members, ToJson) throws JsonHandlingEnded. In any other document it is just absent.
// - Numbers: a JSON number, or a string holding one in invariant form (surrounding blanks, a sign, "." as the
//   decimal point and an exponent allowed; no thousands separators, no hex, no inf/nan); anything else is 0.
//   AsInt/AsLong truncate toward zero and clamp to the type's range.
// - Flags (AsBool): JSON true; a string is false when empty or "false" in any capitals and true otherwise
//   ("true", "yes", "0", ...); a number is true when not zero; false, null, absent, arrays and objects are false.
// - Texts (AsString): a string as it is; a number or boolean as its JSON text; "" for anything else.
class JsonNode {
public:
    // An absent node outside any document.
    JsonNode() = default;

    // Never throws. An array keeps only its first MaxArrayElements elements (ListedCount tells how many
    // it listed) and a parse that drops any logs one warning (counts only). Text that is not JSON, or nested deeper than MaxDepth arrays and objects, reads as
    // an empty answer and logs a warning (its length, never its content). Time is linear in the text,
    // also for objects of many keys; a repeated key keeps its first place and its last value.
    static JsonNode Parse(std::string_view text);
    // The same, handing the warning back (empty when none) instead of logging it, for a parse off the main thread.
    static JsonNode Parse(std::string_view text, std::string& warning);

    // Levels of nested arrays and objects a text may have; deeper text is refused as not JSON, so no
    // read, copy, dump or destruction of a document ever recurses deeper than this.
    static constexpr int DefaultMaxDepth = 256;
    static int MaxDepth() { return _maxDepth; }
    // A value of 0 or less restores the default.
    static void SetMaxDepth(int levels);

    // Elements kept of one array: far above any list the app shows, so only a hostile or broken
    // answer loses any, and the tree of an answer under the transfer bound stays small.
    static constexpr int MaxArrayElements = 50000;

    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    JsonNode operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    JsonNode operator[](int index) const;

    // Whether this is an object holding the key (whatever its value, null included).
    bool Has(std::string_view key) const;

    bool IsAbsent() const { return _value == nullptr; }
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    // Elements of an array or members of an object; 0 for anything else.
    int Count() const;
    // Elements the answer listed in an array, those left out past MaxArrayElements included;
    // otherwise the same as Count.
    int ListedCount() const;
    // Array elements in order; empty for anything but an array.
    std::vector<JsonNode> Elements() const;
    // Object members in the order they arrived; empty for anything but an object.
    std::vector<JsonMember> Members() const;

    int AsInt() const;
    long long AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    std::string AsString() const;

    // Compact JSON text of the value; "null" for a JSON null or an absent node.
    std::string ToJson() const;

    // True only for a JSON number equal to the value ("401" the string does not match 401).
    bool EqualsNumber(double value) const;
    // True only for a JSON string with exactly this text (the number 822 does not match "822").
    bool EqualsText(std::string_view text) const;

private:
    struct Document;
    JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json* value)
        : _document(std::move(document)), _value(value) {}
    JsonNode Child(const nlohmann::ordered_json* value) const { return JsonNode(_document, value); }
    // Throws JsonHandlingEnded for an absent node of an empty answer.
    void CheckReadInside() const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value = nullptr;

    static int _maxDepth;
};

struct JsonMember {
    std::string key;
    JsonNode value;
};

} // namespace platform
