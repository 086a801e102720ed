#pragma once
#include "platform/runtime/Coroutine.h"

#include <functional>
#include <string>

namespace platform {
class Button;
class Component;
class GameObject;
class Image;
class Text;
} // namespace platform

// What the challenge cells share: their buttons, bars, markers and pictures.
struct ChallengeCellParts {
    // A cell's object under the list's container, named after its row.
    static platform::GameObject* CellObject(const std::string& name, platform::GameObject& container, float height);
    // A button named name followed by the row's id, so that each row's button has a name of its own;
    // it has a shine sweep.
    static platform::Button* RowButton(const std::string& name, const std::string& rowId, platform::GameObject* parent,
                                       const std::string& labelKey); // its label shows labelKey's text; none when empty
    // The bar area markers are placed on; its width is the scale.
    static platform::GameObject* BarArea(const std::string& name, platform::GameObject* parent);
    static platform::Image* Bar(const std::string& name, platform::GameObject* parent);
    static void Show(platform::Component* part, bool shown);
    // Shows or hides the button; a shown one starts its shine sweep again.
    static void ShowShining(platform::Button* button, bool shown);
    // Restarts the shine sweep of a button that has one.
    static void Shine(platform::Button* button);
    static void Show(platform::GameObject* part, bool shown);
    static void SetText(platform::Text* text, const std::string& value);
    // Moves the marker to this fraction of the bar area's width, keeping its height.
    static void PlaceOnBar(platform::GameObject* marker, platform::GameObject* barArea, float fraction);
    static void SetBoxBottom(platform::GameObject* box, float bottom);
    // The press bounce of the button, then the action (when set).
    static void Press(platform::Button* button, std::function<void()> then);
    // Fetches the picture at url into each image; a picture that does not arrive leaves them as they are.
    static platform::Coroutine Co_Picture(std::string url, platform::Image* first, platform::Image* second);
};
