#pragma once

// Registers with the main scene the favourites screens and the tour stop picker.
void RegisterFavoriteScreens();
