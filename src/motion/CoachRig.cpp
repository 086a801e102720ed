/*
 * Builds the two coach models as trees of named game objects: a shared bone hierarchy first, then
 * the meshes, outfit variants and helper points each model needs. BuildRuvi and BuildDalmo both
 * attach the animator and call BuildSkeleton; BuildRuvi then hangs the hand anchors on the bones,
 * so the skeleton has to exist before them. The motion code looks the parts up by object name,
 * which makes the strings here part of the interface. Loose materials and the texture table go
 * back to the caller in Parts.
 */
#include "motion/CoachRig.h"

#include "motion/RuviIntroAudioSync.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/MeshRenderer.h"
#include "platform/anim/RotationConstraint.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "platform/runtime/Transform.h"

#include <map>

using namespace platform;

namespace {

const char* const kControllerPath = "animation/CoachController.json";

// The offset is relative to the parent, so a bone's position is measured from the bone above it.
// Left out, the object sits at its parent's origin.
GameObject* Child(GameObject* parent, const std::string& name, const glm::vec3& local = glm::vec3(0.0f)) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(local);
    return object;
}

// A mesh with a main material and, when trimmed, a second one.
GameObject* Mesh(GameObject* parent, const std::string& name, bool trim, bool active = true) {
    GameObject* object = Child(parent, name);
    // Slot 0 is the main material and slot 1 the trim, which exists only when trim is set. Each
    // mesh gets new materials named after itself, such as "Hair 2 Main" and "Hair 2 Trim", so
    // recolouring one variant leaves the others alone.
    std::vector<std::shared_ptr<Material>> materials{std::make_shared<Material>(name + " Main")};
    if (trim) materials.push_back(std::make_shared<Material>(name + " Trim"));
    object->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
    object->SetActive(active);
    return object;
}

// Leaves only index 0 active, so a new rig shows one variant of each kind. "Hair" with a count of
// 6 gives "Hair 0" shown and "Hair 1" to "Hair 5" hidden.
void Variants(GameObject* parent, const std::string& kind, int count, bool trim) {
    for (int i = 0; i < count; ++i) Mesh(parent, kind + " " + std::to_string(i), trim, i == 0);
}

// Name lookup for the bones of one rig while it is being built. Bone uses at(), so a misspelt name
// throws std::out_of_range, where operator[] would quietly add a null entry.
struct Skeleton {
    std::map<std::string, GameObject*> bones;
    GameObject* Bone(const std::string& name) const { return bones.at(name); }
};

// Bones at rough standing heights of a 1.7 m coach; all tagged "Joints" for the outfit constraints.
Skeleton BuildSkeleton(GameObject* root) {
    Skeleton skeleton;
    // The parent is looked up in the map being filled, so a bone must be added after its parent;
    // an empty parent name means the rig's root.
    auto bone = [&](const std::string& name, const std::string& parent, const glm::vec3& local) {
        GameObject* object = Child(parent.empty() ? root : skeleton.Bone(parent), name, local);
        object->SetTag("Joints");
        skeleton.bones[name] = object;
    };
    // Offsets add up along the chain: 0.95 + 0.12 + 0.18 + 0.22 + 0.1 puts Head 1.57 above the
    // root.
    bone("Hips", "", {0, 0.95f, 0});
    bone("Spine", "Hips", {0, 0.12f, 0});
    bone("Chest", "Spine", {0, 0.18f, 0});
    bone("Neck", "Chest", {0, 0.22f, 0});
    bone("Head", "Neck", {0, 0.1f, 0});
    for (const char* side : {"Left", "Right"}) {
        const std::string s(side);
        // Left is negative x, and the sign lets both sides share one set of numbers. The arms run
        // straight out sideways, with the hand at 0.08 + 0.1 + 0.27 + 0.25 = 0.7 from the middle.
        // The foot ends at 0.95 - 0.05 - 0.42 - 0.4 = 0.08 above the root.
        const float x = s == "Left" ? -1.0f : 1.0f;
        bone("Shoulder_" + s, "Chest", {0.08f * x, 0.18f, 0});
        bone("UpperArm_" + s, "Shoulder_" + s, {0.1f * x, 0, 0});
        bone("ForeArm_" + s, "UpperArm_" + s, {0.27f * x, 0, 0});
        bone("Hand_" + s, "ForeArm_" + s, {0.25f * x, 0, 0});
        bone("UpLeg_" + s, "Hips", {0.09f * x, -0.05f, 0});
        bone("Leg_" + s, "UpLeg_" + s, {0, -0.42f, 0});
        bone("Foot_" + s, "Leg_" + s, {0, -0.4f, 0});
        bone("Toe_" + s, "Foot_" + s, {0, -0.05f, 0.12f});
    }
    return skeleton;
}

