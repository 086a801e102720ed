/*
 * Keeps unsent routine histories in PlayerPrefs in two places: the loose keys of one recovery
 * record, and a JSON list under a single key. Nothing is cached in memory, so each call reads the
 * store again and sees what earlier calls left there. SetRecordedAside moves the record into the
 * list, and Remove looks in both places.
 */
#include "backend/PendingHistories.h"

#include "platform/base/JsonNode.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/model/Strings.h"

#include <algorithm>

using platform::PlayerPrefs;

// The PoseData1 key alone decides whether a record is pending. Deleting that one key therefore
// retires the whole record, and values left under the other five keys are no longer read.
std::optional<PendingHistory> PendingHistories::Recorded() {
    if (!PlayerPrefs::HasKey(Strings::PoseData1)) return std::nullopt;
    PendingHistory history;
    history.PoseData1 = PlayerPrefs::GetString(Strings::PoseData1);
    history.PoseData2 = PlayerPrefs::GetString(Strings::PoseData2);
    history.PoseData3 = PlayerPrefs::GetString(Strings::PoseData3);
    history.PlayedRoutineMinutes = PlayerPrefs::GetInt(Strings::PlayedRoutineMinutes);
    history.StartRoutineDateTime = PlayerPrefs::GetString(Strings::StartRoutineDateTime);
    history.StartRoutineDateTimeStartRoutineDateTimeLocal = PlayerPrefs::GetString(Strings::StartRoutineDateTimeLocal);
    return history;
}

std::vector<PendingHistory> PendingHistories::SetAside() {
    std::vector<PendingHistory> histories;
    if (PlayerPrefs::HasKey(Strings::PendingHistories))
        platform::FromJson(platform::JsonNode::Parse(PlayerPrefs::GetString(Strings::PendingHistories)), histories);
    return histories;
}

std::vector<PendingHistory> PendingHistories::All() {
    std::vector<PendingHistory> histories = SetAside();
    if (auto recorded = Recorded()) histories.push_back(std::move(*recorded));
    return histories;
}

void PendingHistories::SetRecordedAside() {
    auto recorded = Recorded();
    if (!recorded) return;
    std::vector<PendingHistory> histories = SetAside();
    histories.push_back(std::move(*recorded));
    if (histories.size() > MaxSetAside) {
        // With 30 already set aside, the added record makes 31, so dropped is 1 and the front
        // entry, the oldest, goes.
        const std::size_t dropped = histories.size() - MaxSetAside;
        platform::Log::Warning("Pending histories: " + std::to_string(dropped) +
                               " oldest dropped, no more than " + std::to_string(MaxSetAside) + " are kept");
        histories.erase(histories.begin(), histories.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    // Stored before the record goes: a stop in between sends the run twice, which the back end knows.
    StoreSetAside(histories);
    PlayerPrefs::DeleteKey(Strings::PoseData1);
}

void PendingHistories::Remove(const PendingHistory& history) {
    // The record goes only if it is the same run, so a newer run's record survives the removal of
    // an older one.
    if (auto recorded = Recorded(); recorded && recorded->SameRun(history)) PlayerPrefs::DeleteKey(Strings::PoseData1);
    std::vector<PendingHistory> histories = SetAside();
    auto same = std::find_if(histories.begin(), histories.end(),
                             [&history](const PendingHistory& kept) { return kept.SameRun(history); });
    if (same == histories.end()) return;
    histories.erase(same);
    StoreSetAside(histories);
}

void PendingHistories::StoreSetAside(const std::vector<PendingHistory>& histories) {
    // An empty list is stored as no key at all, which SetAside reads back as an empty list.
    if (histories.empty())
        PlayerPrefs::DeleteKey(Strings::PendingHistories);
    else
        PlayerPrefs::SetString(Strings::PendingHistories, platform::ToJson(histories));
}
