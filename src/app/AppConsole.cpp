/*
 * Runs the app as text: puts the commands go, back and link on a text display, feeds it from a
 * script, typed lines or a drawn terminal, and reports what is on screen and what the coach says.
 * Go, Back and OpenLink answer a command with success or failure and a message. Once a frame a
 * hook compares the views shown with those of its last check, names the screen in front when that
 * changes, and then writes the coach's new voice clips. Back and Status work from the name that
 * check keeps in _screen, so they follow a navigation only after the hook has run.
 */
#include "app/AppConsole.h"

#include "motion/CoachPlaybackScene.h"
#include "platform/locale/Localization.h"
#include "platform/media/AudioSource.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/FrameHook.h"
#include "platform/services/HeadlessDeepLinks.h"
#include "platform/services/Services.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/HierarchyRevision.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/console/ScriptRunner.h"
#include "platform/wiring/SignalBus.h"
#include "platform/console/TextDisplay.h"
#include "shell/screens/ButtonCaption.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenBase.h"
#include "shell/screens/ScreenData.h"
#include "platform/ui/Button.h"
#include "motion/ProgressionManager.h"
#include "platform/console/TerminalScreen.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/Time.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "routine/Routine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// A screen by its name, ignoring case.
std::optional<ScreenName> ScreenNamed(const std::string& name) {
    // The sizes are compared first because std::equal reads as many characters of name as known
    // has. The whole name must match: "intro" finds Intro, while "int" finds nothing.
    for (ScreenName screen : ScreenNames::WithScreen()) {
        const std::string& known = ScreenNames::Name(screen);
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return screen;
    }
    return std::nullopt;
}

// The screens go can show, for an answer to a name that is none.
std::string ScreenList() {
    std::string list;
    for (ScreenName screen : ScreenNames::WithScreen()) list += (list.empty() ? "" : ", ") + ScreenNames::Name(screen);
    return " (screens: " + list + ")";
}

} // namespace

AppConsole::AppConsole(std::ostream& out) : _display(std::make_unique<platform::TextDisplay>(out)) {
    _display->AddCommand("go", "go SCREEN [PREVIOUS]      show a screen, coming from PREVIOUS (Intro when not given)",
                         [](std::istream& arguments) { return Go(arguments); }, platform::TextDisplay::MoveGroup);
    _display->AddCommand("back", "back                      the screen's way back (its back button)",
                         [this](std::istream& arguments) { return Back(arguments); }, platform::TextDisplay::MoveGroup);
    _display->AddCommand("link", "link URL                  open a link on the device (an invitation, a sign-in)",
                         [](std::istream& arguments) { return OpenLink(arguments); }, platform::TextDisplay::MoveGroup);
    // This hook and the two after it are static members of TextDisplay, and the destructor leaves
    // them set. They must therefore capture nothing of this object, unlike the back command above,
    // which the console's own display holds.
    platform::TextDisplay::CoveredBy = [](const platform::GameObject& view) { return ScreenBase::CoveringView(view); };
    // An icon button reads as the caption its name has in the tables, in the current language.
    platform::TextDisplay::CaptionOf = [](const platform::GameObject& control) {
        return ButtonCaption::CaptionFor(control.name());
    };
    // A number alone reads with the caption the phone's layout prints beside it, by its screen
    // and its name ("Captions/Dashboard.CurrentPoints").
    platform::TextDisplay::CaptionBeside = [](const platform::GameObject& object) {
        const auto* screen = object.GetComponentInParent<ScreenBase>(true);
        if (!screen) return std::string();
        const std::string key = "Captions/" + screen->gameObject()->name() + "." + object.name();
        return platform::Localization::Has(key) ? platform::Localization::Get(key) : std::string();
    };
}

// The runner and the hooks go before the display they write to.
AppConsole::~AppConsole() {
    EndTerminal();
    _watcher.reset();
    _runner.reset();
}

bool AppConsole::RunTerminal() {
    _terminal = std::make_unique<platform::TerminalScreen>(*_display);
    // The runner, the callbacks and the hook wait for a terminal that did start. On failure the
    // pointer is dropped, so Terminal() answers null and the caller can still turn to RunTyped.
    if (!_terminal->Start()) {
        _terminal.reset();
        return false;
    }
    _runner = std::make_unique<platform::ScriptRunner>(*_display);
    _terminal->Submitted = [this](std::string line) { _runner->Add(std::move(line)); };
    _terminal->InputEnded = [this] { _runner->EndInput(); };
    _terminal->Status = [this] { return Status(); };
    _terminal->MoreNames = [](const std::vector<std::string>& before) {
        std::vector<std::string> names;
        if (before.size() == 1 && before.front() == "go")
            for (ScreenName screen : ScreenNames::WithScreen()) names.push_back(ScreenNames::Name(screen));
        return names;
    };
    // The drawing shows the views in place: no line output of them.
    if (!_watcher) {
        _watcher = std::make_unique<platform::FrameHook>([this] {
            WriteScreenChange();
            WriteVoiceCues();
        });
    }
    // Begin is not used here, since it would also call Attach. The hook is still needed: it keeps
    // the name of the screen in front, which the status line and the back command read.
    _runner->Start();
    return true;
}

