/*
 * Sets up three pages without DidYouKnow, placed already at Start, with no shown event and a way
 * back from the first page.
 */
#include "account/OnBoardingPart1VersionC.h"

OnBoardingPart1VersionC::OnBoardingPart1VersionC() : OnBoardingStoryPages(Table()) {}

OnBoardingStoryPages::Variant OnBoardingPart1VersionC::Table() {
    Variant variant;
    variant.pages = {Page::WhatBroughtYou, Page::AffordableSolution, Page::OurUsersEnjoy};
    variant.placesPagesAtStart = true;
    variant.slidesFirstPageIn = true;
    variant.continuePopsIn = true;
    variant.sendsShownEvent = false;
    variant.backFromFirst = ScreenName::OnBoardingVideo1;
    return variant;
}
