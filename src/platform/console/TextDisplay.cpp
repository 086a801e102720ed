#include "platform/console/TextDisplay.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/FrameHook.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/base/MainThread.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>

namespace platform {
namespace {

struct RootCanvas {
    int sortOrder;
    GameObject* object;
};

std::vector<GameObject*> ShownViewObjects() {
    std::vector<RootCanvas> canvases;
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                if (canvas->enabled() && canvas->isRootCanvas()) canvases.push_back({canvas->sortingOrder(), canvas->gameObject()});
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const RootCanvas& a, const RootCanvas& b) { return a.sortOrder < b.sortOrder; });
    std::vector<GameObject*> views;
    for (const auto& canvas : canvases)
        for (const auto& child : canvas.object->children())
            if (child->activeInHierarchy() && CanvasGroup::EffectiveAlpha(child.get()) > 0.0f &&
                CanvasGroup::AllowsRaycasts(child.get()))
                views.push_back(child.get());
    return views;
}

// A person can use a control only where a touch would reach it: an interactable control under
// groups that all take touches.
bool CanUse(const Selectable& control) {
    return control.IsInteractable() && CanvasGroup::AllowsRaycasts(control.gameObject());
}

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void RenderObject(const GameObject& object, std::set<const Text*>& used, std::ostream& out) {
    auto labelOf = [&](const Selectable& control) {
        const Text* label = control.label();
        if (!label || label->text().empty()) return std::string();
        used.insert(label);
        return " " + Quoted(label->text());
    };
    for (const auto& component : object.components()) {
        if (component->IsDestroyed() || !component->enabled()) continue;
        const Component* c = component.get();
        if (const auto* button = dynamic_cast<const Button*>(c)) {
            out << "  [" << object.name() << "]" << labelOf(*button) << (CanUse(*button) ? "" : " (can't tap)")
                << "\n";
        } else if (const auto* toggle = dynamic_cast<const Toggle*>(c)) {
            out << "  [" << (toggle->isOn() ? "x" : " ") << "] " << object.name() << labelOf(*toggle)
                << (CanUse(*toggle) ? "" : " (can't tap)") << "\n";
        } else if (const auto* slider = dynamic_cast<const Slider*>(c)) {
            out << "  " << object.name() << ": " << Number(slider->value()) << " (" << Number(slider->minValue()) << ".."
                << Number(slider->maxValue()) << ")\n";
        } else if (const auto* field = dynamic_cast<const InputField*>(c)) {
            if (field->textComponent()) used.insert(field->textComponent());
            if (field->placeholder()) used.insert(field->placeholder());
            const std::string shown = field->text().empty() && field->placeholder() ? field->placeholder()->text() : field->displayText();
            out << "  " << object.name() << ": [" << shown << "]" << (CanUse(*field) ? "" : " (read only)") << "\n";
        } else if (const auto* text = dynamic_cast<const Text*>(c)) {
            if (!used.count(text) && text->IsVisible() && !text->text().empty()) out << "  " << Quoted(text->text()) << "\n";
        } else if (const auto* image = dynamic_cast<const Image*>(c)) {
            std::string picture = image->spriteName();
            if (picture.empty() && image->sprite()) picture = image->sprite()->Name;
            if (!picture.empty() && image->IsVisible()) out << "  <" << object.name() << ": " << picture << ">\n";
        }
    }
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) RenderObject(*child, used, out);
}

// Controls of type T named name ("View/Name" narrows to one view) in the shown views.
template <class T>
std::vector<std::pair<std::string, T*>> Find(const std::string& name) {
    std::string view, control = name;
    if (auto slash = name.find('/'); slash != std::string::npos) {
        view = name.substr(0, slash);
        control = name.substr(slash + 1);
    }
    std::vector<std::pair<std::string, T*>> found;
    for (GameObject* shown : ShownViewObjects()) {
        if (!view.empty() && shown->name() != view) continue;
        for (T* candidate : shown->GetComponentsInChildren<T>())
            if (candidate->enabled() && candidate->gameObject()->name() == control)
                found.push_back({shown->name() + "/" + control, candidate});
    }
    return found;
}

// The one control a command means, or why there is none.
template <class T>
T* Pick(const std::string& name, const char* kind, TextCommandResult& result) {
    auto found = Find<T>(name);
    std::vector<std::pair<std::string, T*>> usable;
    for (auto& entry : found)
        if (CanUse(*entry.second)) usable.push_back(entry);
    if (found.empty()) {
        result.Message = std::string("no ") + kind + " \"" + name + "\" is shown";
    } else if (usable.empty()) {
        result.Message = "\"" + name + "\" cannot be used now";
    } else if (usable.size() > 1) {
        result.Message = "\"" + name + "\" is ambiguous:";
        for (auto& entry : usable) result.Message += " " + entry.first;
    } else {
        return usable.front().second;
    }
    return nullptr;
}

bool ParseFloat(const std::string& text, float& value) {
    std::istringstream in(text);
    in >> value;
    return in && in.eof();
}

} // namespace

TextDisplay::TextDisplay(std::ostream& out) : _out(out) {}

