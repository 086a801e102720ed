#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/world/SkinnedMeshRenderer.h"

#include <vector>

// The coach's eye blinks: the blink clip's events set the weight of the blend shape that closes
// the eyes on each listed mesh.
class BlinkAnimation : public platform::Component {
public:
    // The clip's event method.
    static constexpr const char* FrameEvent = "BlinkAnimationFrame";

    BlinkAnimation() = default;
    // meshes[i] closes its eyes with blend shape blendShapes[i].
    BlinkAnimation(std::vector<platform::SkinnedMeshRenderer*> meshes, std::vector<int> blendShapes);

    // Adds the component to the rig's female coach, with the eye meshes and shapes the rig names.
    static BlinkAnimation* AddToRig(platform::GameObject* ruvi);

    // Receives the blink clip's events from the animator on the same object.
    void Awake() override;

    void BlinkAnimationFrame(float value);

private:
    void SetBlandShapes(float value);

    std::vector<platform::Ref<platform::SkinnedMeshRenderer>> _skinnedMeshRendererList;
    std::vector<int> _blendShapeIndexList;
};
