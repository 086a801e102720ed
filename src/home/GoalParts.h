#pragma once
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "platform/world/ParticleSystem.h"

#include <memory>
#include <string>

// What the goal widget and the goal-reached popup share: the flag's animation and the confetti.
namespace goalparts {

inline const std::string FlagIdle = "flag_idle";
inline const std::string FlagRest = "flag_rest";

// A flag rests until it is raised and waves in "flag_idle".
inline std::shared_ptr<const platform::AnimatorController> FlagController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "Flag";
    platform::AnimatorLayerData layer;
    layer.name = "Base Layer";
    platform::AnimatorStateData rest;
    rest.name = FlagRest;
    platform::AnimatorStateData idle;
    idle.name = FlagIdle;
    layer.states = {rest, idle};
    controller->layers.push_back(layer);
    return controller;
}

// The confetti plays in front of the canvas, which goes to camera space while it does.
inline void ConfettiOn(platform::Canvas* canvas, platform::ParticleSystem* confetti) {
    if (canvas) canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
    if (confetti) confetti->Play();
}

inline void ConfettiOff(platform::Canvas* canvas, platform::ParticleSystem* confetti) {
    if (canvas) canvas->SetRenderMode(platform::RenderMode::ScreenSpaceOverlay);
    if (confetti) confetti->Stop();
}

} // namespace goalparts
