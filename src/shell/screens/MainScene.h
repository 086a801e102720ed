#pragma once
#include "shell/model/ScreenName.h"

#include <functional>
#include <string>
#include <utility>

namespace platform {
class GameObject;
class Scene;
}
class ScreenBase;

// The main scene: every screen and popup exists from the start as one view named exactly like
// its ScreenName value, each with its view group, under one overlay canvas (its children are
// the views the text display shows), with the shared error popup and blurred backdrop. A
// screen that is not built is an EmptyScreen of its name; a built screen registers the component
// that makes it. The scene's container is a child of the process-wide one.
class MainScene {
public:
    inline static const std::string Name = "MainScene";
    inline static const std::string CanvasName = "Canvas";
    inline static const std::string LoadingName = "Loading";
    inline static const std::string LoaderPicture = "loader";
    inline static const std::string ErrorPopupName = "ErrorPopup";
    inline static const std::string BlurName = "Blur";
    // Pixels of the tab bar along the bottom edge.
    static constexpr float TabBarHeight = 160.0f;

    // Adds the screen's component to its view (and builds the view's children).
    using ScreenFactory = std::function<ScreenBase*(platform::GameObject& view)>;
    // Adds objects of libraries above the shell (the coach scene) to the scene being built.
    using ContentBuilder = std::function<void(platform::Scene& scene)>;

    // A later registration for the same name replaces the earlier one.
    static void RegisterScreen(ScreenName screen, ScreenFactory factory);
    // Whether a factory is registered for the name; a name without one becomes an EmptyScreen.
    static bool IsRegistered(ScreenName screen);
    // Built after the screens, into every main scene that starts; a later call replaces the builder.
    static void SetContentBuilder(ContentBuilder builder) { _contentBuilder = std::move(builder); }
    // Registers the scene's builder with the scene manager and the downloadable content.
    static void Register();
    // Builds the scene's contents (the builder registered by Register).
    static void Build(platform::Scene& scene);

    // Why the main scene could not start (a screen object named like no ScreenName value);
    // empty when it started. The app ends with an error when it is set.
    static const std::string& StartupError() { return _startupError; }

    static void Reset();

private:
    inline static std::string _startupError;
    inline static ContentBuilder _contentBuilder;
};
