/*
 * Dresses and colours a full pair of coach rigs and checks which variants are visible and what
 * their materials hold. The fixture puts both coaches and a mat under one root, so a single name
 * search reaches any part. Outfit tests pass a list of clothes records to RuviNewClothes, which
 * shows the matching numbered variants, falls back to defaults and may rewrite the records it was
 * given. Colour tests call RuviRandomColors with the Halloween flag on or off. The blink clip and
 * the search for numbered variants are covered at the end, the latter on a small hand-made
 * hierarchy.
 */
#include "motion/CoachBehaviours.h"
#include "motion/BlinkAnimation.h"
#include "platform/world/MeshRenderer.h"
#include "motion/RuviNewClothes.h"
#include "motion/RuviRandomColors.h"
#include "platform/anim/Animator.h"
#include "motion/CoachRig.h"
#include "platform/runtime/Engine.h"
#include "platform/base/ColorUtility.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/world/Renderer.h"
#include "platform/runtime/SceneManager.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace coach_appearance_test {

using platform::GameObject;

// Expects text that parses, such as "#AA0000", because the result is dereferenced at once.
platform::Color Html(const std::string& text) { return *platform::ColorUtility::ParseHtmlString(text); }

// Takes the id second, whereas the record stores it after the two colours. The default main and
// trim colours differ, so mixing up the two material slots shows.
Clothes Item(const std::string& type, int id, const std::string& color = "#112233", const std::string& trim = "#445566",
             int texture = 0, int trimTex = 0) {
    return Clothes{type, color, trim, id, texture, trimTex};
}

