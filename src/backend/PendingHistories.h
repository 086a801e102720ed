#pragma once
#include "platform/base/JsonRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One routine history the back end has not taken yet, under the keys of the recovery record.
struct PendingHistory {
    std::string PoseData1; // routine id
    std::string PoseData2; // poses completed
    std::string PoseData3; // pose seconds joined by ";"
    int PlayedRoutineMinutes = 0; // seconds played
    std::string StartRoutineDateTime;
    std::string StartRoutineDateTimeStartRoutineDateTimeLocal;

    // The same run: the same routine started at the same moment.
    bool SameRun(const PendingHistory& other) const {
        return PoseData1 == other.PoseData1 && StartRoutineDateTime == other.StartRoutineDateTime;
    }
};
JSON_RECORD(PendingHistory, PoseData1, PoseData2, PoseData3, PlayedRoutineMinutes, StartRoutineDateTime,
            StartRoutineDateTimeStartRoutineDateTimeLocal)

// Where unsent histories wait: the recovery record holds the last run's, and the histories a newer
// run's record would have replaced are set aside in a bounded list, oldest first.
class PendingHistories {
public:
    // Beyond this the oldest set aside is dropped (with a log line).
    static constexpr std::size_t MaxSetAside = 30;

    // The history of the recovery record, when one is pending there.
    static std::optional<PendingHistory> Recorded();
    static std::vector<PendingHistory> SetAside();
    // Everything pending, oldest first: those set aside, then the recovery record's.
    static std::vector<PendingHistory> All();
    // Before a new run writes its recovery record: a history pending there joins those set aside.
    static void SetRecordedAside();
    // The back end took the run (or it can never be sent): it is forgotten wherever it waits.
    static void Remove(const PendingHistory& history);

private:
    static void StoreSetAside(const std::vector<PendingHistory>& histories);
};
