/*
 * Checks how ColorHelper turns packed colour bytes and a separate opacity byte into fractions of
 * 255.
 */
#include "shell/helpers/ColorHelper.h"

#include <gtest/gtest.h>

#include "backend/NotificationData.h" // compiled here so the record header stays self-contained

namespace {

TEST(ColorHelper, BytesMapToRedGreenBlueOpacityInOrder) {
    // 0xFC is 252, 0x46 is 70 and 0x50 is 80, with red in the highest byte.
    auto color = ColorHelper::FromBytes(0xFC4650, 130);
    EXPECT_FLOAT_EQ(color.r, 252 / 255.0f);
    EXPECT_FLOAT_EQ(color.g, 70 / 255.0f);
    EXPECT_FLOAT_EQ(color.b, 80 / 255.0f);
    EXPECT_FLOAT_EQ(color.a, 130 / 255.0f);
    EXPECT_FLOAT_EQ(ColorHelper::TransparentColor.a, 0.0f);
    EXPECT_FLOAT_EQ(ColorHelper::WhiteColor.r, 1.0f);
}

} // namespace