class CoachAppearance : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        CoachBehaviours::RegisterAll();
        // Common parent of both coaches and the mat; Part searches from here.
        root = GameObject::Create("Coaches");
        ruvi = CoachRig::BuildRuvi(root);
        dalmo = CoachRig::BuildDalmo(root);
        mat = GameObject::Create("RoundMat", root);
        // Two materials, as on the clothes: slot 0 takes the main colour and slot 1 the trim.
        mat->AddComponent<platform::MeshRenderer>()->SetSharedMaterials(
            {std::make_shared<platform::Material>("Mat"), std::make_shared<platform::Material>("Mat Trim")});
        // One component on Ruvi's root dresses both coaches, which is why it is given Dalmo's root
        // as well.
        clothes = ruvi.root->AddComponent<RuviNewClothes>(RuviNewClothes::FromRig(ruvi.root, ruvi.textures, dalmo.root));
        // The head and hands materials must be the very objects the rig created, since the tests
        // compare pointers with ruvi's members.
        RuviRandomColors::Parts materials;
        materials.defaultHeadMat = ruvi.defaultHeadMat;
        materials.halloweenHeadMat = ruvi.halloweenHeadMat;
        materials.defaultHandsMat = ruvi.defaultHandsMat;
        materials.halloweenHandsMat = ruvi.halloweenHandsMat;
        colors = ruvi.root->AddComponent<RuviRandomColors>(RuviRandomColors::FromRig(ruvi.root, materials, dalmo.root));
    }
    void TearDown() override { ResetProcessState(); }

    GameObject* Part(const std::string& name) const {
        // The search reaches nested objects too; the variants sit below "Clothes", not directly
        // below the coach. EXPECT is used because googletest's fatal ASSERT works only in
        // functions that return void.
        GameObject* found = root->FindChild(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Looks at the object's own flag, not at its parents. A variant below a hidden "Clothes" would
    // still count as shown, so that parent gets a check of its own where it matters.
    bool Shown(const std::string& name) const { return Part(name)->activeSelf(); }
    std::shared_ptr<platform::Material> Material(const std::string& name, size_t slot = 0) const {
        // Reads the renderer's own materials, where the item colours end up, and not the shared
        // ones. A slot the renderer doesn't have throws.
        return Part(name)->GetComponent<platform::Renderer>()->materials().at(slot);
    }
    // The names of the shown variants of one kind ("Shirt 0", ...).
    std::vector<std::string> ShownOf(const std::string& kind, int count) const {
        std::vector<std::string> shown;
        // The count has to match the variants the rig really has, because Part reports a failure
        // for a number that doesn't exist.
        for (int i = 0; i < count; ++i)
            if (Shown(kind + " " + std::to_string(i))) shown.push_back(kind + " " + std::to_string(i));
        return shown;
    }
    std::string Texture(const std::string& name, size_t slot = 0) const {
        auto texture = Material(name, slot)->GetTexture("_BaseMap");
        // A material without a base map gives an empty name, so a comparison with an expected
        // texture fails instead of dereferencing null.
        return texture ? texture->name : "";
    }

    GameObject* root = nullptr;
    GameObject* mat = nullptr;
    CoachRig::Parts ruvi, dalmo;
    RuviNewClothes* clothes = nullptr;
    RuviRandomColors* colors = nullptr;
};

// Shirt 5 and trousers 4 are valid, yet without shoes the outfit counts as incomplete and Shirt 0,
// Pants 0 and Shoes 4 replace it. Hair stands outside this rule and keeps both its variant and its
// colours.
TEST_F(CoachAppearance, MissingShoesBringBackTheWholeDefaultOutfitButKeepTheHair) {
    std::vector<Clothes> outfit{Item("hair", 3, "#AA0000", "#00AA00"), Item("shirt", 5, "#0000AA"), Item("pants", 4)};
    clothes->changeClothes(outfit, false, mat);

    EXPECT_EQ(ShownOf("Hair", 6), (std::vector<std::string>{"Hair 3"}));
    EXPECT_EQ(Material("Hair 3")->color(), Html("#AA0000"));
    EXPECT_EQ(Material("Hair 3", 1)->color(), Html("#00AA00"));
    EXPECT_EQ(ShownOf("Shirt", 8), (std::vector<std::string>{"Shirt 0"}));
    EXPECT_EQ(ShownOf("Pants", 7), (std::vector<std::string>{"Pants 0"}));
    EXPECT_EQ(ShownOf("Shoes", 7), (std::vector<std::string>{"Shoes 4"}));
    EXPECT_EQ(Texture("Shirt 0"), "Shirt_Default");
    EXPECT_EQ(Texture("Pants 0"), "Pants_Default");
    // The default shoes get fixed colours, grey with black trim, and not those of any item in the
    // list.
    EXPECT_EQ(Material("Shoes 4")->color(), Html("#B3B3B3"));
    EXPECT_EQ(Material("Shoes 4", 1)->color(), Html("#000000"));
    EXPECT_TRUE(Shown("Arms 0"));
    EXPECT_TRUE(Shown("Legs 0"));
    EXPECT_FALSE(Shown("Legs 1"));
}

// With an empty list the hair falls back too, and it has its own colour and texture in both slots.
TEST_F(CoachAppearance, NoClothesDressTheDefaultOutfitWithTheDefaultHair) {
    std::vector<Clothes> none;
    clothes->changeClothes(none, false, mat);

    EXPECT_EQ(ShownOf("Hair", 6), (std::vector<std::string>{"Hair 0"}));
    EXPECT_EQ(Material("Hair 0")->color(), Html("#B48989"));
    EXPECT_EQ(Texture("Hair 0"), "Hair_Default");
    EXPECT_EQ(Material("Hair 0", 1)->color(), Html("#4C3C34"));
    EXPECT_EQ(Texture("Hair 0", 1), "Hair_Default_Trim");
    EXPECT_EQ(ShownOf("Shirt", 8), (std::vector<std::string>{"Shirt 0"}));
    EXPECT_EQ(ShownOf("Shoes", 7), (std::vector<std::string>{"Shoes 4"}));
    EXPECT_TRUE(Shown("Ruvi_Head"));
    EXPECT_TRUE(Shown("Clothes"));
}

// The same empty list as in the test above, but with the second argument true: no defaults are put
// on, and arms, legs, head and eyes are hidden as well.
TEST_F(CoachAppearance, WinterRoutineWithoutClothesLeavesTheCoachToTheSeasonalCostume) {
    std::vector<Clothes> none;
    clothes->changeClothes(none, true, mat);

    EXPECT_TRUE(ShownOf("Arms", 2).empty());
    EXPECT_TRUE(ShownOf("Legs", 3).empty());
    EXPECT_TRUE(ShownOf("Hair", 6).empty());
    EXPECT_TRUE(ShownOf("Shirt", 8).empty());
    EXPECT_TRUE(ShownOf("Shoes", 7).empty());
    EXPECT_FALSE(Shown("Ruvi_Head"));
    EXPECT_FALSE(Shown("Ruvi_Eyes"));
}

// For this shirt the slots trade places. The item has texture 5 and trim texture 7, so slot 0 must
// hold Cloth_7 in the trim colour and slot 1 Cloth_5 in the main colour.
TEST_F(CoachAppearance, ShirtTwoTakesItsTrimOnTheMainMaterialAndShowsTheOtherArms) {
    std::vector<Clothes> outfit{Item("shirt", 2, "#AA0000", "#0000AA", 5, 7), Item("pants", 0), Item("shoes", 1)};
    clothes->changeClothes(outfit, false, mat);

    EXPECT_EQ(ShownOf("Shirt", 8), (std::vector<std::string>{"Shirt 2"}));
    EXPECT_EQ(Material("Shirt 2")->color(), Html("#0000AA"));
    EXPECT_EQ(Texture("Shirt 2"), "Cloth_7");
    EXPECT_EQ(Material("Shirt 2", 1)->color(), Html("#AA0000"));
    EXPECT_EQ(Texture("Shirt 2", 1), "Cloth_5");
    // Smoothness is brought to zero on the main material as well.
    EXPECT_EQ(Material("Shirt 2")->GetFloat("_Smoothness"), 0.0f);
    EXPECT_FALSE(Shown("Arms 0"));
    EXPECT_TRUE(Shown("Arms 1"));
    // The record itself is swapped.
    EXPECT_EQ(outfit[0].Asset_Color, "#0000AA");
    // The list is passed by reference and changed in place, so dressing again from the same vector
    // would start from the swapped values.
    EXPECT_EQ(outfit[0].Asset_Texture, 7);
}

// The barefoot id shows no shoe object but still fills the shoes place in the outfit. If it
// didn't, the missing shoes would bring back Shirt 0 and Pants 0.
TEST_F(CoachAppearance, ShoesSixLeaveTheCoachBarefootAndCountAsShoes) {
    std::vector<Clothes> outfit{Item("shirt", 1), Item("pants", 4), Item("shoes", RuviNewClothes::BarefootShoes)};
    clothes->changeClothes(outfit, false, mat);

    EXPECT_TRUE(ShownOf("Shoes", 7).empty());
    EXPECT_FALSE(Shown("Legs 0"));
    // The leg variant changes with the shoes: Legs 1 takes the place of the default Legs 0.
    EXPECT_TRUE(Shown("Legs 1"));
    // No defaults: the applied shirt and trousers stay.
    EXPECT_EQ(ShownOf("Shirt", 8), (std::vector<std::string>{"Shirt 1"}));
    EXPECT_EQ(ShownOf("Pants", 7), (std::vector<std::string>{"Pants 4"}));
}

// Trousers 3 switch the legs to the bare variant even though real shoes are worn. Shoes 2 swap
// their slots as shirt 2 does: textures 8 and 6 come out as Cloth_6 on the main material and
// Cloth_8 on the trim.
TEST_F(CoachAppearance, ShortTrousersShowTheBareLegsAndShoesTakeTheirTrimOnTheMainMaterial) {
    std::vector<Clothes> outfit{Item("shirt", 0), Item("pants", 3, "#010203"), Item("shoes", 2, "#AA0000", "#00AA00", 8, 6)};
    clothes->changeClothes(outfit, false, mat);

    EXPECT_FALSE(Shown("Legs 0"));
    EXPECT_TRUE(Shown("Legs 1"));
    EXPECT_EQ(Material("Pants 3")->GetInt("_Cull"), 0);
    // Checked along with the value, because a 0 by itself could also come from a property that
    // isn't there.
    EXPECT_TRUE(Material("Pants 3")->HasProperty("_Cull"));
    EXPECT_EQ(Material("Shoes 2")->color(), Html("#00AA00"));
    EXPECT_EQ(Texture("Shoes 2"), "Cloth_6");
    EXPECT_EQ(Material("Shoes 2", 1)->color(), Html("#AA0000"));
    EXPECT_EQ(Texture("Shoes 2", 1), "Cloth_8");
}

// Indexes 0 to 15 are kept. Anything else becomes 0, whether too large, such as 16, or negative,
// such as -1, and the corrected number is written back into the record.
TEST_F(CoachAppearance, TextureIndexesOutsideTheTableBecomeZero) {
    const struct {
        int texture, trimTex;
        int wantTexture, wantTrimTex;
    } cases[] = {{9, 15, 9, 15}, {16, 99, 0, 0}, {-1, -7, 0, 0}};
    for (const auto& c : cases) {
        // A new list for each case, since the call changes the records.
        std::vector<Clothes> outfit{Item("head_acc", 1, "#123456", "#654321", c.texture, c.trimTex)};
        clothes->changeClothes(outfit, false, mat);
        EXPECT_EQ(outfit[0].Asset_Texture, c.wantTexture) << c.texture;
        EXPECT_EQ(outfit[0].Asset_TrimTex, c.wantTrimTex) << c.trimTex;
        EXPECT_EQ(Texture("HeadAcc 1"), "Cloth_" + std::to_string(c.wantTexture)) << c.texture;
    }
}

// Hair 40 and shirt -1 name no variant and "cape" no known kind, so they are skipped without an
// error. Trousers 1 and shoes 3 are valid but go as well, because the outfit is left without a
// shirt.
TEST_F(CoachAppearance, ItemsOutsideTheVariantListsAreLeftOutAndTheDefaultsCoverThem) {
    std::vector<Clothes> outfit{Item("hair", 40), Item("shirt", -1), Item("pants", 1), Item("shoes", 3), Item("cape", 0)};
    clothes->changeClothes(outfit, false, mat);

    EXPECT_EQ(ShownOf("Hair", 6), (std::vector<std::string>{"Hair 0"}));
    EXPECT_EQ(ShownOf("Shirt", 8), (std::vector<std::string>{"Shirt 0"}));
    EXPECT_EQ(ShownOf("Pants", 7), (std::vector<std::string>{"Pants 0"}));
    EXPECT_EQ(ShownOf("Shoes", 7), (std::vector<std::string>{"Shoes 4"}));
}

// The mat has no numbered variants to choose from, so even id 99 applies: main colour to slot 0,
// trim to slot 1.
TEST_F(CoachAppearance, MatItemColoursTheGivenMatWithoutAnIdTest) {
    std::vector<Clothes> outfit{Item("mat", 99, "#10A020", "#203040", 2, 3)};
    clothes->changeClothes(outfit, false, mat);
    EXPECT_EQ(mat->GetComponent<platform::Renderer>()->materials()[0]->color(), Html("#10A020"));
    EXPECT_EQ(mat->GetComponent<platform::Renderer>()->materials()[1]->color(), Html("#203040"));
}

TEST_F(CoachAppearance, ItemColoursGoToTheItemsOwnMaterials) {
    auto renderer = Part("Hair 1")->GetComponent<platform::Renderer>();
    // Fetched before dressing, so that it is the material the renderer had before it got copies of
    // its own.
    auto shared = renderer->sharedMaterials()[0];
    const platform::Color before = shared->color();
    std::vector<Clothes> outfit{Item("hair", 1, "#AA0000")};
    clothes->changeClothes(outfit, false, mat);
    EXPECT_NE(renderer->materials()[0], shared);
    EXPECT_EQ(renderer->materials()[0]->color(), Html("#AA0000"));
    // If the shared material changed, every other renderer using it would change colour too.
    EXPECT_EQ(shared->color(), before);
}

// Shirt 7 brings Belly 0 with it and trousers 6 bring Legs 2. Two shoe items are given, and only
// Shoes 5 may be visible afterwards.
TEST_F(CoachAppearance, PregnancyOutfitShowsBellyAndLegsForItsOwnVariants) {
    std::vector<Clothes> outfit{Item("shirt", 7, "#808080"), Item("pants", 6, "#FF0000"), Item("shoes", 4), Item("shoes", 5)};
    clothes->changeClothesPregnant(outfit, false, mat);

    EXPECT_TRUE(Shown("Shirt 7"));
    EXPECT_TRUE(Shown("Belly 0"));
    EXPECT_TRUE(Shown("Pants 6"));
    EXPECT_TRUE(Shown("Legs 2"));
    EXPECT_EQ(ShownOf("Shoes", 7), (std::vector<std::string>{"Shoes 5"}));
    EXPECT_FALSE(Shown("Ruvi_Head"));
    // 0.50196 * 255 = 128 exactly; the colour goes through 8 bits.
    EXPECT_EQ(platform::Color32(Material("Shirt 7")->color()), platform::Color32(128, 128, 128));
}

// The second call runs on the coach as the first one left him, so it also shows that the defaults
// are taken off again: Pants_Dalmo 2 and Shoes_Dalmo 0 must be gone.
TEST_F(CoachAppearance, MaleCoachShowsHisDefaultsOrTheGivenVariantsOnly) {
    std::vector<Clothes> none;
    clothes->changeClothesDalmo(none, mat);
    EXPECT_FALSE(Shown("Shirt_Dalmo 3"));
    // An empty list gives him trousers 2 and shoes 0, and Ruvi's head is hidden while he is
    // dressed.
    EXPECT_EQ(ShownOf("Pants_Dalmo", 4), (std::vector<std::string>{"Pants_Dalmo 2"}));
    EXPECT_EQ(ShownOf("Shoes_Dalmo", 3), (std::vector<std::string>{"Shoes_Dalmo 0"}));
    EXPECT_FALSE(Shown("Ruvi_Head"));

    // Shirt 9 lies past his five variants and is expected to come out as the last one, Shirt_Dalmo
    // 4, not to be skipped as on the other coach.
    std::vector<Clothes> outfit{Item("shirt", 9), Item("pants", 1)};
    clothes->changeClothesDalmo(outfit, mat);
    EXPECT_EQ(ShownOf("Shirt_Dalmo", 5), (std::vector<std::string>{"Shirt_Dalmo 4"}));
    EXPECT_EQ(ShownOf("Pants_Dalmo", 4), (std::vector<std::string>{"Pants_Dalmo 1"}));
    // A kind missing from the list stays hidden.
    EXPECT_TRUE(ShownOf("Shoes_Dalmo", 3).empty());
    EXPECT_FALSE(Shown("Shirt_Dalmo Duplicate"));
}

TEST_F(CoachAppearance, HalloweenColoursTheDefaultOutfitWithPaletteEightAndSwapsHeadAndHands) {
    ASSERT_TRUE(colors->palette());
    // Index 8 is read below, so the palette needs at least nine entries; ASSERT stops the test
    // before an invalid read.
    ASSERT_GE(colors->palette()->colors.size(), 9u);
    // The second argument picks Dalmo's shirt: 1 must show DalmoShirt1 and hide DalmoShirt0.
    colors->SetColor(true, 1, platform::Color32(10, 20, 30), mat);

    const platform::Color halloween(colors->palette()->colors[8]);
    EXPECT_EQ(Material("RuviShirt")->color(), halloween);
    EXPECT_EQ(Material("RuviPants")->color(), halloween);
    EXPECT_EQ(Part("Ruvi_Hands")->GetComponent<platform::Renderer>()->sharedMaterial(), ruvi.halloweenHandsMat);
    auto head = Part("Ruvi_Head")->GetComponent<platform::Renderer>()->sharedMaterials();
    // Both head slots take the Halloween material, and the comparison is by pointer, so a copy
    // would not pass.
    EXPECT_EQ(head, (std::vector<std::shared_ptr<platform::Material>>{ruvi.halloweenHeadMat, ruvi.halloweenHeadMat}));
    EXPECT_FALSE(Shown("DalmoShirt0"));
    EXPECT_TRUE(Shown("DalmoShirt1"));
    EXPECT_EQ(platform::Color32(mat->GetComponent<platform::Renderer>()->material()->color()), platform::Color32(10, 20, 30));
}

// The colour is drawn at random, so the test asks only that it come from the palette and that
// shirt and trousers share it. Six fixed seeds give several draws that repeat exactly on every
// run.
TEST_F(CoachAppearance, OrdinaryDayTakesAPaletteColourAndTheDefaultMaterials) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        platform::Random::InitState(seed);
        colors->SetColor(false, 0, platform::Color32(1, 2, 3), mat);
        const auto& palette = colors->palette()->colors;
        // Turned back into 8 bits so that it can be found in the palette, whose entries are
        // Color32 values.
        const platform::Color32 shirt(Material("RuviShirt")->color());
        EXPECT_NE(std::find(palette.begin(), palette.end(), shirt), palette.end()) << seed;
        EXPECT_EQ(platform::Color32(Material("RuviPants")->color()), shirt);
        EXPECT_EQ(Part("Ruvi_Hands")->GetComponent<platform::Renderer>()->sharedMaterial(), ruvi.defaultHandsMat);
        // Exactly one of the two shirts is visible, whichever it is.
        EXPECT_NE(Shown("DalmoShirt0"), Shown("DalmoShirt1"));
    }
}

