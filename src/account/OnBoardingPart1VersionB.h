#pragma once
#include "account/OnBoardingStoryPages.h"

// The pages of the screen in order; the value is the page's index.
enum class OnBoardingPart1StateVariantB { WhatBroughtYou = 0, OurUsersEnjoy = 1, DidYouKnow = 2, AffordableSolution = 3, EndState = 4 };

// The story pages with the question first; the first page slides in and the hint starts at once.
class OnBoardingPart1VersionB : public OnBoardingStoryPages {
public:
    OnBoardingPart1VersionB();
    static Variant Table();
};
