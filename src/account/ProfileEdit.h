/*
 * Declares a form screen along with the widgets, handlers and picture data it works on. Input
 * enters through the public click and change handlers, Validate gives one yes or no for the form,
 * and an update is answered through one of two response methods, the second for a changed e-mail.
 * A picture arrives from a local path through TakePicture or from a url through the DownloadImage
 * coroutine.
 */
#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
// Forward declarations are enough because the members hold these types through Ref or shared_ptr.
// Halve may even name Picture as its return type here, but code that defines or calls it needs the
// full type.
class Button;
class GameObject;
class InputField;
class RawImage;
class Text;
class Toggle;
struct Picture;
} // namespace platform
class AccountHandler;
class Calendar;
struct ChibiRuviData;
class IAnalyticsEvents;
class ProfileHandler;

// The profile editor: name, user name, birth date (typed or picked), height, weight, e-mail,
// gender and a gallery picture, checked here and saved in one multipart update. An e-mail change
// must be confirmed by the user, who is signed out then.
class ProfileEdit : public ScreenBase {
public:
    // These names also form the names of the validation labels: "UserName" with the suffix gives
    // "UserNameValidation". Renaming a field therefore renames the label that belongs to it.
    inline static const std::string NameName = "Name";
    inline static const std::string UserNameName = "UserName";
    inline static const std::string DateOfBirthName = "DateOfBirth";
    inline static const std::string HeightName = "Height";
    inline static const std::string WeightName = "Weight";
    inline static const std::string EmailName = "Email";
    inline static const std::string MaleName = "Male";
    inline static const std::string FemaleName = "Female";
    inline static const std::string OtherName = "Other";
    inline static const std::string HeightLabelName = "HeightLabel";
    inline static const std::string WeightLabelName = "WeightLabel";
    // A field's validation label is named after the field followed by this.
    inline static const std::string ValidationSuffix = "Validation";
    inline static const std::string CalendarName = "Calendar";
    inline static const std::string CalendarButtonName = "CalendarButton";
    inline static const std::string DateButtonName = "DateButton";
    inline static const std::string ImageName = "Image";
    inline static const std::string SelectPhotoName = "SelectPhoto";
    inline static const std::string SaveName = "Save";
    inline static const std::string CancelName = "Cancel";
    // Limits the longest side at loading, not the size that is kept: a picture loaded at 2048 is
    // kept at 1024.
    static constexpr int MaxImageSize = 2048;
    // A separate limit from ProfileFields::MaxUserNameLength, which is 50; changing one does not
    // move the other.
    static constexpr int MaxUserNameCharacters = 25;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnSelectPhotoClicked();
    void OnCalendarClicked();
    void OnCalendarBackClicked();
    void OnCalendarSetClicked();
    void OnHeightChanged(const std::string& text);
    void OnWeightChanged(const std::string& text);
    void OnSaveClicked();
    void SaveButtonCallback();
    bool Validate();
    void OnUpdateProfileResponse(bool success, const std::string& message, const std::string& error);
    // Takes one string more than OnUpdateProfileResponse, so the two cannot be swapped as
    // callbacks. The three strings share a type, so the compiler will not notice code and error
    // passed in the wrong order.
    void OnUpdateProfileResponseEmailChanged(bool success, const std::string& message, const std::string& code,
                                             const std::string& error);
    void Logout();
    void GoToProfileScreen();
    void OnCancelClicked();
    void AlignElementsAndroid();
    // The gallery picture: loaded at most MaxImageSize on its longest side, kept at half that.
    void TakePicture(const std::string& path);
    // Half of each side, truncated, never below one pixel.
    static platform::Picture Halve(const platform::Picture& picture);

    platform::Ref<platform::InputField> _nameInput;
    platform::Ref<platform::InputField> _usernameInput;
    platform::Ref<platform::InputField> _dateOfBirthInput;
    platform::Ref<platform::InputField> _heightInput;
    platform::Ref<platform::InputField> _weightInput;
    platform::Ref<platform::InputField> _emailInput;
    platform::Ref<platform::Toggle> _maleToggleButton;
    platform::Ref<platform::Toggle> _femaleToggleButton;
    platform::Ref<platform::Toggle> _otherToggleButton;
    platform::Ref<platform::Text> _heightLabel;
    platform::Ref<platform::Text> _weightLabel;
    platform::Ref<platform::Text> _nameValidationLabel;
    platform::Ref<platform::Text> _usernameValidationLabel;
    platform::Ref<platform::Text> _dateValidationLabel;
    platform::Ref<platform::Text> _heightValidationLabel;
    platform::Ref<platform::Text> _weightValidationLabel;
    platform::Ref<platform::Text> _emailValidationLabel;
    platform::Ref<platform::GameObject> _calendarObject;
    platform::Ref<Calendar> _calendar;
    platform::Ref<platform::Button> _calendarButton;
    platform::Ref<platform::Button> _dateButton;
    platform::Ref<platform::Button> _calendarBackButton;
    platform::Ref<platform::Button> _calendarSetButton;
    platform::Ref<platform::RawImage> _image;
    platform::Ref<platform::Button> _selectPhotoButton;
    platform::Ref<platform::Button> _save;
    platform::Ref<platform::Button> _cancel;
    // This string and the bytes below are independent values, both empty at first; assigning one
    // leaves the other as it was.
    std::string _profileImageString;
    std::vector<std::uint8_t> _profileImageBytes;

private:
    void SetSaveEnabled(bool enabled);
    void ShowPicture(std::shared_ptr<platform::Picture> picture);
    // The url is taken by value so that the coroutine owns its copy. With a reference, the
    // caller's string could be gone by the time the coroutine resumes.
    platform::Coroutine DownloadImage(std::string url);

    std::shared_ptr<ProfileHandler> _profileHandler;
    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::shared_ptr<ChibiRuviData> _chibiRuviData;
    platform::CoroutineHandle _download;
    // A sign-out of this screen waits for its answer.
    bool _signingOut = false;
};