TEST_F(CoachAppearance, ColouringErrorIsLoggedAndKeepsTheStepsDone) {
    // A palette of one colour has no index 8, which the Halloween outfit needs, so colouring the
    // clothes fails.
    colors->SetPalette(ActorColorSettings{{platform::Color32(1, 1, 1)}});
    // Has to exist before the call to catch its message.
    platform::LogCapture log;
    colors->SetColor(true, 0, platform::Color32(5, 5, 5), mat);
    EXPECT_TRUE(log.Contains("ERROR ON RUVI COLOR: "));
    // The failure must not escape SetColor or undo the rest: the hands still wear the Halloween
    // material and the mat has its colour.
    EXPECT_EQ(Part("Ruvi_Hands")->GetComponent<platform::Renderer>()->sharedMaterial(), ruvi.halloweenHandsMat);
    EXPECT_EQ(platform::Color32(mat->GetComponent<platform::Renderer>()->material()->color()), platform::Color32(5, 5, 5));
}

// The name of the active scene decides, so the scene is created and made active before the call.
// The mat must then not have the colour that was passed.
TEST_F(CoachAppearance, MatIsNotColouredInTheCoachTestScene) {
    platform::Scene* test = platform::SceneManager::CreateScene("RuviProgressionTest");
    platform::SceneManager::SetActiveScene(test);
    colors->SetColor(false, 0, platform::Color32(9, 9, 9), mat);
    EXPECT_NE(platform::Color32(mat->GetComponent<platform::Renderer>()->material()->color()), platform::Color32(9, 9, 9));
}

