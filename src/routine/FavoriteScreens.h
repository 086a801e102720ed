#pragma once

// Registers with the main scene the favourites screens and the tour stop picker.
// For the routine tests, which cannot reach the app; the app registers these in RegisterAppScreens.
void RegisterFavoriteScreens();
