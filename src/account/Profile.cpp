/*
 * Fills the profile page from the shared profile record and adds the top badges once the badges
 * handler answers. Awake gathers the controls once, and each Show aimed at this screen writes the
 * texts, restarts the picture download and asks for the badges. The answer arrives in
 * OnGetTopBadges, which ends the loading state and rebuilds the badge buttons from _badgesData. A
 * tap on one of them opens the details popup, while Edit, See more and Back lead to other screens.
 */
#include "account/Profile.h"

#include "account/PageViews.h"
#include "account/ProfileFields.h"
#include "backend/BadgesData.h"
#include "backend/BadgesHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "home/BadgeButton.h"
#include "home/BadgesDetails.h"
#include "platform/locale/Localization.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"
#include "shell/model/Strings.h"

#include <cctype>

using platform::Localization;

namespace {

// The back end keeps the word in lower case; the texts are keyed by the capitalised word.
std::string GenderWord(const std::string& stored) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold in non-ASCII text.
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // Both sides are lowered, so the stored word matches in whatever letter case it comes, and the
    // constant's own spelling is returned for the translation key.
    for (const std::string* word : {&Strings::Male, &Strings::Female, &Strings::Other})
        if (lower(*word) == lower(stored)) return *word;
    // An unknown word goes back unchanged, and Show then looks it up under "Common/" like the
    // others.
    return stored;
}

} // namespace

void Profile::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _analytics = container.TryResolve<IAnalyticsEvents>();
    _badgesHandler = container.TryResolve<BadgesHandler>();
    _badgesData = container.TryResolve<BadgesData>();
}

void Profile::Awake() {
    ScreenBase::Awake();
    // _name doubles as the mark that the controls are already gathered, so a repeated Awake leaves
    // them alone.
    if (_name) return;
    platform::GameObject* view = gameObject();
    auto label = [view](const std::string& name) { return ViewParts::Part<platform::Text>(view, name); };
    _photo = ViewParts::Part<platform::RawImage>(ViewParts::Child(view, "Frame"), PhotoName);
    _name = label(NameName);
    _userName = label(UserNameName);
    _dob = label(DobName);
    _height = label(HeightName);
    _weight = label(WeightName);
    _gender = label(GenderName);
    _phone = label(PhoneName);
    auto button = [view](const std::string& name, const std::string& key) { return PageViews::Button(name, key, view); };
    _editButton = button(EditName, "Profile/Edit");
    _seeMore = button(SeeMoreName, "Profile/SeeMore");
    if (!_backButton) _backButton = button("Back", "Common/Back");
    _badgeButtonContainer = ViewParts::Child(view, BadgesName);
    BadgeButton* templateButton = nullptr;
    // A scene child with the template's name counts only if it carries a BadgeButton; otherwise a
    // template is built.
    if (auto* existing = view->FindChild(TemplateName)) templateButton = existing->GetComponent<BadgeButton>();
    if (!templateButton) templateButton = BadgeButton::Build(TemplateName, view);
    // The template itself is never shown.
    templateButton->gameObject()->SetActive(false);
    _badgeButton = templateButton;
    auto* popup = view->FindChild(BadgesDetails::ObjectName);
    // As with the template, a child of that name without the BadgesDetails component is passed
    // over and a popup is built.
    _badgeDetailsPopup = popup && popup->GetComponent<BadgesDetails>() ? popup->GetComponent<BadgesDetails>()
                                                                       : BadgesDetails::Build(view);
}

void Profile::OnEnable() {
    ScreenBase::OnEnable();
    // Paired with OnDisable, which clears the listeners of both buttons, so that enabling the
    // screen again does not leave two on one button.
    PageViews::OnBouncedTap(*this, _editButton.Get(), [this] { OnEditClicked(); });
    PageViews::OnBouncedTap(*this, _seeMore.Get(), [this] { SeeMoreClicked(); });
}

void Profile::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* pressed : {_editButton.Get(), _seeMore.Get()})
        if (pressed) pressed->onClick.RemoveAllListeners();
}

