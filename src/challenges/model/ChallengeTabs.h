#pragma once

// The tab the challenge list opens on.
enum class ChallengeTabs : int {
    None = 0,
    New = 1,
    Pending = 2,
    Active = 3,
    Completed = 4,
    CreateNew = 5,
};
