/*
 * Checks that pictures are scaled to their parent with their proportions kept, and that screen
 * values tell a tablet from a phone. Picture() hangs a RawImage under a fresh parent of a given
 * size; the tests then run a RawImageExtensions method on it and compare the returned size, the
 * resulting rectangle or both. Teardown takes the scene down before it resets the process state.
 */
#include "platform/ui/RawImage.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Text.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "support/ProcessState.h"
#include "support/UiFixture.h"

#include <memory>

using platform::GameObject;

namespace {

// The cast comes before the multiplications, so the buffer size is computed in size_t rather than
// int. A pixel takes four entries, and 0 by 0 gives an empty buffer.
std::shared_ptr<platform::Picture> Texture(int width, int height) {
    auto picture = std::make_shared<platform::Picture>();
    picture->Width = width;
    picture->Height = height;
    picture->Pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    return picture;
}

} // namespace

class ViewHelpers : public platform::test::UiFixture {
protected:
    void TearDown() override {
        UiFixture::TearDown();
        ResetProcessState();
    }

    // A new Mask is made on every call, so the cases of a loop do not share a parent. The turn is
    // in degrees about z, and a null texture is allowed.
    platform::RawImage* Picture(glm::vec2 parentSize, std::shared_ptr<platform::Picture> texture, float turn = 0,
                                glm::vec2 ownSize = {10, 10}) {
        GameObject* parent = MakeView("Mask", canvas, parentSize);
        GameObject* child = MakeView("Photo", parent, ownSize);
        child->transform()->SetLocalEulerAngles({0, 0, turn});
        auto* picture = child->AddComponent<platform::RawImage>();
        picture->SetTexture(std::move(texture));
        return picture;
    }
};

TEST_F(ViewHelpers, SizeToParentFitsInsideThePaddedParent) {
    struct Case {
        const char* what;
        glm::vec2 parent;
        glm::ivec2 texture;
        float turn;
        float padding;
        glm::vec2 size;
    };
    // Padding is the share of the parent taken off in total: 0.1 of 100 leaves 90, so a 2:1
    // picture becomes 90 by 45. At 90 degrees a 300 by 100 parent counts as 100 by 300; full
    // height would make the 1:2 picture 150 wide, so the width decides and gives 100 by 200.
    const Case cases[] = {
        {"wide picture, square parent", {100, 100}, {200, 100}, 0, 0.1f, {90, 45}},
        {"tall picture, square parent", {100, 100}, {100, 200}, 0, 0.1f, {45, 90}},
        {"tall parent", {100, 300}, {200, 100}, 0, 0, {100, 50}},
        {"a quarter turn swaps the parent's sides", {300, 100}, {100, 200}, 90, 0, {100, 200}},
        {"a half turn does not", {300, 100}, {100, 200}, 180, 0, {50, 100}},
        {"a turn of 270 degrees swaps too", {300, 100}, {100, 200}, 270, 0, {100, 200}},
    };
    for (const auto& c : cases) {
        platform::RawImage* picture = Picture(c.parent, Texture(c.texture.x, c.texture.y), c.turn);
        const glm::vec2 size = RawImageExtensions::SizeToParent(*picture, c.padding);
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.what;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.what;
        EXPECT_NEAR(picture->rectTransform()->rect().width, c.size.x, 1e-3f) << c.what;
    }
}

// The picture's own rectangle before the call picks the side to fill; the texture is 200 by 100 in
// both cases.
TEST_F(ViewHelpers, CropImageFillsOneSideOfTheParent) {
    // Narrower than tall: fills the width.
    platform::RawImage* tall = Picture({100, 100}, Texture(200, 100), 0, {10, 20});
    EXPECT_EQ(RawImageExtensions::CropImage(*tall, 0), glm::vec2(100, 50));
    // Otherwise the height.
    platform::RawImage* wide = Picture({100, 100}, Texture(200, 100), 0, {20, 10});
    // Padding of 0.5 leaves 50 of the parent's height, and 50 high at 2:1 is 100 wide.
    EXPECT_EQ(RawImageExtensions::CropImage(*wide, 0.5f), glm::vec2(100, 50));
}

TEST_F(ViewHelpers, PicturesWithoutATextureCollapseAndWithoutAParentStay) {
    platform::RawImage* empty = Picture({100, 100}, nullptr);
    EXPECT_EQ(RawImageExtensions::SizeToParent(*empty), glm::vec2(0, 0));
    EXPECT_EQ(empty->rectTransform()->sizeDelta(), glm::vec2(0, 0));
    platform::RawImage* unsized = Picture({100, 100}, Texture(0, 0));
    EXPECT_EQ(RawImageExtensions::CropImage(*unsized), glm::vec2(0, 0));

    auto* loose = GameObject::Create("Loose")->AddComponent<platform::RawImage>();
    loose->SetTexture(Texture(4, 4));
    EXPECT_EQ(RawImageExtensions::SizeToParent(*loose), glm::vec2(0, 0));
}

TEST_F(ViewHelpers, StretchedPicturesKeepTheirAnchors) {
    platform::RawImage* picture = Picture({200, 100}, Texture(100, 100));
    auto* rect = picture->rectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    RawImageExtensions::SizeToParent(*picture);
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 1));
    // The rectangle is measured because the anchors still span the 200 by 100 parent; a square
    // picture fits it at 100 by 100.
    EXPECT_NEAR(rect->rect().width, 100, 1e-3f);
    EXPECT_NEAR(rect->rect().height, 100, 1e-3f);
}

// The diagonals come to about 7.01 inches (2264 pixels at 323 dpi) and 6.00 inches (2203 pixels at
// 367 dpi).
TEST_F(ViewHelpers, TabletTestReadsTheDeviceScreen) {
    platform::Screen::SetResolution(1200, 1920);
    platform::Screen::SetDpi(323);
    EXPECT_TRUE(TabletDetectorHelper::IsTabet());
    platform::Screen::SetResolution(1080, 1920);
    platform::Screen::SetDpi(367);
    EXPECT_FALSE(TabletDetectorHelper::IsTabet());
}
