#pragma once
// Reading a record straight from its text, without building a tree first:
//
//   HeaderCollection header;                         // fresh, at its defaults
//   platform::JsonRecordReader::Read(text, header);  // the same as FromJson(JsonNode::Parse(text), header)
//
// The result is exactly what the tree reader (FromJson of JsonRecord.h) gives a fresh record: the same
// reading rules, and, as the tree keeps the last value of a repeated key, a field ends as its last value
// says (a later value of the wrong type leaves the field's default; in a string map a later value that is
// not a string removes the key). Text that is not JSON, or nested deeper than JsonNode::MaxDepth(), leaves
// the record at its defaults with the warning JsonNode::Parse logs; an empty or blank text is an empty answer.
//
// The record must be at its defaults when the read starts: a repeated key restores a field from a
// default-made record, and an unreadable text resets the whole record to one.
//
// The reader walks the text once, with one table of field names per record type; the typed work (what
// a field takes, where its value goes) is in small functions per field type, called by one non-template
// event handler.
#include "platform/base/JsonReadRules.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform {

namespace json_detail {

// One scalar of the text: null, a bool, a number or a string (which a text field may take over).
struct SaxValue {
    enum class Kind { Null, Bool, Number, String } kind = Kind::Null;
    bool flag = false;
    NumberValue number;
    std::string* text = nullptr;
};

struct SaxFrame;

// What the reader does with a value arriving for a field of one C++ type.
struct SaxSlotType {
    // Takes a scalar when its kind fits the field; returns whether it did.
    bool (*read)(void* value, SaxValue& scalar);
    // An object or array starts at the field: fills the frame that reads it, or returns false when the
    // field does not take it (the container is then skipped).
    bool (*open)(void* value, const void* defaults, bool isObject, SaxFrame& frame);
    // Restores the field from the default-made one (a repeated key).
    void (*reset)(void* value, const void* defaults);
};

struct SaxField {
    std::string_view name;
    const SaxSlotType* type;
    void* (*at)(void* record);
};

struct SaxRecordType {
    const SaxField* fields;
    std::size_t count;
};

struct SaxVectorType {
    // An element arrives as a scalar: a default element when it does not fit.
    void (*appendScalar)(void* vector, SaxValue& scalar);
    // An element arrives as an object or array: a default element is added and, when it takes the
    // container, the frame that fills it.
    bool (*appendOpen)(void* vector, bool isObject, SaxFrame& frame);
};

struct SaxMapType {
    // A string value for the key sets it; anything else (text null) removes the key.
    void (*set)(void* map, std::string& key, std::string* text);
};

// One open object or array of the text.
struct SaxFrame {
    enum class Kind : unsigned char { Skip, Record, Vector, Map } kind = Kind::Skip;
    void* target = nullptr;
    // A record's default-made counterpart, for repeated keys.
    const void* defaults = nullptr;
    const void* type = nullptr; // SaxRecordType, SaxVectorType or SaxMapType
    // A record's fields seen so far, and where the next key is looked up first (keys mostly arrive in order).
    std::uint64_t seen = 0;
    std::size_t next = 0;
    // Containers opened inside a skipped one.
    std::size_t nested = 0;
    // The field the value after a record's key goes to; no type: an unknown key, skipped.
    void* field = nullptr;
    const SaxSlotType* fieldType = nullptr;
    const void* fieldDefaults = nullptr;
};

// Reads the text into the value; false when the text is not JSON or nested too deep (logged).
bool ReadText(std::string_view text, void* value, const SaxSlotType& type, const void* defaults);

template <class T>
const T& DefaultMade() {
    static const T made{};
    return made;
}

template <class T>
inline constexpr bool IsContainer = Record<T> || IsVector<T>::value || IsTextMap<T>::value;

template <class T>
const void* DefaultsOf() {
    if constexpr (Record<T>) return &DefaultMade<T>();
    else return nullptr;
}

template <class> struct FieldTypeOf;
template <class R, class F> struct FieldTypeOf<JsonField<R, F>> { using type = F; };

template <class T>
struct SaxOps {
    // Whether the field takes an object (isObject) or an array.
    static constexpr bool Takes(bool isObject) {
        if constexpr (Record<T> || IsTextMap<T>::value) return isObject;
        else if constexpr (IsVector<T>::value) return !isObject;
        else if constexpr (IsOptional<T>::value) return SaxOps<typename T::value_type>::Takes(isObject);
        else return false;
    }

