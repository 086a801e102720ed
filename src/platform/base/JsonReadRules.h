#pragma once
// What the two JSON readers share (the tree of JsonNode and the direct record reader of JsonRecordReader):
// numbers as the reading rules take them, and the warning for a text that cannot be read.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace platform::json_detail {

// A number of the text: integers that fit a long long stay exact, anything else is a real.
struct NumberValue {
    enum class Kind { None, Integer, Real } kind = Kind::None;
    long long integer = 0;
    double real = 0;
};

inline NumberValue IntegerNumber(long long value) { return {NumberValue::Kind::Integer, value, 0}; }
inline NumberValue UnsignedNumber(unsigned long long value) {
    if (value <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return IntegerNumber(static_cast<long long>(value));
    return {NumberValue::Kind::Real, 0, static_cast<double>(value)};
}
inline NumberValue RealNumber(double value) { return {NumberValue::Kind::Real, 0, value}; }

template <class Integer>
Integer TruncateClamped(double value) {
    if (std::isnan(value)) return 0;
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    if (value <= static_cast<double>(low)) return low;
    if (value >= static_cast<double>(high)) return high;
    return static_cast<Integer>(value);
}

inline long long LongOf(const NumberValue& number) {
    switch (number.kind) {
    case NumberValue::Kind::Integer: return number.integer;
    case NumberValue::Kind::Real: return TruncateClamped<long long>(number.real);
    case NumberValue::Kind::None: break;
    }
    return 0;
}

inline int IntOf(const NumberValue& number) {
    switch (number.kind) {
    case NumberValue::Kind::Integer:
        return static_cast<int>(std::clamp<long long>(number.integer, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    case NumberValue::Kind::Real: return TruncateClamped<int>(number.real);
    case NumberValue::Kind::None: break;
    }
    return 0;
}

inline double DoubleOf(const NumberValue& number) {
    switch (number.kind) {
    case NumberValue::Kind::Integer: return static_cast<double>(number.integer);
    case NumberValue::Kind::Real: return number.real;
    case NumberValue::Kind::None: break;
    }
    return 0;
}

// A long long clamped to the range of a narrower (or unsigned) integer field.
template <class T>
T ClampedTo(long long number) {
    if (std::cmp_less(number, std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (std::cmp_greater(number, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(number);
}

// Whether the text is empty or only blanks: such an answer reads as empty without a warning.
bool IsBlankText(std::string_view text);

// The warning for a text that is not JSON or nested too deep. The text may carry tokens or personal
// data: only its size goes into the warning.
std::string UnreadableAnswerWarning(std::size_t characters, bool tooDeep);

} // namespace platform::json_detail
