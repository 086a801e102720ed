#include "platform/base/JsonNode.h"

#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

struct JsonNode::Document {
    nlohmann::ordered_json root;
    // An empty or unreadable answer: reads inside its absent values end the handling.
    bool empty = false;
};

namespace {

using Json = nlohmann::ordered_json;
using json_detail::Dump;

struct NumberValue {
    enum class Kind { None, Integer, Real } kind = Kind::None;
    long long integer = 0;
    double real = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Invariant number text: from_chars ignores the C locale, unlike strtod.
NumberValue ParseNumberText(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return {};
    }
    if (text.empty()) return {};
    const char* first = text.data();
    const char* last = first + text.size();

    long long integer = 0;
    auto [intEnd, intError] = std::from_chars(first, last, integer);
    if (intError == std::errc() && intEnd == last) return {NumberValue::Kind::Integer, integer, 0};

    double real = 0;
    auto [realEnd, realError] = std::from_chars(first, last, real, std::chars_format::general);
    if (realError != std::errc() || realEnd != last || !std::isfinite(real)) return {};
    return {NumberValue::Kind::Real, 0, real};
}

NumberValue NumberOf(const Json* value) {
    if (value == nullptr) return {};
    if (value->is_number_integer() && !value->is_number_unsigned())
        return {NumberValue::Kind::Integer, value->get<long long>(), 0};
    if (value->is_number_unsigned()) {
        auto number = value->get<unsigned long long>();
        if (number <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return {NumberValue::Kind::Integer, static_cast<long long>(number), 0};
        return {NumberValue::Kind::Real, 0, static_cast<double>(number)};
    }
    if (value->is_number_float()) return {NumberValue::Kind::Real, 0, value->get<double>()};
    if (value->is_string()) return ParseNumberText(value->get_ref<const std::string&>());
    return {};
}

template <class Integer>
Integer TruncateClamped(double value) {
    if (std::isnan(value)) return 0;
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    if (value <= static_cast<double>(low)) return low;
    if (value >= static_cast<double>(high)) return high;
    return static_cast<Integer>(value);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

} // namespace

JsonNode JsonNode::Parse(std::string_view text) {
    auto document = std::make_shared<Document>();
    if (Trim(text).empty()) {
        document->root = "";
        document->empty = true;
    } else {
        document->root = Json::parse(text.begin(), text.end(), nullptr, false);
        if (document->root.is_discarded()) {
            // The text may carry tokens or personal data: only its size goes to the log.
            Log::Warning("Answer is not JSON (" + std::to_string(text.size()) +
                         " characters); read as an empty answer");
            document->root = "";
            document->empty = true;
        }
    }
    const Json* root = &document->root;
    return JsonNode(std::move(document), root);
}

void JsonNode::CheckReadInside() const {
    if (_value == nullptr && _document && _document->empty) throw JsonHandlingEnded();
}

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
    if (_value == nullptr || !(_value->is_array() || _value->is_object())) return 0;
    return static_cast<int>(_value->size());
}

std::vector<JsonNode> JsonNode::Elements() const {
    CheckReadInside();
    std::vector<JsonNode> elements;
    if (!IsArray()) return elements;
    elements.reserve(_value->size());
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

long long JsonNode::AsLong() const {
    NumberValue number = NumberOf(_value);
    switch (number.kind) {
    case NumberValue::Kind::Integer: return number.integer;
    case NumberValue::Kind::Real: return TruncateClamped<long long>(number.real);
    case NumberValue::Kind::None: break;
    }
    return 0;
}

int JsonNode::AsInt() const {
    NumberValue number = NumberOf(_value);
    switch (number.kind) {
    case NumberValue::Kind::Integer:
        return static_cast<int>(std::clamp<long long>(number.integer, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    case NumberValue::Kind::Real: return TruncateClamped<int>(number.real);
    case NumberValue::Kind::None: break;
    }
    return 0;
}

double JsonNode::AsDouble() const {
    NumberValue number = NumberOf(_value);
    switch (number.kind) {
    case NumberValue::Kind::Integer: return static_cast<double>(number.integer);
    case NumberValue::Kind::Real: return number.real;
    case NumberValue::Kind::None: break;
    }
    return 0;
}

float JsonNode::AsFloat() const { return static_cast<float>(AsDouble()); }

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
    if (_value->is_number() || _value->is_boolean()) return Dump(*_value);
    return {};
}

std::string JsonNode::ToJson() const {
    CheckReadInside();
    return _value == nullptr ? "null" : Dump(*_value);
}

bool JsonNode::EqualsNumber(double value) const { return IsNumber() && AsDouble() == value; }

bool JsonNode::EqualsText(std::string_view text) const {
    return IsString() && _value->get_ref<const std::string&>() == text;
}

} // namespace platform
