#pragma once

// Registers with the main scene the filter screens between a category's info card and the
// overview: the sports, the body parts and the poses, and their popups.
// For the routine tests, which cannot reach the app; the app registers these in RegisterAppScreens.
void RegisterFilterScreens();
