#pragma once
#include "shell/model/ScreenName.h"

#include <initializer_list>
#include <span>

namespace testsupport {

// Groups of screens a test builds together, each registered as the app registers it.
// The shell's shared popups and the sheet.
inline constexpr ScreenName ShellPopupScreens[] = {ScreenName::InfoPopup, ScreenName::HappyBirthday,
                                                   ScreenName::PushNotificationsPopup, ScreenName::Sheet};
// The routine screens from the category choice to the end screen, and their popups.
inline constexpr ScreenName ChoiceScreens[] = {
    ScreenName::RoutineChoose,     ScreenName::RoutineChooseInfo, ScreenName::RoutineCustomize,
    ScreenName::RoutineOverview,   ScreenName::RoutineSpeed,      ScreenName::SoundOptionsPopup,
    ScreenName::HealthPopup,       ScreenName::RoutineEnd,        ScreenName::BonusPopup};
// The sport, body-part and pose filters.
inline constexpr ScreenName FilterScreens[] = {ScreenName::RoutineAerobic, ScreenName::RoutineSportSub,
                                               ScreenName::RoutineBody,    ScreenName::RoutinePoses,
                                               ScreenName::PosesInfoPopup, ScreenName::JointsInfoPopup};
// The favourites and the tour stops.
inline constexpr ScreenName FavoriteScreens[] = {ScreenName::Favorites, ScreenName::FavoritesAdd,
                                                 ScreenName::TourStops};

// Registers each named screen with the main scene from the app's own screen table; a name the
// app builds no screen for throws, so a test never runs on an EmptyScreen it did not ask for.
void RegisterScreens(std::span<const ScreenName> names);
void RegisterScreens(std::initializer_list<ScreenName> names);

} // namespace testsupport
