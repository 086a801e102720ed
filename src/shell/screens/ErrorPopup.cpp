/*
 * Builds one popup with two sets of views and fills whichever set a call asks for. Build has to
 * run before Construct, which hooks up the old design's try-again and resend buttons and looks up
 * the account handler. Each Initialize then stores the message, kind and callback, turns one
 * design on and the other off, and lays out its parts by kind. The buttons close the popup by
 * deactivating its object; a try-again can then hand control to the stored callback, which may
 * fill the popup anew.
 */
#include "shell/screens/ErrorPopup.h"

#include "backend/AccountHandler.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/wiring/DiContainer.h"
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/UIView.h"
#include "shell/screens/BlurHelper.h"
#include "shell/screens/LocalizedText.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

#include <glm/glm.hpp>

namespace {

// Back-end codes of a routine that the filters cannot satisfy: the popup offers to adjust them.
bool HasFilterCode(const std::string& message) {
    // A substring search: the code may stand anywhere in the message, so "Error 304: no result"
    // counts.
    for (const char* code : {"829", "304", "819"})
        if (message.find(code) != std::string::npos) return true;
    return false;
}

// Switches the part's whole game object, not just the component; a null part is skipped.
void SetActive(platform::Component* part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

} // namespace

ErrorPopup* ErrorPopup::Build(platform::GameObject& object) {
    auto* popup = object.AddComponent<ErrorPopup>();
    popup->_blur = ViewBuilder::Picture("Blur", &object);

    auto* oldDesign = ViewBuilder::View(OldDesignName, &object);
    popup->_oldDesignContainer = oldDesign;
    popup->_animation = oldDesign->AddComponent<PopUpInOutAnimation>();
    popup->_headerLabel = ViewBuilder::Label("Header", oldDesign);
    popup->_messageLabel = ViewBuilder::Label("Message", oldDesign);
    // Try-again sits in a container of its own, and ShowOldDesign reaches that container as the
    // button's parent. Moving the button elsewhere would make it switch the new parent instead.
    auto* tryAgainContainer = ViewBuilder::View("TryAgainContainer", oldDesign);
    popup->_tryAgain = ViewBuilder::BouncyButton("TryAgain", tryAgainContainer);
    popup->_tryAgainLabel = ViewBuilder::LabelOf(popup->_tryAgain.Get());
    popup->_resendButton = ViewBuilder::BouncyButton("Resend", oldDesign);
    popup->_closeButton = ViewBuilder::BouncyButton("Close", oldDesign);
    // The listeners capture this Ref, not the raw pointer, and test it before each call.
    platform::Ref<ErrorPopup> self(popup);
    popup->_closeButton->onClick.AddListener([self] {
        if (self) self->OnCloseClicked();
    });

    auto* newDesign = ViewBuilder::Container(NewDesignName, &object);
    popup->_newDesignContainer = newDesign;
    // The index is tied to the kind in ShowNewDesign: 0 for SlowInternet, 1 for NoInternet, 2 for
    // PointsNotSent.
    for (int i = 0; i < 3; ++i)
        popup->_ruviImages[i] = ViewBuilder::Picture("Ruvi" + std::to_string(i), newDesign->gameObject());
    popup->_noWiFiIcon = ViewBuilder::Picture("NoWiFi", newDesign->gameObject());
    popup->_headerLabelNew = ViewBuilder::Label("Header", newDesign->gameObject());
    popup->_messageLabelNew = ViewBuilder::Label("Message", newDesign->gameObject());
    popup->_pointsNotSentTitle = ViewBuilder::Label("PointsNotSentTitle", newDesign->gameObject());
    popup->_pointsNotSentText = ViewBuilder::Label("PointsNotSentText", newDesign->gameObject());
    popup->_tryAgainNew = ViewBuilder::BouncyButton("TryAgain", newDesign->gameObject());
    // Bound once here because this label has the same text for every kind; the old design's
    // try-again label is set on each fill.
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(popup->_tryAgainNew.Get()), Strings::Common_TRYAGAIN);
    popup->_tryAgainNew->onClick.AddListener([self] {
        if (self) self->OnTryAgainNew();
    });
    return popup;
}

