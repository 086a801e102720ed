#include "platform/console/TextDisplay.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>

using platform::RichText;

namespace {

struct Markup {
    const char* written;
    const char* shown;
    bool markup; // whether the written text holds a style tag
};

// Texts as the tables and the screens write them, and as a person reads them.
const Markup Cases[] = {
    {"Day 1   <size=16>|</size>   10 Mins   <size=16>|</size>   4 Weeks", "Day 1   |   10 Mins   |   4 Weeks", true},
    {"<color=green>ADJUST EVENT </color>", "ADJUST EVENT ", true},
    {"<color=#FF8800FF>Warm</color> up", "Warm up", true},
    {"<b>Bold</b> and <i>slanted</i>", "Bold and slanted", true},
    {"<B>Upper</B> <SIZE=20>case</SIZE>", "Upper case", true},
    {"<size=120%><u>Under</u></size>", "Under", true},
    {"First line<br>second line", "First line\nsecond line", true},
    {"sink your hips&nbsp;down.", "sink your hips down.", false},
    {"Fish &amp; chips &lt;3 &gt; &quot;fries&quot; &apos;n&apos;", "Fish & chips <3 > \"fries\" 'n'", false},
    {"&#65;&#x42;&#160;end", "AB end", false},
    {"caf&#233;", "caf\xC3\xA9", false},
    // Not markup: the component draws these as they stand.
    {"3 < 5 and 7 > 2", "3 < 5 and 7 > 2", false},
    {"<unknown>tag</unknown>", "<unknown>tag</unknown>", false},
    {"</size=3> stays", "</size=3> stays", false},
    {"&bogus; &#; &#xZZ; & alone", "&bogus; &#; &#xZZ; & alone", false},
    {"unclosed <b", "unclosed <b", false},
    {"<<b>>", "<>", true},
    {"", "", false},
};

TEST(RichText, RendersTheComponentsMarkupAsPlainText) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(RichText::Plain(c.written), c.shown);
        EXPECT_EQ(RichText::HasMarkup(c.written), c.markup);
        EXPECT_FALSE(RichText::HasMarkup(RichText::Plain(c.written)) && c.markup);
    }
}

class RichTextDisplayTest : public platform::test::EngineFixture {};

// The display shows a view's texts and its buttons' labels as they read, and a text that is
// only markup not at all.
TEST_F(RichTextDisplayTest, DisplayShowsTextsAndLabelsWithoutTheirMarkup) {
    using namespace platform;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* row = GameObject::CreateUI("Row", canvas);
    GameObject::CreateUI("Summary", row)->AddComponent<Text>()->SetText("Day 1   <size=16>|</size>   10 Mins");
    GameObject::CreateUI("Spacer", row)->AddComponent<Text>()->SetText("<size=16></size>");
    GameObject* join = GameObject::CreateUI("Join", row);
    GameObject::CreateUI("Label", join)->AddComponent<Text>()->SetText("<b>JOIN</b>&nbsp;NOW");
    join->AddComponent<Button>();
    std::ostringstream out;
    TextDisplay display(out);
    EXPECT_EQ(display.Render(), "== Row ==\n  \"Day 1   |   10 Mins\"\n  [Join] \"JOIN NOW\"\n");
}

} // namespace
