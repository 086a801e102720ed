#pragma once
#include "motion/model/Clothes.h"
#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/media/Texture.h"

#include <memory>
#include <string>
#include <vector>

// Dresses a coach in the outfit the back end chose for the routine: shows one variant of each item,
// colours and textures it, and falls back to the default outfit for what the routine leaves out.
// Variant lists are indexed by the items' Asset_ID; an entry may be empty.
class RuviNewClothes : public platform::Component {
public:
    using Objects = std::vector<platform::Ref<platform::GameObject>>;

    // The outfit objects, as the coach's model holds them.
    struct Parts {
        // The female coach's model; a few rules differ for another model.
        bool isRuvi = true;
        platform::GameObject* clothesObject = nullptr;
        Objects hair, shirt, pants, shoes, headAcc;
        // Bare skin: arms 0 normal, 1 with shirts 2 and 4; legs 0 normal, 1 bare-footed or with short
        // trousers, 2 with the pregnancy trousers.
        Objects arms, legs;
        Objects belly;
        Objects ruviHead;
        // Entries 1 to 4: default shirt, default hair main and trim, default trousers.
        std::vector<std::shared_ptr<platform::Texture>> textures;
        Objects shirtDalmo, pantsDalmo, shoesDalmo;
        platform::GameObject* duplicatedShirtDalmo = nullptr;
        // Arms and legs shown whenever a routine brings clothes.
        int armId = 0, legId = 0;
    };

    // Shoes that leave the coach barefoot.
    static constexpr int BarefootShoes = 6;

    // The parts of the coach models the rig builds: the female coach's lists from ruvi, the male
    // coach's from dalmo (either may be null).
    static Parts FromRig(platform::GameObject* ruvi, const std::vector<std::shared_ptr<platform::Texture>>& textures,
                         platform::GameObject* dalmo);

    RuviNewClothes() = default;
    explicit RuviNewClothes(Parts parts);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Dresses the female coach; cristmas: a winter scene, whose costume covers a coach without clothes.
    void changeClothes(std::vector<Clothes>& clothes, bool cristmas, platform::GameObject* mat);
    void changeClothesPregnant(std::vector<Clothes>& clothes, bool cristmas, platform::GameObject* mat);
    void changeClothesDalmo(std::vector<Clothes>& clothes, platform::GameObject* mat);

    void DeactivateClothes();
    void RuviHead(bool enable);
    // The main colour of every material of the item (its own instances).
    static void SetItemColor(platform::GameObject* item, platform::Color32 color);
    void disableClothes();
    void disableRuvi();

    void DefaultClothes();
    void DefaultHair();
    void DefaultShirt();
    void DefaultPants();
    void DefaultShoes();
    void RedRuviDefaultClothes();
    void RedDefaultShirt();
    void RedDefaultPants();
    void OnlyDefaultHair();
    void DeactivateDalmoClothes();
    void DefaultDalmoShirt();
    void DefaultDalmoPants();
    void DefaultDalmoShoes();

    const Parts& parts() const { return _parts; }

private:
    // Colours and textures one material slot; nothing when the slot is absent.
    void Paint(platform::GameObject* item, size_t slot, const std::string& color, int texture, bool smooth, bool bothFaces);
    void PaintColor(platform::GameObject* item, size_t slot, const std::string& color);
    void PaintTexture(platform::GameObject* item, size_t slot, int texture);
    std::shared_ptr<platform::Texture> TextureAt(int index) const;
    void ResetTextureIndexes(Clothes& item) const;
    static platform::GameObject* Variant(const Objects& list, int id);
    static void ShowVariantOnly(const Objects& list, int id);
    static void SetAll(const Objects& list, bool active);
    static void SetEntry(const Objects& list, int id, bool active);
    void HideVariants();
    void MatItem(const Clothes& item);

    Parts _parts;
    platform::Ref<platform::GameObject> _clothesObject;
    platform::Ref<platform::GameObject> _duplicatedShirtDalmo;
    platform::Ref<platform::GameObject> _mat;
    // The working colour: an item colour that does not parse keeps the last one.
    platform::Color _tmpColor = platform::Color::white();
};
