/*
 * Dresses a coach's rig by switching numbered variant objects on and off and painting their
 * materials. FromRig collects the objects into index lists, the constructor takes them over, and
 * the change methods apply a list of clothing items to them. Each change method first hides what
 * is worn, then shows the variant whose index is the item's Asset_ID; changeClothes also fills
 * gaps with default clothing. Missing objects, renderers and material slots are passed over
 * silently all the way down, so a rig may lack parts. The mat given to the latest change call is
 * kept in _mat, which MatItem paints.
 */
#include "motion/RuviNewClothes.h"

#include "motion/ProgressionTestScene.h"
#include "platform/base/ColorUtility.h"
#include "platform/world/Renderer.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

using platform::GameObject;
using platform::Ref;

namespace {

platform::Renderer* RendererOf(GameObject* item) { return item ? item->GetComponent<platform::Renderer>() : nullptr; }

// Gives null for a missing item, a missing renderer or a slot past the material list, so the paint
// methods can ask for slot 1 of an object that has one material.
std::shared_ptr<platform::Material> Slot(GameObject* item, size_t slot) {
    platform::Renderer* renderer = RendererOf(item);
    if (!renderer) return nullptr;
    const auto& materials = renderer->materials();
    return slot < materials.size() ? materials[slot] : nullptr;
}

// The "Kind N" objects of a rig for each kind asked, found in one walk of it rather than a search
// per number: for each N the first such object in hierarchy order, as FindChild gives it, listed
// from 0 to the first missing number. N is written as std::to_string writes it.
class NumberedParts {
public:
    // The root is left out of its own parts. The stored kinds and keys are views, not copies, so
    // this object must not outlive the rig's names; FromRig uses it as a local.
    NumberedParts(GameObject* root, std::initializer_list<std::string_view> kinds) : _kinds(kinds) {
        if (!root) return;
        root->VisitSubtree(true, [&](const GameObject& object) {
            if (&object != root) Note(object);
            return false;
        });
    }

    // A gap ends the list: with numbers 0, 1 and 3 found, the result has two entries and 3 is
    // dropped. This keeps each entry's index equal to its number, which the lookups by Asset_ID
    // rely on.
    RuviNewClothes::Objects All(std::string_view kind) const {
        RuviNewClothes::Objects list;
        for (int number = 0;; ++number) {
            auto found = _found.find({kind, number});
            if (found == _found.end()) return list;
            list.emplace_back(found->second);
        }
    }

private:
    // Splits at the last space: "Shirt_Dalmo 3" gives kind "Shirt_Dalmo" and number 3, while
    // "Shirt_Dalmo Duplicate" is turned away at its first letter and has to be found by its full
    // name.
    void Note(const GameObject& object) {
        const std::string_view name = object.name();
        const size_t space = name.rfind(' ');
        if (space == std::string_view::npos) return;
        const std::string_view kind = name.substr(0, space);
        const std::string_view digits = name.substr(space + 1);
        if (std::find(_kinds.begin(), _kinds.end(), kind) == _kinds.end()) return;
        // Only the way std::to_string writes a number: no sign, no leading zero.
        if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == '0')) return;
        // At most nine digits get here, so the largest value, 999999999, fits an int without
        // overflow.
        int number = 0;
        for (char digit : digits) {
            if (digit < '0' || digit > '9') return;
            number = number * 10 + (digit - '0');
        }
        // emplace leaves an existing key alone, which is what makes the first object in the walk
        // win over later ones with the same name.
        _found.emplace(std::make_pair(kind, number), const_cast<GameObject*>(&object));
    }

    std::vector<std::string_view> _kinds;
    std::map<std::pair<std::string_view, int>, GameObject*> _found;
};

bool OneOf(int id, std::initializer_list<int> ids) {
    for (int candidate : ids)
        if (candidate == id) return true;
    return false;
}

} // namespace

