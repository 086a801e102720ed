#pragma once
#include <functional>
#include <string>

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
class UIView;
} // namespace platform

// The child views popups and screens build for themselves, each named so that scripts and tests
// can find it under its parent.
struct ViewBuilder {
    static platform::GameObject* View(const std::string& name, platform::GameObject* parent);
    static platform::Text* Label(const std::string& name, platform::GameObject* parent);
    static platform::Image* Picture(const std::string& name, platform::GameObject* parent);
    // A screen's heading, first among its parent's children, bound to key in every language.
    static platform::Text* Title(const std::string& key, platform::GameObject* parent);
    // One of a pager's marks, its picture named for what it tells: the current page or another.
    static platform::GameObject* PageMark(const std::string& name, platform::GameObject* parent, bool current);
    // A view container that starts shown.
    static platform::UIView* Container(const std::string& name, platform::GameObject* parent);
    // A button with its press bounce and a label child named "Label".
    static platform::Button* BouncyButton(const std::string& name, platform::GameObject* parent);
    // The label of a button made by BouncyButton.
    static platform::Text* LabelOf(platform::Button* button);
    // Plays the button's press bounce, then runs then; at once for a button without a bounce.
    static void Bounce(platform::Button* button, std::function<void()> then);
};
