#pragma once
#include "platform/runtime/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
} // namespace platform
class ScrollPickerScrollerController;

// The parts both creation forms share: the name field, the week toggles and the minutes picker.
struct ChallengeFormParts {
    static constexpr int NameLimit = 25;
    static constexpr int DefaultWeeks = 2;
    static constexpr int DefaultMinutes = 15;

    static platform::InputField* Field(const std::string& name, platform::GameObject* parent);
    // "Weeks1" to "Weeks4" in one toggle group under a "WeekToggles" view.
    static std::vector<platform::Ref<platform::Toggle>> WeekToggles(platform::GameObject* parent);
    // The week toggle that is on, 1 to 4 (the default when none is).
    static int SelectedWeeks(const std::vector<platform::Ref<platform::Toggle>>& toggles);
    // Switches the toggle of these weeks off and on.
    static void SelectWeeks(const std::vector<platform::Ref<platform::Toggle>>& toggles, int weeks);
    // Fills the picker with the minutes and selects these minutes (3 to 60).
    static void LoadMinutes(ScrollPickerScrollerController* picker, int minutes);
    static void SetText(platform::Text* text, const std::string& value);
    // The enable step of a form: save and cancel wired, the name held to its limit.
    static void Connect(platform::Button* save, platform::Button* cancel, platform::InputField* name,
                        std::function<void()> onSave, std::function<void()> onCancel);
    static void Disconnect(platform::Button* save, platform::Button* cancel);
};