// Either rig may be null; its lists then stay empty and later calls on them do nothing. The
// isRuvi, armId and legId fields are not set here and keep the defaults of Parts.
RuviNewClothes::Parts RuviNewClothes::FromRig(GameObject* ruvi, const std::vector<std::shared_ptr<platform::Texture>>& textures,
                                              GameObject* dalmo) {
    Parts parts;
    parts.textures = textures;
    if (ruvi) {
        parts.clothesObject = ruvi->FindChild("Clothes");
        const NumberedParts numbered(ruvi, {"Hair", "Shirt", "Pants", "Shoes", "HeadAcc", "Arms", "Legs", "Belly"});
        parts.hair = numbered.All("Hair");
        parts.shirt = numbered.All("Shirt");
        parts.pants = numbered.All("Pants");
        parts.shoes = numbered.All("Shoes");
        parts.headAcc = numbered.All("HeadAcc");
        parts.arms = numbered.All("Arms");
        parts.legs = numbered.All("Legs");
        parts.belly = numbered.All("Belly");
        for (const char* name : {"Ruvi_Head", "Ruvi_Hair_Base", "Ruvi_Eyes"})
            if (GameObject* part = ruvi->FindChild(name)) parts.ruviHead.emplace_back(part);
    }
    if (dalmo) {
        const NumberedParts numbered(dalmo, {"Shirt_Dalmo", "Pants_Dalmo", "Shoes_Dalmo"});
        parts.shirtDalmo = numbered.All("Shirt_Dalmo");
        parts.pantsDalmo = numbered.All("Pants_Dalmo");
        parts.shoesDalmo = numbered.All("Shoes_Dalmo");
        parts.duplicatedShirtDalmo = dalmo->FindChild("Shirt_Dalmo Duplicate");
    }
    return parts;
}

// The two references are read from _parts, not from the moved argument, so _parts has to be
// declared before them. The copies in _parts are then cleared, leaving one holder for each object.
RuviNewClothes::RuviNewClothes(Parts parts)
    : _parts(std::move(parts)), _clothesObject(_parts.clothesObject), _duplicatedShirtDalmo(_parts.duplicatedShirtDalmo) {
    _parts.clothesObject = nullptr;
    _parts.duplicatedShirtDalmo = nullptr;
}

// Arms, legs, belly and head parts are not touched; callers that need them hidden use
// DeactivateClothes or RuviHead.
void RuviNewClothes::HideVariants() {
    for (const Objects* list : {&_parts.hair, &_parts.shirt, &_parts.pants, &_parts.shoes, &_parts.headAcc})
        SetAll(*list, false);
}

void RuviNewClothes::Awake() {
    HideVariants();
    for (const Objects* list : {&_parts.hair, &_parts.shirt, &_parts.pants, &_parts.shoes, &_parts.headAcc})
        SetEntry(*list, 0, true);
    _tmpColor = platform::Color::white();
}

// Unlike Awake, this brings back the first arms and legs, which OnDisable hid, and leaves the head
// accessories hidden.
void RuviNewClothes::OnEnable() {
    HideVariants();
    for (const Objects* list : {&_parts.hair, &_parts.shirt, &_parts.pants, &_parts.shoes, &_parts.arms, &_parts.legs})
        SetEntry(*list, 0, true);
}

void RuviNewClothes::OnDisable() { DeactivateClothes(); }

// The id comes from item data and may be anything. A negative id, one past the list and an empty
// entry all give null, which callers take as "no such variant".
GameObject* RuviNewClothes::Variant(const Objects& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[id].Get();
}

void RuviNewClothes::SetAll(const Objects& list, bool active) {
    for (const auto& entry : list)
        if (entry) entry->SetActive(active);
}

void RuviNewClothes::SetEntry(const Objects& list, int id, bool active) {
    if (GameObject* entry = Variant(list, id)) entry->SetActive(active);
}

// With an id that has no variant, the whole list ends up hidden.
void RuviNewClothes::ShowVariantOnly(const Objects& list, int id) {
    SetAll(list, false);
    SetEntry(list, id, true);
}

