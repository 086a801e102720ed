#pragma once
#include "platform/runtime/Component.h"

#include <functional>
#include <string>

// The small card under the challenge list that announces the outcome of a row action.
class ChallengeInfoPopup : public platform::Component {
public:
    // Sets the texts and whether the stars twinkle once the card has popped in.
    void Init(const std::string& text, const std::string& headerText, bool accepted);
    void StartAnimation() {}
    // The close and back buttons: the callback runs once per closing, then the card goes.
    void Close();

    const std::string& Text() const { return _text; }
    const std::string& HeaderText() const { return _headerText; }
    bool Accepted() const { return _accepted; }

    std::function<void()> CloseCallback;

private:
    std::string _text;
    std::string _headerText;
    bool _accepted = false;
};
