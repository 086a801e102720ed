/*
 * Parses text into one shared, unchanging tree and hands out nodes that are pointers into it. The
 * parser's events drive a builder that caps arrays, merges repeated keys and stops at the depth
 * limit; its tree and its record of capped arrays then move into the document. Each node holds a
 * share of the document, so a node keeps the whole tree alive. Reads that step inside a value
 * first check for the empty answer, while the type tests and the As conversions skip that check
 * and fall back to false, zero or empty text.
 */
#include "platform/base/JsonNode.h"

#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/JsonReadRules.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// Must not change or move once nodes exist, since they hold raw pointers into root. The keys of
// listed are the addresses of the array containers on the heap, which stay the same when the JSON
// value owning them is moved but not when it is copied.
struct JsonNode::Document {
    nlohmann::ordered_json root;
    // An empty or unreadable answer: reads inside its absent values end the handling.
    bool empty = false;
    // Elements the answer listed in each array that kept only the first MaxArrayElements.
    std::unordered_map<const void*, std::size_t> listed;
};

namespace {

using Json = nlohmann::ordered_json;
using namespace json_detail;

// Accepts vertical tab and form feed too, which JSON itself does not count as whitespace.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Invariant number text: from_chars ignores the C locale, unlike strtod.
NumberValue ParseNumberText(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus sign, so the plus is removed here. A minus right
    // after it is refused, or "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return {};
    }
    if (text.empty()) return {};
    const char* first = text.data();
    const char* last = first + text.size();

    // An integer is tried first so that long values keep every digit. "12.5" and "1e3" stop before
    // the end of the text and go on to the real parse, as do integers too large for long long.
    long long integer = 0;
    auto [intEnd, intError] = std::from_chars(first, last, integer);
    if (intError == std::errc() && intEnd == last) return IntegerNumber(integer);

    double real = 0;
    auto [realEnd, realError] = std::from_chars(first, last, real, std::chars_format::general);
    // The whole text has to be consumed, so "12px" is no number. from_chars also accepts "inf" and
    // "nan", which the finite test turns away.
    if (realError != std::errc() || realEnd != last || !std::isfinite(real)) return {};
    return RealNumber(real);
}

NumberValue NumberOf(const Json* value) {
    if (value == nullptr) return {};
    // The unsigned test comes first because is_number_integer is also true for unsigned values,
    // and one above the long long range would be misread there.
    if (value->is_number_unsigned()) return UnsignedNumber(value->get<unsigned long long>());
    if (value->is_number_integer()) return IntegerNumber(value->get<long long>());
    if (value->is_number_float()) return RealNumber(value->get<double>());
    if (value->is_string()) return ParseNumberText(value->get_ref<const std::string&>());
    return {};
}

// Folds only the letters A to Z, and lowerWord has to be in lower case already.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}


// Builds the tree from the reader's events, in time linear in the text: an object's members are
// gathered in a list and moved into the object once it closes, repeated keys found by one hash table
// (the ordered object itself finds keys by a linear search, and copies its members when it grows).
// Containers nested deeper than the limit stop the reading, so nothing built here is deeper than that.
// An array keeps its first MaxArrayElements elements; later ones are dropped as they complete and
// only counted, so the tree of any answer stays small.
class TreeBuilder {
public:
    using Listed = std::unordered_map<const void*, std::size_t>;

    explicit TreeBuilder(int maxDepth) : _maxDepth(static_cast<std::size_t>(maxDepth)) {}

    Json Take() { return std::move(_root); }
    Listed TakeListed() { return std::move(_listed); }
    bool TooDeep() const { return _tooDeep; }
    std::size_t CappedArrays() const { return _cappedArrays; }
    std::size_t LongestListed() const { return _longestListed; }

