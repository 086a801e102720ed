/*
 * Builds the coach rigs and the scenes and checks that the objects other code looks up by name are
 * really there. Scene tests register the builders, then load a scene by name or ask whether a name
 * has a builder. Rig tests build a coach directly and go through its anchors, outfit variants,
 * blink shapes and constraints. The last test builds a tour stop and casts a ray from its target
 * to count the scenery behind it.
 */
#include "platform/anim/Animator.h"
#include "platform/world/BoxCollider.h"
#include "motion/CoachBehaviours.h"
#include "motion/CoachRig.h"
#include "motion/CoachScenes.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/LightmapSettings.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Physics.h"
#include "platform/anim/RotationConstraint.h"
#include "platform/runtime/Scene.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "platform/runtime/Transform.h"
#include "support/EngineFixture.h"

#include <string>

namespace platform {
namespace {

// The rigs and scenes as built, the coach's states with their behaviours.
class CoachScenesTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture sets up first, so the behaviours are registered on its fresh engine
        // state and before any rig is built.
        EngineFixture::SetUp();
        CoachBehaviours::RegisterAll();
    }
};

TEST_F(CoachScenesTest, GymBuildsTheObjectsTheStagingLooksUp) {
    // LoadScene finds its builder by name, so the registration has to come before the load.
    CoachScenes::RegisterAll();
    Scene* scene = SceneManager::LoadScene(CoachScenes::GymScene, LoadSceneMode::Additive);
    ASSERT_TRUE(scene);
    GameObject* gym = GameObject::Find("Gym");
    ASSERT_TRUE(gym);
    for (const char* name : {"RoundMat", "Ball2", "Cylinder3", "Day", "Night", "Stick", "Roof", "RoofZone", "Shelf"})
        EXPECT_TRUE(gym->FindChild(name)) << name;
    for (int i = 0; i < CoachScenes::WallCount; ++i) {
        // Looked up by path from the gym, not with GameObject::Find, because the walls must be
        // found although they are inactive.
        GameObject* wall = gym->FindChild("Walls/Wall " + std::to_string(i));
        ASSERT_TRUE(wall) << i;
        EXPECT_FALSE(wall->activeSelf()) << "props start hidden";
    }
    EXPECT_TRUE(gym->FindChild("RoofZone")->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_TRUE(gym->FindChild("RoundMat")->GetComponent<MeshRenderer>()->sharedMaterial());
    ASSERT_EQ(LightmapSettings::lightmaps().size(), static_cast<size_t>(CoachScenes::LightmapCount));
    // The night set needs as many maps as the set that is loaded, so that one can replace the
    // other index for index.
    EXPECT_EQ(CoachScenes::GymLightmaps("Night").size(), static_cast<size_t>(CoachScenes::LightmapCount));
}

TEST_F(CoachScenesTest, EveryNamedSceneHasABuilder) {
    CoachScenes::RegisterAll();
    // Day numbers have two digits, as in "Xmas_Day01". Day 20 has a builder and day 21 must not.
    for (const char* name : {"NewGym", "HealthKitScene", "Xmas_Day01", "Xmas_Day09", "Xmas_Day20"})
        EXPECT_TRUE(SceneManager::HasBuilder(name)) << name;
    EXPECT_FALSE(SceneManager::HasBuilder("Xmas_Day21"));
    const auto assets = CoachScenes::AssetBuilders();
    ASSERT_EQ(assets.size(), 13u);
    // The position is checked too, so a builder added in front of this one breaks the test.
    EXPECT_EQ(assets[0].first, "Halloween");
}

TEST_F(CoachScenesTest, CoachRigHasEveryAnchorPointAsAnActiveObject) {
    const auto parts = CoachRig::BuildRuvi(nullptr);
    ASSERT_EQ(CoachRig::AnchorNames().size(), 156u);
    // Each anchor is found by its bare name, the way a global lookup would do it. IsChildOf then
    // proves that the hit belongs to this rig.
    for (const auto& name : CoachRig::AnchorNames()) {
        GameObject* anchor = GameObject::Find(name);
        ASSERT_TRUE(anchor) << name;
        EXPECT_TRUE(anchor->IsChildOf(parts.root)) << name;
    }
    // Names that break the usual pattern, with a space before the number or a two-digit number;
    // lookups need them letter for letter.
    for (const char* name : {"AnchorIK_UPV_R_ChestFront 1", "AnchorIK_LPlankHand", "AnchorIK_UPV_L_Foot7",
                             "AnchorIK_R_Foot10", "AnchorIK_OnlyR_CatNewHand"})
        EXPECT_TRUE(GameObject::Find(name)) << name;
    // Anchors follow the body: moving a hand moves its wrist points.
    GameObject* wrist = GameObject::Find("AnchorIK_L_WristPalmUp_L");
    const glm::vec3 before = wrist->transform()->position();
    // Only the forearm is moved. The wrist anchor's world position can change only if it hangs
    // below that bone, so this checks the parenting.
    parts.root->FindChild("ForeArm_Left")->transform()->SetLocalPosition({-0.5f, 0.5f, 0});
    EXPECT_NE(wrist->transform()->position(), before);
}

TEST_F(CoachScenesTest, CoachRigCarriesOutfitVariantsBlinkShapesAndItsController) {
    const auto parts = CoachRig::BuildRuvi(nullptr);
    GameObject* root = parts.root;
    auto* animator = root->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->GetLayerIndex("Base"), 0);
    for (const auto& [kind, count] : std::vector<std::pair<std::string, int>>{
             {"Hair", CoachRig::HairCount}, {"Shirt", CoachRig::ShirtCount}, {"Pants", CoachRig::PantsCount},
             {"Shoes", CoachRig::ShoesCount}, {"HeadAcc", CoachRig::HeadAccCount}, {"Arms", 2}, {"Legs", 3}})
        for (int i = 0; i < count; ++i) {
            GameObject* variant = root->FindChild("Clothes/" + kind + " " + std::to_string(i));
            ASSERT_TRUE(variant) << kind << i;
            // Clothes, hair and head pieces carry a main and a trim material, while arms and legs
            // are bare body parts with one. Dressing writes colours to slot 1, so a variant with
            // too few materials would fail there.
            EXPECT_EQ(variant->GetComponent<MeshRenderer>()->sharedMaterials().size(),
                      kind == "Arms" || kind == "Legs" ? 1u : 2u);
        }
    for (const char* name : {"Belly 0", "ChristmasCloth", "ChristmasCap 2", "PregnancyCloth", "SportClothes",
                             "Ruvi_Head", "Ruvi_Hands", "RuviShirt", "RuviPants", "FootTarget_Left", "KneeHint_Right"})
        EXPECT_TRUE(root->FindChild(name)) << name;
    for (const auto& [mesh, shape] : CoachRig::BlinkShapes()) {
        auto* skin = root->FindChild(mesh)->GetComponent<SkinnedMeshRenderer>();
        ASSERT_TRUE(skin) << mesh;
        // A negative index means that the mesh has no shape of that name, and the blink clip would
        // have nothing to move.
        EXPECT_GE(skin->GetBlendShapeIndex(shape), 0) << mesh;
    }
    // The outfit's constraints are named after bones tagged "Joints".
    for (auto* constraint : root->FindChild("SportClothes")->GetComponentsInChildren<RotationConstraint>()) {
        // The constraint's object and the bone share a name, so searching from the rig's root has
        // to reach the tagged bone first and not the outfit's copy.
        GameObject* bone = root->FindChild(constraint->gameObject()->name());
        ASSERT_TRUE(bone);
        EXPECT_TRUE(bone->CompareTag("Joints"));
    }
    // Sixteen cloth textures match the item texture indexes 0 to 15.
    EXPECT_EQ(parts.textures.size(), 16u);
    EXPECT_NE(parts.defaultHeadMat, parts.halloweenHeadMat);

    const auto dalmo = CoachRig::BuildDalmo(nullptr);
    EXPECT_TRUE(dalmo.root->FindChild("Clothes_Dalmo/Shirt_Dalmo 4"));
    EXPECT_TRUE(dalmo.root->FindChild("DalmoShirt1"));
}

TEST_F(CoachScenesTest, TourStopHasMatTargetAndSceneryTheCameraRaysHit) {
    GameObject* stop = CoachScenes::BuildTourStop("Teepee", nullptr);
    Step();
    EXPECT_TRUE(stop->FindChild("RoundMat"));
    GameObject* target = stop->FindChild("Target");
    ASSERT_TRUE(target);
    const glm::vec3 from = target->transform()->position();
    // RaycastAll returns everything along the 20 units and not just the nearest hit, so three
    // pieces in a line behind the target all count. The number is asserted before the loop because
    // an empty list would pass the tag check unnoticed.
    const auto hits = Physics::RaycastAll(from, {0, 0, -1}, 20.0f);
    ASSERT_EQ(hits.size(), 3u);
    for (const auto& hit : hits) EXPECT_EQ(hit.tag, "HideObject");
}

} // namespace
} // namespace platform
