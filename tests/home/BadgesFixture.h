/*
 * Common ground for the badge tests: it opens the main scene against a loopback server and offers
 * small helpers to serve pictures and read back what the screen shows. Each test picture has one
 * colour, so a single red value tells which picture a view holds. SetUp registers the badge
 * screen, a test then sets the routes it needs, and OpenMainScene comes last.
 */
#pragma once
#include "shell/ShellSceneFixture.h"

#include "backend/BadgesData.h"
#include "backend/BadgesHandler.h"
#include "home/BadgeButton.h"
#include "home/Badges.h"
#include "home/BadgesDetails.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/effects/StarScaleInScaleOut.h"
#include "support/AppScreenGroups.h"

#include <cstdint>
#include <string>
#include <vector>

namespace badgescreens {


// The real main scene with the badge grid on a loopback back end; badge pictures are PNGs the
// back end serves under /pictures/. Every navigation signal is recorded.
class BadgesFixture : public shellscene::ShellSceneFixture {
protected:
    static constexpr float PoppedIn = 0.7f; // past the popup's scale-in and its bounce
    static constexpr float ClosedAfter = 0.7f; // past the scale-out

    void SetUp() override {
        ShellSceneFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::Badges});
    }

    // The token is set before the scene loads. The subscription comes after the first step, so
    // signals fired while loading are not in the list.
    void OpenMainScene() {
        BuildProject();
        Project().Resolve<HttpData>()->Token = "token";
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }

    // A picture of one colour, served as PNG at /pictures/<name>.
    std::string ServePicture(const std::string& name, std::uint8_t red) {
        // "first.png" is routed as "/pictures/first.png", while UrlOf gets "pictures/first.png"
        // without the slash.
        const std::string path = "/pictures/" + name;
        const auto png = platform::PictureCodec::EncodePng(Plain(red));
        Server().Route("GET", path, loopback::Answer::Text(std::string(png.begin(), png.end()), "image/png"));
        return UrlOf(path.substr(1));
    }
    static platform::Picture Plain(std::uint8_t red, int size = 4) {
        platform::Picture picture;
        picture.Width = picture.Height = size;
        // Four bytes per pixel, 64 for the default size of 4. Green and blue stay zero; the loop
        // sets red and full alpha.
        picture.Pixels.assign(static_cast<size_t>(size) * size * 4, 0);
        for (size_t i = 0; i < picture.Pixels.size(); i += 4) {
            picture.Pixels[i] = red;
            picture.Pixels[i + 3] = 255;
        }
        return picture;
    }
    // Gives 0 when there is no image, texture or valid picture, so a test picture needs a red
    // value above 0 to be told from none.
    static std::uint8_t RedOf(const platform::RawImage* image) {
        return image && image->texture() && image->texture()->IsValid() ? image->texture()->Pixels[0] : 0;
    }

    // Every answer and download on its way arrives and is handled.
    static void Arrive() {
        // The second round takes in what handling the first one started, such as the pictures
        // asked for once the badge list has been read.
        Settle();
        Step();
        Settle();
        Step();
    }

    // Needs the loaded main scene, as the child is used without a null check.
    static ErrorPopup* Error() {
        return Canvas()->FindChild(MainScene::ErrorPopupName)->GetComponent<ErrorPopup>();
    }
    // A part counts as shown only when all its parents are active too; null counts as hidden.
    static bool Shows(const platform::GameObject* part) { return part && part->activeInHierarchy(); }
    template <class T>
    static bool Shows(const platform::Ref<T>& part) {
        // The branch not taken is dropped at compile time, so a GameObject needs no gameObject()
        // of its own.
        if constexpr (std::is_same_v<T, platform::GameObject>)
            return part && part->activeInHierarchy();
        else
            return part && part->gameObject()->activeInHierarchy();
    }
    static std::string HeaderOf(const BadgesDetails* popup) { return popup->_header->text(); }
    static glm::vec3 PanelPosition(const BadgesDetails* popup) { return popup->_animation->transform()->position(); }
    // Zero means the panel is at its resting place, while PanelPosition compares with objects
    // elsewhere in the scene.
    static glm::vec3 PanelLocal(const BadgesDetails* popup) { return popup->_animation->transform()->localPosition(); }

    std::vector<GoToScreenSignal> signals;
};

} // namespace badgescreens
