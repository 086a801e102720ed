#pragma once
#include "AccountSceneFixture.h"

#include "account/LanguagePopup.h"
#include "account/Settings.h"
#include "backend/BadgesHandler.h"
#include "backend/ForgotPasswordData.h"
#include "shell/screens/Loading.h"
#include "support/AnswerGate.h"
#include "support/AppScreenGroups.h"

#include <initializer_list>

namespace accountscene {


// The account's own pages (settings, language, help and the rest) on the real main scene, for a
// user whose stored sign-in Intro has restored; the screens they lead to are probes.
class AccountPagesFixture : public AccountSceneFixture {
protected:
    void SetUp() override {
        AccountSceneFixture::SetUp();
        for (const char* path : {"/api/logout", "/api/users/notification", "/api/users/keepmeup",
                                 "/api/users/show_challenge_icons", "/api/feedback", "/api/delete_logout_user"})
            Server().Route("POST", path, loopback::Answer::Json("{}"));
        Server().Route("POST", "/api/badges/share", loopback::Answer::Json("{}"));
    }

    // Opens the scene signed in and waits for Home.
    void OpenSignedIn(std::initializer_list<ScreenName> probes = {}) {
        _probes.assign(probes.begin(), probes.end());
        StoreSignIn();
        AccountSceneFixture::BuildProject();
        OpenMainScene();
        for (int i = 0; i < 20 && Current() != ScreenName::Home; ++i) RunSeconds(0.5f);
        ASSERT_EQ(Current(), ScreenName::Home);
        Settle();
    }
    void RegisterLaterScreens() override {
        testsupport::RegisterScreens({ScreenName::Settings, ScreenName::LanguagePopup});
        for (ScreenName probe : {ScreenName::Profile, ScreenName::SetGoal, ScreenName::ChangePassword, ScreenName::Help})
            Register<ProbeScreen>(probe);
        RegisterPages();
        for (ScreenName probe : _probes) Register<ProbeScreen>(probe);
    }
    // The pages a test file builds beyond the settings.
    virtual void RegisterPages() {}
    std::vector<ScreenName> _probes;

    void OpenSettings() {
        Navigate(ScreenName::Settings, ScreenName::Home);
        RunSeconds(0.1f);
    }
    // The screen object itself, never a control of another screen that bears the same name.
    template <class T>
    static T* ScreenOf(ScreenName name) {
        for (const auto& child : Canvas()->children())
            if (child->name() == ScreenNames::Name(name)) return child->GetComponent<T>();
        return nullptr;
    }
    static Settings* Page() { return ScreenOf<Settings>(ScreenName::Settings); }
    static bool OverlayShown(const ScreenBase* screen) {
        return screen->LoadingScreen && screen->LoadingScreen->gameObject()->activeSelf();
    }
    static std::string LastBody(loopback::Server& server, const std::string& method, const std::string& path) {
        auto requests = server.RequestsTo(method, path);
        return requests.empty() ? std::string() : requests.back().Body;
    }
};

} // namespace accountscene