std::shared_ptr<platform::Texture> RuviNewClothes::TextureAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_parts.textures.size())) return nullptr;
    return _parts.textures[index];
}

// Corrects the caller's item in place. With a table of 5 textures, index 7 becomes 0 and index 4
// stays. With an empty table the result is 0 as well, for which TextureAt then gives null.
void RuviNewClothes::ResetTextureIndexes(Clothes& item) const {
    // A negative index is as unusable as one past the table.
    const int size = static_cast<int>(_parts.textures.size());
    if (item.Asset_Texture < 0 || item.Asset_Texture >= size) item.Asset_Texture = 0;
    if (item.Asset_TrimTex < 0 || item.Asset_TrimTex >= size) item.Asset_TrimTex = 0;
}

void RuviNewClothes::PaintColor(GameObject* item, size_t slot, const std::string& color) {
    auto material = Slot(item, slot);
    if (!material) return;
    platform::ColorUtility::TryParseHtmlString(color, _tmpColor);
    material->SetColor("_BaseColor", _tmpColor);
}

void RuviNewClothes::PaintTexture(GameObject* item, size_t slot, int texture) {
    if (auto material = Slot(item, slot)) material->SetTexture("_BaseMap", TextureAt(texture));
}

// Paints one material slot with colour and texture. The smooth flag sets smoothness to zero,
// taking the gloss off, and bothFaces turns culling off so that the inside of the cloth is drawn
// too.
void RuviNewClothes::Paint(GameObject* item, size_t slot, const std::string& color, int texture, bool smooth,
                           bool bothFaces) {
    auto material = Slot(item, slot);
    if (!material) return;
    PaintColor(item, slot, color);
    if (smooth) material->SetFloat("_Smoothness", 0.0f);
    PaintTexture(item, slot, texture);
    if (bothFaces) material->SetInt("_Cull", 0);
}

// Does nothing when the change call passed no mat. Texture indexes must have been through
// ResetTextureIndexes first, as both callers outside the shared loop and the loop itself do.
void RuviNewClothes::MatItem(const Clothes& item) {
    GameObject* mat = _mat.Get();
    if (!mat) return;
    mat->SetActive(true);
    Paint(mat, 0, item.Asset_Color, item.Asset_Texture, false, false);
    Paint(mat, 1, item.Asset_Trim, item.Asset_TrimTex, false, false);
}

