#pragma once
#include "platform/media/Texture.h"

#include <memory>
#include <vector>

namespace platform {

// One baked light-map entry of the scene.
struct LightmapData {
    std::shared_ptr<Texture> lightmapColor;
    std::shared_ptr<Texture> lightmapDir;
    std::shared_ptr<Texture> shadowMask;
};

// The scene's light-map table. Reading gives a copy; setting replaces the whole table, as the
// engine's does, so a change takes effect only when the array is set back.
class LightmapSettings {
public:
    static std::vector<LightmapData> lightmaps() { return _lightmaps; }
    static void SetLightmaps(std::vector<LightmapData> lightmaps) { _lightmaps = std::move(lightmaps); }
    static void Reset() { _lightmaps.clear(); }

private:
    static inline std::vector<LightmapData> _lightmaps;
};

} // namespace platform