// Expects the buttons from Build: one that is missing gets no listener. Each call adds listeners,
// so a second call would make one click act twice.
void ErrorPopup::Construct(platform::DiContainer& container) {
    // May come back null; OnResendClicked checks for that before using it.
    _accountHandler = container.TryResolve<AccountHandler>();
    platform::Ref<ErrorPopup> self(this);
    if (auto* resend = _resendButton.Get()) resend->onClick.AddListener([self] {
        if (self) self->OnResendClicked();
    });
    if (auto* tryAgain = _tryAgain.Get()) tryAgain->onClick.AddListener([self] {
        if (self) self->OnTryAgain();
    });
}

bool ErrorPopup::IsUp() const { return gameObject()->activeSelf(); }

platform::GameObject* ErrorPopup::OldDesign() const { return _oldDesignContainer.Get(); }
platform::GameObject* ErrorPopup::NewDesign() const {
    return _newDesignContainer ? _newDesignContainer->gameObject() : nullptr;
}
platform::GameObject* ErrorPopup::RuviImage(int index) const {
    // at() throws std::out_of_range for an index outside 0 to 2; a picture that is gone gives
    // null.
    return _ruviImages.at(index) ? _ruviImages.at(index)->gameObject() : nullptr;
}
platform::GameObject* ErrorPopup::NoWiFiIcon() const { return _noWiFiIcon ? _noWiFiIcon->gameObject() : nullptr; }

// Fills the popup but does not activate its object. An empty callback also replaces the kept one,
// so an old callback can't run for a new error.
void ErrorPopup::Initialize(const std::string& message, ErrorTypes errorType, Action callback, bool newDesign) {
    _callback = std::move(callback);
    _newDesign = newDesign;
    _message = message;
    _errorType = errorType;
    transform()->SetLocalScale(glm::vec3(1.0f));
    // The two containers always get opposite states, so a refill that changes the design hides the
    // former one.
    SetActive(_newDesignContainer.Get(), newDesign);
    if (auto* oldDesign = _oldDesignContainer.Get()) oldDesign->SetActive(!newDesign);
    if (newDesign)
        ShowNewDesign(message, errorType);
    else
        ShowOldDesign(message, errorType);
}

// Since the popup is reused, each part is set on or off for every kind; a part left out here would
// keep the state of the previous error.
void ErrorPopup::ShowNewDesign(const std::string& message, ErrorTypes errorType) {
    if (auto* container = _newDesignContainer.Get()) {
        // Hiding first lets Show start from the hidden state even when the popup is refilled while
        // up.
        container->InstantHide();
        container->Show();
    }
    // Example: NoInternet turns on picture 1, the header, the icon and the message. PointsNotSent
    // turns on picture 2 with its own title and text. Timeout sets neither flag, so just the
    // message remains beside try-again.
    const bool connection = errorType == ErrorTypes::SlowInternet || errorType == ErrorTypes::NoInternet;
    const bool points = errorType == ErrorTypes::PointsNotSent;
    SetActive(_ruviImages[0].Get(), errorType == ErrorTypes::SlowInternet);
    SetActive(_ruviImages[1].Get(), errorType == ErrorTypes::NoInternet);
    SetActive(_ruviImages[2].Get(), points);
    SetActive(_headerLabelNew.Get(), connection);
    SetActive(_noWiFiIcon.Get(), connection);
    SetActive(_pointsNotSentTitle.Get(), points);
    SetActive(_pointsNotSentText.Get(), points);
    // A kind without a layout of its own still tells the user what went wrong.
    const bool ownLayout = connection || points;
    SetActive(_messageLabelNew.Get(), connection || !ownLayout);

    auto set = [](const platform::Ref<platform::Text>& label, const std::string& text) {
        if (auto* l = label.Get()) l->SetText(text);
    };
    // The message argument is used in the last branch only; the kinds with a layout show fixed
    // localized texts.
    if (errorType == ErrorTypes::SlowInternet) {
        set(_headerLabelNew, platform::Localization::Get(Strings::ErrorPopup_SlowInteret));
        set(_messageLabelNew, platform::Localization::Get(Strings::ErrorPopup_SlowInteretText));
    } else if (errorType == ErrorTypes::NoInternet) {
        set(_headerLabelNew, platform::Localization::Get(Strings::TimeoutPopup_NoInternetConnection));
        set(_messageLabelNew, platform::Localization::Get(Strings::ErrorPopup_NoInternetText));
    } else if (points) {
        set(_pointsNotSentTitle, platform::Localization::Get(Strings::PointsNotSent_Title));
        set(_pointsNotSentText, platform::Localization::Get(Strings::PointsNotSent_Text));
    } else {
        set(_messageLabelNew, LocalizedText::KeyOrText(message));
    }
}

