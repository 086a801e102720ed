#pragma once
#include "platform/world/Renderer.h"

#include <string>
#include <vector>

namespace platform {

// A renderer of a skinned mesh with named blend shapes, whose weights run from 0 to 100.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(std::vector<std::string> blendShapeNames);

    int blendShapeCount() const { return static_cast<int>(_names.size()); }
    std::string GetBlendShapeName(int index) const;
    int GetBlendShapeIndex(const std::string& name) const; // -1 when absent
    // An index outside the mesh's shapes is ignored (read as 0).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

private:
    std::vector<std::string> _names;
    std::vector<float> _weights;
};

} // namespace platform
