#include "routine/FavoriteScreens.h"

#include "platform/runtime/GameObject.h"
#include "routine/Favorites.h"
#include "routine/FavoritesAdd.h"
#include "routine/TourStops.h"
#include "shell/MainScene.h"

void RegisterFavoriteScreens() {
    MainScene::RegisterScreen(ScreenName::Favorites, [](platform::GameObject& view) { return Favorites::Build(view); });
    MainScene::RegisterScreen(ScreenName::FavoritesAdd, [](platform::GameObject& view) { return Screens::FavoritesAdd::Build(view); });
    MainScene::RegisterScreen(ScreenName::TourStops, [](platform::GameObject& view) { return TourStops::Build(view); });
}
