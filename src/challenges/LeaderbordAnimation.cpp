/*
 * Plays the change of the user's rank by swapping the user's row with its neighbour, one slot at a
 * time, until it reaches the new index. Each step slides both rows, swaps their placements and
 * renumbers all rows for ties. After a climb a second coroutine turns the row and asks the screen
 * for confetti. Rows can be destroyed during any wait, so they are checked again before they are
 * used.
 */
#include "challenges/LeaderbordAnimation.h"

#include "challenges/LeaderboardFilters.h"
#include "challenges/LeaderboardMember.h"
#include "challenges/LeaderboardRows.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/Tween.h"

#include <utility>

void LeaderbordAnimation::StartAnimation(int from, int to, int currentuserPoints) {
    _from = from;
    _to = to;
    _currentUserPoints = currentuserPoints;
    // Only the newest handle is kept, so a run that may still be going must be ended with
    // StopAnimation before another is started.
    _leaderbordAnimation = StartCoroutine(LeaderboardAnimation(from, to, currentuserPoints));
}

void LeaderbordAnimation::StopAnimation() {
    if (_leaderbordAnimation.IsRunning()) StopCoroutine(_leaderbordAnimation);
    if (_userAnimation.IsRunning()) StopCoroutine(_userAnimation);
    _leaderbordAnimation = {};
    _userAnimation = {};
    if (auto* screen = _leaderboardFilters.Get()) screen->ConfettiStop();
}

std::vector<LeaderboardMember*> LeaderbordAnimation::ShownRows() const {
    std::vector<LeaderboardMember*> rows;
    const auto* screen = _leaderboardFilters.Get();
    if (!screen) return rows;
    // Passing false leaves out inactive objects, and with them hidden boards and the hidden row
    // template, so that an index in the result matches a slot on the board.
    for (auto* row : screen->gameObject()->GetComponentsInChildren<LeaderboardMember>(false))
        if (!row->gameObject()->IsDestroyed()) rows.push_back(row);
    return rows;
}

void LeaderbordAnimation::Renumber(const std::vector<LeaderboardMember*>& rows) {
    std::vector<int> points;
    std::vector<int> placements;
    for (auto* row : rows) {
        points.push_back(row->GetPoints());
        placements.push_back(row->GetPlacement());
    }
    const std::vector<int> renumbered = LeaderboardRows::Renumbered(points, placements);
    // Row 0 is skipped because Renumbered leaves its rank as it was.
    for (std::size_t j = 1; j < rows.size(); ++j) rows[j]->SetPlacement(renumbered[j]);
}

platform::Coroutine LeaderbordAnimation::LeaderboardAnimation(int from, int to, int points) {
    (void)points;
    co_await platform::WaitForSeconds(StartDelay);
    if (from == to) co_return;
    std::vector<LeaderboardMember*> rows = ShownRows();
    const int count = static_cast<int>(rows.size());
    // The rows are gathered only after the start delay, when there may be fewer than the caller
    // counted on; indexes that no longer fit end the move without a change.
    if (from < 0 || to < 0 || from >= count || to >= count) co_return;
    // The plain pointers in rows cannot tell when a row is destroyed. These references can, and
    // are tested after the waits, before the pointers are used again.
    std::vector<platform::Ref<LeaderboardMember>> held(rows.begin(), rows.end());
    // Puts the moving row last among its siblings, so it is drawn over those it passes. This has
    // to follow ShownRows, whose result depends on the sibling order.
    rows[static_cast<std::size_t>(from)]->gameObject()->SetAsLastSibling();
    const int step = to < from ? -1 : 1;
    while (from != to) {
        const int next = from + step;
        for (const auto& row : held)
            if (!row) co_return; // the rows went with a newer answer
        LeaderboardMember* moving = rows[static_cast<std::size_t>(from)];
        LeaderboardMember* neighbour = rows[static_cast<std::size_t>(next)];
        // Both heights are read before either tween starts, so each row heads for the slot the
        // other one is leaving.
        const float movingY = moving->GetYPosition();
        const float neighbourY = neighbour->GetYPosition();
        platform::Tween::LocalMoveY(neighbour->transform(), movingY, MoveDuration);
        platform::Tween::LocalMoveY(moving->transform(), neighbourY, MoveDuration);
        // The numbers change halfway through the 0.5 s slide; the full MoveDuration waited
        // afterwards lets the slide finish before the next step reads the heights.
        co_await platform::WaitForSeconds(SwapDelay);
        for (const auto& row : held)
            if (!row) co_return;
        // Keeps rows in slot order, so the user's row is always at from when a step begins. Going
        // from 4 to 2 swaps 4 with 3, then 3 with 2.
        std::swap(rows[static_cast<std::size_t>(from)], rows[static_cast<std::size_t>(next)]);
        const int placement = moving->GetPlacement();
        moving->SetPlacement(neighbour->GetPlacement());
        neighbour->SetPlacement(placement);
        Renumber(rows);
        co_await platform::WaitForSeconds(MoveDuration);
        from = next;
    }
    // Only a climb is celebrated. After the last swap the user's row stands at index to.
    if (step < 0)
        _userAnimation = StartCoroutine(CurrentUserAnimation(platform::Ref<LeaderboardMember>(rows[static_cast<std::size_t>(to)])));
}

platform::Coroutine LeaderbordAnimation::CurrentUserAnimation(platform::Ref<LeaderboardMember> row) {
    if (auto* member = row.Get())
        platform::Tween::PunchRotation(member->transform(), glm::vec3(180.0f, 0.0f, 0.0f), PunchDuration, 3, 1.0f);
    co_await platform::WaitForSeconds(PunchDuration);
    auto* member = row.Get();
    if (!member) co_return;
    if (auto* confetti = _confettiImage.Get()) {
        // Only the height is taken from the row; the confetti keeps its own x and z.
        glm::vec3 position = confetti->transform()->position();
        position.y = member->transform()->position().y;
        confetti->transform()->SetPosition(position);
    }
    if (auto* screen = _leaderboardFilters.Get()) screen->ConfettiStart();
}
