/*
 * Ties the favourites and tour stop screen names to their BuildScreen functions; FavoritesAdd is
 * qualified because its class lives in namespace Screens.
 */
#include "routine/FavoriteScreens.h"

#include "routine/Favorites.h"
#include "routine/FavoritesAdd.h"
#include "routine/TourStops.h"
#include "shell/ScreenFactories.h"

void RegisterFavoriteScreens() {
    MainScene::RegisterScreen(ScreenName::Favorites, BuildScreen<Favorites>);
    MainScene::RegisterScreen(ScreenName::FavoritesAdd, BuildScreen<Screens::FavoritesAdd>);
    MainScene::RegisterScreen(ScreenName::TourStops, BuildScreen<TourStops>);
}
