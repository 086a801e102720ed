#include "challenges/ChallengeInfoPopup.h"

#include "platform/runtime/GameObject.h"

void ChallengeInfoPopup::Init(const std::string& text, const std::string& headerText, bool accepted) {
    _text = text;
    _headerText = headerText;
    _accepted = accepted;
}

void ChallengeInfoPopup::Close() {
    if (CloseCallback) {
        // Taken first: a callback that shows the card again sets a fresh one.
        auto callback = CloseCallback;
        callback();
    }
    gameObject()->SetActive(false);
}
