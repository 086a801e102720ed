/*
 * Pins down the text form of RoundTripTime: seven fraction digits, then Z or a signed hh:mm
 * offset, and the reading of that form back into an equal value.
 */
#include "backend/RoundTripTime.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(RoundTripTime, WritesSevenDigitsAndTheZone) {
    // 123456 microseconds plus 700 nanoseconds make .1234567, so the last digit counts 100
    // nanoseconds.
    auto utc = sys_days(year(2026) / 3 / 2) + hours(8) + minutes(14) + seconds(10) + microseconds(123456) +
               nanoseconds(700);
    EXPECT_EQ(RoundTripTime::FromUtc(utc).Format(), "2026-03-02T08:14:10.1234567Z");
    // FromLocal takes the UTC instant and shifts it for display: 08:14 plus 60 minutes gives
    // 09:14, while -570 minutes gives 22:44 on the day before.
    EXPECT_EQ(RoundTripTime::FromLocal(utc, minutes(60)).Format(), "2026-03-02T09:14:10.1234567+01:00");
    EXPECT_EQ(RoundTripTime::FromLocal(utc, minutes(-570)).Format(), "2026-03-01T22:44:10.1234567-09:30");
}

TEST(RoundTripTime, ReadsWhatItWrites) {
    auto utc = sys_days(year(2025) / 12 / 31) + hours(23) + minutes(59) + seconds(59) + milliseconds(5);
    for (RoundTripTime time : {RoundTripTime::FromUtc(utc), RoundTripTime::FromLocal(utc, minutes(330)),
                               RoundTripTime::FromLocal(utc, minutes(-300))}) {
        auto read = RoundTripTime::Parse(time.Format());
        ASSERT_TRUE(read) << time.Format();
        EXPECT_EQ(*read, time) << time.Format();
    }
    auto shortFraction = RoundTripTime::Parse("2026-03-02T08:14:10.5Z");
    ASSERT_TRUE(shortFraction);
    EXPECT_EQ(shortFraction->Format(), "2026-03-02T08:14:10.5000000Z");
}

TEST(RoundTripTime, RefusesOtherForms) {
    // Refused are, among others, a missing zone, a date that does not exist, eight fraction digits
    // and a space for the T.
    for (const char* text : {"", "03/02/2026 08:14:10", "2026-03-02T08:14:10", "2026-02-30T08:14:10Z",
                             "2026-03-02T08:14:10.12345678Z", "2026-03-02T08:14:10Zjunk", "2026-03-02 08:14:10Z"})
        EXPECT_FALSE(RoundTripTime::Parse(text)) << text;
}

} // namespace