void AppConsole::EndTerminal() {
    if (_terminal) _terminal->Stop();
}

// Builds the line from left to right and returns early with the screen's name alone when the rest
// cannot be told: no live player, a player not in its Routine state, something else in front of
// it, no coach, or no poses. A full line reads like "Routine | pose 2 of 5: NAME | hold TIME |
// routine 1:03 left | playing".
std::string AppConsole::Status() const {
    std::string status = _screen.empty() ? std::string("starting") : _screen;
    const Routine* player = nullptr;
    for (ScreenBase* screen : ScreenBase::Existing())
        if (auto* routine = dynamic_cast<const Routine*>(screen); routine && !routine->IsDestroyed()) player = routine;
    if (!player || player->routineState() != RoutineState::Routine || _screen != player->gameObject()->name()) return status;
    platform::GameObject* coach = platform::GameObject::Find(CoachPlaybackScene::RootName);
    auto* manager = coach ? coach->GetComponent<ProgressionManager>() : nullptr;
    PoseCollection* poses = manager ? manager->pc() : nullptr;
    if (!poses || poses->poses.empty()) return status;
    // The index is held inside the list: with 5 poses, -1 becomes 0 and 5 becomes 4. This relies
    // on the test for an empty list above, without which the upper bound would be -1, below the
    // lower one, and std::clamp does not allow that.
    const auto index = static_cast<std::size_t>(std::clamp(manager->poseIndex(), 0, static_cast<int>(poses->poses.size()) - 1));
    const Kestrova::Pose& pose = poses->poses[index];
    status += " | pose " + std::to_string(index + 1) + " of " + std::to_string(poses->poses.size()) + ": " +
              platform::RichText::Plain(platform::Localization::Get("Poses/" + pose.root_name));
    // The hold's time as the player's timer shows it.
    if (platform::GameObject* label = player->gameObject()->FindChild(Routine::TimeLabelName))
        if (auto* text = label->GetComponent<platform::Text>(); text && !text->text().empty())
            status += " | hold " + platform::RichText::Plain(text->text());
    // The time left is the rest of this pose plus the full length of the later ones. A pose of 30
    // seconds begun at 100, with the clock at 112.5, has 17.5 left; later poses of 20 and 25 make
    // it 62.5, which is rounded up to 63 and printed as 1:03. The floor of zero keeps a hold that
    // overran from taking time off the later poses.
    float left = std::max(0.0f, pose.length - (platform::Time::time() - manager->state().initTimer));
    for (std::size_t next = index + 1; next < poses->poses.size(); ++next) left += poses->poses[next].length;
    const int seconds = static_cast<int>(std::ceil(left));
    char clock[16];
    std::snprintf(clock, sizeof clock, "%d:%02d", seconds / 60, seconds % 60);
    status += std::string(" | routine ") + clock + " left | " + (player->paused() ? "paused" : "playing");
    return status;
}

void AppConsole::RunScript(std::vector<std::string> lines, const std::string& name) {
    _runner = std::make_unique<platform::ScriptRunner>(*_display, std::move(lines), name);
    Begin();
}

void AppConsole::RunTyped() {
    _runner = std::make_unique<platform::ScriptRunner>(*_display);
    Begin();
}

void AppConsole::Begin() {
    if (!_watcher) {
        _watcher = std::make_unique<platform::FrameHook>([this] {
            WriteScreenChange();
            WriteVoiceCues();
        });
    }
    _display->Attach();
    _runner->Start();
}

// Finds the screen in front by comparing this check with the last one. Say Home is in front and a
// popup opens without navigation: it is newly shown, so it is named, and _named holds Home, then
// the popup. When it closes, it was shown and no longer is, so the walk back through _named stops
// at Home, which is named again.
void AppConsole::WriteScreenChange() {
    if (!ProjectContext::IsBuilt() || !platform::SceneManager::GetSceneByName(MainScene::Name)) return;
    auto screenData = ProjectContext::Container().TryResolve<ScreenData>();
    if (!screenData) return;
    // The screens' views on the display now: the views named after a screen, and the error popup.
    std::vector<std::string> shown;
    for (auto& view : platform::TextDisplay::ShownViews())
        if (view == MainScene::ErrorPopupName || ScreenNamed(view)) shown.push_back(std::move(view));
    auto isShown = [&](const std::string& name) { return std::find(shown.begin(), shown.end(), name) != shown.end(); };
    auto wasShown = [&](const std::string& name) {
        return std::find(_screensShown.begin(), _screensShown.end(), name) != _screensShown.end();
    };

    const std::string& current = ScreenNames::Name(screenData->CurrentScreen);
    std::string front = _screen;
    // Navigation wins over the popup rules: the new current screen is named at once, even if its
    // view is not shown yet or a popup opened in the same check.
    if (current != _current) {
        // A screen's navigation (a popup shown by its signal among them).
        _current = current;
        front = current;
    } else {
        // A popup that opened without navigation is in front; one that closed leaves in front the
        // screen named before it that is still shown.
        for (const auto& name : shown)
            if (!wasShown(name) && name != _screen) front = name;
        // A screen that navigation named before its view appeared is not shown yet, which is not
        // the same as closed. Without the wasShown test the front would fall back to an earlier
        // screen that is still visible.
        if (front == _screen && wasShown(_screen) && !isShown(_screen)) {
            for (auto earlier = _named.rbegin(); earlier != _named.rend(); ++earlier)
                if (isShown(*earlier)) {
                    front = *earlier;
                    break;
                }
        }
    }
    // Stored before the early return, because the next check must compare with this one even when
    // the front stays the same. isShown reads shown by reference, so it is of no use after this
    // move.
    _screensShown = std::move(shown);
    if (front == _screen) return;
    _screen = front;
    // The screens named, latest last, each once.
    _named.erase(std::remove(_named.begin(), _named.end(), front), _named.end());
    _named.push_back(front);
    _display->Write("[screen] " + _screen + "\n");
}

