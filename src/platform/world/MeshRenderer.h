#pragma once
#include "platform/world/Renderer.h"

namespace platform {

// A renderer of a static mesh.
class MeshRenderer : public Renderer {};

} // namespace platform