    // Every scalar and every closed container goes through Add, which places it in the innermost
    // open level. Returning false from any event stops the parser.
    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(Json(value)); }
    bool string(std::string& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(std::string& key) {
        // The null stored beside the key is a placeholder that the next completed value replaces.
        _open.back().members.emplace_back(std::move(key), Json());
        return true;
    }
    bool end_object() {
        // The level is taken off the stack before Add runs, so the finished object lands in its
        // parent and not in itself.
        Level level = std::move(_open.back());
        _open.pop_back();
        std::vector<Member>& members = level.members;
        std::vector<bool> repeated = MarkRepeatedKeys(members);
        Json object(Json::value_t::object);
        auto& kept = object.get_ref<Json::object_t&>();
        // Reserving the full size also keeps addresses steady: growth could copy the members, and
        // a copied array would no longer match its entry in the record.
        kept.reserve(members.size());
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!repeated[i]) kept.emplace_back(std::move(members[i].first), std::move(members[i].second));
        return Add(std::move(object));
    }
    bool end_array() {
        Json array = std::move(_open.back().array);
        const std::size_t listed = _open.back().listed;
        _open.pop_back();
        // With 50003 elements in the text the array holds 50000 and 50003 is recorded. The entry
        // is made before Add, so that Add can remove it again if the parent is itself full and
        // drops this array.
        if (listed > array.size()) {
            _listed[&array.get_ref<const Json::array_t&>()] = listed;
            ++_cappedArrays;
            _longestListed = std::max(_longestListed, listed);
        }
        return Add(std::move(array));
    }
    // Nothing is kept from the error; the caller only sees that the parse failed and words its own
    // warning.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    using Member = std::pair<std::string, Json>;
    // One open container. Arrays use array and listed, objects use members.
    struct Level {
        bool isObject = false;
        Json array;
        // Elements completed in this array, those dropped included.
        std::size_t listed = 0;
        std::vector<Member> members;
    };

    // A value about to be freed takes its capped arrays out of the record, so an array later built
    // at a freed address is not taken for one of them.
    void Forget(const Json& value) {
        if (_listed.empty() || !(value.is_array() || value.is_object())) return;
        // An explicit stack visits every nested container, so capped arrays deep inside the value
        // are found without recursion.
        std::vector<const Json*> pending{&value};
        while (!pending.empty()) {
            const Json* next = pending.back();
            pending.pop_back();
            if (next->is_array()) _listed.erase(&next->get_ref<const Json::array_t&>());
            for (const Json& inner : *next)
                if (inner.is_array() || inner.is_object()) pending.push_back(&inner);
        }
    }

    // A repeated key keeps its first place and takes the last value: the value moves to the first
    // member of that key and the later one is marked. One open-addressing table of member indices.
    std::vector<bool> MarkRepeatedKeys(std::vector<Member>& members) {
        // For the keys a, b, a with values 1, 2, 3 the result is a = 3, b = 2, and the third
        // member is marked.
        std::vector<bool> repeated(members.size(), false);
        if (members.size() < 2) return repeated;
        // The table is a power of two so a mask can replace the remainder, and at least twice the
        // member count so a probe always meets a free slot. Three members get 8 slots.
        std::size_t slots = 4;
        while (slots < members.size() * 2) slots *= 2;
        constexpr std::size_t Free = static_cast<std::size_t>(-1);
        std::vector<std::size_t> table(slots, Free);
        const std::hash<std::string_view> hash;
        for (std::size_t i = 0; i < members.size(); ++i) {
            std::size_t slot = hash(members[i].first) & (slots - 1);
            while (table[slot] != Free && members[table[slot]].first != members[i].first) slot = (slot + 1) & (slots - 1);
            if (table[slot] == Free) {
                table[slot] = i;
            } else {
                // The earlier value is about to be overwritten, so its arrays have to leave the
                // record first.
                Forget(members[table[slot]].second);
                members[table[slot]].second = std::move(members[i].second);
                repeated[i] = true;
            }
        }
        return repeated;
    }

    bool Open(bool isObject) {
        // The size is tested before the new level is added: with a limit of 256, the 256th nested
        // container opens and the 257th ends the parse.
        if (_open.size() >= _maxDepth) {
            _tooDeep = true;
            return false;
        }
        Level& level = _open.emplace_back();
        level.isObject = isObject;
        if (!isObject) level.array = Json(Json::value_t::array);
        return true;
    }

    bool Add(Json value) {
        // With no level open, the value is the whole document.
        if (_open.empty()) {
            _root = std::move(value);
        } else if (Level& level = _open.back(); level.isObject) {
            level.members.back().second = std::move(value);
        } else if (++level.listed <= static_cast<std::size_t>(JsonNode::MaxArrayElements)) {
            // The count goes up before the comparison, so dropped elements are counted as well.
            level.array.get_ref<Json::array_t&>().push_back(std::move(value));
        } else {
            Forget(value);
        }
        return true;
    }

    std::size_t _maxDepth;
    bool _tooDeep = false;
    Json _root;
    std::vector<Level> _open;
    Listed _listed;
    // These two totals cover every array that was capped, including ones later dropped along with
    // their parent; Forget does not lower them.
    std::size_t _cappedArrays = 0;
    std::size_t _longestListed = 0;
};

} // namespace

