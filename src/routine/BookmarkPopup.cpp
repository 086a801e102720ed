/*
 * Runs a yes/no question asked by a coach figure, with hooks for popups derived from it. Awake
 * finds or builds the parts, OnEnable wires the buttons if WiresButtons allows it, and Show stores
 * the callbacks, replays the speech view and places the figure by the player's panel. Yes, no and
 * cancel all end in Answer, which calls BeforeAnswer and then the stored callback.
 */
#include "routine/BookmarkPopup.h"

#include "backend/ProfileData.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "shell/model/Strings.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void BookmarkPopup::Awake() {
    platform::GameObject* view = gameObject();
    if (!view->FindChild(YesName)) ViewBuilder::BouncyButton(YesName, view);
    if (!view->FindChild(NoName)) ViewBuilder::BouncyButton(NoName, view);
    _yesButton = ViewParts::Part<platform::Button>(view, YesName);
    _noButton = ViewParts::Part<platform::Button>(view, NoName);
    _uIViewLeft = ViewParts::Part<platform::UIView>(view, SpeechName);
    // The player is paused while it asks: the question must not wait for game time to show.
    _uIViewLeft->SetIgnoreTimeScale(true);
    // The question the figure asks, by the popup's own name ("BookmarkPopup/Question").
    if (!_uIViewLeft->gameObject()->FindChild(QuestionName))
        ViewBuilder::Label(QuestionName, _uIViewLeft->gameObject())
            ->gameObject()
            ->AddComponent<platform::LocalizedLabel>()
            ->SetKey(view->name() + "/Question");
    _arrow = ViewParts::Part<platform::Image>(view, ArrowName)->gameObject();
    _chibiRuvi = ViewParts::Part<platform::Image>(view, CoachName)->gameObject();
    ScreenBase::Awake();
}

void BookmarkPopup::OnEnable() {
    ScreenBase::OnEnable();
    // When the scene binds the buttons, listeners added here as well would answer a click twice;
    // OnDisable makes the same check so that it leaves the scene's listeners in place.
    if (!WiresButtons()) return;
    platform::Ref<BookmarkPopup> self(this);
    if (auto* no = _noButton.Get()) no->onClick.AddListener([self] {
        if (self) self->NoButtonCallback();
    });
    if (auto* yes = _yesButton.Get()) yes->onClick.AddListener([self] {
        if (self) self->YesButtonCallback();
    });
}

void BookmarkPopup::OnDisable() {
    ScreenBase::OnDisable();
    if (!WiresButtons()) return;
    if (auto* no = _noButton.Get()) no->onClick.RemoveAllListeners();
    if (auto* yes = _yesButton.Get()) yes->onClick.RemoveAllListeners();
}

void BookmarkPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _yesCallback = gotoScreenSignal.ConfirmCallback;
    _noCallback = gotoScreenSignal.CancelCallback;
    if (auto* speech = _uIViewLeft.Get()) {
        // Hidden at once first, so that Show starts from the hidden state even if the view was
        // left visible.
        speech->InstantHide();
        speech->Show();
    }
    // Popups whose figure stays put stop here; the callbacks and the speech are already set by
    // now.
    if (!PlacesFigure()) return;
    if (_arrow) _arrow->SetActive(!TabletDetectorHelper::IsTabet());
    // The opener passes the panel's state as text, and only the exact string "True" counts as
    // shown.
    const bool panelShown = gotoScreenSignal.Text == "True";
    const std::string modeKey =
        Strings::UserKey(Strings::CurrentNextHidden, _profileData ? _profileData->email : std::string());
    // An empty mode means that this user has no stored value, which FigureY treats differently
    // from a stored 0.
    const std::string mode = platform::PlayerPrefs::HasKey(modeKey)
                                 ? std::to_string(platform::PlayerPrefs::GetInt(modeKey))
                                 : std::string();
    if (_chibiRuvi) {
        glm::vec3 position = _chibiRuvi->transform()->localPosition();
        // Only y changes; x and z stay as the view has them.
        position.y = FigureY(panelShown, mode);
        _chibiRuvi->transform()->SetLocalPosition(position);
    }
}

// A shown panel gives -94 with no stored mode and -144 with mode "1". Any other mode, such as "0",
// gives -189, as does a hidden panel whatever its mode.
float BookmarkPopup::FigureY(bool panelShown, const std::string& panelMode) const {
    if (panelShown && panelMode.empty()) return -94.0f;
    if (panelShown && panelMode == "1") return -144.0f;
    return -189.0f;
}

void BookmarkPopup::Answer(const Action& callback) {
    if (!IsActive) return;
    // Cleared before the hook and the callback, so that a further click or a cancel during either
    // cannot answer again.
    IsActive = false;
    BeforeAnswer();
    // A copy: the callback may open this popup again with new callbacks.
    Action run = callback;
    if (run) run();
    PlayHideAnimation(true);
}

void BookmarkPopup::YesButtonCallback() { Answer(_yesCallback); }
void BookmarkPopup::NoButtonCallback() { Answer(_noCallback); }
// Cancelling counts as a no and runs the same callback.
void BookmarkPopup::OnCancelClicked() { Answer(_noCallback); }
