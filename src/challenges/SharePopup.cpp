/*
 * Builds the invitation popup, wires its buttons while it is enabled, and decides where leaving it
 * leads. Show notes the screen the user came from, and OnBackClicked later chooses between
 * Settings and the challenge list by it. Construct has to run before that, because the way back to
 * the list writes to the shared challenge data.
 */
#include "challenges/SharePopup.h"

#include "backend/ChallengeData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/ViewBuilder.h"

SharePopup* SharePopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<SharePopup>();
    auto* panel = ViewBuilder::View("Panel", &view);
    popup->_animation = panel->AddComponent<PopUpInOutAnimation>();
    popup->_header = ViewBuilder::Label("Header", panel);
    popup->_text = ViewBuilder::Label("Text", panel);
    popup->_copyInviteButton = ViewBuilder::BouncyButton(CopyName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(popup->_copyInviteButton.Get()), "GroupChallengePopup/COPY INVITE");
    popup->_okButton = ViewBuilder::BouncyButton(OkName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(popup->_okButton.Get()), "Common/Ok");
    popup->_backButton = ViewBuilder::BouncyButton("Back", panel);
    return popup;
}

void SharePopup::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _challengeData = container.Resolve<ChallengeData>();
}

void SharePopup::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners capture a Ref and test it, so a press does not rely on a bare pointer to the
    // popup.
    platform::Ref<SharePopup> self(this);
    if (auto* copy = _copyInviteButton.Get()) copy->onClick.AddListener([self] {
        if (self) self->OnCopyInviteClicked();
    });
    if (auto* ok = _okButton.Get()) ok->onClick.AddListener([self] {
        if (self) self->OkClicked();
    });
}

void SharePopup::OnDisable() {
    ScreenBase::OnDisable();
    // Pairs with OnEnable: without it, each new enabling would add another listener and one press
    // would act several times. It clears the button's other listeners too.
    if (auto* copy = _copyInviteButton.Get()) copy->onClick.RemoveAllListeners();
    if (auto* ok = _okButton.Get()) ok->onClick.RemoveAllListeners();
}

void SharePopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal that names another screen must not overwrite the remembered origin.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _previousScreen = gotoScreenSignal.PreviousScreenName;
}

// The popup has no invitation of its own to copy: the button only answers the press.
void SharePopup::OnCopyInviteClicked() { ViewBuilder::Bounce(_copyInviteButton.Get(), nullptr); }

// Unlike Back, this ignores where the user came from.
void SharePopup::OkClicked() { GoToScreen(::ScreenName::Settings); }

void SharePopup::OnBackClicked() {
    if (_previousScreen == ::ScreenName::Settings) {
        GoToScreen(::ScreenName::Settings);
        return;
    }
    // The tab is set before the screen change, so the list can already find it there when it
    // opens. This path also serves a popup that has not been shown yet, as _previousScreen starts
    // as Intro.
    _challengeData->RedirectionTab = ChallengeTabs::Pending;
    PlayHideAnimation(true);
    GoToScreen(::ScreenName::ChallengeList);
}
