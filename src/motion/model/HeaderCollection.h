#pragma once
#include "motion/model/PoseCollection.h"
#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <optional>
#include <string>
#include <string_view>

// The envelope of a routine answer. Header-only so that the back-end client reads the very same
// records without depending on the motion engine.
struct HeaderCollection {
    platform::JsonText message;
    // Present (also when empty) means there is nothing to play.
    platform::JsonText error;
    std::optional<PoseCollection> routine;

    // Longest duration a pose may ask for; one outside 0 to this (or not a number) would hold playback for good.
    static constexpr float LongestPoseSeconds = 3600.f;

    // Reads a routine answer by field name. Text that is not JSON reads as an envelope with nothing in it.
    // Short `movement` lists are padded with 0, so every joint setting has its three values. A pose with
    // a duration that is not a finite number of seconds from 0 to LongestPoseSeconds is left out, with a
    // log line; when every pose is, the routine has no poses and nothing is played.
    static HeaderCollection Read(std::string_view text) {
        HeaderCollection header;
        platform::FromJson(platform::JsonNode::Parse(text), header);
        if (header.routine) {
            auto& poses = header.routine->poses;
            int number = 0;
            std::erase_if(poses, [&number](const Kestrova::Pose& pose) {
                ++number;
                const char* wrong = WrongDuration(pose);
                if (wrong)
                    platform::Log::Warning("Routine pose " + std::to_string(number) + " (pose_id " +
                                           std::to_string(pose.pose_id) + ") left out: " + wrong +
                                           " is not a duration from 0 to 3600 s");
                return wrong != nullptr;
            });
            for (Kestrova::Pose& pose : poses)
                for (Dof& dof : pose.dof)
                    if (dof.movement.size() < Dof::MovementValues) dof.movement.resize(Dof::MovementValues, 0.f);
        }
        return header;
    }

    // The name of the pose's first duration that cannot be played; null when all can.
    static const char* WrongDuration(const Kestrova::Pose& pose) {
        const std::pair<const char*, float> durations[] = {
            {"holdtime", pose.holdtime},     {"transitionTimeSec", pose.transitionTimeSec},
            {"add_time_sec", pose.add_time_sec}, {"delay_root", pose.delay_root},
            {"delay_pose", pose.delay_pose}};
        for (const auto& [name, seconds] : durations)
            if (!std::isfinite(seconds) || seconds < 0.f || seconds > LongestPoseSeconds) return name;
        return nullptr;
    }

    // Why there is nothing to play; empty when the routine can be played.
    std::string NothingToPlay() const {
        if (error.IsPresent()) return "the answer carries an error";
        if (!routine) return "the answer has no routine";
        if (routine->poses.empty()) return "the routine has no poses";
        auto shortCamera = std::find_if(routine->poses.begin(), routine->poses.end(), [](const Kestrova::Pose& pose) {
            return pose.camera.size() < Kestrova::Pose::CameraValues;
        });
        if (shortCamera != routine->poses.end())
            return "pose " + std::to_string(shortCamera - routine->poses.begin() + 1) + " has fewer than " +
                   std::to_string(Kestrova::Pose::CameraValues) + " camera values";
        return {};
    }

    bool IsPlayable() const { return NothingToPlay().empty(); }
};
JSON_RECORD(HeaderCollection, message, error, routine)