// Chooses the buttons from both the kind and the message. Example: BackendValidation with "829" in
// the message shows try-again labelled as adjust filters and hides close, while BackendValidation
// with a plain text shows close alone.
void ErrorPopup::ShowOldDesign(const std::string& message, ErrorTypes errorType) {
    auto* tryAgainContainer = _tryAgain ? _tryAgain->gameObject()->parent() : nullptr;
    bool tryAgainShown = errorType == ErrorTypes::Timeout;
    const bool filterCode = HasFilterCode(message);
    // Decides whether TryAgainButtonCallback runs the kept callback. Despite its name it is also
    // set for Timeout, where the label stays the ordinary try-again.
    _adjustFilters = filterCode || errorType == ErrorTypes::Timeout;
    // Looked up on each fill, because the same label may have been given the adjust-filters text
    // by an earlier error.
    std::string tryAgainText = platform::Localization::Get(Strings::Common_TRYAGAIN);
    if (filterCode || message == Strings::InfoPopup_Strengthening) {
        tryAgainShown = true;
        tryAgainText = platform::Localization::Get(Strings::ErrorPopup_AdjustFilters);
    }
    if (tryAgainContainer) tryAgainContainer->SetActive(tryAgainShown);
    if (auto* label = _tryAgainLabel.Get()) label->SetText(tryAgainText);
    const bool resendShown = errorType == ErrorTypes::ResendEmail;
    SetActive(_resendButton.Get(), resendShown);
    // Without try-again or resend the popup still needs a way out.
    SetActive(_closeButton.Get(), !tryAgainShown && !resendShown);
    // The header is bound to a key, unlike the message, which is set as text because it may not be
    // a key at all.
    if (auto* header = _headerLabel.Get())
        platform::LocalizedLabel::Bind(header, resendShown ? Strings::Common_Verification : Strings::Common_Whoops);
    if (auto* label = _messageLabel.Get()) label->SetText(LocalizedText::KeyOrText(message));

    if (auto* blur = BlurHelper::BlurInstance.Get()) blur->SetBlurBackgroundScreenShoot(nullptr);
    SetActive(_blur.Get(), false);
    platform::Ref<ErrorPopup> self(this);
    if (auto* animation = _animation.Get()) animation->PopUpInAnimmation([self] {
        if (self) self->AfterPopUp();
    });
}

// The popup stays up during the bounce; closing and the callback wait for its completion.
void ErrorPopup::OnTryAgain() {
    platform::Ref<ErrorPopup> self(this);
    ViewBuilder::Bounce(_tryAgain.Get(), [self] {
        if (self) self->TryAgainButtonCallback();
    });
}

// Closes before running the callback: if the callback shows the popup again, closing afterwards
// would hide the new error.
void ErrorPopup::TryAgainButtonCallback() {
    Close();
    if (auto* blur = BlurHelper::BlurInstance.Get()) blur->SetBlurBackgroundNull();
    // A copy: the callback may show the popup again with a new one.
    Action callback = _callback;
    // The flag comes from the last ShowOldDesign; when it is false the button just closes the
    // popup.
    if (callback && _adjustFilters) callback();
}

void ErrorPopup::OnTryAgainNew() {
    platform::Ref<ErrorPopup> self(this);
    ViewBuilder::Bounce(_tryAgainNew.Get(), [self] {
        if (self) self->TryAgainButtonCallbackNew();
    });
}

// Unlike the old design's version, this runs the callback for every kind, whatever _adjustFilters
// holds from an earlier fill. It closes first for the same reason, and clears no blur because
// ShowNewDesign sets none.
void ErrorPopup::TryAgainButtonCallbackNew() {
    Close();
    Action callback = _callback;
    if (callback) callback();
}

void ErrorPopup::OnResendClicked() {
    if (_accountHandler) _accountHandler->ResendVerifyEmail();
    Close();
}

// The kept callback is not run.
void ErrorPopup::OnCloseClicked() {
    Close();
    if (auto* blur = BlurHelper::BlurInstance.Get()) blur->SetBlurBackgroundNull();
}

// Only deactivates the object. The message, kind and callback stay stored until the next
// Initialize, so HasCallback can still be true on a closed popup.
void ErrorPopup::Close() { gameObject()->SetActive(false); }
