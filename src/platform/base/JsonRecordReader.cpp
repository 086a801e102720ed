/*
 * Fills a record while the JSON library walks the text once and reports each value as an event.
 * ReadText runs the parse with a RecordFiller as handler, which keeps a stack of frames, one per
 * open container being filled or skipped. A key event picks the field in the top frame, and the
 * value event that follows goes there through the field type's function table. A handler that
 * returns false ends the parse, and the caller then has to reset the half-filled value.
 */
#include "platform/base/JsonRecordReader.h"

#include "platform/base/JsonNode.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <vector>

namespace platform::json_detail {

namespace {


// Takes the reader's events and puts each value where its field is. Containers nested deeper than
// the limit stop the reading, as they stop the tree's, skipped ones included.
class RecordFiller {
public:
    RecordFiller(void* value, const SaxSlotType& type, const void* defaults, int maxDepth)
        : _root(value), _rootType(&type), _rootDefaults(defaults), _maxDepth(static_cast<std::size_t>(maxDepth)) {
        _open.reserve(8);
    }

    bool TooDeep() const { return _tooDeep; }

    // No field type accepts null, so a field keeps its default; a vector still gains a default
    // element and a map loses the key.
    bool null() { return Scalar(SaxValue{}); }
    bool boolean(bool value) {
        SaxValue scalar;
        scalar.kind = SaxValue::Kind::Bool;
        scalar.flag = value;
        return Scalar(scalar);
    }
    bool number_integer(Json::number_integer_t value) { return Number(IntegerNumber(value)); }
    // The library reports non-negative integers here and negative ones above. 9223372036854775808
    // no longer fits a long long, becomes a real, and an int field clamps it to 2147483647.
    bool number_unsigned(Json::number_unsigned_t value) { return Number(UnsignedNumber(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return Number(RealNumber(value)); }
    bool string(std::string& value) {
        SaxValue scalar;
        scalar.kind = SaxValue::Kind::String;
        // Borrowed from the parser for this call only; the field that takes it may move the
        // characters out.
        scalar.text = &value;
        return Scalar(scalar);
    }
    bool binary(Json::binary_t&) { return Scalar(SaxValue{}); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(std::string& key) {
        SaxFrame& frame = _open.back();
        if (frame.kind == SaxFrame::Kind::Record) FindField(frame, key);
        else if (frame.kind == SaxFrame::Kind::Map) _mapKey = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Returning false makes sax_parse report failure by its result instead of an exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Number(const NumberValue& number) {
        SaxValue scalar;
        scalar.kind = SaxValue::Kind::Number;
        scalar.number = number;
        return Scalar(scalar);
    }

    // A value that does not fit is no error: the result of read is ignored and the parse goes on.
    bool Scalar(SaxValue scalar) {
        if (_open.empty()) {
            _rootType->read(_root, scalar);
            return true;
        }
        SaxFrame& frame = _open.back();
        switch (frame.kind) {
        case SaxFrame::Kind::Record:
            if (frame.fieldType) frame.fieldType->read(frame.field, scalar);
            break;
        case SaxFrame::Kind::Vector: static_cast<const SaxVectorType*>(frame.type)->appendScalar(frame.target, scalar); break;
        case SaxFrame::Kind::Map:
            static_cast<const SaxMapType*>(frame.type)->set(
                frame.target, _mapKey, scalar.kind == SaxValue::Kind::String ? scalar.text : nullptr);
            break;
        case SaxFrame::Kind::Skip: break;
        }
        return true;
    }

    bool Open(bool isObject) {
        // Checked before counting: with a limit of 2, "[[1]]" is read and a third "[" stops the
        // parse.
        if (_depth >= _maxDepth) {
            _tooDeep = true;
            return false;
        }
        ++_depth;
        if (!_open.empty() && _open.back().kind == SaxFrame::Kind::Skip) {
            // Inside a skipped container only a count is kept. For an unknown key with {"a":[1]},
            // the object gets the Skip frame, "[" raises nested to 1, "]" lowers it to 0 and "}"
            // pops the frame.
            ++_open.back().nested;
            return true;
        }
        SaxFrame opened;
        bool takes = false;
        if (_open.empty()) {
            takes = _rootType->open(_root, _rootDefaults, isObject, opened);
        } else {
            SaxFrame& frame = _open.back();
            switch (frame.kind) {
            case SaxFrame::Kind::Record:
                takes = frame.fieldType && frame.fieldType->open(frame.field, frame.fieldDefaults, isObject, opened);
                break;
            case SaxFrame::Kind::Vector:
                takes = static_cast<const SaxVectorType*>(frame.type)->appendOpen(frame.target, isObject, opened);
                break;
            case SaxFrame::Kind::Map:
                static_cast<const SaxMapType*>(frame.type)->set(frame.target, _mapKey, nullptr);
                break;
            case SaxFrame::Kind::Skip: break;
            }
        }
        // A refused container still gets a frame, of kind Skip, so that its end event has one to
        // close.
        if (!takes) opened = SaxFrame{};
        _open.push_back(opened);
        return true;
    }

    bool Close() {
        --_depth;
        SaxFrame& frame = _open.back();
        if (frame.kind == SaxFrame::Kind::Skip && frame.nested > 0) --frame.nested;
        else _open.pop_back();
        return true;
    }

    // Points the record's next value at the key's field. A key seen before starts its field again from the
    // default, as the tree keeps only a repeated key's last value.
    static void FindField(SaxFrame& frame, const std::string& key) {
        const auto& record = *static_cast<const SaxRecordType*>(frame.type);
        std::size_t found = record.count;
        auto matches = [&](std::size_t i) {
            const std::string_view name = record.fields[i].name;
            return name.size() == key.size() && std::memcmp(name.data(), key.data(), key.size()) == 0;
        };
        // With fields a, b, c and keys a, c, the guess after a is b; it fails, the scan below
        // finds c, and next becomes 3, past the end, so a later b is scanned for too.
        if (frame.next < record.count && matches(frame.next)) {
            found = frame.next;
        } else {
            for (std::size_t i = 0; i < record.count; ++i)
                if (matches(i)) {
                    found = i;
                    break;
                }
        }
        if (found == record.count) {
            frame.fieldType = nullptr;
            return;
        }
        const SaxField& field = record.fields[found];
        frame.next = found + 1;
        frame.field = field.at(frame.target);
        frame.fieldType = field.type;
        // The cast only serves the signature of at, which computes an address; the defaults are
        // shared and must never be written.
        frame.fieldDefaults = field.at(const_cast<void*>(frame.defaults));
        // The shift stays in range because FieldList refuses records of more than 64 fields.
        const std::uint64_t bit = std::uint64_t{1} << found;
        // For an int n with default 0, {"n":5,"n":"x"} ends as 0: the second key resets the 5,
        // then the string is refused.
        if (frame.seen & bit) field.type->reset(frame.field, frame.fieldDefaults);
        frame.seen |= bit;
    }

    void* _root;
    const SaxSlotType* _rootType;
    const void* _rootDefaults;
    std::size_t _maxDepth;
    // Counts skipped containers too, so it equals the size of _open plus the nested counts.
    std::size_t _depth = 0;
    bool _tooDeep = false;
    std::vector<SaxFrame> _open;
    // Only one string map is ever being filled: its values are texts, so nothing but skipped
    // containers opens inside it.
    std::string _mapKey;
};

} // namespace

bool ReadText(std::string_view text, void* value, const SaxSlotType& type, const void* defaults) {
    if (IsBlankText(text)) return true; // an empty answer: nothing to read, nothing to warn of
    RecordFiller filler(value, type, defaults, JsonNode::MaxDepth());
    // Text left over after a complete value also fails here, when the value is already filled.
    if (Json::sax_parse(text.begin(), text.end(), &filler)) return true;
    Log::Warning(UnreadableAnswerWarning(text.size(), filler.TooDeep()));
    return false;
}

} // namespace platform::json_detail
