#pragma once
#include "account/OnBoardingStoryPages.h"

// The pages of the screen in order; the value is the page's index.
enum class OnBoardingPart1StateVariantC { WhatBroughtYou = 0, AffordableSolution = 1, OurUsersEnjoy = 2, EndState = 3 };

// Three story pages, the question first; back from the first page returns to the intro video.
class OnBoardingPart1VersionC : public OnBoardingStoryPages {
public:
    OnBoardingPart1VersionC();
    static Variant Table();
};