namespace json_detail {

bool IsBlankText(std::string_view text) { return Trim(text).empty(); }

std::string UnreadableAnswerWarning(std::size_t characters, bool tooDeep) {
    if (tooDeep)
        return "Answer is nested deeper than " + std::to_string(JsonNode::MaxDepth()) + " levels (" +
               std::to_string(characters) + " characters); read as an empty answer";
    return "Answer is not JSON (" + std::to_string(characters) + " characters); read as an empty answer";
}

} // namespace json_detail

namespace {

// One array of 60000 elements in 500000 characters gives "Answer lists 60000 elements in one array
// (500000 characters); the first 50000 are kept".
std::string CappedArraysWarning(std::size_t characters, std::size_t arrays, std::size_t longest) {
    const std::string kept = std::to_string(JsonNode::MaxArrayElements);
    const std::string size = " (" + std::to_string(characters) + " characters)";
    if (arrays == 1)
        return "Answer lists " + std::to_string(longest) + " elements in one array" + size + "; the first " + kept +
               " are kept";
    return "Answer has " + std::to_string(arrays) + " arrays of more than " + kept + " elements, the longest listing " +
           std::to_string(longest) + size + "; the first " + kept + " of each are kept";
}

} // namespace

int JsonNode::_maxDepth = JsonNode::DefaultMaxDepth;

// The limit is read when a parse begins, so a change leaves finished documents as they are.
void JsonNode::SetMaxDepth(int levels) { _maxDepth = levels > 0 ? levels : DefaultMaxDepth; }

JsonNode JsonNode::Parse(std::string_view text) {
    std::string warning;
    JsonNode node = Parse(text, warning);
    if (!warning.empty()) Log::Warning(warning);
    return node;
}

JsonNode JsonNode::Parse(std::string_view text, std::string& warning) {
    // Cleared first, so a caller can reuse one string for several parses.
    warning.clear();
    auto document = std::make_shared<Document>();
    if (IsBlankText(text)) {
        // The root is a real string and not an absent node, so a first key lookup on it returns an
        // absent node and only a read inside that node throws.
        document->root = "";
        document->empty = true;
    } else {
        TreeBuilder builder(_maxDepth);
        // The parser is strict by default, so text left over after the first complete value makes
        // the parse fail.
        const bool read = Json::sax_parse(text.begin(), text.end(), &builder);
        if (read) {
            document->root = builder.Take();
            document->listed = builder.TakeListed();
            if (builder.CappedArrays() > 0)
                warning = CappedArraysWarning(text.size(), builder.CappedArrays(), builder.LongestListed());
        } else {
            // The partly built tree stays in the builder and is dropped with it.
            warning = UnreadableAnswerWarning(text.size(), builder.TooDeep());
            document->root = "";
            document->empty = true;
        }
    }
    // The address is taken before document is moved from. Moving the shared pointer leaves the
    // Document where it is, so the address stays good.
    const Json* root = &document->root;
    return JsonNode(std::move(document), root);
}

void JsonNode::CheckReadInside() const {
    // A default-built node has no document and therefore never throws here.
    if (_value == nullptr && _document && _document->empty) throw JsonHandlingEnded();
}

// In an empty answer node["a"] is absent and node["a"]["b"] throws. The absent child still carries
// the document, which is how the second step learns that the answer was empty.
JsonNode JsonNode::operator[](std::string_view key) const {
    CheckReadInside();
    if (_value == nullptr || !_value->is_object()) return Child(nullptr);
    auto it = _value->find(key);
    return Child(it == _value->end() ? nullptr : &*it);
}

