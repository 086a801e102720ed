/*
 * Declares the screen that creates a one-to-one challenge, with its view parts as Refs and its
 * services as shared pointers. Build makes the screen together with its parts, and Construct
 * supplies the services afterwards. A save runs from OnSaveClicked through the private Save to
 * OnCreateChallengeResponse, which the handler calls back.
 */
#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Image;
class InputField;
struct Picture;
class Text;
class Toggle;
} // namespace platform
class ChallengesHandler;
class IAnalyticsEvents;
class ScrollPickerScrollerController;
struct ChallengeData;

// Creates a one-to-one challenge: an open invitation, a challenge against the coach or a chosen
// contact, or a rematch prefilled from the challenge record. Serves the coach's screen name too.
class ChallengeCreate : public ScreenBase {
public:
    // Build names the view's children with these constants, so changing one also renames the
    // object in the view.
    inline static const std::string NameFieldName = "Name";
    inline static const std::string NoteFieldName = "Note";
    inline static const std::string FriendName = "Friend";
    inline static const std::string PictureName = "Picture";
    inline static const std::string MinutesName = "Minutes";
    inline static const std::string NameErrorName = "NameError";
    inline static const std::string SaveName = "Save";
    inline static const std::string CancelName = "Cancel";

    static ChallengeCreate* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    // Only logs the press and starts the button's bounce; the form is read and sent when the
    // bounce calls back.
    void OnSaveClicked();
    // The message has two roles: the link to share on success, and the fallback error text on
    // failure.
    void OnCreateChallengeResponse(bool success, const std::string& message, const std::string& username,
                                   const std::string& error);

    platform::Ref<platform::InputField> _challengeNameInput;
    platform::Ref<platform::InputField> _noteInput;
    platform::Ref<platform::Text> _friendNameLabel;
    platform::Ref<platform::Image> _selectedUserImage;
    std::shared_ptr<platform::Picture> _defaultImage;
    // Show also puts this picture into the shared record when the coach is the opponent, so it can
    // outlive the screen.
    std::shared_ptr<platform::Picture> _ruviImage;
    std::vector<platform::Ref<platform::Toggle>> _weekToggles;
    platform::Ref<ScrollPickerScrollerController> _minutesScrollPicker;
    platform::Ref<platform::Text> _nameValidationLabel;
    platform::Ref<platform::Button> _save;
    platform::Ref<platform::Button> _cancel;

    // Empty until a creation succeeds with a link for someone other than the coach; after that it
    // keeps the latest such link.
    const std::string& ShareLink() const { return _shareLink; }

private:
    void Save();

    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<ChallengesHandler> _challengesHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::string _shareLink;
    int _selectedFrequency = 1;
    int _selectedDays = 7;
    // Overwritten from the toggles in each Save before it is sent, so the 2 is only a starting
    // value.
    int _selectedWeeks = 2;
    ::ScreenName _previousScreen = ::ScreenName::ChallengeList;
};
