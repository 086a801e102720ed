/*
 * Puts a yes/no question on the screen and turns either tap into a call of Answer, which sets the
 * audio handler's switch and moves on. The views are built in Awake; the tap listeners come with
 * OnEnable and go with OnDisable, so they do not pile up.
 */
#include "account/SoundCheck.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/services/AudioHandler.h"
#include "shell/screens/ViewBuilder.h"

void SoundCheck::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _audioHandler = container.TryResolve<AudioHandler>();
}

void SoundCheck::Awake() {
    // The first run sets _yesButton, so a repeated Awake builds no second set of views.
    if (_yesButton) return;
    platform::LocalizedLabel::Bind(ViewBuilder::Label("Question", gameObject()), "SoundCheck/Question");
    _yesButton = ViewBuilder::BouncyButton(YesName, gameObject());
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_yesButton.Get()), "SoundCheck/Yes");
    _noButton = ViewBuilder::BouncyButton(NoName, gameObject());
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_noButton.Get()), "SoundCheck/No");
}

void SoundCheck::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<SoundCheck> self(this);
    _yesButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnYesClicked();
    });
    _noButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnNoClicked();
    });
}

void SoundCheck::OnDisable() {
    ScreenBase::OnDisable();
    if (_yesButton) _yesButton->onClick.RemoveAllListeners();
    if (_noButton) _noButton->onClick.RemoveAllListeners();
}

void SoundCheck::OnYesClicked() { Answer(true); }

void SoundCheck::OnNoClicked() { Answer(false); }

void SoundCheck::Answer(bool soundOn) {
    // The handler is optional: without one the choice is not kept, but the user still reaches
    // Landing.
    if (_audioHandler) _audioHandler->IsOn = soundOn;
    GoToScreen(ScreenName::Landing);
}