    static bool ReadScalar(T& value, SaxValue& scalar) {
        if constexpr (std::is_same_v<T, bool>) {
            if (scalar.kind != SaxValue::Kind::Bool) return false;
            value = scalar.flag;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (scalar.kind != SaxValue::Kind::Number) return false;
            value = static_cast<T>(DoubleOf(scalar.number));
        } else if constexpr (std::is_same_v<T, int>) {
            if (scalar.kind != SaxValue::Kind::Number) return false;
            value = IntOf(scalar.number);
        } else if constexpr (std::is_integral_v<T>) {
            if (scalar.kind != SaxValue::Kind::Number) return false;
            value = ClampedTo<T>(LongOf(scalar.number));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (scalar.kind != SaxValue::Kind::String) return false;
            value = std::move(*scalar.text);
        } else if constexpr (std::is_same_v<T, JsonText>) {
            if (scalar.kind != SaxValue::Kind::String) return false;
            value = JsonText(std::move(*scalar.text));
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type item{};
            if (!SaxOps<typename T::value_type>::ReadScalar(item, scalar)) return false;
            value = std::move(item);
        } else if constexpr (IsContainer<T>) {
            return false;
        } else {
            static_assert(Unsupported<T>, "type not supported by the JSON record serialiser");
        }
        return true;
    }

    static bool Read(void* value, SaxValue& scalar) { return ReadScalar(*static_cast<T*>(value), scalar); }

    static bool Open(void* value, [[maybe_unused]] const void* defaults, bool isObject, SaxFrame& frame) {
        if (!Takes(isObject)) return false;
        T& field = *static_cast<T*>(value);
        if constexpr (Record<T>) {
            frame.kind = SaxFrame::Kind::Record;
            frame.target = &field;
            frame.defaults = defaults;
            frame.type = Fields();
        } else if constexpr (IsVector<T>::value) {
            field.clear(); // an array that arrived replaces the field
            frame.kind = SaxFrame::Kind::Vector;
            frame.target = &field;
            frame.type = &Elements;
        } else if constexpr (IsTextMap<T>::value) {
            field.clear();
            frame.kind = SaxFrame::Kind::Map;
            frame.target = &field;
            frame.type = &Texts;
        } else if constexpr (IsOptional<T>::value) {
            using Item = typename T::value_type;
            field.emplace();
            return SaxOps<Item>::Open(&*field, DefaultsOf<Item>(), isObject, frame);
        }
        return true;
    }

    static void Reset(void* value, const void* defaults) { *static_cast<T*>(value) = *static_cast<const T*>(defaults); }

    static constexpr SaxSlotType Type{&Read, &Open, &Reset};

    template <std::size_t I>
    static void* FieldAt(void* record) {
        static constexpr auto listed = JsonFieldsOf(static_cast<const T*>(nullptr));
        return &(static_cast<T*>(record)->*(std::get<I>(listed).member));
    }
    template <std::size_t... I>
    static constexpr auto MakeFields(std::index_sequence<I...>) {
        constexpr auto listed = JsonFieldsOf(static_cast<const T*>(nullptr));
        using Listed = std::remove_cvref_t<decltype(listed)>;
        return std::array<SaxField, sizeof...(I)>{
            SaxField{std::get<I>(listed).name, &SaxOps<typename FieldTypeOf<std::tuple_element_t<I, Listed>>::type>::Type,
                     &FieldAt<I>}...};
    }
    static constexpr auto FieldList() {
        constexpr std::size_t count =
            std::tuple_size_v<std::remove_cvref_t<decltype(JsonFieldsOf(static_cast<const T*>(nullptr)))>>;
        static_assert(count <= 64, "the direct reader marks a record's seen fields in 64 bits");
        return MakeFields(std::make_index_sequence<count>());
    }
    static const SaxRecordType* Fields() {
        static constexpr auto list = FieldList();
        static constexpr SaxRecordType fields{list.data(), list.size()};
        return &fields;
    }

    // An element arriving as a scalar: a default element when it does not fit.
    static void AppendScalar(void* vector, SaxValue& scalar) {
        typename T::value_type item{};
        SaxOps<typename T::value_type>::ReadScalar(item, scalar);
        static_cast<T*>(vector)->push_back(std::move(item));
    }
    static bool AppendOpen(void* vector, bool isObject, SaxFrame& frame) {
        using Item = typename T::value_type;
        T& items = *static_cast<T*>(vector);
        if constexpr (IsContainer<Item> || IsOptional<Item>::value) {
            Item& item = items.emplace_back();
            return SaxOps<Item>::Open(&item, DefaultsOf<Item>(), isObject, frame);
        } else {
            items.push_back(Item{});
            return false;
        }
    }
    static constexpr SaxVectorType Elements{&AppendScalar, &AppendOpen};

    static void Set(void* map, std::string& key, std::string* text) {
        T& texts = *static_cast<T*>(map);
        if (text) texts.insert_or_assign(std::move(key), std::move(*text));
        else texts.erase(key);
    }
    static constexpr SaxMapType Texts{&Set};
};

} // namespace json_detail

class JsonRecordReader {
public:
    // Fills a record at its defaults (or any value the tree reader supports) straight from the text.
    template <class T>
    static void Read(std::string_view text, T& value) {
        if (!json_detail::ReadText(text, &value, json_detail::SaxOps<T>::Type, json_detail::DefaultsOf<T>()))
            value = T{};
    }
};

} // namespace platform
