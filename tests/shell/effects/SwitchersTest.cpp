/*
 * Builds one UI element at a time on a test canvas, attaches a switcher component, runs a frame
 * and then reads the element back. Where a switcher gets settings, it gets them before the frame
 * step, because the switch happens when the element starts. Look supplies settings whose numbers
 * differ per platform, so an asserted roundness or height tells which branch ran. The last test
 * covers focus on an input field and needs no settings.
 */
#include "platform/wiring/DiContainer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"
#include "shell/effects/AlignmentSwitcher.h"
#include "shell/effects/ButtonSwitcher.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/effects/HeightSwitcher.h"
#include "shell/effects/ImageSwitcher.h"
#include "shell/effects/InputSelectDeselect.h"
#include "shell/effects/InputSwitcher.h"
#include "shell/effects/InputSwitcher1.h"
#include "shell/effects/InputSwitcher2.h"
#include "shell/effects/InputSwitcherProfile.h"
#include "support/UiFixture.h"

#include <functional>

using platform::GameObject;

namespace {

// Only ForcePlatform varies between calls. In the tables below, 1 leads to the Ios numbers and 2
// to the Android ones. The two sets share no value, so a switcher that mixed them up would fail on
// roundness (30 against 8) or on height (90 against 100).
PlatformSettings Look(int forcePlatform) {
    PlatformSettings settings;
    settings.ForcePlatform = forcePlatform;
    settings.IosButtonRoundness = 30;
    settings.AndroidButtonRoundness = 8;
    settings.IosInputImageHeight = 90;
    settings.AndroidInputImageHeight = 100;
    return settings;
}

// The height of 120 matches none of the switched heights (90, 100 and 25), so an untouched field
// can't pass for a switched one.
constexpr glm::vec2 DesignSize{600, 120};
// Not zero, so that a look which resets the offset to 0 can be told from one that keeps it.
constexpr float DesignOffset = 40;
const glm::vec4 DesignColor{1, 1, 1, 1};

} // namespace

class Switchers : public platform::test::UiFixture {
public:
    // A designed input field with the switcher on it, started under the look.
    template <class Switcher>
    GameObject* Field(int forcePlatform) {
        GameObject* field = MakeView("Field", canvas, DesignSize, {0, DesignOffset});
        // The image has to be there before the switcher starts, since the switcher acts on it.
        // Rows expecting DesignColor check that this value is still in place afterwards.
        field->AddComponent<platform::Image>()->SetColor(DesignColor);
        field->AddComponent<Switcher>()->Construct(Look(forcePlatform));
        // The switcher starts during this step, so callers can read the final layout as soon as
        // Field returns.
        Step();
        return field;
    }
};

TEST_F(Switchers, InputFieldsTakeTheLookOfForcePlatform) {
    struct Case {
        const char* name;
        // Hides which switcher type is created, so one table can cover four instantiations of
        // Field. The fixture comes in as an argument because the lambdas below capture nothing.
        std::function<GameObject*(Switchers&, int)> make;
        int forcePlatform;
        float roundness;
        float height;
        float offset;
        float width;
        glm::vec4 color;
    };
    // Expected only in the default look, where the field shrinks to a height of 25. InputSwitcher
    // has no such look and treats 0 like 2.
    const glm::vec4 underline = ColorHelper::AndroidInput;
    auto plain = [](Switchers& s, int look) { return s.Field<InputSwitcher>(look); };
    auto one = [](Switchers& s, int look) { return s.Field<InputSwitcher1>(look); };
    auto two = [](Switchers& s, int look) { return s.Field<InputSwitcher2>(look); };
    auto profile = [](Switchers& s, int look) { return s.Field<InputSwitcherProfile>(look); };
    // Look 1 keeps the designed offset and look 2 moves it to 0. The default look keeps the
    // Android roundness but has its own offset per switcher: 10, -25 or -10. Only
    // InputSwitcherProfile also changes the width there, from 600 to 650.
    const Case cases[] = {
        {"InputSwitcher", plain, 1, 30, 90, DesignOffset, 600, DesignColor},
        {"InputSwitcher", plain, 2, 8, 100, 0, 600, DesignColor},
        {"InputSwitcher", plain, 0, 8, 100, 0, 600, DesignColor},
        {"InputSwitcher1", one, 1, 30, 90, DesignOffset, 600, DesignColor},
        {"InputSwitcher1", one, 2, 8, 100, 0, 600, DesignColor},
        {"InputSwitcher1", one, 0, 8, 25, 10, 600, underline},
        {"InputSwitcher2", two, 1, 30, 90, DesignOffset, 600, DesignColor},
        {"InputSwitcher2", two, 2, 8, 100, 0, 600, DesignColor},
        {"InputSwitcher2", two, 0, 8, 25, -25, 600, underline},
        {"InputSwitcherProfile", profile, 1, 30, 90, DesignOffset, 600, DesignColor},
        {"InputSwitcherProfile", profile, 2, 8, 100, 0, 600, DesignColor},
        {"InputSwitcherProfile", profile, 0, 8, 25, -10, 650, underline},
        {"InputSwitcherProfile", profile, 7, 8, 25, -10, 650, underline}, // any other value is the default look
    };
    for (const auto& c : cases) {
        GameObject* field = c.make(*this, c.forcePlatform);
        auto* rect = RectOf(field);
        auto* image = field->GetComponent<platform::Image>();
        // All five checks below share this trace, so a failure names the switcher and the setting
        // and not just a line in the loop.
        SCOPED_TRACE(std::string(c.name) + " with ForcePlatform " + std::to_string(c.forcePlatform));
        EXPECT_FLOAT_EQ(image->cornerRadius(), c.roundness);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.offset);
        EXPECT_EQ(image->color(), c.color);
    }
}

