// The routine answer read into playable records, as the routine connector and the intake read it:
// no crash, and what is kept can be played (a full camera preset when playable, three values per
// joint setting, durations finite and within the bound), and the read straight from the text is the read
// from the parsed tree.
#include "FuzzSupport.h"
#include "backend/RoutineAnswerReader.h"
#include "backend/RoutineData.h"
#include "motion/model/HeaderCollection.h"
#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
void CheckPlayable(const Kestrova::Pose& pose) {
    fuzz::Check(HeaderCollection::WrongDuration(pose) == nullptr);
    for (const Dof& dof : pose.dof) fuzz::Check(dof.movement.size() >= Dof::MovementValues);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HeaderCollection header = HeaderCollection::Read(text);
    const HeaderCollection fromTree = HeaderCollection::ReadOnce(platform::JsonNode::Parse(text));
    fuzz::Check(platform::ToJson(header) == platform::ToJson(fromTree));
    fuzz::Check(header.error.IsPresent() == fromTree.error.IsPresent());
    if (header.IsPlayable()) {
        fuzz::Check(header.routine && !header.routine->poses.empty());
        for (const Kestrova::Pose& pose : header.routine->poses) {
            CheckPlayable(pose);
            fuzz::Check(pose.camera.size() >= Kestrova::Pose::CameraValues);
        }
    }

    RoutineData routine;
    try {
        RoutineAnswerReader::FillRoutine(platform::JsonNode::Parse(text), text, routine);
        for (const Kestrova::Pose& pose : routine.Poses) CheckPlayable(pose);
        RoutineAnswerReader::SortFriends(routine.ChallengeOpponents);
    } catch (const platform::JsonHandlingEnded&) {
        // An empty or unreadable answer ends the handling: nothing else to check.
    }
    return 0;
}
