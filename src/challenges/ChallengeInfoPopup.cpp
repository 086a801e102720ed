/*
 * Builds a small result card and runs it from pop-in to closing. Init supplies the texts and the
 * accepted flag, and enabling the object wires the buttons and starts the pop-in. When that ends,
 * AfterPopIn shows the blur and, for an accepted result, starts the stars. Init should therefore
 * run before the pop-in is over. Close calls the owner's callback and switches the object off.
 */
#include "challenges/ChallengeInfoPopup.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/effects/StarScaleInScaleOut.h"
#include "shell/screens/ViewBuilder.h"

ChallengeInfoPopup* ChallengeInfoPopup::Build(platform::GameObject& card) {
    auto* popup = card.AddComponent<ChallengeInfoPopup>();
    popup->_blur = ViewBuilder::Picture("Blur", &card)->gameObject();
    popup->_backButton = ViewBuilder::BouncyButton(BackName, &card);
    // The animation sits on this inner panel, so the blur and the back button, children of the
    // card itself, are not part of it.
    auto* panel = ViewBuilder::View("Card", &card);
    popup->_animation = panel->AddComponent<PopUpInOutAnimation>();
    popup->_headerLabel = ViewBuilder::Label("Header", panel);
    popup->_textLabel = ViewBuilder::Label("Text", panel);
    for (int i = 0; i < StarCount; ++i) {
        auto* star = ViewBuilder::Picture("Star" + std::to_string(i), panel)->gameObject();
        popup->_stars.emplace_back(star->AddComponent<StarScaleInScaleOut>());
    }
    popup->_closeButton = ViewBuilder::BouncyButton(CloseName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(popup->_closeButton.Get()), "Common/Ok");
    auto* shine = ViewBuilder::Picture("Shine", popup->_closeButton->gameObject());
    // The effect must be on the close button's own object, because StartAnimation looks it up
    // there.
    popup->_closeButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    return popup;
}

void ChallengeInfoPopup::Init(const std::string& text, const std::string& headerText, bool accepted) {
    _text = text;
    _headerText = headerText;
    _accepted = accepted;
    if (auto* label = _textLabel.Get()) label->SetText(text);
    if (auto* label = _headerLabel.Get()) label->SetText(headerText);
    // Stars may still be running from an earlier showing; they are stopped here and start again
    // only in AfterPopIn.
    for (auto& star : _stars)
        if (auto* shown = star.Get()) shown->StopAnimation();
}

void ChallengeInfoPopup::StartAnimation() {
    if (auto* close = _closeButton.Get())
        if (auto* shine = close->GetComponent<ButtonEffect>()) shine->RestartAnimation(0.0f);
}

void ChallengeInfoPopup::OnEnable() {
    // The callbacks below can run after the popup is destroyed, so they hold this handle instead
    // of a bare pointer and test it each time.
    platform::Ref<ChallengeInfoPopup> self(this);
    if (auto* close = _closeButton.Get()) {
        // Clearing first leaves exactly one handler, however often the card is enabled.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self] {
            // Closing waits for the bounce to finish, hence the second test of the handle. The
            // back button closes at once.
            if (self) ViewBuilder::Bounce(self->_closeButton.Get(), [self] {
                if (self) self->Close();
            });
        });
    }
    if (auto* back = _backButton.Get()) {
        back->onClick.RemoveAllListeners();
        back->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
    // The blur stays hidden during the pop-in; AfterPopIn brings it back.
    if (auto* blur = _blur.Get()) blur->SetActive(false);
    if (auto* animation = _animation.Get()) animation->PopUpInAnimmation([self] {
        if (self) self->AfterPopIn();
    });
}

void ChallengeInfoPopup::OnDisable() {
    if (auto* close = _closeButton.Get()) close->onClick.RemoveAllListeners();
    if (auto* back = _backButton.Get()) back->onClick.RemoveAllListeners();
}

void ChallengeInfoPopup::AfterPopIn() {
    if (auto* blur = _blur.Get()) blur->SetActive(true);
    // A result that was not accepted still gets its blur, but no stars.
    if (!_accepted) return;
    for (auto& star : _stars)
        if (auto* shown = star.Get()) shown->StartScale(0.0f);
}

void ChallengeInfoPopup::Close() {
    // Calling an empty std::function throws, so a card without a callback goes straight to being
    // hidden.
    if (CloseCallback) {
        // Taken first: a callback that shows the card again sets a fresh one.
        auto callback = CloseCallback;
        callback();
    }
    gameObject()->SetActive(false);
}
