/*
 * Opens the main scene with real popups and gives tests short ways to read it. SetUp builds the
 * services before the scene, because the scene setup keeps a project container that already
 * exists.
 */
#pragma once
#include "MainSceneFixture.h"

#include "platform/services/HeadlessAnalytics.h"
#include "platform/locale/Localization.h"
#include "shell/screens/HappyBirthday.h"
#include "shell/screens/InfoPopup.h"
#include "shell/screens/PushNotificationsPopup.h"
#include "shell/screens/Sheet.h"
#include "support/AppScreenGroups.h"

#include <string>
#include <vector>

// The main scene with the real shared popups and sheet, probes under Intro and Home, and the
// notifications service the sheet logs through.
class PopupsFixture : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // Must follow the base SetUp, which resets the process and registers a probe under
        // InfoPopup that the real popup replaces.
        testsupport::RegisterScreens(testsupport::ShellPopupScreens);
        BuildServices();
        OpenMainScene();
        intro = ScreenOf(ScreenName::Intro);
        home = ScreenOf(ScreenName::Home);
    }

    // Override to bind more services.
    virtual void BuildServices() {
        ShellServicesInstaller installer;
        ProjectContext::Build(installer);
    }

    static std::string T(const std::string& key) { return platform::Localization::Get(key); }
    // A null part counts as not shown, and so does one under a hidden parent.
    static bool Shows(const platform::Component* part) { return part && part->gameObject()->activeInHierarchy(); }
    static bool Shows(const platform::GameObject* part) { return part && part->activeInHierarchy(); }
    // Past any press bounce.
    static void AfterBounce() { RunSeconds(0.4f); }
    static std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& event : platform::Services::Headless<platform::HeadlessAnalytics>()->Events().Events())
            names.push_back(event.Name);
        return names;
    }

    ProbeScreen* intro = nullptr;
    ProbeScreen* home = nullptr;
};
