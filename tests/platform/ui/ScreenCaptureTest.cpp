#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/media/PictureCodec.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/runtime/Screen.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace platform;

namespace {

class ScreenCaptureTest : public platform::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetResolution(100, 200);
    }
    static GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* root = GameObject::CreateUI(name);
        static_cast<RectTransform*>(root->transform())->StretchToParent();
        root->AddComponent<Canvas>()->SetSortingOrder(order);
        return root;
    }
    // A coloured rectangle at x, y (from the bottom-left) of w by h screen pixels.
    static Image* Box(GameObject* parent, const std::string& name, glm::vec4 colour, float x, float y, float w, float h) {
        GameObject* object = GameObject::CreateUI(name, parent);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({x, y});
        rect->SetSizeDelta({w, h});
        auto* image = object->AddComponent<Image>();
        image->SetColor(colour);
        return image;
    }
    // Pixel at x, y counted from the bottom-left, as the views are placed.
    static std::array<int, 3> At(const Picture& picture, int x, int y) {
        const auto* p = &picture.Pixels[(static_cast<size_t>(picture.Height - 1 - y) * picture.Width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

TEST_F(ScreenCaptureTest, CaptureDrawsVisibleViewsInOrderWithTheirOpacity) {
    GameObject* top = MakeCanvas("Popup", 10);
    GameObject* screen = MakeCanvas("Screen", 0); // made later, drawn below: lower sort order
    Box(screen, "Background", {1, 0, 0, 1}, 0, 0, 100, 200);
    Box(screen, "Blue", {0, 0, 1, 1}, 10, 10, 20, 20);
    Box(screen, "Hidden", {1, 1, 1, 1}, 50, 50, 10, 10)->gameObject()->SetActive(false);
    Image* faded = Box(screen, "Faded", {0, 1, 0, 1}, 60, 100, 20, 20);
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box(top, "Cover", {1, 1, 1, 1}, 15, 15, 5, 5);
    Image* bar = Box(screen, "Bar", {0, 0, 0, 1}, 0, 150, 100, 10);
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.25f);
    Step();

    const Picture shot = ScreenCapture::CaptureScreenshotAsPicture();
    ASSERT_EQ(shot.Width, 100);
    ASSERT_EQ(shot.Height, 200);
    EXPECT_EQ(At(shot, 0, 0), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(shot, 10, 10), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(At(shot, 29, 29), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(At(shot, 30, 30), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(shot, 17, 17), (std::array<int, 3>{255, 255, 255})); // the higher canvas lies on top
    EXPECT_EQ(At(shot, 55, 55), (std::array<int, 3>{255, 0, 0}));     // inactive: not drawn
    EXPECT_EQ(At(shot, 70, 110), (std::array<int, 3>{128, 128, 0}));  // half green over red
    EXPECT_EQ(At(shot, 20, 155), (std::array<int, 3>{0, 0, 0}));      // the filled part of the bar
    EXPECT_EQ(At(shot, 30, 155), (std::array<int, 3>{255, 0, 0}));

    // The capture survives PNG encoding as it is.
    auto decoded = PictureCodec::Decode(PictureCodec::EncodePng(shot));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels, shot.Pixels);
}

TEST_F(ScreenCaptureTest, ImageShowsItsPictureTinted) {
    GameObject* canvas = MakeCanvas("Screen", 0);
    Image* badge = Box(canvas, "Badge", {1, 1, 1, 1}, 0, 0, 20, 10);
    // Two pixels side by side: white on the left, blue on the right.
    badge->SetSprite(std::make_shared<Picture>(Picture{"badge", 2, 1, {255, 255, 255, 255, 0, 0, 255, 255}}));
    badge->SetColor({1, 0, 1, 1});
    const Picture shot = ScreenCapture::CaptureScreenshotAsPicture();
    EXPECT_EQ(At(shot, 2, 5), (std::array<int, 3>{255, 0, 255}));
    EXPECT_EQ(At(shot, 15, 5), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(At(shot, 50, 50), (std::array<int, 3>{0, 0, 0})); // nothing drawn: black
}

} // namespace