JsonNode JsonNode::operator[](int index) const {
    CheckReadInside();
    if (_value == nullptr || !_value->is_array() || index < 0 || static_cast<size_t>(index) >= _value->size())
        return Child(nullptr);
    return Child(&(*_value)[static_cast<size_t>(index)]);
}

bool JsonNode::Has(std::string_view key) const {
    CheckReadInside();
    return _value != nullptr && _value->is_object() && _value->contains(key);
}

bool JsonNode::IsNull() const { return _value != nullptr && _value->is_null(); }
bool JsonNode::IsObject() const { return _value != nullptr && _value->is_object(); }
bool JsonNode::IsArray() const { return _value != nullptr && _value->is_array(); }
bool JsonNode::IsString() const { return _value != nullptr && _value->is_string(); }
bool JsonNode::IsNumber() const { return _value != nullptr && _value->is_number(); }
bool JsonNode::IsBool() const { return _value != nullptr && _value->is_boolean(); }

int JsonNode::Count() const {
    CheckReadInside();
    // The type test is needed because the library reports a size of 1 for strings, numbers and
    // booleans.
    if (_value == nullptr || !(_value->is_array() || _value->is_object())) return 0;
    return static_cast<int>(_value->size());
}

int JsonNode::ListedCount() const {
    CheckReadInside();
    if (_value != nullptr && _value->is_array() && !_document->listed.empty()) {
        // Only capped arrays have an entry, so other arrays fall through to Count. The stored
        // total is clamped to the range of int.
        auto it = _document->listed.find(&_value->get_ref<const Json::array_t&>());
        if (it != _document->listed.end())
            return static_cast<int>(std::min<std::size_t>(it->second, std::numeric_limits<int>::max()));
    }
    return Count();
}

std::vector<JsonNode> JsonNode::Elements() const {
    CheckReadInside();
    std::vector<JsonNode> elements;
    if (!IsArray()) return elements;
    elements.reserve(_value->size());
    // The nodes point at the elements in place, and each holds its own share of the document, so
    // they may outlive this node.
    for (const auto& element : *_value) elements.push_back(Child(&element));
    return elements;
}

std::vector<JsonMember> JsonNode::Members() const {
    CheckReadInside();
    std::vector<JsonMember> members;
    if (!IsObject()) return members;
    members.reserve(_value->size());
    for (auto it = _value->begin(); it != _value->end(); ++it) members.push_back({it.key(), Child(&it.value())});
    return members;
}

// The number conversions all start from NumberOf, so an absent node gives an empty number value.
long long JsonNode::AsLong() const { return LongOf(NumberOf(_value)); }

int JsonNode::AsInt() const { return IntOf(NumberOf(_value)); }

double JsonNode::AsDouble() const { return DoubleOf(NumberOf(_value)); }

float JsonNode::AsFloat() const { return static_cast<float>(AsDouble()); }

// Text is not read as a number here: the string "0" is true although AsInt gives 0 for it.
bool JsonNode::AsBool() const {
    if (_value == nullptr) return false;
    if (_value->is_boolean()) return _value->get<bool>();
    if (_value->is_number()) return _value->get<double>() != 0;
    if (_value->is_string()) {
        const auto& text = _value->get_ref<const std::string&>();
        return !text.empty() && !EqualsIgnoringCase(text, "false");
    }
    return false;
}

std::string JsonNode::AsString() const {
    if (_value == nullptr) return {};
    if (_value->is_string()) return _value->get<std::string>();
    // The number 42 gives "42" and true gives "true", while a JSON null gives an empty string,
    // unlike in ToJson.
    if (_value->is_number() || _value->is_boolean()) return Dump(*_value);
    return {};
}

std::string JsonNode::ToJson() const {
    CheckReadInside();
    return _value == nullptr ? "null" : Dump(*_value);
}

// The type test keeps numeric strings out, which AsDouble would convert. The comparison is made in
// double, so integers beyond 2^53 can match a rounded neighbour: 9007199254740993 equals
// 9007199254740992.0.
bool JsonNode::EqualsNumber(double value) const { return IsNumber() && AsDouble() == value; }

bool JsonNode::EqualsText(std::string_view text) const {
    return IsString() && _value->get_ref<const std::string&>() == text;
}

} // namespace platform