// The list is not const because items are corrected and their colours swapped in place. The mat is
// stored before the loop, since a "mat" item paints it through _mat.
void RuviNewClothes::changeClothes(std::vector<Clothes>& clothes, bool cristmas, GameObject* mat) {
    _mat = mat;
    if (_clothesObject) _clothesObject->SetActive(true);
    DeactivateClothes();
    if (_parts.isRuvi) RuviHead(true);

    // These flags say which kinds need no default. They stay true for an empty list, whose
    // defaults are handled at once, and start false otherwise, to be set when an item's variant is
    // found.
    bool hair = true, shirt = true, pants = true, shoes = true;
    if (!clothes.empty()) {
        SetEntry(_parts.arms, _parts.armId, true);
        SetEntry(_parts.legs, _parts.legId, true);
        hair = shirt = pants = shoes = false;
    } else {
        if (!cristmas) {
            SetEntry(_parts.legs, 0, true);
            SetEntry(_parts.arms, 0, true);
        }
        // The cristmas flag counts only for an empty list: the coach is then left with no clothes,
        // limbs or head showing.
        if (cristmas)
            RuviHead(false);
        else
            DefaultClothes();
    }

    for (Clothes& item : clothes) {
        ResetTextureIndexes(item);
        const int id = item.Asset_ID;
        if (item.Asset_Type == "mat") {
            MatItem(item);
        } else if (item.Asset_Type == "hair") {
            if (GameObject* variant = Variant(_parts.hair, id)) {
                variant->SetActive(true);
                PaintColor(variant, 0, item.Asset_Color);
                PaintColor(variant, 1, item.Asset_Trim);
                hair = true;
            }
        } else if (item.Asset_Type == "shirt") {
            if (GameObject* variant = Variant(_parts.shirt, id)) {
                // On the swapped shirts the trim belongs on slot 0. For id 4 with a red colour and
                // a white trim, slot 0 is painted white and slot 1 red. Arms entry 1 is shown with
                // them; entry 0 is switched only when isRuvi is set.
                const bool swapped = _parts.isRuvi ? OneOf(id, {2, 4}) : id == 4;
                if (swapped) {
                    std::swap(item.Asset_Color, item.Asset_Trim);
                    std::swap(item.Asset_Texture, item.Asset_TrimTex);
                    if (_parts.isRuvi) SetEntry(_parts.arms, 0, false);
                    SetEntry(_parts.arms, 1, true);
                } else {
                    if (_parts.isRuvi) SetEntry(_parts.arms, 0, true);
                    SetEntry(_parts.arms, 1, false);
                }
                variant->SetActive(true);
                Paint(variant, 0, item.Asset_Color, item.Asset_Texture, true, false);
                Paint(variant, 1, item.Asset_Trim, item.Asset_TrimTex, true, false);
                shirt = true;
            }
        } else if (item.Asset_Type == "pants") {
            if (GameObject* variant = Variant(_parts.pants, id)) {
                // With isRuvi set, pants 1, 2, 3 and 5 take legs entry 1 in place of entry 0. A
                // shoes item later in the list can change the legs again, so item order matters.
                const bool shortLegs = _parts.isRuvi && OneOf(id, {1, 2, 3, 5});
                SetEntry(_parts.legs, 0, !shortLegs);
                SetEntry(_parts.legs, 1, shortLegs);
                variant->SetActive(true);
                Paint(variant, 0, item.Asset_Color, item.Asset_Texture, true, true);
                Paint(variant, 1, item.Asset_Trim, item.Asset_TrimTex, true, true);
                pants = true;
            }
        } else if (item.Asset_Type == "shoes") {
            if (GameObject* variant = Variant(_parts.shoes, id)) {
                // The variant has to exist but is never shown; only the legs change. The shoes
                // flag is still set below, which keeps the default shoes from being put on.
                if (id == BarefootShoes) {
                    SetEntry(_parts.legs, 0, false);
                    SetEntry(_parts.legs, 1, true);
                } else {
                    variant->SetActive(true);
                    // Shoes take the trim colour on their main material.
                    Paint(variant, 0, item.Asset_Trim, item.Asset_TrimTex, true, false);
                    Paint(variant, 1, item.Asset_Color, item.Asset_Texture, true, false);
                    if (!_parts.isRuvi) SetEntry(_parts.legs, 1, id == 1);
                }
                shoes = true;
            }
        } else if (item.Asset_Type == "head_acc") {
            // Head accessories have no flag: an unknown id simply leaves the head bare of them.
            if (GameObject* variant = Variant(_parts.headAcc, id)) {
                variant->SetActive(true);
                Paint(variant, 0, item.Asset_Color, item.Asset_Texture, false, false);
                Paint(variant, 1, item.Asset_Trim, item.Asset_TrimTex, false, false);
            }
        }
    }

    if (!hair) DefaultHair();
    // Shirt, pants and shoes count as one outfit. A list with a shirt and pants but no shoes gets
    // all three defaults, and DefaultShirt and DefaultPants hide the chosen variants. A list with
    // only a mat gets default hair as well.
    if (!(shirt && pants && shoes)) {
        DefaultShirt();
        DefaultPants();
        DefaultShoes();
    }
}

