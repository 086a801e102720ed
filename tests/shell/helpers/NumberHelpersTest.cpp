/*
 * Runs tables of inputs through unit conversion, typed lookups in string maps and tablet
 * detection. The parsers fail in different ways: Metrics throws std::invalid_argument, while the
 * dictionary lookups hand back the caller's default. One test replaces the process-wide locale
 * through a scope guard, so that later tests get the earlier locale back.
 */
#include <locale>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "shell/helpers/DictionaryStringStringExt.h"
#include "shell/helpers/Metrics.h"
#include "shell/helpers/TabletDetectorHelper.h"

namespace {

// A device language that writes "1,5" for one and a half.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

// std::locale::global returns the locale it replaces. The constructor keeps that one and the
// destructor reinstalls it, however the test's scope is left.
class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& locale) : _previous(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(_previous); }

private:
    std::locale _previous;
};

TEST(Metrics, ConversionsRoundHalvesToEven) {
    enum Kind { HeightToMetric, HeightToImperial, WeightToMetric, WeightToImperial };
    struct Case {
        Kind kind;
        const char* text;
        double expected;
    } cases[] = {
        {HeightToMetric, "70", 178},    // 177.8
        {WeightToImperial, "10", 22},   // 22.0462
        {HeightToImperial, "178", 70},  // 70.08
        {WeightToMetric, "154", 70},    // 69.85
        {HeightToMetric, "1.25", 3},    // 3.175
        {WeightToImperial, "0", 0},
        {HeightToMetric, " 70 ", 178},  // blanks around the number are allowed
    };
    Metrics metrics;
    for (const auto& c : cases) {
        double result = c.kind == HeightToMetric     ? metrics.ConvertHeightToMetric(c.text)
                        : c.kind == HeightToImperial ? metrics.ConvertHeightToImperial(c.text)
                        : c.kind == WeightToMetric   ? metrics.ConvertWeightToMetric(c.text)
                                                     : metrics.ConvertWeightToImperial(c.text);
        // Exact comparison works because the rounded results are whole numbers, which a double
        // holds exactly. The kind prints as its enum position, 0 to 3.
        EXPECT_EQ(result, c.expected) << c.kind << " " << c.text;
    }
}

TEST(Metrics, RoundHalfEvenSendsHalvesToTheEvenNeighbour) {
    // 2.5 and 3.5 have exact binary forms, so they are true ties and go to 2 and 4. Values just
    // beside a tie, such as 2.4999 and 2.5001, go to the nearest whole number.
    struct Case {
        double value, expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Metrics::RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(Metrics, StoredNumbersReadTheSameWhateverTheDeviceLanguage) {
    // The locale takes ownership of the facet and deletes it, so the bare new needs no matching
    // delete.
    GlobalLocale comma(std::locale(std::locale::classic(), new CommaDecimal));
    Metrics metrics;
    // A parser that followed the comma locale would stop at the point, read 70 and give 178
    // (177.8), so 179 tells the two apart.
    EXPECT_EQ(metrics.ConvertHeightToMetric("70.5"), 179); // 179.07
    EXPECT_THROW(metrics.ConvertHeightToMetric("70,5"), std::invalid_argument);
}

TEST(Metrics, TextThatIsNotANumberIsAFormatError) {
    Metrics metrics;
    // The whole text has to be a plain decimal number: a numeric start as in "70cm" is not enough,
    // and neither are "inf" and "nan", which strtod would accept.
    for (const char* text : {"", "abc", "70cm", "1.2.3", "inf", "nan", "--5", "1,000"})
        EXPECT_THROW(metrics.ConvertWeightToImperial(text), std::invalid_argument) << '"' << text << '"';
}

TEST(DictionaryStringStringExt, TypedLookupsFallBackToTheDefault) {
    std::map<std::string, std::string> table{
        {"ratio", "0.75"}, {"count", "12"}, {"negative", "-3"}, {"word", "abc"}, {"big", "99999999999"},
        {"comma", "0,75"}, {"exp", "1e3"}};
    EXPECT_DOUBLE_EQ(DictionaryStringStringExt::GetDouble(table, "ratio", -1), 0.75);
    EXPECT_DOUBLE_EQ(DictionaryStringStringExt::GetDouble(table, "exp", -1), 1000);
    // Falls back as a whole instead of keeping the 0 before the comma.
    EXPECT_DOUBLE_EQ(DictionaryStringStringExt::GetDouble(table, "comma", -1), -1);
    EXPECT_DOUBLE_EQ(DictionaryStringStringExt::GetDouble(table, "missing", 2.5), 2.5);
    EXPECT_EQ(DictionaryStringStringExt::GetInt(table, "count", -1), 12);
    EXPECT_EQ(DictionaryStringStringExt::GetInt(table, "negative", 0), -3);
    EXPECT_EQ(DictionaryStringStringExt::GetInt(table, "ratio", -1), -1); // integer style only
    EXPECT_EQ(DictionaryStringStringExt::GetInt(table, "big", -1), -1);   // out of range
    EXPECT_EQ(DictionaryStringStringExt::GetInt(table, "word", 7), 7);
    EXPECT_EQ(DictionaryStringStringExt::GetString(table, "word", "x"), "abc");
    EXPECT_EQ(DictionaryStringStringExt::GetString(table, "missing", "x"), "x");

    // The lookups take a hashed map as well as an ordered one.
    std::unordered_map<std::string, std::string> hashed{{"count", "4"}};
    EXPECT_EQ(DictionaryStringStringExt::GetInt(hashed, "count", 0), 4);
}

// Size is the diagonal in pixels divided by the density: 1200 x 1920 gives about 2264 pixels, and
// at 323 dpi that is 7.0 inches. The phone at 367 dpi comes to 6.0 and is refused. Shape is the
// longer side over the shorter, which must stay below 2, so 1.99 passes and 2 does not. A density
// of zero or less, or an empty screen, yields false.
TEST(TabletDetectorHelper, TabletNeedsSizeAndShape) {
    struct Case {
        const char* device;
        int width, height;
        float dpi;
        bool expected;
    } cases[] = {
        {"7-inch tablet", 1200, 1920, 323, true},   // 1920 / 1200 is 1 in integer division
        {"6-inch phone", 1080, 1920, 367, false},
        {"tall big phone", 1080, 2340, 300, false}, // 8.6 inches but twice as long as wide
        {"10-inch landscape", 2560, 1600, 300, true},
        {"square aspect 1.99", 1000, 1990, 150, true},
        {"aspect exactly 2", 1000, 2000, 150, false},
        {"no density", 1200, 1920, 0, false},
        {"negative density", 1200, 1920, -1, false},
        {"no size", 0, 0, 300, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabletDetectorHelper::IsTabet(c.width, c.height, c.dpi), c.expected) << c.device;
}

} // namespace
