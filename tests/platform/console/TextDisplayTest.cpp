/*
 * Runs TextDisplay and ScriptRunner against a small real UI and checks both what is written and
 * what the commands do. The fixture builds the views Intro and Home on one canvas, and the display
 * writes into a string stream that the tests clear and compare. A test either calls Render or
 * Execute directly, or attaches the display, steps frames and reads what each change wrote, or
 * lets a ScriptRunner feed lines to the display while game time passes. Tapping Start opens Home
 * only after a second, which gives the waiting commands something to wait for.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/base/Log.h"
#include "platform/ui/InputField.h"
#include "platform/console/ScriptRunner.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/console/TextDisplay.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Shows Home a second of game time after its start was asked for.
class Opener : public Component {
public:
    // A negative openAt means nothing was asked for. It is set back before the views are switched,
    // so one tap opens Home once. Its own object, the Intro view, is hidden in the same call.
    // Because it compares against Time::time(), a time scale of zero holds the opening back for as
    // long as it lasts.
    void Update() override {
        if (openAt < 0.0f || Time::time() < openAt) return;
        openAt = -1.0f;
        target->SetActive(true);
        gameObject()->SetActive(false);
    }
    GameObject* target = nullptr;
    float openAt = -1.0f;
};

// One change to what is shown, and what the display writes for it (gone: what it must not write).
struct ShownChange {
    const char* change;
    std::function<void()> apply;
    // ExpectWritten compares this with the whole output, where an empty string means that nothing
    // may be written. The test of every kind of change looks for it as a part of the output, so a
    // short piece is enough there.
    std::string written;
    std::string gone = {};
};

// A small screen: Intro with a greeting and controls, Home hidden until Start is tapped.
class TextDisplayTest : public platform::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        intro = GameObject::CreateUI("Intro", canvas);
        home = GameObject::CreateUI("Home", canvas);
        // Home is filled further down while inactive; the tests that need it from the start
        // activate it themselves.
        home->SetActive(false);

        Label(intro, "Title", "Welcome");
        start = Control<Button>(intro, "Start", "Start now");
        Control<Button>(intro, "Later", "Later")->SetInteractable(false);
        Control<Toggle>(intro, "Remember", "Remember me");
        auto* field = GameObject::CreateUI("Email", intro)->AddComponent<InputField>();
        field->SetTextComponent(Label(field->gameObject(), "Value", ""));
        auto* slider = GameObject::CreateUI("Volume", intro)->AddComponent<Slider>();
        slider->SetMaxValue(10.0f);
        slider->SetValue(5.0f);
        GameObject::CreateUI("Logo", intro)->AddComponent<Image>()->SetSpriteName("logo_big");
        GameObject::CreateUI("Backdrop", intro)->AddComponent<Image>(); // a plain box is not listed

        auto* opener = intro->AddComponent<Opener>();
        opener->target = home;
        // The listener only notes the time; the switch happens in Opener::Update, so at least one
        // frame must run after a tap before Home can appear.
        start->onClick.AddListener([opener] { opener->openAt = Time::time() + 1.0f; });
        Control<Button>(home, "Start", "Start routine");
        auto* back = Control<Button>(home, "Back", "Back");
        back->onClick.AddListener([this] { ++backTaps; });
        Step();
    }
    static Text* Label(GameObject* parent, const std::string& name, const std::string& text) {
        auto* label = GameObject::CreateUI(name, parent)->AddComponent<Text>();
        label->SetText(text);
        return label;
    }
    // The text goes on a child named "Label", not on the control's own object. Tests that change a
    // control's text reach it with FindChild("Label"), so the name has to stay.
    template <class T>
    static T* Control(GameObject* parent, const std::string& name, const std::string& label) {
        GameObject* object = GameObject::CreateUI(name, parent);
        Label(object, "Label", label);
        return object->AddComponent<T>();
    }
    // "flow.txt" is the name that failures carry in front of the line number. The runner lasts for
    // this call alone, but what its lines did to the views stays, so a test that runs several
    // scripts has to put the views back itself. A script that does not finish within the limit
    // fails the test here, and its status is returned all the same.
    int RunScript(const std::vector<std::string>& lines, std::string* failure = nullptr) {
        ScriptRunner runner(display, lines, "flow.txt");
        runner.Start();
        EXPECT_TRUE(RunUntil([&] { return runner.IsFinished(); }, 2000));
        if (failure) *failure = runner.Failure();
        return runner.ExitStatus();
    }

    // Each change applied in its own frame writes exactly its text.
    template <std::size_t N>
    void ExpectWritten(const ShownChange (&cases)[N]) {
        for (const auto& step : cases) {
            out.str("");
            step.apply();
            Step();
            EXPECT_EQ(out.str(), step.written) << step.change;
        }
    }

    // Declared before the display, which is constructed with it: members are initialised in the
    // order of their declaration.
    std::ostringstream out;
    TextDisplay display{out};
    GameObject* intro = nullptr;
    GameObject* home = nullptr;
    Button* start = nullptr;
    int backTaps = 0;
};

TEST_F(TextDisplayTest, RenderingListsTheShownViewsAndWhatTheyHold) {
    EXPECT_EQ(display.Render(),
              "== Intro ==\n"
              "  \"Welcome\"\n"
              "  [Start] \"Start now\"\n"
              "  [Later] \"Later\" (can't tap)\n"
              "  [ ] Remember \"Remember me\"\n"
              "  Email: []\n"
              "  Volume: 5 (0..10)\n"
              "  <Logo: logo_big>\n");
    // Render reads the views as they are at the call, so Home appears without Attach and without a
    // frame in between.
    home->SetActive(true);
    EXPECT_THAT(display.Render(), HasSubstr("== Home ==\n  [Start] \"Start routine\"\n  [Back] \"Back\"\n"));
}

TEST_F(TextDisplayTest, DisplayIsWrittenOnlyWhenWhatIsShownChanges) {
    display.Attach();
    RunFrames(3);
    const std::string first = out.str();
    // Counts the dashes of the "----" line that opens each writing. It works because nothing else
    // on this screen holds a dash; a label with one would change the count. Three frames with no
    // change therefore leave 4, not 12.
    EXPECT_EQ(std::count(first.begin(), first.end(), '-'), 4); // one rendering
    intro->GetComponentInChildren<Toggle>()->SetIsOn(true);
    RunFrames(3);
    EXPECT_THAT(out.str().substr(first.size()), HasSubstr("[x] Remember"));
    display.Detach();
}

TEST_F(TextDisplayTest, CommandsActOnControlsOfShownViewsByName) {
    home->SetActive(true);
    struct Case {
        const char* line;
        bool ok;
        const char* message;
    };
    // With both views shown, the bare name Start fits two buttons, so neither is tapped and the
    // answer lists both by path. The messages are matched in part here. Back is tapped by exactly
    // one of these lines, which the count after the loop confirms.
    const Case cases[] = {
        {"tap Start", false, "\"Start\" is ambiguous: Intro/Start \"Start now\" Home/Start \"Start routine\""},
        {"tap Later", false, "cannot be used now"},
        {"tap Nowhere", false, "no button \"Nowhere\" is shown"},
        {"tap Home/Back", true, "tapped Home/Back"},
        {"toggle Remember", true, "Remember is on"},
        {"type Email ann@example.com", true, "Email reads \"ann@example.com\""},
        {"slide Volume 7", true, "Volume is 7"},
        {"swipe sideways", false, "swipe left, right, up or down"},
        {"dance", false, "unknown command \"dance\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = display.Execute(c.line);
        EXPECT_EQ(result.Ok, c.ok);
        EXPECT_THAT(result.Message, HasSubstr(c.message));
    }
    EXPECT_EQ(backTaps, 1);
    // A part of a view that lets touches through shows its buttons, which cannot be tapped.
    home->FindChild("Back")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_THAT(display.Render(), HasSubstr("[Back] \"Back\" (can't tap)\n"));
    EXPECT_THAT(display.Execute("tap Home/Back").Message, HasSubstr("cannot be used now"));
    EXPECT_EQ(backTaps, 1);
    // A view that lets touches through (as one fading out does) is not shown at all.
    home->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_THAT(TextDisplay::ShownViews(), ElementsAre("Intro"));
    EXPECT_TRUE(display.Execute("tap Start").Ok); // Intro's is the only one left
    home->SetActive(false);
    GameObject::CreateUI("Stray"); // active, but in no shown view
    // A drag takes other objects than buttons, such as the slider below, but the object must still
    // belong to a shown view.
    EXPECT_FALSE(display.Execute("drag Stray 10 0").Ok);
    EXPECT_TRUE(display.Execute("drag Volume 10 0").Ok);
}

// Names as a person types them: any case, a button's shown label, a pick among namesakes by a
// parent or an index; a miss, a control of another kind and extra words each get their answer.
TEST_F(TextDisplayTest, CommandsTakeNamesAsAPersonTypesThem) {
    GameObject* days = GameObject::CreateUI("Days", intro);
    std::vector<int> dayTaps;
    for (int week = 1; week <= 2; ++week) {
        GameObject* row = GameObject::CreateUI("Week" + std::to_string(week), days);
        for (int day = 1; day <= 2; ++day) {
            // Numbers the days through both weeks: week 2, day 1 gives (2 - 1) * 2 + 1 = 3. All
            // four buttons share the name Day and differ in their row and in this label, which the
            // cases use to pick one.
            const int number = (week - 1) * 2 + day;
            Control<Button>(row, "Day", std::to_string(number))->onClick.AddListener([&dayTaps, number] { dayTaps.push_back(number); });
        }
    }
    int starts = 0;
    start->onClick.AddListener([&] { ++starts; });
    // Messages and output are compared whole. An index counts the namesakes within what the name
    // covers, so Day#4 and Week2/Day#2 are the same button, while a plain 2 is a label. Later
    // cannot be used, so it appears neither among the nearest names, of which at most three are
    // given here, nor under names. The text expected of "show intro" is rendered as the table is
    // built; it still holds when that case runs because the taps before it change nothing shown.
    const struct {
        const char* line;
        bool ok;
        std::string message;
        std::string output = {};
    } cases[] = {
        {"tap START", true, "tapped START"},
        {"tap start now", true, "tapped start now"},
        {"tap \"Start now\"", true, "tapped Start now"},
        {"tap intro/start", true, "tapped intro/start"},
        {"tap Strat", false, "no button \"Strat\" is shown (nearest: Start \"Start now\", Day#1 \"1\", Day#2 \"2\")"},
        {"toggle Start", false, "\"Start\" is a button, not a toggle (tap it)"},
        {"tap Remember", false, "\"Remember\" is a toggle, not a button (toggle it)"},
        {"slide Email 3", false, "\"Email\" is a field, not a slider (type it)"},
        {"tap Day", false, "\"Day\" is ambiguous: Day#1 \"1\" Day#2 \"2\" Day#3 \"3\" Day#4 \"4\" (pick one as VIEW/NAME, PARENT/NAME or NAME#N)"},
        {"tap Week2/Day", false, "\"Week2/Day\" is ambiguous: Week2/Day#1 \"3\" Week2/Day#2 \"4\" (pick one as VIEW/NAME, PARENT/NAME or NAME#N)"},
        {"tap Day#3", true, "tapped Day#3"},
        {"tap Week2/Day#2", true, "tapped Week2/Day#2"},
        {"tap 2", true, "tapped 2"},
        {"tap Day#9", false, "no button \"Day#9\" is shown (nearest: Day#1 \"1\", Day#2 \"2\", Day#3 \"3\")"},
        {"tap", false, "tap needs the name of a button (names lists them)"},
        {"tap Start again", false, "tap takes one name: \"again\" is more (a label with spaces goes in quotes)"},
        {"slide Volume 3 4", false, "extra words after slide NAME VALUE: \"4\""},
        {"swipe left twice", false, "extra words after swipe left: \"twice\""},
        {"show Intro Home", false, "extra words after show [VIEW]: \"Home\""},
        {"help me", false, "extra words after help: \"me\""},
        {"show intro", true, "", TextDisplay::RenderView("Intro").value_or("Intro missing")},
        {"names", true, "",
         "tap: Start \"Start now\", Day#1 \"1\", Day#2 \"2\", Day#3 \"3\", Day#4 \"4\"\n"
         "toggle: Remember \"Remember me\"\ntype: Email\nslide: Volume\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = display.Execute(c.line);
        EXPECT_EQ(result.Ok, c.ok);
        EXPECT_EQ(result.Message, c.message);
        EXPECT_EQ(result.Output, c.output);
    }
    // Start was tapped by its name in capitals, by its label without and with quotes, and by its
    // path. Days 3, 4 and 2 came from Day#3, Week2/Day#2 and the label 2; the lines that failed
    // tapped nothing.
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(dayTaps, (std::vector<int>{3, 4, 2}));
}

TEST_F(TextDisplayTest, ScriptRunsAFlowInGameTimeAndEndsWithStatusZero) {
    const double began = Time::timeAsDouble();
    // The comment and the empty line are passed over. The 2 after "expect Home" is a limit, not a
    // pause: the script goes on as soon as Home is shown, about one second after the tap.
    const int status = RunScript({
        "# sign-in flow",
        "expect Intro",
        "type Email ann@example.com",
        "toggle Remember",
        "tap Start",
        "",
        "expect Home 2",
        "wait 0.5",
        "tap Back",
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(backTaps, 1);
    EXPECT_FALSE(intro->activeSelf());
    // Home opens a second after the tap, then half a second of waiting.
    EXPECT_GE(Time::timeAsDouble() - began, 1.5);
    // The 0.2 seconds above the expected 1.5 leave room for the frames the lines take. Waiting out
    // the whole limit of 2 seconds would go past it.
    EXPECT_LT(Time::timeAsDouble() - began, 1.7);
}

// A paused routine or a popup stops the time scale; the script's waits and limits go on.
TEST_F(TextDisplayTest, ScriptWaitsAndLimitsRunWhileTheTimeScaleIsZero) {
    // The opener counts scaled time, so after the tap its moment never comes. The runner's "wait
    // 1" still ends, and the second script reaches its limit of 2 seconds and fails instead of
    // hanging.
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(RunScript({"wait 1", "tap Start"}), 0);
    std::string failure;
    EXPECT_EQ(RunScript({"expect Home 2"}, &failure), 1) << "Home never opens while time stands still";
    EXPECT_THAT(failure, HasSubstr("Home"));
    // The time scale belongs to Time, not to the fixture's objects, so it is set back to run at
    // normal speed again.
    Time::SetTimeScale(1.0f);
}

TEST_F(TextDisplayTest, ScriptStopsAtAFailureWithStatusOneAndTheLine) {
    struct Case {
        std::vector<std::string> lines;
        const char* failure;
    };
    const Case cases[] = {
        {{"expect Home"}, "flow.txt:1: expected view \"Home\" is not shown (shown: Intro)"},
        {{"tap Start", "expect Home 0.5"}, "flow.txt:2: expected view \"Home\" is not shown"},
        {{"expect Intro", "tap Later", "tap Start"}, "flow.txt:2: \"Later\" cannot be used now"},
        {{"wait soon"}, "flow.txt:1: wait needs a number of seconds"},
    };
    LogCapture log; // each failure is also logged
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        std::string failure;
        EXPECT_EQ(RunScript(c.lines, &failure), 1);
        EXPECT_THAT(failure, HasSubstr(c.failure));
        // The next case counts on Intro alone being shown, as its expected text "(shown: Intro)"
        // or its taps require.
        home->SetActive(false);
        intro->SetActive(true);
    }
}

TEST_F(TextDisplayTest, AChangeWritesOnlyTheViewsThatChanged) {
    home->SetActive(true);
    display.Attach();
    Step();
    EXPECT_EQ(out.str(), "----\n" + display.Render()); // the first writing holds every view
    out.str("");
    intro->GetComponentInChildren<Toggle>()->SetIsOn(true);
    Step();
    // The changed view is named with " changed" and followed by the differing line alone; Home,
    // which did not change, is not mentioned.
    EXPECT_EQ(out.str(), "----\n== Intro == changed\n  [x] Remember \"Remember me\"\n");
    out.str("");
    RunFrames(3);
    EXPECT_EQ(out.str(), "");
    home->SetActive(false);
    Step();
    EXPECT_EQ(out.str(), "----\n== Home == hidden\n");
    display.Detach();
}

// The display renders again only when a revision moved: every kind of change it shows must move one.
TEST_F(TextDisplayTest, EveryKindOfShownChangeIsWrittenAndNothingElseIs) {
    home->SetActive(true);
    // Three groups at three levels: on one view, on the canvas above both views, and on a single
    // picture inside Intro. A change on any of them can alter what is shown, so each level needs
    // its own cases.
    auto* group = home->AddComponent<CanvasGroup>();
    auto* canvasGroup = intro->parent()->AddComponent<CanvasGroup>();
    auto* logoGroup = intro->FindChild("Logo")->AddComponent<CanvasGroup>();
    auto* logo = intro->FindChild("Logo")->GetComponent<Image>();
    auto* field = intro->FindChild("Email")->GetComponent<InputField>();
    auto* slider = intro->FindChild("Volume")->GetComponent<Slider>();
    auto* later = intro->FindChild("Later")->GetComponent<Button>();
    auto* title = intro->FindChild("Title")->GetComponent<Text>();
    display.Attach();
    Step();
    // The changes add up. Home stays hidden from "group lets touches through" on, and from "group
    // over the whole canvas" on the controls read "(can't tap)", which is why the relabelled Start
    // is expected with it. The line break after "[Later] "Later"" rules out that suffix. In the
    // last case the "gone" text starts with a line break, so it matches a picture line of its own
    // but not the "gone:" line that names the same picture.
    const ShownChange cases[] = {
        {"text", [&] { title->SetText("Hello"); }, "\"Hello\""},
        {"text hidden by its colour", [&] { title->SetAlpha(0.0f); }, "== Intro =="},
        {"text shown again", [&] { title->SetAlpha(0.5f); }, "\"Hello\""},
        {"toggle", [&] { intro->GetComponentInChildren<Toggle>()->SetIsOn(true); }, "[x] Remember"},
        {"slider value", [&] { slider->SetValue(7.0f); }, "Volume: 7 (0..10)"},
        {"slider range", [&] { slider->SetMaxValue(20.0f); }, "Volume: 7 (0..20)"},
        {"field", [&] { field->SetText("a@b.c"); }, "Email: [a@b.c]"},
        {"picture", [&] { logo->SetSpriteName("logo_small"); }, "<Logo: logo_small>"},
        {"control made usable", [&] { later->SetInteractable(true); }, "[Later] \"Later\"\n"},
        {"renamed", [&] { intro->FindChild("Later")->SetName("Soon"); }, "[Soon]"},
        {"group faded out", [&] { group->SetAlpha(0.0f); }, "== Home == hidden"},
        {"group back", [&] { group->SetAlpha(1.0f); }, "== Home =="},
        {"group lets touches through", [&] { group->SetBlocksRaycasts(false); }, "== Home == hidden"},
        {"group over the whole canvas", [&] { canvasGroup->SetInteractable(false); }, "[Start] \"Start now\" (can't tap)"},
        {"one view's text after it", [&] { title->SetText("Hi"); }, "\"Hi\""},
        {"a control's label", [&] { start->gameObject()->FindChild("Label")->GetComponent<Text>()->SetText("Go"); },
         "[Start] \"Go\" (can't tap)"},
        {"the whole canvas faded out", [&] { canvasGroup->SetAlpha(0.0f); }, "== Intro == hidden"},
        {"the whole canvas back", [&] { canvasGroup->SetAlpha(1.0f); }, "== Intro =="},
        {"a group inside a view faded out", [&] { logoGroup->SetAlpha(0.0f); }, "  gone: <Logo: logo_small>\n", "\n  <Logo"},
    };
    for (const auto& step : cases) {
        out.str("");
        step.apply();
        Step();
        EXPECT_THAT(out.str(), HasSubstr(step.written)) << step.change;
        if (!step.gone.empty()) {
            EXPECT_THAT(out.str(), Not(HasSubstr(step.gone))) << step.change;
        }
    }
    // Home was left hidden by the table above, and the last of these changes relies on that. The
    // title already reads "Hi" and goes from alpha 0.5 to 0.8, both of which count as seen.
    out.str("");
    group->SetBlocksRaycasts(false); // the same value again
    title->SetAlpha(0.8f);           // still shown
    title->SetText("Hi");
    home->FindChild("Back")->FindChild("Label")->GetComponent<Text>()->SetText("Return"); // in a hidden view
    RunFrames(3);
    EXPECT_EQ(out.str(), "") << "nothing shown changed";
    display.Detach();
}

// Numbers are written as a stream writes them, whether the display wrote them a frame ago or long
// before: more values than it keeps, then ones it wrote first.
TEST_F(TextDisplayTest, ASliderIsWrittenWithEachValueItTakes) {
    auto* slider = intro->FindChild("Volume")->GetComponent<Slider>();
    display.Attach();
    Step();
    // A stream writes six significant digits by default: a third becomes 0.333333, and 0.00001
    // turns to 1e-05. 0.25 comes back after ten other values, to be written anew and not taken
    // wrongly from what was kept. Neighbouring values must differ and lie within 0 to 10, since an
    // unchanged line would write nothing.
    const std::pair<float, const char*> values[] = {
        {0.25f, "0.25"}, {1.0f / 3.0f, "0.333333"}, {2.5f, "2.5"}, {7.125f, "7.125"}, {9.99999f, "9.99999"},
        {1e-05f, "1e-05"}, {3.0f, "3"}, {4.5f, "4.5"}, {6.0f, "6"}, {8.0f, "8"}, {1234.5f / 1000.0f, "1.2345"},
        {0.25f, "0.25"}, {1.0f / 3.0f, "0.333333"}, {10.0f, "10"}, {0.0f, "0"},
    };
    for (const auto& [value, text] : values) {
        out.str("");
        slider->SetValue(value);
        Step();
        EXPECT_EQ(out.str(), std::string("----\n== Intro == changed\n  Volume: ") + text + " (0..10)\n") << value;
    }
    display.Detach();
}

// A view written before prints only the lines that differ, and "gone:" for those that went with
// nothing in their place; a new view prints whole.
TEST_F(TextDisplayTest, AChangedViewPrintsOnlyItsChangedLines) {
    auto* title = intro->FindChild("Title")->GetComponent<Text>();
    display.Attach();
    Step();
    // Lines are compared with the view's last rendering. In "one line for two", the lines of Start
    // and Later give way to one new line for Later. That line is printed as the changed one, so
    // just Start is reported as gone. "a control back" needs the case before it, which took the
    // control away. A view that was not shown before has no " changed" in its heading.
    const ShownChange cases[] = {
        {"one text", [&] { title->SetText("Hello"); }, "----\n== Intro == changed\n  \"Hello\"\n"},
        {"a control gone", [&] { intro->FindChild("Later")->SetActive(false); },
         "----\n== Intro == changed\n  gone: [Later] \"Later\" (can't tap)\n"},
        {"a control back", [&] { intro->FindChild("Later")->SetActive(true); },
         "----\n== Intro == changed\n  [Later] \"Later\" (can't tap)\n"},
        {"the first and the last line", [&] {
             title->SetText("Hi");
             intro->FindChild("Logo")->GetComponent<Image>()->SetSpriteName("logo_small");
         }, "----\n== Intro == changed\n  \"Hi\"\n  <Logo: logo_small>\n"},
        {"one line for two", [&] {
             start->gameObject()->SetActive(false);
             intro->FindChild("Later")->GetComponent<Button>()->SetInteractable(true);
         }, "----\n== Intro == changed\n  [Later] \"Later\"\n  gone: [Start] \"Start now\"\n"},
        {"a new view", [&] { home->SetActive(true); },
         "----\n== Home ==\n  [Start] \"Start routine\"\n  [Back] \"Back\"\n"},
    };
    ExpectWritten(cases);
    display.Detach();
}

// A bar a person cannot move that fills every frame is written in tenths of its range: ten lines
// over the whole range, the last one at its end; one a person can move is written exactly.
TEST_F(TextDisplayTest, AFillingBarIsWrittenAtMostEveryTenthOfItsRange) {
    auto* bar = GameObject::CreateUI("Loading", intro)->AddComponent<Slider>();
    // This is what makes the display write the bar in steps; a slider that can be used is written
    // with each value.
    bar->SetInteractable(false);
    bar->SetMinValue(1.0f);
    bar->SetMaxValue(8.0f);
    bar->SetValue(1.0f);
    display.Attach();
    Step();
    // Drops the first rendering, which already holds the bar at 1. The ten lines counted below are
    // therefore the steps after the start.
    out.str("");
    for (int frame = 1; frame <= 700; ++frame) {
        // Each frame adds 0.01 and a tenth of the range from 1 to 8 is 0.7, so a new line is due
        // every 70 frames: 1.7, 2.4, 3.1 and on to 8. The fifth is 1 + 5 * 0.7 = 4.5.
        bar->SetValue(1.0f + 7.0f * static_cast<float>(frame) / 700.0f);
        Step();
    }
    const std::string written = out.str();
    std::vector<std::string> lines;
    // Collects each line about the bar, from its name up to the line break. The search goes on one
    // character after the last find, or it would find the same line for ever.
    for (std::size_t at = written.find("  Loading: "); at != std::string::npos; at = written.find("  Loading: ", at + 1))
        lines.push_back(written.substr(at, written.find('\n', at) - at));
    ASSERT_EQ(lines.size(), 10u) << written;
    EXPECT_EQ(lines.front(), "  Loading: 1.7 (1..8)");
    EXPECT_EQ(lines[4], "  Loading: 4.5 (1..8)");
    EXPECT_EQ(lines.back(), "  Loading: 8 (1..8)");
    out.str("");
    bar->SetInteractable(true);
    // Lies between the steps 1.7 and 2.4, so it can appear in the output only if the bar is no
    // longer written in tenths.
    bar->SetValue(2.345f);
    Step();
    EXPECT_EQ(out.str(), "----\n== Intro == changed\n  Loading: 2.345 (1..8)\n");
    display.Detach();
}

// A change on a view's own object finds the shown views again only when it turned whether that view
// is shown; what the view holds is written either way.
TEST_F(TextDisplayTest, AViewsOwnGroupHidesOrShowsItOnlyWhenItCrossesWhatCounts) {
    home->SetActive(true);
    auto* group = home->AddComponent<CanvasGroup>();
    auto* label = home->FindChild("Back")->FindChild("Label")->GetComponent<Text>();
    display.Attach();
    Step();
    // A view counts as shown at alpha 0.2 and as hidden at 0; the fading in between is silent. The
    // first case changes the alpha and a label in one frame, so the label must be written even
    // though the group's change alone would write nothing. The label set while Home is hidden
    // shows up when the view returns, and the view is then printed whole, as a new one.
    const ShownChange cases[] = {
        {"half faded with a new label", [&] { group->SetAlpha(0.5f); label->SetText("Return"); },
         "----\n== Home == changed\n  [Back] \"Return\"\n"},
        {"fading further", [&] { group->SetAlpha(0.3f); }, ""},
        {"faded out", [&] { group->SetAlpha(0.0f); }, "----\n== Home == hidden\n"},
        {"a label while hidden", [&] { label->SetText("Back"); }, ""},
        {"fading in", [&] { group->SetAlpha(0.2f); }, "----\n== Home ==\n  [Start] \"Start routine\"\n  [Back] \"Back\"\n"},
        {"letting touches through", [&] { group->SetBlocksRaycasts(false); }, "----\n== Home == hidden\n"},
    };
    ExpectWritten(cases);
    display.Detach();
}

// After the views change places with nothing in them changed, a change inside one is compared with
// that view's own last rendering: written when it differs, and not when it does not.
TEST_F(TextDisplayTest, ViewsThatChangedPlacesAreWrittenEachAsItself) {
    home->SetActive(true);
    display.Attach();
    Step();
    out.str("");
    // Changes the order of the views but no line in them. If the last renderings were looked up by
    // position, the next change in Intro would be compared with Home's lines and write far too
    // much.
    home->SetAsFirstSibling();
    Step();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(TextDisplay::ShownViews(), (std::vector<std::string>{"Home", "Intro"}));
    // Makes Intro due for another look although its lines come out the same, which tests the
    // comparison with its own last rendering before any real change does.
    intro->FindChild("Title")->GetComponent<Text>()->SetAlpha(0.8f); // still seen: the same rendering
    Step();
    EXPECT_EQ(out.str(), "");
    intro->GetComponentInChildren<Toggle>()->SetIsOn(true);
    Step();
    EXPECT_EQ(out.str(), "----\n== Intro == changed\n  [x] Remember \"Remember me\"\n");
    out.str("");
    home->FindChild("Back")->FindChild("Label")->GetComponent<Text>()->SetText("Return");
    Step();
    EXPECT_EQ(out.str(), "----\n== Home == changed\n  [Back] \"Return\"\n");
    out.str("");
    RunFrames(3);
    EXPECT_EQ(out.str(), "");
    display.Detach();
}

TEST_F(TextDisplayTest, ShowPrintsEveryShownViewOrTheOneNamed) {
    home->SetActive(true);
    const auto all = display.Execute("show");
    EXPECT_TRUE(all.Ok);
    EXPECT_EQ(all.Output, display.Render());
    EXPECT_EQ(display.Execute("show Home").Output, "== Home ==\n  [Start] \"Start routine\"\n  [Back] \"Back\"\n");
    home->SetActive(false);
    // A failed show puts its answer in Message and leaves Output empty; a successful one carries
    // the rendering in Output.
    const auto hidden = display.Execute("show Home");
    EXPECT_FALSE(hidden.Ok);
    EXPECT_EQ(hidden.Message, "no view \"Home\" is shown (shown: Intro)");
    EXPECT_EQ(hidden.Output, "");
}

TEST_F(TextDisplayTest, TypedInputAnswersEveryLineAndEndsWithStatusZeroAtQuitOrEndOfInput) {
    std::vector<std::string> opened;
    // The handler reads its arguments from the stream after the command's name, and the second
    // argument is the line that help prints for it. Because it shows Home at once, the "expect
    // Home/Back 1" that follows can succeed.
    display.AddCommand("open", "open VIEW                 show a view", [&](std::istream& arguments) {
        std::string view;
        arguments >> view;
        opened.push_back(view);
        home->SetActive(view == "Home");
        return TextCommandResult{true, "opened " + view, {}};
    });
    for (const bool byQuit : {true, false}) {
        SCOPED_TRACE(byQuit ? "quit" : "end of input");
        // Both rounds start from the same state, Home closed and nothing written, so the second
        // cannot pass on what the first left behind.
        home->SetActive(false);
        out.str("");
        // Without a list of lines the runner takes them through Add and stays open when it has
        // none left. A failed line is answered and the next one runs, where a script from a list
        // would stop with status 1. Only quit or EndInput finishes it.
        ScriptRunner typed(display);
        typed.Start();
        for (const char* line : {"help", "tap Nowhere", "open Home", "expect Home/Back 1"}) typed.Add(line);
        RunFrames(10);
        EXPECT_FALSE(typed.IsFinished()) << "a failed line or a pause in the input does not end it";
        if (byQuit) {
            typed.Add("quit");
            // Queued behind quit while Home is open and Back could be tapped, so a count of 0 at
            // the end shows that the line was dropped and did not merely fail.
            typed.Add("tap Home/Back");
        } else {
            typed.EndInput();
        }
        RunFrames(3);
        EXPECT_TRUE(typed.IsFinished());
        EXPECT_EQ(typed.ExitStatus(), 0);
        const std::string written = out.str();
        for (const char* help : {"tap NAME", "show [VIEW]", "wait SECONDS", "expect VIEW/NAME [SECONDS]", "quit", "help",
                                 "open VIEW                 show a view"})
            EXPECT_THAT(written, HasSubstr(help));
        EXPECT_THAT(written, HasSubstr("failed: no button \"Nowhere\" is shown (nearest: Start \"Start now\")\n"));
        EXPECT_THAT(written, HasSubstr("ok: opened Home\nok: Home/Back can be used\n"));
    }
    EXPECT_THAT(opened, ElementsAre("Home", "Home"));
    EXPECT_EQ(backTaps, 0) << "nothing runs after quit";
}

TEST_F(TextDisplayTest, ExpectingAControlWaitsUntilATouchCouldUseIt) {
    const double began = Time::timeAsDouble();
    // With VIEW/NAME, expect waits for the control and not just for the view, so the tap on the
    // next line finds a button it can use.
    EXPECT_EQ(RunScript({"tap Start", "expect Home/Back 2", "tap Back"}), 0);
    EXPECT_EQ(backTaps, 1);
    // Home opens a second after the tap.
    EXPECT_GE(Time::timeAsDouble() - began, 1.0);
    EXPECT_LT(Time::timeAsDouble() - began, 1.2);

    struct Case {
        std::vector<std::string> lines;
        const char* failure;
    };
    // A control that is shown but disabled and one that is not shown give different reasons after
    // the same opening words. In the second case nobody tapped Start, so Home stays closed until
    // the half second is over.
    const Case cases[] = {
        {{"expect Intro/Later"}, "flow.txt:1: expected control \"Intro/Later\" is not usable: \"Intro/Later\" cannot be used now"},
        {{"expect Home/Back 0.5"}, "flow.txt:1: expected control \"Home/Back\" is not usable: no control \"Home/Back\" is shown (shown: Intro)"},
        {{"expect Intro/Title"}, "no control \"Intro/Title\" is shown"}, // a label is no control
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        // The script above left Home open and Intro hidden, so the views are put back before the
        // first case as well as between the cases.
        home->SetActive(false);
        intro->SetActive(true);
        std::string failure;
        EXPECT_EQ(RunScript(c.lines, &failure), 1);
        EXPECT_THAT(failure, HasSubstr(c.failure));
    }
}

TEST_F(TextDisplayTest, QuitEndsAScriptWithStatusZeroBeforeItsLastLine) {
    EXPECT_EQ(RunScript({"expect Intro", "quit", "tap Start"}), 0);
    // Start opens Home a second after a tap, so Home would still be closed right after the script
    // in any case. The frames give a wrongly run last line time to show.
    RunFrames(90);
    EXPECT_FALSE(home->activeSelf()) << "the line after quit did not run";
}

TEST_F(TextDisplayTest, ViewsOfACanvasThatIsNotOnScreenAreLeftOut) {
    GameObject* coach = GameObject::CreateUI("CoachCanvas");
    coach->AddComponent<Canvas>()->SetSortingOrder(-1);
    GameObject* caption = GameObject::CreateUI("Caption", coach);
    Label(caption, "Text", "Reach up");
    auto* skip = Control<Button>(caption, "Skip", "Skip");
    int skips = 0;
    skip->onClick.AddListener([&] { ++skips; });
    bool playing = false;
    // The hook is asked about a canvas and decides for all views on it. It holds playing by
    // reference, so the assignment further down changes its answer without setting the hook again.
    TextDisplay::CanvasShown = [&](const GameObject& canvas) { return canvas.name() != "CoachCanvas" || playing; };

    EXPECT_THAT(TextDisplay::ShownViews(), ElementsAre("Intro"));
    EXPECT_THAT(display.Render(), Not(HasSubstr("Reach up")));
    // The button's object is active and enabled; it is refused because its canvas is not on
    // screen. Commands and CheckUsable thus follow the same rule as the rendering.
    EXPECT_FALSE(display.Execute("tap Skip").Ok);
    EXPECT_FALSE(TextDisplay::CheckUsable("Caption/Skip").Ok);

    playing = true;
    // Caption comes first because its canvas has the sorting order -1, below that of the canvas
    // holding Intro.
    EXPECT_THAT(TextDisplay::ShownViews(), ElementsAre("Caption", "Intro"));
    EXPECT_THAT(display.Render(), HasSubstr("== Caption ==\n  \"Reach up\"\n  [Skip] \"Skip\"\n"));
    EXPECT_TRUE(display.Execute("tap Skip").Ok);
    EXPECT_EQ(skips, 1);
}

// An icon button reads as the caption its object is given; a button's own text comes first, and a
// control with neither stays bare.
TEST_F(TextDisplayTest, AButtonWithoutTextShowsTheCaptionItIsGiven) {
    GameObject::CreateUI("Arrow", intro)->AddComponent<Button>();
    GameObject::CreateUI("Icon", intro)->AddComponent<Button>();
    // Start is given a caption on purpose although it has a text, to show that the text wins. An
    // empty answer means no caption. The std::string in the first branch makes the whole
    // expression a string, which the lambda then returns by value.
    TextDisplay::CaptionOf = [](const GameObject& control) {
        return control.name() == "Arrow" ? std::string("Later") : control.name() == "Start" ? "Go" : "";
    };
    const std::string shown = display.Render();
    EXPECT_THAT(shown, HasSubstr("  [Arrow] \"Later\"\n"));
    EXPECT_THAT(shown, HasSubstr("  [Start] \"Start now\"\n"));
    EXPECT_THAT(shown, HasSubstr("  [Icon]\n"));
}

// A number alone reads with what it counts, before it, on a text and on a control's label alike.
TEST_F(TextDisplayTest, ATextGivenACaptionShowsItBeforeTheText) {
    Label(intro, "Points", "340");
    // Unlike CaptionOf, this caption does not stand in for a missing text but is written in front
    // of one. For a control the hook is asked about the control's object, "Later", and not about
    // the child that holds the label. An empty answer leaves the line as it was, as "Welcome"
    // shows.
    TextDisplay::CaptionBeside = [](const GameObject& object) {
        return object.name() == "Points" ? std::string("Points this week") : object.name() == "Later" ? "Soon" : "";
    };
    const std::string shown = display.Render();
    EXPECT_THAT(shown, HasSubstr("  Points this week: \"340\"\n"));
    EXPECT_THAT(shown, HasSubstr("  [Later] Soon: \"Later\" (can't tap)\n"));
    EXPECT_THAT(shown, HasSubstr("  \"Welcome\"\n"));
}

} // namespace