TEST_F(Switchers, ButtonsAndTextsFollowTheLook) {
    struct Case {
        int forcePlatform;
        float roundness;
        platform::TextAlignment alignment;
    };
    // The two switchers disagree about 0: the button then takes the Android roundness of 8, as for
    // 2, while the text is aligned TopLeft, as for 1. The last row is what pins this down.
    const Case cases[] = {
        {1, 30, platform::TextAlignment::TopLeft},
        {2, 8, platform::TextAlignment::Center},
        {0, 8, platform::TextAlignment::TopLeft},
    };
    for (const auto& c : cases) {
        GameObject* button = MakeView("Button", canvas);
        auto* image = button->AddComponent<platform::Image>();
        button->AddComponent<ButtonSwitcher>()->Construct(Look(c.forcePlatform));
        GameObject* label = MakeView("Label", canvas);
        auto* text = label->AddComponent<platform::Text>();
        // Bottom is not an expected result in any row, so a match means that the switcher really
        // set the alignment.
        text->SetAlignment(platform::TextAlignment::Bottom);
        label->AddComponent<AlignmentSwitcher>()->Construct(Look(c.forcePlatform));
        Step();
        EXPECT_FLOAT_EQ(image->cornerRadius(), c.roundness) << c.forcePlatform;
        EXPECT_EQ(text->alignment(), c.alignment) << c.forcePlatform;
    }
}

TEST_F(Switchers, HeightAndImageSwitchersChangeTheirElementInEveryLook) {
    auto picture = std::make_shared<platform::Picture>();
    for (int look : {0, 1, 2}) {
        GameObject* element = MakeView("Element", canvas, DesignSize, {0, DesignOffset});
        auto* image = element->AddComponent<platform::Image>();
        // Two switchers share this element without getting in each other's way: one moves it, the
        // other replaces its sprite.
        element->AddComponent<HeightSwitcher>()->Construct(Look(look));
        auto* images = element->AddComponent<ImageSwitcher>();
        images->Construct(Look(look));
        // Assigned after Construct but before Step, which is early enough because the sprite is
        // swapped only when the element starts.
        images->AndroidImage = picture;
        Step();
        // 40 + 20 = 60 for each of the three looks, so this shift does not depend on
        // ForcePlatform.
        EXPECT_FLOAT_EQ(RectOf(element)->anchoredPosition().y, DesignOffset + 20) << look;
        EXPECT_EQ(image->sprite(), picture) << look;
    }
}

TEST_F(Switchers, ASwitchRunsOnceWhenItsElementStarts) {
    GameObject* element = MakeView("Element", canvas, DesignSize, {0, DesignOffset});
    // Construct is left out here: the shift works without any settings.
    element->AddComponent<HeightSwitcher>();
    RunFrames(3);
    // Switching the element off and on again must not count as a new start. A second shift of 20
    // would put the offset at 80 instead of 60, as would a shift repeated in later frames.
    element->SetActive(false);
    element->SetActive(true);
    RunFrames(3);
    EXPECT_FLOAT_EQ(RectOf(element)->anchoredPosition().y, DesignOffset + 20);
}

TEST_F(Switchers, MissingImagesLeaveTheElementAsDesigned) {
    // Created ahead of the elements so that it is listening when they start in Step.
    platform::LogCapture log;
    // No Image is added to either element. The object's name is part of the expected message,
    // which ties the log line to this button.
    GameObject* button = MakeView("Plain", canvas);
    button->AddComponent<ButtonSwitcher>()->Construct(Look(1));
    GameObject* field = MakeView("Bare", canvas, DesignSize, {0, DesignOffset});
    // With an image, this switcher and look would give height 25 and offset 10. Finding 120 and 40
    // unchanged shows that it leaves the layout alone as well, not only the picture.
    field->AddComponent<InputSwitcher1>()->Construct(Look(0));
    Step();
    EXPECT_TRUE(log.Contains("missing image component on game object: Plain"));
    EXPECT_EQ(RectOf(field)->sizeDelta(), DesignSize);
    EXPECT_FLOAT_EQ(RectOf(field)->anchoredPosition().y, DesignOffset);
}

TEST_F(Switchers, SettingsComeFromTheContainer) {
    platform::DiContainer container;
    auto settings = std::make_shared<PlatformSettings>(Look(1));
    // The binding must exist before Construct is handed the container. The final roundness of 30,
    // not 8, shows that these settings reached the switcher.
    container.BindInstance(settings);
    GameObject* button = MakeView("Button", canvas);
    auto* image = button->AddComponent<platform::Image>();
    auto* switcher = button->AddComponent<ButtonSwitcher>();
    switcher->Construct(container);
    Step();
    EXPECT_FLOAT_EQ(image->cornerRadius(), 30);
}

TEST_F(Switchers, FocusColoursTheBorderAndClearsTheField) {
    GameObject* field = MakeView("Email", canvas, DesignSize);
    field->AddComponent<platform::Image>();
    auto* input = field->AddComponent<platform::InputField>();
    // Gives the field something to lose, so that the empty text after activation is a real change.
    input->SetText("typed");
    GameObject* border = MakeView("Border", field);
    auto* focus = field->AddComponent<InputSelectDeselect>();
    // Both references are set by hand before Step, so they are in place when the component starts.
    // The border is a child object with its own image, separate from the one on the field.
    focus->_border = border->AddComponent<platform::Image>();
    focus->_inputField = input;
    Step();
    input->ActivateInputField();
    // Gaining focus discards what was typed and darkens the border. For losing focus, only the
    // border colour is checked.
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(focus->_border->color(), ColorHelper::BlackColor);
    input->DeactivateInputField();
    EXPECT_EQ(focus->_border->color(), ColorHelper::LightGrayColor1);
}