void AppConsole::WriteVoiceCues() {
    if (!_voice) {
        // Looked for again only once objects came, went or were switched on or off.
        if (_voiceSearchRevision == platform::HierarchyRevision::Value()) return;
        // Recorded before the search, so that a search that finds no coach is not repeated on
        // every frame but only after the revision changes. The optional starts empty and equals no
        // number, so the first call does search.
        _voiceSearchRevision = platform::HierarchyRevision::Value();
        platform::GameObject* coach = platform::GameObject::Find(CoachPlaybackScene::RootName);
        _voice = coach ? coach->GetComponent<platform::AudioSource>() : nullptr;
        _voiceCuesWritten = 0;
        if (!_voice) return;
    }
    const auto& played = _voice->PlayedClips();
    const auto& heard = _voice->PlayedClipsHeard();
    for (; _voiceCuesWritten < played.size(); ++_voiceCuesWritten)
        _display->Write("[voice] " + played[_voiceCuesWritten] + (heard[_voiceCuesWritten] ? "" : " (missing)") + "\n");
}

platform::TextCommandResult AppConsole::OpenLink(std::istream& arguments) {
    std::string url, extra;
    arguments >> url >> extra;
    if (url.empty() || !extra.empty()) return {false, "link URL", {}};
    auto* links = platform::Services::Headless<platform::HeadlessDeepLinks>();
    if (!links) return {false, "links come from the device here", {}};
    links->Inject(url);
    return {true, "opened " + url, {}};
}

platform::TextCommandResult AppConsole::Back(std::istream& arguments) {
    if (std::string extra; arguments >> extra) return {false, "extra words after back: \"" + extra + "\"", {}};
    if (_screen.empty()) return {false, "no screen is shown yet", {}};
    ScreenBase* front = nullptr;
    for (ScreenBase* screen : ScreenBase::Existing())
        if (screen->gameObject()->name() == _screen) front = screen;
    // A front view that belongs to no existing screen, or a screen without a back button, leaves
    // this null, and the buttons are then tried by name.
    platform::Button* back = front ? front->BackButton() : nullptr;
    if (!back) {
        // A screen's own view may hold a button named Back that its code wires.
        for (const std::string name : {"Back", "BackButton"})
            if (platform::TextDisplay::CheckUsable(_screen + "/" + name).Ok) return _display->Execute("tap " + _screen + "/" + name);
        return {false, _screen + " has no way back (names lists what can be tapped)", {}};
    }
    // Click is called directly below instead of through the tap command, so the display's own
    // check of whether the button can be used is made here.
    if (!back->IsInteractable() || !platform::TextDisplay::CheckUsable(_screen + "/" + back->gameObject()->name()).Ok)
        return {false, _screen + "'s back button cannot be used now", {}};
    const bool clicked = back->Click();
    return {clicked, "went back from " + _screen, {}};
}

platform::TextCommandResult AppConsole::Go(std::istream& arguments) {
    std::string screenText, previousText, extra;
    arguments >> screenText >> previousText >> extra;
    if (screenText.empty() || !extra.empty()) return {false, "go SCREEN [PREVIOUS]", {}};
    // The names are checked before the scene is looked for, so a misspelt one gets the list of
    // screens even while the app is still starting.
    const auto screen = ScreenNamed(screenText);
    if (!screen) return {false, "no screen \"" + screenText + "\"" + ScreenList(), {}};
    const auto previous = previousText.empty() ? std::optional<ScreenName>(ScreenName::Intro) : ScreenNamed(previousText);
    if (!previous) return {false, "no screen \"" + previousText + "\"" + ScreenList(), {}};

    platform::Scene* main = platform::SceneManager::GetSceneByName(MainScene::Name);
    auto bus = main && main->isLoaded() && main->container() ? main->container()->TryResolve<platform::SignalBus>() : nullptr;
    if (!bus) return {false, "the main scene is not running yet", {}};
    GoToScreenSignal signal;
    signal.ScreenName = *screen;
    signal.PreviousScreenName = *previous;
    signal.IsForced = true;
    bus->Fire(signal);
    return {true, "went to " + ScreenNames::Name(*screen), {}};
}
