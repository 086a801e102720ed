#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
} // namespace platform

// Asks which of a contact's numbers or addresses a challenge should use: one button per phone
// number, then one per e-mail address. A choice tells the callback and hides the chooser.
class ChallengeSelectPhone : public platform::Component {
public:
    using SelectedCallback = std::function<void(int dataIndex, const std::string& id, const std::string& emailOrPhone)>;

    inline static const std::string Name = "SelectPhone";
    inline static const std::string ButtonContainerName = "Choices";
    inline static const std::string ButtonPrefix = "Choice";

    // The chooser, hidden, under parent.
    static ChallengeSelectPhone* Build(platform::GameObject* parent);

    void Init(SelectedCallback callback, const std::vector<std::string>& phones, const std::vector<std::string>& emails,
              int dataIndex, const std::string& id);
    void ClearButtons();
    void OnSelectedClicked(int dataIndex, const std::string& id, const std::string& emailOrPhone);

    // The texts of the buttons made by the last Init, in order.
    std::vector<std::string> Choices() const;
    const std::vector<platform::Ref<platform::Button>>& Buttons() const { return _buttons; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<ChallengeSelectPhone>(*this); }

private:
    void AddButton(const std::string& text, int dataIndex, const std::string& id);

    platform::Ref<platform::Button> _buttonPrefab;
    platform::Ref<platform::GameObject> _buttonContainer;
    std::vector<platform::Ref<platform::Button>> _buttons;
    SelectedCallback _selectedCallback;
};
