#pragma once

// Registers every built screen with the main scene under its ScreenName.
void RegisterAppScreens();
