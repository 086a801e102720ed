#pragma once
#include <cmath>
#include <stdexcept>
#include <string>

#include "shell/model/InvariantNumber.h"

// Height and weight unit conversion for the profile screens. Stored numbers are read in the
// invariant culture so a value reads the same after the device's language changes.
class Metrics {
public:
    double ConvertHeightToMetric(const std::string& height) const { return RoundHalfEven(Parse(height) * 2.54); }
    double ConvertHeightToImperial(const std::string& height) const {
        return RoundHalfEven(Parse(height) * 0.39370078740157477);
    }
    double ConvertWeightToMetric(const std::string& weight) const { return RoundHalfEven(Parse(weight) / 2.20462); }
    double ConvertWeightToImperial(const std::string& weight) const { return RoundHalfEven(Parse(weight) * 2.20462); }

    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    static double RoundHalfEven(double value) {
        double floor = std::floor(value);
        double fraction = value - floor;
        if (fraction > 0.5)
            return floor + 1;
        if (fraction < 0.5)
            return floor;
        return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    }

private:
    // Not a number is a format error for the caller.
    static double Parse(const std::string& text) {
        auto value = InvariantNumber::ParseDouble(text);
        if (!value)
            throw std::invalid_argument("not a number: \"" + text + "\"");
        return *value;
    }
};
