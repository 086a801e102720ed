/*
 * Puts the question first and the facts third, and turns on the two entrance effects, for the
 * first page and Continue.
 */
#include "account/OnBoardingPart1VersionB.h"

OnBoardingPart1VersionB::OnBoardingPart1VersionB() : OnBoardingStoryPages(Table()) {}

OnBoardingStoryPages::Variant OnBoardingPart1VersionB::Table() {
    Variant variant;
    variant.pages = {Page::WhatBroughtYou, Page::OurUsersEnjoy, Page::DidYouKnow, Page::AffordableSolution};
    variant.slidesFirstPageIn = true;
    variant.continuePopsIn = true;
    return variant;
}
