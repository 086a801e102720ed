/*
 * Gives the shared story pages a four-page order and leaves the other Variant settings at their
 * defaults.
 */
#include "account/OnBoardingPart1.h"

OnBoardingPart1::OnBoardingPart1() : OnBoardingStoryPages(Table()) {}

OnBoardingStoryPages::Variant OnBoardingPart1::Table() {
    Variant variant;
    variant.pages = {Page::DidYouKnow, Page::OurUsersEnjoy, Page::WhatBroughtYou, Page::AffordableSolution};
    return variant;
}
