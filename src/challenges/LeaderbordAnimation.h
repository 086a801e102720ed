#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"

#include <vector>

namespace platform {
class GameObject;
}
class LeaderboardFilters;
class LeaderboardMember;

// Moves the user's row from the former rank to the new one, one place every 0.75 s, the rank numbers
// following; a climb ends with a punch of the row and confetti at its height.
class LeaderbordAnimation : public platform::Component {
public:
    static constexpr float StartDelay = 1.0f;
    static constexpr float MoveDuration = 0.5f;
    static constexpr float SwapDelay = 0.25f;
    static constexpr float PunchDuration = 1.0f;

    // 0-based row indexes.
    void StartAnimation(int from, int to, int currentuserPoints);
    void StopAnimation();
    bool Running() const { return _leaderbordAnimation.IsRunning() || _userAnimation.IsRunning(); }

    platform::Coroutine LeaderboardAnimation(int from, int to, int points);
    platform::Coroutine CurrentUserAnimation(platform::Ref<LeaderboardMember> row);

    platform::Ref<LeaderboardFilters> _leaderboardFilters;
    platform::Ref<platform::GameObject> _confettiImage;

private:
    // The shown board's rows, in drawing order.
    std::vector<LeaderboardMember*> ShownRows() const;
    static void Renumber(const std::vector<LeaderboardMember*>& rows);

    platform::CoroutineHandle _leaderbordAnimation;
    platform::CoroutineHandle _userAnimation;
    int _from = 0;
    int _to = 0;
    int _currentUserPoints = 0;
};
