#pragma once
#include <cstdint>

// The variants of the bottom sheet. Unused numbers keep their places.
enum class SheetType : std::int32_t {
    HappyBirthdaySheet = 0,
    MountainSheetPremium = 2,
    VersionAvailableSheet = 3,
    VersionRequiredSheet = 4,
    JointsInfoSheet = 5,
    PosesInfoSheet = 6,
    DeleteAccountSheet = 8,
    PushNotificationsSheet = 9,
    HealthSheet = 10,
    OnboardingSheet = 13,
    FriendlyReminder = 15,
    GoalReached = 16,
};
