#pragma once

// State codes of a challenge and of each member in it, as the back end sends and expects them.
enum class ChallengeStates : int {
    Pending = 0,
    Accepted = 1,
    Active = 2,
    Completed = 3,
    Rejected = 4,
    Cancelled = 5,
};

constexpr int ToCode(ChallengeStates state) { return static_cast<int>(state); }
