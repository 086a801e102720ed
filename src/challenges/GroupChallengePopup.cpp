/*
 * Presents the invitation text of a new challenge and lets the user share or copy it before going
 * on to the challenge list. Show stores the message and whether the challenge is single, and the
 * two button handlers read both later. Sharing leaves at once, while copying first puts up an info
 * popup. Both ways out go through OnBackClicked, which may ask about notifications before GoToList
 * does the actual move.
 */
#include "challenges/GroupChallengePopup.h"

#include "backend/ChallengeData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "backend/ProfileHandler.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/services/IClipboard.h"
#include "platform/services/IShareSheet.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Strings.h"

using platform::Localization;

// Creates and labels the views but adds no listeners to the share and copy buttons; OnEnable does
// that.
GroupChallengePopup* GroupChallengePopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<GroupChallengePopup>();
    auto* panel = ViewBuilder::View("Panel", &view);
    popup->_animation = panel->AddComponent<PopUpInOutAnimation>();
    popup->_header = ViewBuilder::Label("Header", panel);
    popup->_text = ViewBuilder::Label("Text", panel);
    popup->_shareInviteButton = ViewBuilder::BouncyButton(ShareName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(popup->_shareInviteButton.Get()), "GroupChallengePopup/SHARE INVITE");
    auto* shine = ViewBuilder::Picture("Shine", popup->_shareInviteButton->gameObject());
    // Co_Shine later looks up this effect on the share button to restart it, so the component has
    // to sit on the button's own object.
    popup->_shareInviteButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    popup->_copyInviteButton = ViewBuilder::BouncyButton(CopyName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(popup->_copyInviteButton.Get()), "GroupChallengePopup/COPY INVITE");
    popup->_backButton = ViewBuilder::BouncyButton("Back", panel);
    return popup;
}

// GoToList uses ChallengeData without a test, so it has to be available. The profile handler and
// the analytics are optional and are tested before each use.
void GroupChallengePopup::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _challengeData = container.Resolve<ChallengeData>();
    _profileHandler = container.TryResolve<ProfileHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void GroupChallengePopup::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<GroupChallengePopup> self(this);
    if (auto* copy = _copyInviteButton.Get()) copy->onClick.AddListener([self] {
        if (self) self->OnCopyInviteClicked();
    });
    if (auto* share = _shareInviteButton.Get()) share->onClick.AddListener([self] {
        if (self) self->OnShareInviteClicked();
    });
}

// Balances OnEnable. If the listeners stayed, the next enable would add a second set and one click
// would act twice.
void GroupChallengePopup::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* copy = _copyInviteButton.Get()) copy->onClick.RemoveAllListeners();
    if (auto* share = _shareInviteButton.Get()) share->onClick.RemoveAllListeners();
}

void GroupChallengePopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Signals for other screens stop here, after the base class has seen them, so they can't
    // overwrite the stored message.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_analytics) _analytics->LogEvent("group_challenge_invite_screen ");
    _inviteMessage = gotoScreenSignal.Text;
    if (auto* text = _text.Get()) text->SetText(_inviteMessage);
    // Only the exact header "single" selects the one-to-one wording; any other header, an empty
    // one included, means a group.
    single = gotoScreenSignal.Header == "single";
    if (auto* header = _header.Get())
        platform::LocalizedLabel::Bind(header, single ? "GroupChallengePopup/IniteSingleHeader" : "GroupChallengePopup/IniteHeader");
    if (auto* animation = _animation.Get()) animation->PopUpInAnimmation();
    // A repeated Show must not leave two timers running. If it comes 1 second after the first, the
    // old shine would still start at 1.5 seconds; stopped here, only the new one runs, at 2.5.
    StopCoroutine(_shine);
    _shine = StartCoroutine(Co_Shine());
}

platform::Coroutine GroupChallengePopup::Co_Shine() {
    co_await platform::WaitForSeconds(ShineDelay);
    // The button is looked up after the wait, not before it, so one that has gone in the meantime
    // is skipped. The delay has already passed here, hence the 0.
    if (auto* share = _shareInviteButton.Get())
        if (auto* effect = share->GetComponent<ButtonEffect>()) effect->RestartAnimation(0.0f);
}

// Does nothing while the screen is inactive. The rest runs as the callback given to Bounce.
void GroupChallengePopup::OnShareInviteClicked() {
    if (!IsActive) return;
    platform::Ref<GroupChallengePopup> self(this);
    ViewBuilder::Bounce(_shareInviteButton.Get(), [self] {
        if (!self) return;
        if (self->_analytics) self->_analytics->LogEvent("button_click_share_invite_group");
        platform::ShareRequest request;
        request.Subject = Localization::Get(self->single ? "ChallengeList/ChallengeShareHeader"
                                                         : "GroupChallengePopup/Group Challenge Share");
        request.Text = self->_inviteMessage;
        // The result callback is empty: the screen moves on right after the request, whatever the
        // user does in the share sheet.
        platform::Services::ShareSheet().Share(request, [](platform::ShareResult) {});
        self->OnBackClicked();
    });
}

void GroupChallengePopup::OnCopyInviteClicked() {
    if (!IsActive) return;
    platform::Ref<GroupChallengePopup> self(this);
    ViewBuilder::Bounce(_copyInviteButton.Get(), [self] {
        if (!self) return;
        if (self->_analytics) self->_analytics->LogEvent("button_click_copy_invite_group");
        platform::Services::Clipboard().SetText(self->_inviteMessage);
        // Leaving is tied to the popup's callback, so the confirmation is seen before the screen
        // changes.
        self->ShowPopup(
            ::ScreenName::InfoPopup,
            [self] {
                if (self) self->OnBackClicked();
            },
            nullptr, "InfoPopup/InviteTitle", self->single ? "InfoPopup/InviteSingleMsg" : "InfoPopup/InviteMsg");
    });
}

// A missing setting reads as 0 and so leads to the question. Only a stored 1 goes straight to the
// list.
void GroupChallengePopup::OnBackClicked() {
    if (platform::PlayerPrefs::GetInt(Strings::NotificationsOn, 0) == 1) {
        GoToList();
        return;
    }
    platform::Ref<GroupChallengePopup> self(this);
    ShowSheet(
        ::SheetType::PushNotificationsSheet,
        [self] {
            if (!self) return;
            // Consent is recorded in three places: the local setting tested above, the profile
            // handler and the profile data in memory. They should stay in step.
            platform::PlayerPrefs::SetInt(Strings::NotificationsOn, 1);
            if (self->_profileHandler) self->_profileHandler->UpdateNotifications(1);
            if (self->_profileData) self->_profileData->notification = 1;
            self->GoToList();
        },
        [self] {
            // Declining stores nothing, so the sheet comes up again next time unless the setting
            // has become 1 by then.
            if (self) self->GoToList();
        });
}

void GroupChallengePopup::GoToList() {
    // Set before the move, so the tab is already chosen when the list opens.
    _challengeData->RedirectionTab = ChallengeTabs::Pending;
    PlayHideAnimation(true);
    GoToScreen(::ScreenName::ChallengeList);
}