// Which bone an anchor follows, from the body part and side its name gives.
std::string AnchorBone(const std::string& name) {
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    // The side of the body the point sits on: "_L_"/"_R_" names the hand that reaches, the last
    // "_L"/"_R" the side of the body it reaches to.
    const bool rightSide = name.ends_with("_R") || has("_R_") || has("SideR") || has("OnlyR");
    // This side matters only for feet, knees and thighs, and a name without a right marker counts
    // as left. "AnchorIK_UPV_R_Knee2" gives "Leg_Right" and "AnchorIK_L_Foot9" gives "Foot_Left".
    const std::string side = rightSide ? "Right" : "Left";
    // The first match wins, and a name that matches no part ends on Hips without an error, so
    // check a new anchor name against these tests.
    if (has("Head")) return "Head";
    if (has("Wrist") || has("ForeArm")) return "ForeArm_" + std::string(has("_L_") ? "Left" : "Right");
    if (has("Foot")) return "Foot_" + side;
    // The origin of a "Leg_" bone is the knee joint, 0.42 below its "UpLeg_" bone.
    if (has("Knee")) return "Leg_" + side;
    if (has("Thigh")) return "UpLeg_" + side;
    if (has("Chest")) return "Chest";
    return "Hips"; // cat, plank and door hands sit in front of the body
}

} // namespace

