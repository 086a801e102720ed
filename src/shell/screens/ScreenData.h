#pragma once
#include "shell/model/ScreenName.h"

// The screen or popup shown last (one shared instance).
struct ScreenData {
    ScreenName CurrentScreen = ScreenName::Intro;
};
