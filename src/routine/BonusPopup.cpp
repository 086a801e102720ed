/*
 * Builds a panel with a title and a back button, pops it in when the screen is shown, and runs the
 * opener's cancel callback once when the player goes back.
 */
#include "routine/BonusPopup.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/ViewBuilder.h"

BonusPopup* BonusPopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<BonusPopup>();
    auto* panel = ViewBuilder::View(PanelName, &view);
    popup->_animation = panel->AddComponent<PopUpInOutAnimation>();
    ViewBuilder::Label("Title", panel);
    popup->_backButton = ViewBuilder::BouncyButton(BackName, panel);
    popup->_animation->SetBackButton(popup->_backButton.Get());
    return popup;
}

void BonusPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Signals for other screens leave the stored callback and the title as they are.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _closeCallback = gotoScreenSignal.CancelCallback;
    // The title is looked up by its path under the view, so the name "Title" must match the label
    // made in Build.
    if (auto* title = gameObject()->FindChild(PanelName + "/Title"))
        platform::LocalizedLabel::Bind(title->GetComponent<platform::Text>(), "BonusPopup/7thbonus");
    if (auto* animation = _animation.Get()) animation->PopUpInAnimmation();
}

void BonusPopup::OnBackClicked() {
    if (!IsActive) return;
    // Cleared before the callback runs, so a second back click ends at the check above.
    IsActive = false;
    if (auto callback = _closeCallback) callback();
    PlayHideAnimation(true);
}