// BuildRuvi creates one anchor per entry, on the bone AnchorBone picks. The spelling is a lookup
// key and is irregular in places: some names end in " 1", and "AnchorIK_LPlankHand" has no
// underscore after the L. Tidying a string would break lookups by the old one. The list is built
// on the first call and shared by reference afterwards.
const std::vector<std::string>& CoachRig::AnchorNames() {
    static const std::vector<std::string> names{
        "AnchorIK_L_Head_Back 1", "AnchorIK_UPV_L_Head_Back 1", "AnchorIK_L_Head_Front 1",
        "AnchorIK_UPV_L_Head_Front 1", "AnchorIK_L_Head_SideL 1", "AnchorIK_UPV_L_Head_SideL 1",
        "AnchorIK_R_Head_Back", "AnchorIK_UPV_R_Head_Back", "AnchorIK_R_Head_Front",
        "AnchorIK_UPV_R_Head_Front", "AnchorIK_R_Head_SideR", "AnchorIK_UPV_R_Head_SideR",
        "AnchorIK_L_ForeArm_R", "AnchorIK_L_ForeArm_R1", "AnchorIK_UPV_L_ForeArm_R1", "AnchorIK_R_ForeArm_L2",
        "AnchorIK_R_ForeArm1_L3", "AnchorIK_UPV_R_ForeArm1_L3", "AnchorIK_L_ForeArm_R2",
        "AnchorIK_R_ForeArm_L4", "AnchorIK_R_ChestFront_L", "AnchorIK_UPV_R_ChestFront 1",
        "AnchorIK_UPV_L_ChestFront", "AnchorIK_L_ChestFront_R", "AnchorIK_UPV_R_ChestFront",
        "AnchorIK_UPV_L_ChestFront 1", "AnchorIK_R_ChestUp_L", "AnchorIK_UPV_R_ChestUp",
        "AnchorIK_UPV_R_ChestUp_L", "AnchorIK_L_ChestUp_R", "AnchorIK_UPV_L_ChestFront 2",
        "AnchorIK_UPV_L_ChestUp", "AnchorIK_UPV_R_ChestBack", "AnchorIK_UPV_L_ChestBack",
        "AnchorIK_R_ChestPrayer", "AnchorIK_L_ChestPrayer", "AnchorIK_UPV_R_ChestPrayer 1",
        "AnchorIK_UPV_L_ChestPrayer 1", "AnchorIK_L_WristPalmUp_R", "AnchorIK_L_WristPalmUp_L",
        "AnchorIK_UPV_L_WristPalmUp_R", "AnchorIK_UPV_L_WristPalmUp_L", "AnchorIK_R_WristPalmUp_R",
        "AnchorIK_R_WristPalmUp_L", "AnchorIK_UPV_R_WristPalmUp_R", "AnchorIK_UPV_R_WristPalmUp_L",
        "AnchorIK_L_WristPalmDown_R", "AnchorIK_L_WristPalmDown_L", "AnchorIK_UPV_L_WristPalmDown_R",
        "AnchorIK_UPV_L_WristPalmDown_L", "AnchorIK_R_WristPalmDown_R", "AnchorIK_R_WristPalmDown_L",
        "AnchorIK_UPV_R_WristPalmDown_R", "AnchorIK_UPV_R_WristPalmDown_L", "AnchorIK_L_WristThumbUp_R",
        "AnchorIK_L_WristThumbUp_L", "AnchorIK_UPV_L_WristThumbUp_R", "AnchorIK_UPV_L_WristThumbUp_L",
        "AnchorIK_R_WristThumbUp_R", "AnchorIK_R_WristThumbUp_L", "AnchorIK_UPV_R_WristThumbUp_R",
        "AnchorIK_UPV_R_WristThumbUp_L", "AnchorIK_L_WristThumbDown_R", "AnchorIK_L_WristThumbDown_L",
        "AnchorIK_UPV_L_WristThumbDown_R", "AnchorIK_UPV_L_WristThumbDown_L", "AnchorIK_R_WristThumbDown_R",
        "AnchorIK_R_WristThumbDown_L", "AnchorIK_UPV_R_WristThumbDown_R", "AnchorIK_UPV_R_WristThumbDown_L",
        "AnchorIK_L_Wrist_Tip_R", "AnchorIK_L_Wrist_Tip_L", "AnchorIK_UPV_L_Wrist_Tip_R",
        "AnchorIK_UPV_L_Wrist_Tip_L", "AnchorIK_R_Wrist_Tip_R", "AnchorIK_R_Wrist_Tip_L",
        "AnchorIK_UPV_R_Wrist_Tip_R", "AnchorIK_UPV_R_Wrist_Tip_L", "AnchorIK_L_ChestBack2_1",
        "AnchorIK_UPV_R_ChestBack2", "AnchorIK_UPV_L_ChestBack2", "AnchorIK_R_ChestBack3_1",
        "AnchorIK_UPV_R_ChestBack3", "AnchorIK_UPV_L_ChestBack3", "AnchorIK_R_ChestPrayerInv",
        "AnchorIK_L_ChestPrayerInv", "AnchorIK_UPV_R_ChestPrayerInv 1", "AnchorIK_UPV_L_ChestPrayerInv 1",
        "AnchorIK_R_Foot9", "AnchorIK_L_Foot9", "AnchorIK_UPV_R_Foot9", "AnchorIK_UPV_L_Foot9",
        "AnchorIK_R_Foot10", "AnchorIK_L_Foot10", "AnchorIK_UPV_R_Foot10", "AnchorIK_UPV_L_Foot10",
        "AnchorIK_R_Thigh", "AnchorIK_UPV_R_Thigh", "AnchorIK_R_Foot1", "AnchorIK_UPV_R_Foot1",
        "AnchorIK_R_Foot2", "AnchorIK_UPV_R_Foot2", "AnchorIK_R_Foot3", "AnchorIK_UPV_R_Foot3",
        "AnchorIK_R_Foot4", "AnchorIK_UPV_L_Foot4", "AnchorIK_R_Foot5", "AnchorIK_UPV_L_Foot5",
        "AnchorIK_R_Foot7", "AnchorIK_UPV_L_Foot7", "AnchorIK_R_Knee1", "AnchorIK_UPV_R_Knee1",
        "AnchorIK_R_Knee2", "AnchorIK_UPV_R_Knee2", "AnchorIK_L_Knee3", "AnchorIK_UPV_L_Knee3",
        "AnchorIK_R_Knee4", "AnchorIK_UPV_R_Knee4", "AnchorIK_L_Thigh", "AnchorIK_UPV_L_Thigh",
        "AnchorIK_L_Foot1", "AnchorIK_UPV_L_Foot1", "AnchorIK_L_Foot2", "AnchorIK_UPV_L_Foot2",
        "AnchorIK_L_Foot3", "AnchorIK_UPV_L_Foot3", "AnchorIK_L_Foot6", "AnchorIK_UPV_L_Foot6",
        "AnchorIK_L_Foot8", "AnchorIK_UPV_L_Foot8", "AnchorIK_L_Knee1", "AnchorIK_UPV_L_Knee1",
        "AnchorIK_L_Knee2", "AnchorIK_UPV_L_Knee2", "AnchorIK_R_Knee3", "AnchorIK_UPV_R_Knee3",
        "AnchorIK_R_CatHand", "AnchorIK_UPV_R_CatHand", "AnchorIK_L_CatHand", "AnchorIK_UPV_L_CatHand",
        "AnchorIK_R_PlankHand", "AnchorIK_UPV_R_PlankHand", "AnchorIK_LPlankHand", "AnchorIK_UPV_L_PlankHand",
        "AnchorIK_DoorPull_R", "AnchorIK_DoorPull_L", "AnchorIK_UPV_DoorPull_R", "AnchorIK_UPV_DoorPull_L",
        "AnchorIK_R_CatNewHand", "AnchorIK_L_CatNewHand", "AnchorIK_UPV_R_CatNewHand",
        "AnchorIK_UPV_L_CatNewHand", "AnchorIK_OnlyL_CatNewHand", "AnchorIK_UPV_OnlyL_CatNewHand",
        "AnchorIK_OnlyR_CatNewHand", "AnchorIK_UPV_OnlyR_CatNewHand",
    };
    return names;
}

