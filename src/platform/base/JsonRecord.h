#pragma once
// Record serialiser: plain records with public fields, described once with JSON_RECORD.
//
//   struct LogData { int user_id = 0; std::string device_info; std::string error_code; };
//   JSON_RECORD(LogData, user_id, device_info, error_code)   // at namespace scope, in LogData's namespace
//
//   std::string body = platform::ToJson(record);                 // {"user_id":0,"device_info":"",...}
//   platform::FromJson(platform::JsonNode::Parse(text), record); // fill by field name
//   platform::JsonRecordReader::Read(text, record);              // the same, straight from the text
//
// Writing: each listed field under its own name, in the listed order; texts as strings ("" when unset, also for
// an absent JsonText), numbers as numbers (a float as the shortest text that reads back the same float, "."
// as decimal point), bools as true/false, vectors as arrays, an empty optional as null, string maps and nested
// records as objects.
// Reading never throws: absent keys and null keep the field's default, unknown keys are ignored, and a value
// of the wrong JSON type keeps the default (numbers need a JSON number -- an integer field truncates a
// fraction and clamps to its range --, texts a JSON string, bools a JSON bool, vectors an array, records and
// maps an object). A vector that arrived replaces the field; its mismatched elements read as defaults.
#include "platform/base/JsonNode.h"
#include "platform/base/JsonReadRules.h"
#include "platform/base/JsonText.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class Record, class Field>
struct JsonField {
    const char* name;
    Field Record::*member;
};

template <class Record, class Field>
constexpr JsonField<Record, Field> MakeJsonField(const char* name, Field Record::*member) {
    return {name, member};
}

namespace json_detail {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires(const T* record) { JsonFieldsOf(record); };

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsTextMap : std::false_type {};
template <class C, class A> struct IsTextMap<std::map<std::string, std::string, C, A>> : std::true_type {};
template <class> inline constexpr bool Unsupported = false;

// The double whose shortest text is the float's shortest text (0.1f -> 0.1, not 0.100000001).
double ShortestFloat(float value);
std::string Dump(const Json& value);

template <class T>
void Write(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = ShortestFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_same_v<T, JsonText>) {
        out = value.Text();
    } else if constexpr (IsOptional<T>::value) {
        if (value) Write(out, *value);
        else out = nullptr;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value) {
            Json item;
            Write(item, static_cast<const typename T::value_type&>(element));
            out.push_back(std::move(item));
        }
    } else if constexpr (IsTextMap<T>::value) {
        out = Json::object();
        for (const auto& [key, text] : value) out[key] = text;
    } else if constexpr (Record<T>) {
        out = Json::object();
        std::apply([&](const auto&... field) { (Write(out[field.name], value.*(field.member)), ...); },
                   JsonFieldsOf(&value));
    } else {
        static_assert(Unsupported<T>, "type not supported by the JSON record serialiser");
    }
}

// Returns whether the node had the JSON type the field takes; otherwise the field is left unchanged.
template <class T>
bool Read(const JsonNode& node, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.IsBool()) return false;
        value = node.AsBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!node.IsNumber()) return false;
        value = static_cast<T>(node.AsDouble());
    } else if constexpr (std::is_same_v<T, int>) {
        if (!node.IsNumber()) return false;
        value = node.AsInt();
    } else if constexpr (std::is_integral_v<T>) {
        if (!node.IsNumber()) return false;
        value = ClampedTo<T>(node.AsLong());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.IsString()) return false;
        value = node.AsString();
    } else if constexpr (std::is_same_v<T, JsonText>) {
        if (!node.IsString()) return false;
        value = JsonText(node.AsString());
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type item{};
        if (!Read(node, item)) return false;
        value = std::move(item);
    } else if constexpr (IsVector<T>::value) {
        if (!node.IsArray()) return false;
        T items;
        items.reserve(static_cast<size_t>(node.Count()));
        for (const JsonNode& element : node.Elements()) {
            typename T::value_type item{};
            Read(element, item);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (IsTextMap<T>::value) {
        if (!node.IsObject()) return false;
        T texts;
        for (const auto& member : node.Members())
            if (member.value.IsString()) texts[member.key] = member.value.AsString();
        value = std::move(texts);
    } else if constexpr (Record<T>) {
        if (!node.IsObject()) return false;
        std::apply([&](const auto&... field) { (Read(node[field.name], value.*(field.member)), ...); },
                   JsonFieldsOf(&value));
    } else {
        static_assert(Unsupported<T>, "type not supported by the JSON record serialiser");
    }
    return true;
}

} // namespace json_detail

// Compact JSON text of a record (or of any supported value: a vector of records, a string map, ...).
template <class T>
std::string ToJson(const T& value) {
    json_detail::Json out;
    json_detail::Write(out, value);
    return json_detail::Dump(out);
}

// Fills the value from the node by field name; never throws, also not for an empty answer.
template <class T>
void FromJson(const JsonNode& node, T& value) {
    json_detail::Read(node, value);
}

} // namespace platform

#define PLATFORM_JSON_PARENS ()
#define PLATFORM_JSON_EXPAND(...) PLATFORM_JSON_EXPAND3(PLATFORM_JSON_EXPAND3(PLATFORM_JSON_EXPAND3(__VA_ARGS__)))
#define PLATFORM_JSON_EXPAND3(...) PLATFORM_JSON_EXPAND2(PLATFORM_JSON_EXPAND2(PLATFORM_JSON_EXPAND2(__VA_ARGS__)))
#define PLATFORM_JSON_EXPAND2(...) PLATFORM_JSON_EXPAND1(PLATFORM_JSON_EXPAND1(PLATFORM_JSON_EXPAND1(__VA_ARGS__)))
#define PLATFORM_JSON_EXPAND1(...) __VA_ARGS__
#define PLATFORM_JSON_FIELDS(Type, ...) __VA_OPT__(PLATFORM_JSON_EXPAND(PLATFORM_JSON_FIELDS_STEP(Type, __VA_ARGS__)))
#define PLATFORM_JSON_FIELDS_STEP(Type, field, ...)                                                                 \
    ::platform::MakeJsonField(#field, &Type::field)                                                                 \
        __VA_OPT__(, PLATFORM_JSON_FIELDS_AGAIN PLATFORM_JSON_PARENS(Type, __VA_ARGS__))
#define PLATFORM_JSON_FIELDS_AGAIN() PLATFORM_JSON_FIELDS_STEP

// Describes a record's serialised fields, in order. Place it at namespace scope in the record's namespace.
#define JSON_RECORD(Type, ...)                                                                                      \
    [[maybe_unused]] inline constexpr auto JsonFieldsOf(const Type*) {                                             \
        return std::make_tuple(PLATFORM_JSON_FIELDS(Type, __VA_ARGS__));                                            \
    }
