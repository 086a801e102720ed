#pragma once

// Registers with the main scene the routine screens from the category choice to the end screen
// and their popups.
void RegisterChoiceScreens();
