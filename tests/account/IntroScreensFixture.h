#pragma once
#include "AccountSceneFixture.h"

#include "account/BeforeSignUp.h"
#include "account/Landing.h"
#include "account/Lobby.h"
#include "account/OnBoardingPart1.h"
#include "account/OnBoardingPart1VersionB.h"
#include "account/OnBoarding.h"
#include "account/OnBoardingNew.h"
#include "account/OnBoardingNew1.h"
#include "account/OnBoardingNew2.h"
#include "account/OnBoardingPart1VersionC.h"
#include "account/OnBoardingVideo1.h"
#include "account/OnboardingMedia.h"
#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/Services.h"
#include "shell/model/CloudFolders.h"

#include <fstream>
#include <sstream>
#include "account/SoundCheck.h"
#include "shell/services/AudioHandler.h"
#include "home/model/HomeState.h"
#include "support/AppScreenGroups.h"

namespace accountscene {

// The main scene of the account fixture with the pre-sign-up and intro screens added; it opens
// signed out and waits until the entry has settled on Signup.
class IntroScreensFixture : public AccountSceneFixture {
protected:
    void SetUp() override {
        AccountSceneFixture::SetUp();
        // The media storage is the loopback server; the intro music is a short spoken clip.
        CloudFolders::Configure(BaseUrl() + "media/", "1.0.0");
        Server().Route("GET", "/media/" + OnboardingMedia::IntroMusic, loopback::Answer::Text(Mp3(), "audio/mpeg"));
        AccountSceneFixture::BuildProject();
        RegisterIntroScreens();
        OpenMainScene();
        HomeState::RemoteConfigSettled = true;
        RunSeconds(1.0f);
        ASSERT_EQ(Current(), ScreenName::Signup);
    }
    static void RegisterIntroScreens() {
        testsupport::RegisterScreens({ScreenName::BeforeSignUp, ScreenName::SoundCheck, ScreenName::Landing,
                                      ScreenName::Lobby, ScreenName::OnBoardingVideo1, ScreenName::OnBoarding,
                                      ScreenName::OnBoardingNew, ScreenName::OnBoardingNew1, ScreenName::OnBoardingNew2,
                                      ScreenName::OnBoardingPart1, ScreenName::OnBoardingPart1VersionB,
                                      ScreenName::OnBoardingPart1VersionC});
    }
    static std::string Mp3() {
        std::ifstream file(APP_TEST_MP3, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    // The names of the analytics events sent so far.
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : platform::Services::Headless<platform::HeadlessAnalytics>()->Events().Events())
            names.push_back(event.Name);
        return names;
    }
    static bool Sent(const std::string& name) {
        const auto names = Events();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    static constexpr float OpenSeconds = ScreenBase::TransitionDuration + 0.1f;
    // Opens a screen and lets its show animation end (OpenSeconds), so it takes input.
    static void Open(ScreenName name, ScreenName previous = ScreenName::Intro) {
        Navigate(name, previous);
        RunSeconds(OpenSeconds);
    }
    // A finger on a toggle: flips it when it takes input.
    static bool Tap(platform::Toggle* toggle) {
        const bool done = toggle->Press();
        Step();
        return done;
    }
    // The back button every screen names "Back".
    static platform::Button* BackOf(ScreenBase* screen) {
        auto* back = screen->gameObject()->FindChild("Back");
        return back ? back->GetComponent<platform::Button>() : nullptr;
    }
    static bool Tap(platform::Button* button) {
        const bool done = button->Click();
        Step();
        return done;
    }
};

} // namespace accountscene
