/*
 * Parses the routine answer and makes one of two calls on the receiver: NoProgressionRoutine when
 * the header gives a reason for not playing, otherwise PlayProgressionRoutine with the records.
 */
#include "motion/PoseCollector.h"

#include "motion/model/HeaderCollection.h"
#include "platform/base/Log.h"

#include <string>
#include <utility>

using platform::Log;

void PoseCollector::PoseCollectionForm(std::string_view fullString, IPoseCollectionReceiver& pm, bool rInv) const {
    // The answer text itself stays out of the log; its size is enough to tell a truncated answer.
    Log::Info("FULLSTRING: " + std::to_string(fullString.size()) + " characters");
    auto header = HeaderCollection::ReadShared(fullString);
    std::string nothingToPlay = header->NothingToPlay();
    // The dereference of header->routine below relies on this early return.
    if (!nothingToPlay.empty()) {
        Log::Warning("No routine to play: " + nothingToPlay);
        pm.NoProgressionRoutine();
        return;
    }
    // A copy, so setting tour and moving the poses out leave the parsed header as it was.
    PoseCollection routine = *header->routine;
    routine.tour = pm.BackgroundIndex();
    Log::Info("ROUTINE COLLECTION: routine " + std::to_string(routine.routine_id) + ", " +
              std::to_string(routine.poses.size()) + " poses");
    // Read before std::move gives the routine away, so the id doesn't depend on the order in which
    // arguments are evaluated.
    int routineId = routine.routine_id;
    pm.PlayProgressionRoutine(std::move(routine), routineId, rInv);
    Log::Info("PoseCollectionForm Complete");
}

void PoseCollector::PoseCollectionFormTest(std::string_view fullString, IPoseCollectionReceiver& pm, bool rInv) const {
    PoseCollectionForm(fullString, pm, rInv);
}
