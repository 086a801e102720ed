#pragma once
#include "motion/ActorColorSettings.h"
#include "motion/ICoachColors.h"
#include "platform/base/Color32.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/Material.h"
#include "platform/runtime/Ref.h"

#include <memory>
#include <optional>

// Colours a coach before each routine: the mat, the default outfit in a palette colour, the male
// coach's shirt variant, and the Halloween head and hands.
class RuviRandomColors : public platform::Component, public ICoachColors {
public:
    static constexpr const char* PaletteName = "RuviColorSettings";
    // The palette entry of the Halloween outfit.
    static constexpr int HalloweenColor = 8;

    struct Parts {
        platform::GameObject* ruviShirt = nullptr;
        platform::GameObject* ruviPants = nullptr;
        platform::GameObject* dalmoShirt0 = nullptr;
        platform::GameObject* dalmoShirt1 = nullptr;
        platform::GameObject* head = nullptr;
        platform::GameObject* hands = nullptr;
        std::shared_ptr<platform::Material> defaultHeadMat, halloweenHeadMat, defaultHandsMat, halloweenHandsMat;
        // For the developer aids.
        platform::GameObject* pregnantRuviShirt1 = nullptr;
        platform::GameObject* pregnantRuviPant1 = nullptr;
        platform::GameObject* pregnantRuviShirt2 = nullptr;
        platform::GameObject* pregnantRuviPant2 = nullptr;
    };

    // The parts of the rig's female coach (ruvi, with its materials) and male coach (dalmo); either may be null.
    static Parts FromRig(platform::GameObject* ruvi, const Parts& materials, platform::GameObject* dalmo);

    RuviRandomColors() = default;
    // Loads the palette.
    explicit RuviRandomColors(const Parts& parts);

    void SetColor(bool halloween, int c2, platform::Color32 matColor, platform::GameObject* roundMat) override;
    // Developer aids: the chosen colours, or random ones, on the default and pregnancy outfits.
    void TryColor();
    void SetRandomColor();

    const std::optional<ActorColorSettings>& palette() const { return _ruviColorSettings; }
    void SetPalette(std::optional<ActorColorSettings> palette) { _ruviColorSettings = std::move(palette); }

    platform::Color32 _choosedColor{255, 255, 255}, _choosedColor1{255, 255, 255};
    bool _sameColor = false;

private:
    platform::Ref<platform::GameObject> _ruviShirt, _ruviPants, _dalmoShirt0, _dalmoShirt1, _head, _hands;
    std::shared_ptr<platform::Material> _defaultHeadMat, _halloweenHeadMat, _defaultHandsMat, _halloweenHandsMat;
    platform::Ref<platform::GameObject> _pregnantRuviShirt1, _pregnantRuviPant1, _pregnantRuviShirt2, _pregnantRuviPant2;
    std::optional<ActorColorSettings> _ruviColorSettings;
};