// No defaults are added here: a kind absent from the list stays hidden, and hair and head
// accessory items are ignored. Clothes get a plain colour with no texture change; only the mat
// goes through the texture table.
void RuviNewClothes::changeClothesPregnant(std::vector<Clothes>& clothes, bool cristmas, GameObject* mat) {
    (void)cristmas;
    _mat = mat;
    DeactivateClothes();
    RuviHead(false);
    auto colour = [](GameObject* item, const std::string& text) {
        // Text that does not parse leaves the item's present colour.
        if (auto parsed = platform::ColorUtility::ParseHtmlString(text)) SetItemColor(item, platform::Color32(*parsed));
    };
    for (Clothes& item : clothes) {
        const int id = item.Asset_ID;
        if (item.Asset_Type == "shirt") {
            if (GameObject* variant = Variant(_parts.shirt, id)) {
                variant->SetActive(true);
                colour(variant, item.Asset_Color);
                // Shirt 7 alone shows the belly part. DeactivateClothes does not cover that list,
                // so this is where it is switched off for other shirts.
                SetEntry(_parts.belly, 0, id == 7);
            }
        } else if (item.Asset_Type == "pants") {
            if (GameObject* variant = Variant(_parts.pants, id)) {
                variant->SetActive(true);
                colour(variant, item.Asset_Color);
                SetEntry(_parts.legs, 2, id == 6);
            }
        } else if (item.Asset_Type == "shoes") {
            if (id != 5) continue;
            if (GameObject* variant = Variant(_parts.shoes, id)) {
                variant->SetActive(true);
                colour(variant, item.Asset_Color);
            }
        } else if (item.Asset_Type == "mat") {
            ResetTextureIndexes(item);
            MatItem(item);
        }
    }
}

// The coach's own clothes and head go first, even in the test scene, where the call then stops and
// leaves the Dalmo parts and the stored mat as they were.
void RuviNewClothes::changeClothesDalmo(std::vector<Clothes>& clothes, GameObject* mat) {
    DeactivateClothes();
    RuviHead(false);
    if (ProgressionTestScene::IsActive()) return;
    _mat = mat;
    if (clothes.empty()) {
        SetEntry(_parts.shirtDalmo, 3, false);
        DefaultDalmoPants();
        DefaultDalmoShoes();
        return;
    }
    DeactivateDalmoClothes();
    // Everything was just hidden, so a kind with no item stays off, while an item with an unknown
    // id gets that kind's default. A lone shirt item with an id past the list shows shirt 4 and no
    // pants or shoes.
    for (Clothes& item : clothes) {
        const int id = item.Asset_ID;
        if (item.Asset_Type == "shirt") {
            if (GameObject* variant = Variant(_parts.shirtDalmo, id))
                variant->SetActive(true);
            else
                DefaultDalmoShirt();
        } else if (item.Asset_Type == "pants") {
            if (GameObject* variant = Variant(_parts.pantsDalmo, id))
                variant->SetActive(true);
            else
                DefaultDalmoPants();
        } else if (item.Asset_Type == "shoes") {
            if (GameObject* variant = Variant(_parts.shoesDalmo, id))
                variant->SetActive(true);
            else
                DefaultDalmoShoes();
        } else if (item.Asset_Type == "mat") {
            ResetTextureIndexes(item);
            MatItem(item);
        }
    }
}

// Belly, head parts, mat and the Dalmo lists are left alone.
void RuviNewClothes::DeactivateClothes() {
    for (const Objects* list : {&_parts.hair, &_parts.shirt, &_parts.pants, &_parts.shoes, &_parts.headAcc, &_parts.arms,
                                &_parts.legs})
        SetAll(*list, false);
}

void RuviNewClothes::RuviHead(bool enable) { SetAll(_parts.ruviHead, enable); }

// Gives the whole renderer one colour, across all its material slots, unlike PaintColor, which
// touches a single slot.
void RuviNewClothes::SetItemColor(GameObject* item, platform::Color32 color) {
    platform::Renderer* renderer = RendererOf(item);
    if (!renderer) return;
    const platform::Color value(color);
    if (auto material = renderer->material()) material->SetColor(value);
    for (const auto& material : renderer->materials())
        if (material) material->SetColor(value);
}

