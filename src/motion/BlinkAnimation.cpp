/*
 * Carries the float of a blink event to a blend shape weight on each eye mesh. AddToRig looks up
 * meshes and shape indices by name and adds the component, Awake subscribes to the event on the
 * object's animator, and each event then writes its value to every pair whose mesh still exists.
 */
#include "motion/BlinkAnimation.h"

#include "platform/anim/Animator.h"
#include "motion/CoachRig.h"
#include "platform/runtime/GameObject.h"

#include <algorithm>
#include <utility>

BlinkAnimation::BlinkAnimation(std::vector<platform::SkinnedMeshRenderer*> meshes, std::vector<int> blendShapes)
    : _skinnedMeshRendererList(meshes.begin(), meshes.end()), _blendShapeIndexList(std::move(blendShapes)) {}

BlinkAnimation* BlinkAnimation::AddToRig(platform::GameObject* ruvi) {
    std::vector<platform::SkinnedMeshRenderer*> meshes;
    std::vector<int> shapes;
    for (const auto& [meshName, shapeName] : CoachRig::BlinkShapes()) {
        platform::GameObject* object = ruvi->FindChild(meshName);
        auto* mesh = object ? object->GetComponent<platform::SkinnedMeshRenderer>() : nullptr;
        // A mesh the rig lacks is left out of both lists, so equal positions still belong
        // together.
        if (!mesh) continue;
        meshes.push_back(mesh);
        shapes.push_back(mesh->GetBlendShapeIndex(shapeName));
    }
    return ruvi->AddComponent<BlinkAnimation>(std::move(meshes), std::move(shapes));
}

void BlinkAnimation::Awake() {
    platform::Animator* animator = GetComponent<platform::Animator>();
    if (!animator) return;
    platform::Ref<BlinkAnimation> self(this);
    animator->AddEventReceiver(FrameEvent, [self](const platform::AnimationEvent& event) {
        if (BlinkAnimation* blink = self.Get()) blink->BlinkAnimationFrame(event.floatParameter);
    });
}

void BlinkAnimation::BlinkAnimationFrame(float value) { SetBlandShapes(value); }

void BlinkAnimation::SetBlandShapes(float value) {
    // The constructor accepts lists of unequal length; with three meshes and two shapes the third
    // mesh is left alone.
    const size_t count = std::min(_skinnedMeshRendererList.size(), _blendShapeIndexList.size());
    for (size_t i = 0; i < count; ++i)
        if (platform::SkinnedMeshRenderer* mesh = _skinnedMeshRendererList[i].Get())
            mesh->SetBlendShapeWeight(_blendShapeIndexList[i], value);
}