TEST_F(CoachAppearance, BlinkClipClosesAndOpensTheEyes) {
    BlinkAnimation::AddToRig(ruvi.root);
    auto eyes = [&] {
        std::vector<float> weights;
        // Reads each mesh's blink weight through the index of its shape name. "Smile" is checked
        // at both moments to show that the clip moves the blink shapes alone.
        for (const auto& [meshName, shapeName] : CoachRig::BlinkShapes()) {
            auto* mesh = Part(meshName)->GetComponent<platform::SkinnedMeshRenderer>();
            weights.push_back(mesh->GetBlendShapeWeight(mesh->GetBlendShapeIndex(shapeName)));
            EXPECT_EQ(mesh->GetBlendShapeWeight(mesh->GetBlendShapeIndex("Smile")), 0.0f) << meshName;
        }
        return weights;
    };
    const float step = 0.05f;
    // 3.65 / 0.05 gives 73 frames, which lands on closed eyes with both weights at 100.
    platform::Engine::RunFrames(static_cast<int>(3.65f / step), step);
    EXPECT_EQ(eyes(), (std::vector<float>{100.0f, 100.0f}));
    // Four more frames, 0.2 seconds later, and the eyes are fully open again.
    platform::Engine::RunFrames(static_cast<int>(0.2f / step), step);
    EXPECT_EQ(eyes(), (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(CoachAppearance, DisablingTheDressingHidesEveryVariant) {
    std::vector<Clothes> none;
    clothes->changeClothes(none, false, mat);
    clothes->SetEnabled(false);
    EXPECT_TRUE(ShownOf("Hair", 6).empty());
    EXPECT_TRUE(ShownOf("Shirt", 8).empty());
    EXPECT_TRUE(ShownOf("Arms", 2).empty());
    // Enabling alone has to bring back the default outfit and legs; changeClothes isn't called
    // again.
    clothes->SetEnabled(true);
    EXPECT_EQ(ShownOf("Shirt", 8), (std::vector<std::string>{"Shirt 0"}));
    EXPECT_TRUE(Shown("Legs 0"));
}

// The numbered variants are found as a search per number would find them: the first object of each
// number in hierarchy order, from 0 up to the first missing number, numbers written without zeros
// in front; the rig's own name is not searched.
TEST(CoachVariantLookup, TakesTheFirstOfEachNumberUpToTheFirstGap) {
    // This test doesn't use the fixture, so it clears the process state itself.
    ResetProcessState();
    // The rig's own name is the trap here: if it counted as number 2, the gap would close and
    // "Hair 3" would be taken too.
    auto* ruvi = GameObject::Create("Hair 2");
    auto* body = GameObject::Create("Body", ruvi);
    // Body is created before the other children, so this nested object comes ahead of the second
    // "Hair 1" in hierarchy order and must win.
    auto* firstOne = GameObject::Create("Hair 1", body);
    auto* zero = GameObject::Create("Hair 0", ruvi);
    GameObject::Create("Hair 1", ruvi);
    GameObject::Create("Hair 02", ruvi);
    GameObject::Create("Hair 3", ruvi);
    GameObject::Create("Hair x", ruvi);
    // Sits below a hair variant, which shows that the search goes to any depth.
    auto* shirt = GameObject::Create("Shirt 0", zero);
    auto* dalmo = GameObject::Create("Dalmo");
    auto* dalmoShirt = GameObject::Create("Shirt_Dalmo 0", dalmo);
    // Lies under the other coach and must not extend Ruvi's shirts beyond number 0.
    GameObject::Create("Shirt 1", dalmo);

    const auto parts = RuviNewClothes::FromRig(ruvi, {}, dalmo);
    // Unwraps the stored references into plain pointers, so the comparison is by identity; names
    // couldn't tell the two "Hair 1" objects apart.
    auto objects = [](const RuviNewClothes::Objects& list) {
        std::vector<GameObject*> found;
        for (const auto& item : list) found.push_back(item.Get());
        return found;
    };
    EXPECT_EQ(objects(parts.hair), (std::vector<GameObject*>{zero, firstOne}));
    EXPECT_EQ(objects(parts.shirt), (std::vector<GameObject*>{shirt}));
    EXPECT_TRUE(parts.pants.empty());
    EXPECT_EQ(objects(parts.shirtDalmo), (std::vector<GameObject*>{dalmoShirt}));
    EXPECT_TRUE(parts.shoesDalmo.empty());
}

} // namespace coach_appearance_test
