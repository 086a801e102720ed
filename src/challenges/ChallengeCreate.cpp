/*
 * Runs the form for a one-to-one challenge, from building its view to handling the reply. Show
 * fills the form from the shared challenge record, Save reads the form back and sends it through
 * ChallengeCreateRules, and the reply arrives in OnCreateChallengeResponse. A success stores in
 * the record which list tab to open and moves to the list, with a share popup on top when there is
 * a link to pass on. Construct has to run before Show or Save, because both use what it resolves
 * without a null test.
 */
#include "challenges/ChallengeCreate.h"

#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "challenges/ChallengeCellParts.h"
#include "challenges/ChallengeCreateRules.h"
#include "challenges/ChallengeFormParts.h"
#include "challenges/ScrollPickerScrollerController.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Strings.h"

using platform::Localization;

namespace {
std::shared_ptr<platform::Picture> NamedPicture(const std::string& name) {
    auto picture = std::make_shared<platform::Picture>();
    picture->Name = name;
    return picture;
}
} // namespace

// Adds the component first and then stores the new parts in it, so the parts are in place once
// this returns. The screen returned belongs to the view it was added to.
ChallengeCreate* ChallengeCreate::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<ChallengeCreate>();
    screen->_selectedUserImage = ViewBuilder::Picture(PictureName, &view);
    screen->_friendNameLabel = ViewBuilder::Label(FriendName, &view);
    screen->_challengeNameInput = ChallengeFormParts::Field(NameFieldName, &view);
    screen->_nameValidationLabel = ViewBuilder::Label(NameErrorName, &view);
    screen->_noteInput = ChallengeFormParts::Field(NoteFieldName, &view);
    screen->_weekToggles = ChallengeFormParts::WeekToggles(&view);
    screen->_minutesScrollPicker = ScrollPickerScrollerController::Build(*ViewBuilder::View(MinutesName, &view));
    screen->_save = ChallengeCellParts::RowButton(SaveName, "", &view, "ChallengeCreate/SAVE");
    screen->_cancel = ViewBuilder::BouncyButton(CancelName, &view);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(screen->_cancel.Get()), "ChallengeCreate/CANCEL");
    // Show falls back on the first picture when no photo is selected and uses the second for the
    // coach.
    screen->_defaultImage = NamedPicture("DefaultAvatar");
    screen->_ruviImage = NamedPicture("CoachRuvi");
    return screen;
}

void ChallengeCreate::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // The record and the handler are required and used unchecked later; analytics may be absent
    // and is tested before each event.
    _challengeData = container.Resolve<ChallengeData>();
    _challengesHandler = container.Resolve<ChallengesHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void ChallengeCreate::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners hold a Ref rather than a bare this, so a click after the screen is gone does
    // nothing.
    platform::Ref<ChallengeCreate> self(this);
    ChallengeFormParts::Connect(
        _save.Get(), _cancel.Get(), _challengeNameInput.Get(),
        [self] {
            if (self) self->OnSaveClicked();
        },
        [self] {
            if (self) self->OnBackClicked();
        });
}

void ChallengeCreate::OnDisable() {
    ScreenBase::OnDisable();
    ChallengeFormParts::Disconnect(_save.Get(), _cancel.Get());
}

void ChallengeCreate::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Compares with the name of the view's own object instead of one fixed screen, which lets the
    // same class serve views under different names.
    if (ScreenNames::Name(gotoScreenSignal.ScreenName) != gameObject()->name()) return;
    if (auto* name = _challengeNameInput.Get()) name->ActivateInputField();
    if (_analytics) _analytics->LogEvent("challenges_create_screen");
    // Weeks and minutes start from the defaults on each showing, for a rematch too; a rematch
    // brings along only its name and note.
    ChallengeFormParts::SelectWeeks(_weekToggles, ChallengeFormParts::DefaultWeeks);
    ChallengeFormParts::LoadMinutes(_minutesScrollPicker.Get(), ChallengeFormParts::DefaultMinutes);

    // Kept for OnBackClicked, which returns there unless this is a rematch.
    _previousScreen = gotoScreenSignal.PreviousScreenName;
    ChallengeFormParts::SetText(_nameValidationLabel.Get(), "");
    ChallengeData& data = *_challengeData;
    const bool rematch = data.IsRematch;
    // Outside a rematch the note is emptied and the name gets the localized suggestion, so nothing
    // typed for an earlier challenge stays in the form.
    if (auto* note = _noteInput.Get()) note->SetText(rematch ? data.Notes : std::string());
    if (auto* name = _challengeNameInput.Get()) name->SetText(rematch ? data.Name : Localization::Get("ChallengeCreate/LetMoving"));

    ChallengeCellParts::Shine(_save.Get());
    // The address alone decides whether the opponent is the coach. This has to precede the
    // empty-name test below, which would otherwise throw the coach's photo away.
    if (data.SelectedEmailOrPhone == Strings::RuviEmail()) {
        data.SelectedFriendName = Strings::RuviName;
        data.SelectedPhoto = _ruviImage;
    }
    // A photo counts only together with a name. After an address typed by hand the name is empty,
    // so the old photo goes, the label shows the invitation text and the picture becomes the
    // default avatar.
    if (data.SelectedFriendName.empty()) data.SelectedPhoto.reset();
    ChallengeFormParts::SetText(_friendNameLabel.Get(), data.SelectedFriendName.empty()
                                                            ? Localization::Get("ChallengeCreate/InviteSomeoneNew")
                                                            : data.SelectedFriendName);
    if (auto* picture = _selectedUserImage.Get()) {
        picture->SetSprite(data.SelectedPhoto ? data.SelectedPhoto : _defaultImage);
        // The size is taken from the sprite, so the sprite must be set first.
        picture->SetNativeSize();
    }
}

