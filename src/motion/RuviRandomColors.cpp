/*
 * Recolours both coaches from parts looked up on their rigs and kept as references. FromRig
 * gathers the parts, the constructor stores them and loads the palette, and each SetColor call
 * then makes a fresh random choice. TryColor and SetRandomColor bypass the palette and paint the
 * default and pregnancy outfits directly. The three painting methods catch standard exceptions and
 * log them, so a failure keeps the steps already done and skips the rest.
 */
#include "motion/RuviRandomColors.h"

#include "motion/ProgressionTestScene.h"
#include "motion/RuviNewClothes.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/world/Renderer.h"

#include <stdexcept>
#include <string>

using platform::GameObject;

namespace {

// Null for an empty reference too, so a caller's single test also covers a missing object.
platform::Renderer* RendererOf(const platform::Ref<GameObject>& item) {
    return item ? item->GetComponent<platform::Renderer>() : nullptr;
}

// The braces fix the order of the three draws, so the same generator state gives the same colour.
platform::Color32 RandomColor() {
    auto channel = [] { return static_cast<std::uint8_t>(platform::Random::Range(0, 256)); };
    return {channel(), channel(), channel()};
}

} // namespace

// Only the four materials survive from the argument: every object field is overwritten, with null
// where its coach is null.
RuviRandomColors::Parts RuviRandomColors::FromRig(GameObject* ruvi, const Parts& materials, GameObject* dalmo) {
    Parts parts = materials;
    auto find = [](GameObject* root, const char* name) { return root ? root->FindChild(name) : nullptr; };
    parts.ruviShirt = find(ruvi, "RuviShirt");
    parts.ruviPants = find(ruvi, "RuviPants");
    parts.head = find(ruvi, "Ruvi_Head");
    parts.hands = find(ruvi, "Ruvi_Hands");
    parts.pregnantRuviShirt1 = find(ruvi, "PregnantRuviShirt1");
    parts.pregnantRuviPant1 = find(ruvi, "PregnantRuviPant1");
    parts.pregnantRuviShirt2 = find(ruvi, "PregnantRuviShirt2");
    parts.pregnantRuviPant2 = find(ruvi, "PregnantRuviPant2");
    parts.dalmoShirt0 = find(dalmo, "DalmoShirt0");
    parts.dalmoShirt1 = find(dalmo, "DalmoShirt1");
    return parts;
}

RuviRandomColors::RuviRandomColors(const Parts& parts)
    : _ruviShirt(parts.ruviShirt), _ruviPants(parts.ruviPants), _dalmoShirt0(parts.dalmoShirt0),
      _dalmoShirt1(parts.dalmoShirt1), _head(parts.head), _hands(parts.hands), _defaultHeadMat(parts.defaultHeadMat),
      _halloweenHeadMat(parts.halloweenHeadMat), _defaultHandsMat(parts.defaultHandsMat),
      _halloweenHandsMat(parts.halloweenHandsMat), _pregnantRuviShirt1(parts.pregnantRuviShirt1),
      _pregnantRuviPant1(parts.pregnantRuviPant1), _pregnantRuviShirt2(parts.pregnantRuviShirt2),
      _pregnantRuviPant2(parts.pregnantRuviPant2), _ruviColorSettings(ActorColorSettings::Load(PaletteName)) {}

// Mat, hands and head come before the palette lookup, so they still change when it fails; the
// outfit colour and shirt choice after it do not. c2 has no effect.
void RuviRandomColors::SetColor(bool halloween, int c2, platform::Color32 matColor, GameObject* roundMat) {
    (void)c2;
    try {
        // A missing palette counts as size 0, so the index check below throws before the empty
        // optional is dereferenced.
        const int paletteSize = _ruviColorSettings ? static_cast<int>(_ruviColorSettings->colors.size()) : 0;
        const int a = platform::Random::Range(0, paletteSize);
        const int b = platform::Random::Range(0, 2);

        if (!ProgressionTestScene::IsActive() && roundMat)
            if (auto* renderer = roundMat->GetComponent<platform::Renderer>())
                if (auto material = renderer->material()) material->SetColor(platform::Color(matColor));

        if (platform::Renderer* hands = RendererOf(_hands))
            hands->SetSharedMaterial(halloween ? _halloweenHandsMat : _defaultHandsMat);
        if (platform::Renderer* head = RendererOf(_head)) {
            auto material = halloween ? _halloweenHeadMat : _defaultHeadMat;
            head->SetSharedMaterials({material, material});
        }

        // Halloween overrides the random pick and needs at least 9 palette entries: with 8, index
        // 8 fails the check and throws.
        const int index = halloween ? HalloweenColor : a;
        if (index >= paletteSize)
            throw std::out_of_range("the palette " + std::string(PaletteName) + " has no colour " + std::to_string(index));
        const platform::Color32 color = _ruviColorSettings->colors[index];
        RuviNewClothes::SetItemColor(_ruviShirt.Get(), color);
        RuviNewClothes::SetItemColor(_ruviPants.Get(), color);

        // The two shirts get opposite states: b = 0 shows DalmoShirt0 and b = 1 DalmoShirt1, while
        // Halloween shows DalmoShirt1 whatever b is.
        const bool firstShirt = b == 0 && !halloween;
        if (_dalmoShirt0) _dalmoShirt0->SetActive(firstShirt);
        if (_dalmoShirt1) _dalmoShirt1->SetActive(!firstShirt);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("ERROR ON RUVI COLOR: ") + error.what());
    }
}

void RuviRandomColors::TryColor() {
    try {
        for (const auto* item : {&_ruviShirt, &_ruviPants, &_pregnantRuviShirt1, &_pregnantRuviShirt2})
            RuviNewClothes::SetItemColor(item->Get(), _choosedColor);
        // The trousers take the second chosen colour, so a pregnancy outfit can be tried in two
        // tones.
        for (const auto* item : {&_pregnantRuviPant1, &_pregnantRuviPant2})
            RuviNewClothes::SetItemColor(item->Get(), _choosedColor1);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("ERROR ON RUVI COLOR: ") + error.what());
    }
}

void RuviRandomColors::SetRandomColor() {
    try {
        const platform::Color32 color = RandomColor();
        // With _sameColor set there is no second draw, and PregnantRuviPant1 matches the rest.
        const platform::Color32 second = _sameColor ? color : RandomColor();
        for (const auto* item : {&_ruviShirt, &_ruviPants, &_pregnantRuviShirt1, &_pregnantRuviShirt2, &_pregnantRuviPant2})
            RuviNewClothes::SetItemColor(item->Get(), color);
        RuviNewClothes::SetItemColor(_pregnantRuviPant1.Get(), second);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("ERROR ON RUVI COLOR: ") + error.what());
    }
}