// BuildRuvi makes its skinned meshes from this same list, so the names given to callers match the
// meshes built. Each mesh there gets "Smile" first and the closing shape second, which puts the
// closing shape at index 1, not 0.
const std::vector<std::pair<std::string, std::string>>& CoachRig::BlinkShapes() {
    static const std::vector<std::pair<std::string, std::string>> shapes{
        {"Ruvi_Body", "EyesClosed"}, {"Ruvi_Eyelashes", "Blink"}};
    return shapes;
}

// Takes the same path as AddAnimator, so what is read ahead is the controller the rigs later load.
void CoachRig::PreloadController() { AnimatorController::Preload(kControllerPath); }

namespace {
// The controller's intro clip calls its events on the rig: they have their receiver there.
void AddAnimator(GameObject* root) {
    // If the controller can't be loaded, the rig gets neither component but is still built in
    // full, so code using a coach must not assume an Animator on the root.
    if (auto controller = AnimatorController::Load(kControllerPath)) {
        root->AddComponent<Animator>(controller);
        root->AddComponent<RuviIntroAudioSync>();
    }
}
} // namespace

CoachRig::Parts CoachRig::BuildRuvi(GameObject* parent) {
    Parts parts;
    GameObject* root = parts.root = GameObject::Create("Ruvi", parent);
    AddAnimator(root);
    Skeleton skeleton = BuildSkeleton(root);

    // Each anchor is a child of its bone, 0.08 out along the bone's local z, so it moves and turns
    // with that bone.
    for (const auto& name : AnchorNames()) Child(skeleton.Bone(AnchorBone(name)), name, {0, 0, 0.08f});
    for (const char* side : {"Left", "Right"}) {
        const std::string s(side);
        // Targets and hints are children of the root, not of the bones, so posing the skeleton
        // doesn't drag them along. The knee hints stand 0.4 out on z, close to the height of the
        // knee joint (0.95 - 0.05 - 0.42 = 0.48).
        Child(root, "FootTarget_" + s, {s == "Left" ? -0.1f : 0.1f, 0.05f, 0.05f});
        Child(root, "KneeHint_" + s, {s == "Left" ? -0.1f : 0.1f, 0.5f, 0.4f});
    }

    // Skin and face: the eye blend shapes, the head parts and the hands.
    for (const auto& [mesh, shape] : BlinkShapes())
        Child(root, mesh)->AddComponent<SkinnedMeshRenderer>(std::vector<std::string>{"Smile", shape});
    // The default materials go on the meshes below. The Halloween ones are only created here and
    // handed out through Parts, for a later swap.
    parts.defaultHeadMat = std::make_shared<Material>("Head_Default");
    parts.halloweenHeadMat = std::make_shared<Material>("Head_Halloween");
    parts.defaultHandsMat = std::make_shared<Material>("Hands_Default");
    parts.halloweenHandsMat = std::make_shared<Material>("Hands_Halloween");
    GameObject* head = Child(root, "Ruvi_Head");
    // Both slots of the head share one material, so a swap has to replace both.
    head->AddComponent<MeshRenderer>()->SetSharedMaterials({parts.defaultHeadMat, parts.defaultHeadMat});
    Mesh(root, "Ruvi_Hair_Base", false);
    Mesh(root, "Ruvi_Eyes", false);
    Child(root, "Ruvi_Hands")->AddComponent<MeshRenderer>()->SetSharedMaterial(parts.defaultHandsMat);

    // Outfit variants, indexed by the routine's asset ids.
    GameObject* clothes = Child(root, "Clothes");
    // The counts set the valid ids: with HairCount at 6 they run from 0 to 5. These five kinds
    // have a trim slot; Arms and Legs have only the main one.
    Variants(clothes, "Hair", HairCount, true);
    Variants(clothes, "Shirt", ShirtCount, true);
    Variants(clothes, "Pants", PantsCount, true);
    Variants(clothes, "Shoes", ShoesCount, true);
    Variants(clothes, "HeadAcc", HeadAccCount, true);
    Variants(clothes, "Arms", 2, false);
    Variants(clothes, "Legs", 3, false);
    // Made with Mesh because Variants would show index 0, and this one has to start hidden.
    Mesh(clothes, "Belly 0", false, false);
    Mesh(root, "RuviShirt", false);
    Mesh(root, "RuviPants", false);
    for (int i = 1; i <= 2; ++i) {
        Mesh(root, "PregnantRuviShirt" + std::to_string(i), false, false);
        Mesh(root, "PregnantRuviPant" + std::to_string(i), false, false);
    }

    // Seasonal and pregnancy outfits, hidden until a routine asks for them.
    GameObject* winter = Child(root, "ChristmasCloth");
    // The pieces are active themselves and hidden through their parent, so one SetActive on
    // "ChristmasCloth" shows all three. The caps hang on the root with their own flags and must be
    // switched on one by one.
    for (int i = 0; i < 3; ++i) Mesh(winter, "ChristmasPiece " + std::to_string(i), false);
    winter->SetActive(false);
    for (int i = 0; i < 3; ++i) Mesh(root, "ChristmasCap " + std::to_string(i), false, false);
    Mesh(root, "PregnancyCloth", false, false);

    // The sports outfit: one rotation constraint per bone it follows, named after that bone.
    GameObject* sports = Child(root, "SportClothes");
    // These objects carry the same names as bones of the skeleton, so a search for "Hips" under
    // the root has two candidates. Only the real bones are tagged "Joints". The constraints get no
    // source here.
    for (const char* bone : {"Hips", "Spine", "Chest", "UpperArm_Left", "UpperArm_Right", "UpLeg_Left", "UpLeg_Right"})
        Child(sports, bone)->AddComponent<RotationConstraint>();

    // Position in this table is the texture's id, so the order must stay fixed. Entries 1 to 4 are
    // then renamed in place, which keeps their index.
    for (int i = 0; i < 16; ++i) parts.textures.push_back(Texture::Named("Cloth_" + std::to_string(i)));
    parts.textures[1]->name = "Shirt_Default";
    parts.textures[2]->name = "Hair_Default";
    parts.textures[3]->name = "Hair_Default_Trim";
    parts.textures[4]->name = "Pants_Default";
    return parts;
}

// Only root is filled in the returned Parts: the head and hand materials stay null and the texture
// table stays empty. The skeleton lookup is dropped because nothing here hangs on a bone.
CoachRig::Parts CoachRig::BuildDalmo(GameObject* parent) {
    Parts parts;
    GameObject* root = parts.root = GameObject::Create("Dalmo", parent);
    AddAnimator(root);
    BuildSkeleton(root);
    GameObject* clothes = Child(root, "Clothes_Dalmo");
    Variants(clothes, "Shirt_Dalmo", DalmoShirtCount, false);
    Variants(clothes, "Pants_Dalmo", DalmoPantsCount, false);
    Variants(clothes, "Shoes_Dalmo", DalmoShoesCount, false);
    // This extra shirt has no number, so it lies outside the "Shirt_Dalmo 0" to "Shirt_Dalmo 4"
    // range, and it starts hidden.
    Mesh(clothes, "Shirt_Dalmo Duplicate", false, false);
    Mesh(root, "DalmoShirt0", false);
    Mesh(root, "DalmoShirt1", false, false);
    return parts;
}

