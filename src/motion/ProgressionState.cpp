/*
 * Turns the pose in play and the finished poses' lengths into the status texts.
 */
#include "motion/ProgressionState.h"

#include "shell/model/InvariantNumber.h"

void ProgressionState::WritePoseStatus(int index) {
    if (!_pc || index < 0 || index >= static_cast<int>(_pc->poses.size())) return;
    const Kestrova::Pose& pose = _pc->poses[index];
    // Pose numbers count from 1: index 0 gives "1".
    outputData[0] = std::to_string(index + 1);
    outputData[1] = std::to_string(pose.root_map_id);
    outputData[2] = pose.root_name;
    outputData[3] = pose.pose_name;
    outputData[4] = std::to_string(routineId);
    outputData[5] = std::to_string(pose.test_status);
    outputData[6] = pose.audiotrack;
    outputData[7] = std::to_string(pose.pose_id);
}

// With "20;" already stored, 7.5 makes poseTime "20;7.5;" and slot 8 "20;7.5".
void ProgressionState::AddPoseTime(float seconds) {
    poseTime += InvariantNumber::Text(seconds) + ";";
    outputData[8] = poseTime.substr(0, poseTime.size() - 1);
}
