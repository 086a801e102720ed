/*
 * Builds, reads and wires the controls of a creation form through static helpers that keep no
 * state. The form holds the toggles WeekToggles returns and passes them back to SelectedWeeks and
 * SelectWeeks. These rely on the order of that list: index 0 stands for one week, index 3 for
 * four.
 */
#include "challenges/ChallengeFormParts.h"

#include "challenges/ChallengeCreateRules.h"
#include "challenges/ScrollPickerScrollerController.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/screens/ViewBuilder.h"

platform::InputField* ChallengeFormParts::Field(const std::string& name, platform::GameObject* parent) {
    auto* object = ViewBuilder::View(name, parent);
    // The field gets its text view as a child label, which is where the typed text is shown.
    auto* field = object->AddComponent<platform::InputField>();
    field->SetTextComponent(ViewBuilder::Label("Text", object));
    return field;
}

std::vector<platform::Ref<platform::Toggle>> ChallengeFormParts::WeekToggles(platform::GameObject* parent) {
    auto* row = ViewBuilder::View("WeekToggles", parent);
    auto* group = row->AddComponent<platform::ToggleGroup>();
    std::vector<platform::Ref<platform::Toggle>> toggles;
    for (int weeks = 1; weeks <= 4; ++weeks) {
        auto* toggle = ViewBuilder::View("Weeks" + std::to_string(weeks), row)->AddComponent<platform::Toggle>();
        ViewBuilder::Label("Label", toggle->gameObject())->SetText(std::to_string(weeks));
        toggle->SetGroup(group);
        toggles.emplace_back(toggle);
    }
    return toggles;
}

// The first toggle that is on decides, so the third one gives 3. Toggles that no longer exist are
// passed over without shifting the count.
int ChallengeFormParts::SelectedWeeks(const std::vector<platform::Ref<platform::Toggle>>& toggles) {
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i] && toggles[i]->isOn()) return static_cast<int>(i) + 1;
    return DefaultWeeks;
}

void ChallengeFormParts::SelectWeeks(const std::vector<platform::Ref<platform::Toggle>>& toggles, int weeks) {
    // A weeks value of 0 wraps to a huge index, so the one size test below refuses it as well as 5
    // among four toggles.
    const auto index = static_cast<std::size_t>(weeks - 1);
    if (index >= toggles.size() || !toggles[index]) return;
    // Off has to come before on: the last call decides, and the toggle must end switched on.
    toggles[index]->SetIsOn(false);
    toggles[index]->SetIsOn(true);
}

void ChallengeFormParts::LoadMinutes(ScrollPickerScrollerController* picker, int minutes) {
    if (!picker) return;
    // The items go in before the selection, which has to refer to one of them. The value is
    // clamped first, so 90 minutes select 60.
    picker->Load(ChallengeCreateRules::MinutesItems());
    picker->Select(ChallengeCreateRules::ClampMinutes(minutes));
}

void ChallengeFormParts::SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Listeners are added, not replaced, so each Connect needs a Disconnect before the next one, or a
// single click would run the action twice. Any of the three controls may be null.
void ChallengeFormParts::Connect(platform::Button* save, platform::Button* cancel, platform::InputField* name,
                                 std::function<void()> onSave, std::function<void()> onCancel) {
    if (save) save->onClick.AddListener(std::move(onSave));
    if (cancel) cancel->onClick.AddListener(std::move(onCancel));
    if (name) name->SetCharacterLimit(NameLimit);
}

// Clears every listener on both buttons, including ones added outside Connect. The name's
// character limit stays in place.
void ChallengeFormParts::Disconnect(platform::Button* save, platform::Button* cancel) {
    for (platform::Button* button : {save, cancel})
        if (button) button->onClick.RemoveAllListeners();
}
