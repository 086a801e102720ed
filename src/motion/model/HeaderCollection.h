#pragma once
#include "motion/model/PoseCollection.h"
#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonRecordReader.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    static HeaderCollection Read(std::string_view text) { return *ReadShared(text); }

    // The same read, shared: the connector, the routine reader, the player and playback each read the
    // answer in the frame it arrives, so the last few texts read are kept with their records and a
    // text read again costs a comparison. parsed, when given, is the text already parsed; without it the
    // records are read straight from the text.
    static std::shared_ptr<const HeaderCollection> ReadShared(std::string_view text,
                                                              const platform::JsonNode* parsed = nullptr) {
        auto& kept = SharedReads();
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i].text == text) {
                const auto at = kept.begin() + static_cast<std::ptrdiff_t>(i);
                std::rotate(at, at + 1, kept.end()); // the latest read last
                return kept.back().header;
            }
        auto header = std::make_shared<const HeaderCollection>(parsed ? ReadOnce(*parsed) : ReadOnce(text));
        if (kept.size() == KeptReads) kept.erase(kept.begin());
        kept.push_back({std::string(text), header});
        return header;
    }
    static void ClearSharedReads() { SharedReads().clear(); }

    static HeaderCollection ReadOnce(const platform::JsonNode& root) {
        HeaderCollection header;
        platform::FromJson(root, header);
        Finish(header);
        return header;
    }

    // The same read straight from the text, without a parsed tree.
    static HeaderCollection ReadOnce(std::string_view text) {
        HeaderCollection header;
        platform::JsonRecordReader::Read(text, header);
        Finish(header);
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

private:
    // Leaves out the poses that cannot be played and pads short joint settings.
    static void Finish(HeaderCollection& header) {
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
    }

    struct SharedRead {
        std::string text;
        std::shared_ptr<const HeaderCollection> header;
    };
    static constexpr size_t KeptReads = 3;
    static std::vector<SharedRead>& SharedReads() {
        static std::vector<SharedRead> reads;
        return reads;
    }
};
JSON_RECORD(HeaderCollection, message, error, routine)
