/*
 * Checks how text labels follow the app-wide size setting, first as plain arithmetic and then on
 * live objects. The first test asks LayoutFor for size and width offset without any scene. The
 * second builds inactive labels, sets the static on ScreenBase and activates them, so the
 * component applies the same rules to a real Text and its rectangle.
 */
#include "platform/ui/Text.h"
#include "shell/screens/FontSizeSettings.h"
#include "shell/screens/ScreenBase.h"
#include "support/ProcessState.h"
#include "support/UiFixture.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

using platform::GameObject;

namespace {

TEST(FontSizeSettings, CaptionBoxWidensAndLongCaptionsShrinkByOne) {
    FontSizeSettings settings(30, 40);
    // One character either side of the limit: at the increased size 149 characters keep 40, while
    // 150 drop to 39.
    std::string shortText(149, 'a');
    std::string longText(150, 'a');
    struct Case {
        FontSizeState state;
        const char* name;
        const std::string* text;
        float size;
        // Empty means the width is left alone, as for "Title", which also keeps its full size with
        // 150 characters.
        std::optional<float> offset;
    } cases[] = {
        {FontSizeState::Default, "Title", &longText, 30, std::nullopt},
        {FontSizeState::Increased, "Title", &longText, 40, std::nullopt},
        {FontSizeState::Default, "NewCC", &longText, 30, -120.0f},
        {FontSizeState::Increased, "NewCC", &shortText, 40, -10.0f},
        {FontSizeState::Increased, "NewCC", &longText, 39, -10.0f},
    };
    for (const auto& c : cases) {
        auto layout = settings.LayoutFor(c.state, c.name, *c.text);
        EXPECT_EQ(layout.Size, c.size) << c.name << " " << c.text->size();
        EXPECT_EQ(layout.WidthOffset, c.offset) << c.name << " " << c.text->size();
    }
}

// The app-wide size lives in a static of the screen base: every test puts it back.
class TextSize : public platform::test::UiFixture {
protected:
    void TearDown() override {
        UiFixture::TearDown();
        ResetProcessState();
    }
};

TEST_F(TextSize, FollowsTheAppWideSizeWhenEnabled) {
    auto make = [&](const std::string& name, const std::string& caption) {
        GameObject* object = MakeView(name, canvas, {500, 100});
        // Kept inactive while it is put together, so font size, caption and increased size are all
        // set before the component first wakes.
        object->SetActive(false);
        auto* text = object->AddComponent<platform::Text>();
        text->SetFontSize(30);
        text->SetText(caption);
        object->AddComponent<FontSizeSettings>()->SetIncreasedSize(40);
        return text;
    };
    platform::Text* title = make("Title", "Stretch");
    platform::Text* caption = make(std::string(FontSizeSettings::CaptionBoxName), std::string(150, 'a'));

    ScreenBase::FontSizeState = FontSizeState::Increased;
    title->gameObject()->SetActive(true);
    caption->gameObject()->SetActive(true);
    EXPECT_EQ(title->fontSize(), 40);
    EXPECT_EQ(caption->fontSize(), 39);
    EXPECT_EQ(caption->rectTransform()->sizeDelta().x, -10);

    ScreenBase::FontSizeState = FontSizeState::Default;
    // Two ways to apply a changed setting are covered: switching the title off and on, and calling
    // SetFont on the caption.
    title->gameObject()->SetActive(false);
    title->gameObject()->SetActive(true);
    EXPECT_EQ(title->fontSize(), 30) << "the size it woke with";
    caption->GetComponent<FontSizeSettings>()->SetFont();
    EXPECT_EQ(caption->fontSize(), 30);
    // The offset is set, not added up: going from -10 to -120 gives -120, not -130.
    EXPECT_EQ(caption->rectTransform()->sizeDelta().x, -120);
}

} // namespace