TextDisplay::~TextDisplay() {
    *_alive = false;
    if (_reader.joinable()) _reader.detach(); // blocked on input; its posts check _alive
}

void TextDisplay::Attach() {
    if (!_watcher) _watcher = std::make_unique<FrameHook>([this] { WriteIfChanged(); });
}

void TextDisplay::Detach() { _watcher.reset(); }

void TextDisplay::StartReadingStdin() {
    if (_reader.joinable()) return;
    _reader = std::thread([this, alive = _alive] {
        std::string line;
        while (*alive && std::getline(std::cin, line)) {
            MainThread::Post([this, alive, line] {
                if (!*alive) return;
                const auto result = Execute(line);
                _out << (result.Ok ? "ok: " : "failed: ") << result.Message << std::endl;
            });
        }
    });
}

std::vector<std::string> TextDisplay::ShownViews() {
    std::vector<std::string> names;
    for (GameObject* view : ShownViewObjects()) names.push_back(view->name());
    return names;
}

bool TextDisplay::IsShown(const std::string& view) {
    const auto names = ShownViews();
    return std::find(names.begin(), names.end(), view) != names.end();
}

std::string TextDisplay::Render() const {
    std::ostringstream out;
    for (GameObject* view : ShownViewObjects()) {
        out << "== " << view->name() << " ==\n";
        std::set<const Text*> used;
        RenderObject(*view, used, out);
    }
    return out.str();
}

bool TextDisplay::WriteIfChanged() {
    const std::string rendering = Render();
    const std::size_t hash = std::hash<std::string>{}(rendering);
    if (_written && hash == _lastHash) return false;
    _written = true;
    _lastHash = hash;
    _out << "----\n" << rendering << std::flush;
    return true;
}

TextCommandResult TextDisplay::Execute(const std::string& line) {
    std::istringstream in(line);
    std::string command, name;
    in >> command >> name;
    TextCommandResult result;
    if (command == "tap") {
        if (Button* button = Pick<Button>(name, "button", result)) {
            result.Ok = button->Click();
            result.Message = "tapped " + name;
        }
    } else if (command == "toggle") {
        if (Toggle* toggle = Pick<Toggle>(name, "toggle", result)) {
            result.Ok = toggle->Press();
            result.Message = name + (toggle->isOn() ? " is on" : " is off");
        }
    } else if (command == "type") {
        std::string text;
        std::getline(in >> std::ws, text);
        if (InputField* field = Pick<InputField>(name, "field", result)) {
            field->ActivateInputField();
            field->SetText(text);
            field->DeactivateInputField();
            result.Ok = true;
            result.Message = name + " reads \"" + field->displayText() + "\"";
        }
    } else if (command == "slide") {
        std::string valueText;
        in >> valueText;
        float value = 0.0f;
        if (!ParseFloat(valueText, value)) {
            result.Message = "slide needs a number";
        } else if (Slider* slider = Pick<Slider>(name, "slider", result)) {
            slider->SetValue(value);
            result.Ok = true;
            result.Message = name + " is " + Number(slider->value());
        }
    } else if (command == "swipe") {
        const glm::vec2 center(Screen::width() * 0.5f, Screen::height() * 0.5f);
        const float reach = Screen::width() * 0.4f;
        const glm::vec2 step = name == "left" ? glm::vec2(-reach, 0) : name == "right" ? glm::vec2(reach, 0)
                             : name == "up"   ? glm::vec2(0, reach)  : name == "down"  ? glm::vec2(0, -reach)
                                              : glm::vec2(0);
        if (step == glm::vec2(0)) {
            result.Message = "swipe left, right, up or down";
        } else {
            Input::Drag(center, center + step);
            result = {true, "swiped " + name};
        }
    } else if (command == "drag") {
        std::vector<std::string> args{name};
        for (std::string arg; in >> arg;) args.push_back(arg);
        std::vector<float> numbers;
        for (const auto& arg : args) {
            float value = 0.0f;
            if (ParseFloat(arg, value)) numbers.push_back(value);
        }
        if (args.size() == 4 && numbers.size() == 4) {
            Input::Drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
            result = {true, "dragged"};
        } else if (args.size() == 3 && numbers.size() == 2) {
            GameObject* target = nullptr;
            for (GameObject* shown : ShownViewObjects()) {
                GameObject* found = shown->name() == args[0] ? shown : shown->FindChild(args[0]);
                if (found && found->activeInHierarchy()) {
                    target = found;
                    break;
                }
            }
            if (!target) {
                result.Message = "nothing named \"" + args[0] + "\" is shown";
            } else {
                const glm::vec2 from = Input::ScreenCenter(target);
                Input::Drag(from, from + glm::vec2(numbers[0], numbers[1]));
                result = {true, "dragged " + args[0]};
            }
        } else {
            result.Message = "drag X1 Y1 X2 Y2, or drag NAME DX DY";
        }
    } else if (command.empty()) {
        result = {true, ""};
    } else {
        result.Message = "unknown command \"" + command + "\" (tap, type, toggle, slide, swipe, drag)";
    }
    return result;
}

} // namespace platform
