/*
 * Keeps blend shape names and weights in two vectors of equal length, where one index addresses
 * both. Indices are checked on each access, so a failed name lookup (-1) can be passed on: the
 * write does nothing and the read gives 0.
 */
#include "platform/world/SkinnedMeshRenderer.h"

namespace platform {

// _names is declared before _weights, so it is already filled when its size is read.
SkinnedMeshRenderer::SkinnedMeshRenderer(std::vector<std::string> blendShapeNames)
    : _names(std::move(blendShapeNames)), _weights(_names.size(), 0.0f) {}

std::string SkinnedMeshRenderer::GetBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? _names[index] : std::string();
}

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
    for (int i = 0; i < blendShapeCount(); ++i)
        if (_names[i] == name) return i;
    return -1;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < blendShapeCount()) _weights[index] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < blendShapeCount() ? _weights[index] : 0.0f;
}

} // namespace platform
