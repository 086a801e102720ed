/*
 * Holds one pose as plain data and names its fields for JSON reading; HeaderCollection decides
 * afterwards whether the pose can be played.
 */
#pragma once
#include "motion/model/Dof.h"
#include "platform/base/JsonRecord.h"

#include <string>
#include <vector>

namespace Kestrova {

// One pose of a routine, as the back end composes it.
struct Pose {
    std::vector<Dof> dof;
    int pose_id = 0;
    std::string pose_name;
    std::string root_name;
    int root_id = 0;
    std::string audio_text;
    std::string audiotrack;
    float audiolength = 0;
    std::string joint;
    int joint_id = 0;
    // Like the transition, added and delay times below, this must be finite and from 0 to 3600, or
    // HeaderCollection::Finish drops the pose.
    float holdtime = 0;
    int root_map_id = 0;
    float transitionTimeSec = 0;
    float add_time_sec = 0;
    int playmode = 0;
    float delay_root = 0;
    float delay_pose = 0;
    int stage = 0;
    // Yaw, pitch, height, distance, lateral offset.
    std::vector<float> camera;
    int test_status = 0;
    int tension = 0;
    float length = 0;

    // One pose with fewer camera values makes the whole routine unplayable, see
    // HeaderCollection::NothingToPlay.
    static constexpr size_t CameraValues = 5;
};
JSON_RECORD(Pose, dof, pose_id, pose_name, root_name, root_id, audio_text, audiotrack, audiolength, joint, joint_id,
            holdtime, root_map_id, transitionTimeSec, add_time_sec, playmode, delay_root, delay_pose, stage, camera,
            test_status, tension, length)

} // namespace Kestrova
