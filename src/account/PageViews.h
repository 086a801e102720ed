#pragma once
#include <functional>
#include <string>

namespace platform {
class Button;
class GameObject;
class InputField;
class Toggle;
} // namespace platform
class ScreenBase;

// The named controls the account's pages build for themselves; a control the scene already
// holds under that name is taken as it is.
struct PageViews {
    // A bouncing button whose label is the translation of key (no text for an empty key).
    static platform::Button* Button(const std::string& name, const std::string& key, platform::GameObject* parent);
    // A switch whose label is the translation of key.
    static platform::Toggle* Toggle(const std::string& name, const std::string& key, platform::GameObject* parent);
    static platform::InputField* Field(const std::string& name, platform::GameObject* parent);
    // A tap bounces the button, then runs operation; both only while the screen is the active one.
    static void OnBouncedTap(ScreenBase& screen, platform::Button* button, std::function<void()> operation);
    // A tap runs operation at once while the screen is the active one.
    static void OnTap(ScreenBase& screen, platform::Button* button, std::function<void()> operation);
};
