/*
 * Builds a hidden chooser and fills it with one button per phone number or address. Init drops the
 * old buttons, stores the callback, clones the template for each text and shows the panel. A click
 * goes through OnSelectedClicked, which hides the panel and passes the choice on with the index
 * and id given to Init.
 */
#include "challenges/ChallengeSelectPhone.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

ChallengeSelectPhone* ChallengeSelectPhone::Build(platform::GameObject* parent) {
    platform::GameObject* panel = ViewBuilder::View(Name, parent);
    platform::GameObject* container = ViewBuilder::View(ButtonContainerName, panel);
    // The template sits beside the container, not in it, so the container holds only choices. It
    // stays inactive and serves only to be cloned.
    platform::Button* prefab = ViewBuilder::BouncyButton("ChoiceTemplate", panel);
    prefab->gameObject()->SetActive(false);
    auto* chooser = panel->AddComponent<ChallengeSelectPhone>();
    chooser->_buttonPrefab = prefab;
    chooser->_buttonContainer = container;
    panel->SetActive(false);
    return chooser;
}

void ChallengeSelectPhone::Init(SelectedCallback callback, const std::vector<std::string>& phones,
                                const std::vector<std::string>& emails, int dataIndex, const std::string& id) {
    ClearButtons();
    _selectedCallback = std::move(callback);
    // The names run on across both lists: with two phones and one address, the address is Choice2.
    // Equal texts get a button each.
    for (const auto& phone : phones) AddButton(phone, dataIndex, id);
    for (const auto& email : emails) AddButton(email, dataIndex, id);
    gameObject()->SetActive(true);
}

void ChallengeSelectPhone::AddButton(const std::string& text, int dataIndex, const std::string& id) {
    auto* prefab = _buttonPrefab.Get();
    auto* container = _buttonContainer.Get();
    if (!prefab || !container) return;
    auto* button = platform::Object::Instantiate(*prefab, container);
    button->gameObject()->SetName(ButtonPrefix + std::to_string(_buttons.size()));
    // The clone comes from an inactive template, so it has to be switched on.
    button->gameObject()->SetActive(true);
    if (auto* label = ViewBuilder::LabelOf(button)) label->SetText(text);
    platform::Ref<ChallengeSelectPhone> self(this);
    button->onClick.RemoveAllListeners();
    // The index, id and text are captured by value, because Init's arguments may be gone when the
    // click comes.
    button->onClick.AddListener([self, dataIndex, id, text] {
        if (self) self->OnSelectedClicked(dataIndex, id, text);
    });
    _buttons.emplace_back(button);
}

void ChallengeSelectPhone::ClearButtons() {
    for (auto& button : _buttons)
        if (auto* live = button.Get()) {
            // Gone from view at once; the object itself goes at the end of the frame.
            live->gameObject()->SetActive(false);
            // The old object lives until the frame ends, so without a new name it would share
            // Choice0 with the first button of the next Init.
            live->gameObject()->SetName("Gone");
            platform::Object::Destroy(live->gameObject());
        }
    _buttons.clear();
}

void ChallengeSelectPhone::OnSelectedClicked(int dataIndex, const std::string& id, const std::string& emailOrPhone) {
    // Hidden first: the callback may open the chooser again.
    gameObject()->SetActive(false);
    if (_selectedCallback) _selectedCallback(dataIndex, id, emailOrPhone);
}

std::vector<std::string> ChallengeSelectPhone::Choices() const {
    std::vector<std::string> texts;
    for (const auto& button : _buttons)
        if (auto* live = button.Get())
            if (auto* label = ViewBuilder::LabelOf(live)) texts.push_back(label->text());
    return texts;
}
