#pragma once
#include "account/OnBoardingStoryPages.h"

// The pages of the screen in order; the value is the page's index.
enum class OnBoardingPart1State { DidYouKnow = 0, OurUsersEnjoy = 1, WhatBroughtYou = 2, AffordableSolution = 3, EndState = 4 };

// The story pages with the facts first: did you know, what users enjoy, the question, the solution.
class OnBoardingPart1 : public OnBoardingStoryPages {
public:
    OnBoardingPart1();
    static Variant Table();
};
