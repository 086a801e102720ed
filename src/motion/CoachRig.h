#pragma once
#include "platform/world/Material.h"
#include "platform/media/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

// The coach models as scene objects: skeleton (bones tagged "Joints"), the hand-IK anchor points
// by their exact names, foot targets and knee hints, outfit variants with main and trim
// materials, head and hands, the seasonal and pregnancy outfits, the sports outfit with rotation
// constraints named after bones, and the skinned meshes whose blend shapes close the eyes.
// The motion code finds these by name and attaches its own components.
class CoachRig {
public:
    struct Parts {
        platform::GameObject* root = nullptr;
        std::shared_ptr<platform::Material> defaultHeadMat, halloweenHeadMat, defaultHandsMat, halloweenHandsMat;
        std::vector<std::shared_ptr<platform::Texture>> textures; // the outfit texture table
    };

    // Variant counts of the female coach's outfit lists ("Hair 0" ... ).
    static constexpr int HairCount = 6, ShirtCount = 8, PantsCount = 7, ShoesCount = 7, HeadAccCount = 4;
    static constexpr int DalmoShirtCount = 5, DalmoPantsCount = 4, DalmoShoesCount = 3;

    // "Ruvi" (female, with an Animator on the coach's controller) or "Dalmo" (male).
    // Starts reading the rigs' animator controller ahead, while the app builds its first scenes.
    static void PreloadController();
    static Parts BuildRuvi(platform::GameObject* parent);
    static Parts BuildDalmo(platform::GameObject* parent);

    // The 156 distinct anchor-point names of the hand inverse kinematics.
    static const std::vector<std::string>& AnchorNames();
    // The skinned meshes of the eyes and the blend shape of each that closes them.
    static const std::vector<std::pair<std::string, std::string>>& BlinkShapes();
};
