#pragma once
#include "motion/model/PoseCollection.h"
#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonText.h"

#include <algorithm>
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

    // Reads a routine answer by field name. Text that is not JSON reads as an envelope with nothing in it.
    // Short `movement` lists are padded with 0, so every joint setting has its three values.
    static HeaderCollection Read(std::string_view text) {
        HeaderCollection header;
        platform::FromJson(platform::JsonNode::Parse(text), header);
        if (header.routine) {
            for (Kestrova::Pose& pose : header.routine->poses)
                for (Dof& dof : pose.dof)
                    if (dof.movement.size() < Dof::MovementValues) dof.movement.resize(Dof::MovementValues, 0.f);
        }
        return header;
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