void ChallengeCreate::OnSaveClicked() {
    if (_analytics) _analytics->LogEvent("button_click_save_challenge_single");
    platform::Ref<ChallengeCreate> self(this);
    // Saving waits for the bounce to call back, and by then the screen may be gone, hence the
    // test.
    ViewBuilder::Bounce(_save.Get(), [self] {
        if (self) self->Save();
    });
}

void ChallengeCreate::Save() {
    ChallengeFormParts::SetText(_nameValidationLabel.Get(), "");
    // A missing field counts as an empty name and ends in the validation message, before the
    // loading display or any request.
    const std::string name = _challengeNameInput ? _challengeNameInput->text() : std::string();
    if (name.empty()) {
        ChallengeFormParts::SetText(_nameValidationLabel.Get(), Localization::Get("ValidationStrings/ChallengeNameEmpty"));
        return;
    }
    _selectedWeeks = ChallengeFormParts::SelectedWeeks(_weekToggles);
    ShowLoading(true);
    platform::Ref<ChallengeCreate> self(this);
    // Set before the request goes out, so that even an immediate reply finds its receiver. The
    // handler is shared and may outlive this screen, so the callback tests the Ref.
    _challengesHandler->OnCreateChallengeResponse = [self](bool success, const std::string& message,
                                                           const std::string& username, const std::string& error) {
        if (self) self->OnCreateChallengeResponse(success, message, username, error);
    };
    auto* picker = _minutesScrollPicker.Get();
    ChallengeCreateRules::SendSingle(*_challengesHandler, name, _noteInput ? _noteInput->text() : std::string(),
                                     picker ? picker->SelectedValue : ChallengeFormParts::DefaultMinutes,
                                     _selectedWeeks, _challengeData->SelectedEmailOrPhone);
    // The chosen minutes are read in the call above, so the picker may be emptied only after it.
    if (picker) picker->Clear();
}

void ChallengeCreate::OnCreateChallengeResponse(bool success, const std::string& message, const std::string&,
                                                const std::string& error) {
    // Ends the loading display begun in Save, whatever the outcome.
    HideLoading();
    if (!success) {
        // On failure the screen stays open and the record keeps the opponent.
        ShowError(ChallengeCreateRules::SingleErrorText(error, message), ErrorTypes::BackendValidation, false);
        return;
    }
    const bool coach = _challengeData->SelectedEmailOrPhone == Strings::RuviEmail();
    // A challenge to the coach opens the active tab, any other the pending one. The tab is stored
    // before the move, so the list can find it when it is shown.
    _challengeData->RedirectionTab = coach ? ChallengeTabs::Active : ChallengeTabs::Pending;
    GoToScreen(::ScreenName::ChallengeList);
    // On success the message carries the link to share. With no link, or with the coach as
    // opponent, there is nobody to send one to and no popup follows.
    if (message.empty() || coach) return;
    _shareLink = message;
    ShowPopup(::ScreenName::GroupChallengePopup, nullptr, nullptr, "single",
              Localization::Get("GroupChallengePopup/InviteSingleMsg") + " " + _shareLink);
}

void ChallengeCreate::OnBackClicked() {
    if (auto* picker = _minutesScrollPicker.Get()) picker->Clear();
    _challengeData->RedirectionTab = ChallengeTabs::New;
    // A rematch goes back to the list whichever screen opened it; otherwise the screen remembered
    // by Show is next.
    GoToScreen(_challengeData->IsRematch ? ::ScreenName::ChallengeList : _previousScreen);
}
