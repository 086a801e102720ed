#pragma once
#include "motion/CoachRig.h"

#include <string>

namespace platform {
class AudioSource;
class Button;
class Camera;
class Canvas;
class GameObject;
class Text;
}
class IkControl;
class ProgressionActor;
class ProgressionManager;
class ProgressionSequencer;
class ProgressionStaging;
class ProgressionVoice;
class RuviNewClothes;
class RuviRandomColors;
class SceneController;
class WallShow;

// The coach scene's playback objects, built in code: the playback component with its voice,
// staging and sequencer halves and its facade, both coaches (the female one as the actor, with her
// inverse kinematics, dressing, colours and blinks), the camera rig, the canvas with the info
// labels and the skip button, the gym holder with its walls and stick, and the seasonal outfits.
struct CoachPlaybackScene {
    inline static const std::string RootName = "CoachScene";

    platform::GameObject* root = nullptr;
    platform::GameObject* gym = nullptr;
    platform::AudioSource* voiceSource = nullptr;
    platform::Camera* camera = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::Button* skipTourButton = nullptr;
    platform::Text* caption = nullptr;
    CoachRig::Parts ruvi, dalmo;
    ProgressionActor* actor = nullptr;
    IkControl* ik = nullptr;
    RuviNewClothes* clothes = nullptr;
    RuviRandomColors* colors = nullptr;
    WallShow* walls = nullptr;
    ProgressionManager* manager = nullptr;
    ProgressionVoice* voice = nullptr;
    ProgressionStaging* staging = nullptr;
    ProgressionSequencer* sequencer = nullptr;
    SceneController* controller = nullptr;

    // Under parent (a root of the active scene when null). withStaging adds the staging half, which
    // loads the gym scene when enabled.
    static CoachPlaybackScene Build(platform::GameObject* parent = nullptr, bool withStaging = true);
};
