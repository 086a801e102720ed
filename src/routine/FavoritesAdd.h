#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class FavoritesHandler;
struct CustomizeRoutineData;
struct RoutineData;
struct ToursData;

namespace Screens {

// The popup that saves the routine just played as a favourite under a name the user types, with
// the settings it was played with (stop, sport, speed, repeat-once, the pose and body-part counts).
// Named like the back end's request record of the save, so it lives in the screens' namespace.
class FavoritesAdd : public ScreenBase {
public:
    inline static const std::string NameInputName = "Name";
    inline static const std::string ValidationName = "Validation";
    inline static const std::string OkName = "Ok";
    inline static const std::string BackName = "Back";
    // The back end's error code of a refused save that has its own message.
    inline static const std::string RefusedError = "818";

    static FavoritesAdd* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnOkClicked();
    void OnAddCompleted(bool success, const std::string& message, const std::string& error);

    // The number of selected poses and of selected body parts of a customisation.
    static int PosesCount(const CustomizeRoutineData& customize);
    static int BodyFiltersCount(const CustomizeRoutineData& customize);

    platform::InputField* NameInput() const { return _nameInput.Get(); }
    platform::Text* ValidationLabel() const { return _validationLabel.Get(); }
    platform::Button* OkButton() const { return _okButton.Get(); }

private:
    bool Validate();
    void Close();

    platform::Ref<platform::InputField> _nameInput;
    platform::Ref<platform::Text> _validationLabel;
    platform::Ref<platform::Button> _okButton;
    Action _successCallback;

    std::shared_ptr<FavoritesHandler> _favoritesHandler;
    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<ToursData> _toursData;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
};

} // namespace Screens