// The variants keep their own active flags. Of the methods here, changeClothes is the one that
// switches this object on again.
void RuviNewClothes::disableClothes() {
    if (_clothesObject) _clothesObject->SetActive(false);
}

void RuviNewClothes::disableRuvi() {
    DeactivateClothes();
    RuviHead(false);
}

void RuviNewClothes::DefaultClothes() {
    DefaultHair();
    DefaultShirt();
    DefaultPants();
    DefaultShoes();
}

// Does not hide other hair, so it relies on the caller having cleared the list. The base colour
// depends on isRuvi; the second slot's does not.
void RuviNewClothes::DefaultHair() {
    GameObject* hair = Variant(_parts.hair, 0);
    if (!hair) return;
    hair->SetActive(true);
    PaintColor(hair, 0, _parts.isRuvi ? "#B48989" : "#6F4D3C");
    PaintTexture(hair, 0, 2);
    PaintColor(hair, 1, "#4C3C34");
    PaintTexture(hair, 1, 3);
}

void RuviNewClothes::DefaultShirt() {
    SetAll(_parts.shirt, false);
    SetEntry(_parts.arms, 0, true);
    SetEntry(_parts.shirt, 0, true);
    // Its colour is the palette colour the colouring gives.
    PaintTexture(Variant(_parts.shirt, 0), 0, 1);
}

void RuviNewClothes::DefaultPants() {
    ShowVariantOnly(_parts.pants, 0);
    PaintTexture(Variant(_parts.pants, 0), 0, 4);
}

// The default pair is entry 4, not 0. Legs are set before the lookup, so they are right even on a
// rig with fewer than five pairs.
void RuviNewClothes::DefaultShoes() {
    SetAll(_parts.shoes, false);
    SetEntry(_parts.legs, 0, true);
    SetEntry(_parts.legs, 1, false);
    GameObject* shoes = Variant(_parts.shoes, 4);
    if (!shoes) return;
    shoes->SetActive(true);
    PaintColor(shoes, 0, "#B3B3B3");
    PaintColor(shoes, 1, "#000000");
}

// Hides no arms, legs or hair beforehand; only shirts, pants and shoes are replaced in full.
void RuviNewClothes::RedRuviDefaultClothes() {
    SetEntry(_parts.arms, 0, true);
    SetEntry(_parts.legs, 0, true);
    DefaultHair();
    RedDefaultShirt();
    RedDefaultPants();
    DefaultShoes();
}

void RuviNewClothes::RedDefaultShirt() {
    SetAll(_parts.shirt, false);
    SetEntry(_parts.arms, _parts.armId, true);
    SetEntry(_parts.shirt, 0, true);
    GameObject* shirt = Variant(_parts.shirt, 0);
    PaintTexture(shirt, 0, 1);
    PaintColor(shirt, 0, "#DB2727");
}

// DefaultPants picks and textures the pair, and only the colour is added. A null variant is
// harmless, as Slot turns it away.
void RuviNewClothes::RedDefaultPants() {
    DefaultPants();
    PaintColor(Variant(_parts.pants, 0), 0, "#DB2727");
}

void RuviNewClothes::OnlyDefaultHair() { DefaultHair(); }

// The duplicate shirt has no number and so sits in no list; it needs its own switch.
void RuviNewClothes::DeactivateDalmoClothes() {
    SetAll(_parts.shirtDalmo, false);
    SetAll(_parts.pantsDalmo, false);
    SetAll(_parts.shoesDalmo, false);
    if (_duplicatedShirtDalmo) _duplicatedShirtDalmo->SetActive(false);
}

// Only switches on, unlike the pants and shoes defaults, because changeClothesDalmo has already
// hidden every shirt.
void RuviNewClothes::DefaultDalmoShirt() { SetEntry(_parts.shirtDalmo, 4, true); }

void RuviNewClothes::DefaultDalmoPants() { ShowVariantOnly(_parts.pantsDalmo, 2); }

void RuviNewClothes::DefaultDalmoShoes() { ShowVariantOnly(_parts.shoesDalmo, 0); }
