#pragma once
#include "shell/model/ScreenName.h"
#include "shell/screens/SheetType.h"

#include <functional>
#include <string>

// The navigation message on the main scene's signal bus; a new one for every navigation.
struct GoToScreenSignal {
    ::ScreenName ScreenName = ::ScreenName::Intro;
    // Intro where the sender does not give it.
    ::ScreenName PreviousScreenName = ::ScreenName::Intro;
    // True: open over the current screen, which stays visible.
    bool IsPopup = false;
    // True: show and hide at once, without the fade. Every sender sets it.
    bool IsForced = false;
    std::string Header;
    std::string Text;
    std::function<void()> ConfirmCallback;
    std::function<void()> CancelCallback;
    ::SheetType SheetType = ::SheetType::HappyBirthdaySheet;
};