void Profile::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Signals for other screens end here, before any loading starts.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Kept for OnBackClicked, which chooses its target by it.
    _previousScreen = gotoScreenSignal.PreviousScreenName;
    ShowLoading(true);
    // A missing record gives an empty profile, so the texts are still rewritten and nothing from
    // an earlier showing stays.
    const ProfileData profile = _profileData ? *_profileData : ProfileData{};
    // An earlier download that finished late would put its picture over the one requested now.
    if (_download.IsRunning()) StopCoroutine(_download);
    _download = StartCoroutine(DownloadImage(profile.profilepic));
    if (_badgesHandler) {
        platform::Ref<Profile> self(this);
        // The callback is set before the request goes out, so an answer that comes at once is not
        // lost. It holds a Ref and tests it, because the screen may be gone by then.
        _badgesHandler->OnGetTopBadges = [self](bool success, const std::string& message) {
            if (self) self->OnGetTopBadges(success, message);
        };
        _badgesHandler->GetTopBadges();
    }
    const bool metric = ProfileFields::Metric();
    _name->SetText(profile.firstname + " " + profile.lastname);
    _dob->SetText(ProfileFields::BirthDateText(profile.birthdate));
    _height->SetText(ProfileFields::WithUnit(profile.height, ProfileFields::HeightUnit(metric)));
    _weight->SetText(ProfileFields::WithUnit(profile.weight, ProfileFields::WeightUnit(metric)));
    // An empty gender gives a blank label instead of a lookup of the bare "Common/" key.
    _gender->SetText(profile.gender.empty() ? std::string() : Localization::Get("Common/" + GenderWord(profile.gender)));
    _phone->SetText(profile.phone);
    _userName->SetText(profile.username);
    if (_analytics) _analytics->LogEvent("profile_screen");
}

// The url is taken by value because the coroutine runs on after Show has returned and its local
// profile is gone.
platform::Coroutine Profile::DownloadImage(std::string url) {
    if (url.empty()) co_return;
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    // After a failed fetch or an invalid picture the photo keeps the texture it had.
    if (request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid()) co_return;
    // Read after the wait, since the photo may have been destroyed in the meantime.
    if (auto* photo = _photo.Get()) {
        photo->SetTexture(std::make_shared<platform::Picture>(request->PictureResult()));
        RawImageExtensions::CropImage(*photo);
    }
}

// Destroys the copies that still exist and then drops all references. The hidden template is not
// in this list, so it survives for the next round.
void Profile::ClearButtons() {
    for (auto& button : _badgesButtons)
        if (auto* made = button.Get()) platform::Object::Destroy(made->gameObject());
    _badgesButtons.clear();
}

// The badges come by value, so setting IsLocked below changes this copy and not the lists in
// _badgesData.
void Profile::AddButtons(std::vector<Badge> badges, bool locked) {
    BadgeButton* templateButton = _badgeButton.Get();
    platform::GameObject* container = _badgeButtonContainer.Get();
    if (!templateButton || !container) return;
    // The top lists are locked or unlocked as a whole.
    for (Badge& badge : badges) badge.IsLocked = locked;
    platform::Ref<Profile> self(this);
    // The tapped button's transform is handed on to the popup together with the badge's own data.
    BadgeButton::AddCopies(*templateButton, *container, badges, ButtonPrefix, _badgesButtons,
                           [self](const Badge& badge, BadgeButton& button) {
                               if (self && self->IsActive)
                                   self->OnBadgeClick(badge.Id, badge.ImagePath, badge.Title, badge.Description,
                                                      badge.IsLocked, button.transform());
                           });
}

// The result and message are not looked at: after a failure too, the buttons are rebuilt from
// whatever _badgesData holds.
void Profile::OnGetTopBadges(bool, const std::string&) {
    // Comes first so that the loading state from Show also ends when there is no badge data.
    HideLoading();
    ClearButtons();
    if (!_badgesData) return;
    AddButtons(_badgesData->TopUnlockedBadges, false);
    AddButtons(_badgesData->TopLockedBadges, true);
}

void Profile::OnBadgeClick(int id, const std::string& url, const std::string& header, const std::string& description,
                           bool locked, platform::Transform* button) {
    BadgesDetails* popup = _badgeDetailsPopup.Get();
    if (!popup) return;
    popup->gameObject()->SetActive(true);
    // Drops a callback left from an earlier use of the popup.
    popup->YesCallback = nullptr;
    popup->Init(header, description, id, url, locked, Localization::Get("Common/CLOSE"), button);
}

void Profile::OnEditClicked() { GoToScreen(::ScreenName::ProfileEdit); }

void Profile::SeeMoreClicked() { GoToScreen(::ScreenName::Badges, ::ScreenName::Profile); }

void Profile::OnBackClicked() {
    if (!IsActive) return;
    // From Home, back returns to Home; every other previous screen, Badges for example, leads to
    // Settings.
    if (_previousScreen == ::ScreenName::Home)
        GoToScreen(::ScreenName::Home, ::ScreenName::Profile);
    else
        GoToScreen(::ScreenName::Settings);
}
