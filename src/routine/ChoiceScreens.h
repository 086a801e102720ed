#pragma once

// Registers with the main scene the routine screens from the category choice to the end screen
// and their popups.
// For the routine tests, which cannot reach the app; the app registers these in RegisterAppScreens.
void RegisterChoiceScreens();
