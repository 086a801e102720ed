/*
 * Puts AddWhiteOutline beside a Text and checks after one frame that the text has its outline on,
 * 0.5 wide and in ColorHelper::WhiteColor.
 */
#include "platform/ui/Text.h"
#include "shell/effects/AddWhiteOutline.h"
#include "shell/helpers/ColorHelper.h"
#include "support/UiFixture.h"

using platform::GameObject;

namespace {

using WhiteOutline = platform::test::UiFixture;

TEST_F(WhiteOutline, IsThinAndWhite) {
    GameObject* label = MakeView("Label", canvas);
    auto* text = label->AddComponent<platform::Text>();
    label->AddComponent<AddWhiteOutline>();
    Step();
    EXPECT_TRUE(text->outline());
    EXPECT_EQ(text->outlineWidth(), 0.5f);
    EXPECT_EQ(text->outlineColor(), ColorHelper::WhiteColor);
}

} // namespace
