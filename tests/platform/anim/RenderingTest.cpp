/*
 * Checks the values that colours, materials, blend shapes, lightmaps, cameras and rotation
 * constraints hold; no picture is drawn or compared. The two colour tests work on plain values,
 * while the others use the engine fixture to create objects. Only the constraint test steps the
 * engine, because its result is worked out during a frame.
 */
#include "platform/world/Camera.h"
#include "platform/base/Color32.h"
#include "platform/base/ColorUtility.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/LightmapSettings.h"
#include "platform/world/MeshRenderer.h"
#include "platform/anim/RotationConstraint.h"
#include "platform/runtime/Screen.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "platform/runtime/Transform.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

using RenderingTest = test::EngineFixture;

TEST(ColorUtilityTest, ParsesHtmlColoursAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        // The bytes expected as red, green, blue, alpha. In the short forms each digit is doubled:
        // #F008 gives FF, 00, 00, 88, that is 255, 0, 0, 136, and #DB27 gives 221, 187, 34, 119.
        // Without an alpha part the colour is opaque.
        Color32 bytes;
    } cases[] = {
        {"#DB2727", true, {219, 39, 39, 255}}, {"#db2727", true, {219, 39, 39, 255}},
        {"#B4898980", true, {180, 137, 137, 128}}, {"#F00", true, {255, 0, 0, 255}},
        {"#F008", true, {255, 0, 0, 136}}, {"red", true, {255, 0, 0, 255}}, {"DB2727", false, {}},
        {"#DB27", true, {221, 187, 34, 119}}, {"#DB272", false, {}}, {"#GG0000", false, {}}, {"", false, {}},
    };
    for (const auto& c : cases) {
        // Starts from a known colour so that a refused text can be shown to leave it alone.
        Color color = Color::black();
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, color), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(Color32(color), c.bytes) << c.text;
        else EXPECT_EQ(color, Color::black()) << "left unchanged: " << c.text;
    }
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(Color32(219, 39, 39))), "DB2727");
}

TEST(ColorTest, BytesRoundHalfToEven) {
    // 0.5 goes to 0, 1.5 to 2 and 2.5 to 2, where rounding halves up would give 1, 2 and 3. The
    // alpha of 2.0 is clamped to 255.
    EXPECT_EQ(Color32(Color(0.5f / 255.0f * 1.0f, 1.5f / 255.0f, 2.5f / 255.0f, 2.0f)), Color32(0, 2, 2, 255));
}

TEST_F(RenderingTest, InstanceMaterialsChangeOneRendererOnly) {
    auto shared = std::make_shared<Material>("Shirt");
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterials({shared, std::make_shared<Material>("Trim")});
    b->SetSharedMaterial(shared);

    a->materials()[0]->SetColor("_BaseColor", Color(1, 0, 0));
    a->materials()[1]->SetFloat("_Smoothness", 0.0f);
    // material() is the first of the instances that materials() returned, so the colour set above
    // is found through it again.
    a->material()->SetInt("_Cull", 0);
    EXPECT_EQ(a->material()->color(), Color(1, 0, 0));
    EXPECT_EQ(a->material()->name(), "Shirt (Instance)");
    EXPECT_TRUE(a->materials()[1]->HasProperty("_Smoothness"));
    EXPECT_EQ(b->sharedMaterial()->color(), Color::white()) << "the shared material is untouched";

    // This changes the shared object itself, so shared sees the texture. The first renderer took
    // its instance earlier and does not.
    b->sharedMaterial()->SetMainTexture(Texture::Named("Shirt_1"));
    EXPECT_EQ(shared->mainTexture()->name, "Shirt_1");
    EXPECT_FALSE(a->material()->mainTexture());
}

TEST_F(RenderingTest, BlendShapeWeightsByIndexAndName) {
    auto* eyes = GameObject::Create("Eyes")->AddComponent<SkinnedMeshRenderer>(std::vector<std::string>{"Smile", "Blink"});
    const int blink = eyes->GetBlendShapeIndex("Blink");
    ASSERT_EQ(blink, 1);
    eyes->SetBlendShapeWeight(blink, 100.0f);
    // There are two shapes, so 7 is out of range: the write is dropped and reading it back gives
    // 0.
    eyes->SetBlendShapeWeight(7, 50.0f);
    EXPECT_EQ(eyes->GetBlendShapeWeight(1), 100.0f);
    EXPECT_EQ(eyes->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(eyes->GetBlendShapeWeight(7), 0.0f);
}

TEST_F(RenderingTest, LightmapTableChangesOnlyWhenSetBack) {
    LightmapSettings::SetLightmaps({{Texture::Named("Day_0"), Texture::Named("Dir_0"), nullptr}});
    // auto makes a copy, so replacing its entry has no effect on the settings until SetLightmaps
    // is called.
    auto table = LightmapSettings::lightmaps();
    table[0] = LightmapData{Texture::Named("Night_0"), nullptr, nullptr};
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor->name, "Day_0");
    LightmapSettings::SetLightmaps(table);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor->name, "Night_0");
    EXPECT_FALSE(LightmapSettings::lightmaps()[0].lightmapDir);
}

TEST_F(RenderingTest, MainCameraIsTheTaggedOneWithScreenAspect) {
    // Created first and left untagged, so neither order of creation nor being the only camera can
    // make it the main one.
    GameObject::Create("Other")->AddComponent<Camera>();
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Camera>();
    // A quarter turn about y takes the forward direction from the z axis to the x axis.
    object->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_EQ(Camera::main(), camera);
    Screen::SetResolution(1000, 2000);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    EXPECT_NEAR(camera->forward().x, 1.0f, 1e-5f);
    camera->SetEnabled(false);
    // The untagged camera is still enabled but does not step in for the disabled one.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderingTest, RotationConstraintFollowsItsWeightedSourcesAfterTheAnimation) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetEulerAngles({0, 0, 0});
    b->transform()->SetEulerAngles({0, 90, 0});
    auto* constraint = GameObject::Create("Sleeve")->AddComponent<RotationConstraint>();
    constraint->AddSource({a->transform(), 1.0f});
    constraint->AddSource({b->transform(), 1.0f});
    Step();
    EXPECT_NEAR(constraint->transform()->eulerAngles().y, 0.0f, 1e-3f) << "inactive until switched on";
    constraint->constraintActive = true;
    Step();
    // Equal weights on 0 and 90 degrees give (0 + 90) / 2 = 45.
    EXPECT_NEAR(constraint->transform()->eulerAngles().y, 45.0f, 1e-2f);
    // A destroyed source must drop out of the average, which leaves the other one at 0 degrees.
    Object::DestroyImmediate(b);
    Step();
    EXPECT_NEAR(constraint->transform()->eulerAngles().y, 0.0f, 1e-2f);
}

} // namespace
} // namespace platform
