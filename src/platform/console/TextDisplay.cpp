#include "platform/console/TextDisplay.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/FrameHook.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/HierarchyRevision.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/runtime/ViewRevision.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <map>
#include <string_view>
#include <sstream>
#include <typeinfo>
#include <unordered_map>

namespace platform {
namespace {

struct RootCanvas {
    int sortOrder;
    GameObject* object;
};

// What the display shows of a component, found once per class: one type lookup per component
// instead of a chain of casts. Keyed by the class's type_info address, a pointer to hash and
// compare where a type_index hashes and compares the class's name; a class seen under a second
// address only costs a second entry.
enum class Shown { Nothing, Button, Toggle, Slider, Field, Text, Image, Group };

struct Kind {
    Shown shown;
    bool text;   // a Text, whatever else it is
    bool canvas; // a Canvas
};

const Kind& KindInfo(const Component& component) {
    static std::unordered_map<const std::type_info*, Kind> kinds;
    const std::type_info* type = &typeid(component);
    if (auto known = kinds.find(type); known != kinds.end()) return known->second;
    const Component* c = &component;
    const Shown kind = dynamic_cast<const Button*>(c)       ? Shown::Button
                       : dynamic_cast<const Toggle*>(c)     ? Shown::Toggle
                       : dynamic_cast<const Slider*>(c)     ? Shown::Slider
                       : dynamic_cast<const InputField*>(c) ? Shown::Field
                       : dynamic_cast<const Text*>(c)       ? Shown::Text
                       : dynamic_cast<const Image*>(c)      ? Shown::Image
                       : dynamic_cast<const CanvasGroup*>(c) ? Shown::Group
                                                            : Shown::Nothing;
    const Kind found{kind, dynamic_cast<const Text*>(c) != nullptr, dynamic_cast<const Canvas*>(c) != nullptr};
    return kinds.emplace(type, found).first->second;
}

Shown KindOf(const Component& component) { return KindInfo(component).shown; }

// As Selectable::label (the first Text in the control's subtree, hidden ones too), with the
// class lookups of the display instead of a cast per component.
const Text* LabelIn(const GameObject& control) {
    const Text* label = nullptr;
    control.VisitSubtree(true, [&](const GameObject& object) {
        for (const auto& component : object.components())
            if (!component->IsDestroyed() && KindInfo(*component).text) {
                label = static_cast<const Text*>(component.get());
                return true;
            }
        return false;
    });
    return label;
}

// What the view groups above an object allow, carried down the walk instead of looked up from
// every control: the same rule as CanvasGroup's (each enabled group counts, up to and with the
// first object whose group ignores its parents).
struct GroupState {
    bool interaction = true;
    bool raycasts = true;
    bool seen = true; // no group above is fully see-through
};

GroupState Below(const GameObject& object, GroupState above) {
    GroupState own;
    bool ignoresParents = false;
    for (const auto& component : object.components()) {
        if (component->IsDestroyed() || !component->enabled() || KindOf(*component) != Shown::Group) continue;
        const auto* group = static_cast<const CanvasGroup*>(component.get());
        own.interaction = own.interaction && group->interactable();
        own.raycasts = own.raycasts && group->blocksRaycasts();
        own.seen = own.seen && group->alpha() > 0.0f;
        ignoresParents = ignoresParents || group->ignoreParentGroups();
    }
    if (!ignoresParents) {
        own.interaction = own.interaction && above.interaction;
        own.raycasts = own.raycasts && above.raycasts;
        own.seen = own.seen && above.seen;
    }
    return own;
}

// The groups' state at an object, from the top of its hierarchy down.
GroupState GroupsAt(const GameObject* object) { return object ? Below(*object, GroupsAt(object->parent())) : GroupState{}; }

// The enabled top-level canvases, in the order a walk of the loaded scenes finds them. They
// change only with the hierarchy, so the search runs again only when its revision moved.
struct CanvasCache {
    std::uint64_t revision = 0;
    bool valid = false;
    std::vector<Canvas*> canvases;
};
CanvasCache g_canvases;

const std::vector<Canvas*>& RootCanvases() {
    if (g_canvases.valid && g_canvases.revision == HierarchyRevision::Value()) return g_canvases.canvases;
    g_canvases.canvases.clear();
    // As GetComponentsInChildren<Canvas> over the active objects, with the class lookups of the
    // display: the coach's bones are walked too.
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->VisitSubtree(false, [](const GameObject& object) {
                for (const auto& component : object.components()) {
                    if (component->IsDestroyed() || !KindInfo(*component).canvas) continue;
                    auto* canvas = static_cast<Canvas*>(component.get());
                    if (canvas->enabled() && canvas->isRootCanvas()) g_canvases.canvases.push_back(canvas);
                }
                return false;
            });
    g_canvases.revision = HierarchyRevision::Value();
    g_canvases.valid = true;
    return g_canvases.canvases;
}

// Whether a top-level canvas's views are on screen.
bool CanvasOnScreen(const GameObject& canvas) { return !TextDisplay::CanvasShown || TextDisplay::CanvasShown(canvas); }

// What the rendering depends on, short of rendering it: nothing it shows can have changed while
// this stays the same.
ShownState CurrentShownState() {
    ShownState state{HierarchyRevision::Value(), ViewRevision::Value(), {}};
    if (TextDisplay::CanvasShown) {
        const auto& canvases = RootCanvases();
        state.canvasesShown.reserve(canvases.size());
        for (Canvas* canvas : canvases) state.canvasesShown.push_back(TextDisplay::CanvasShown(*canvas->gameObject()));
    }
    return state;
}

// Whether a child of a canvas that is on screen is a shown view: active, seen and taking touches.
// atCanvas: the groups' state at the canvas.
bool IsShownView(const GameObject& child, GroupState atCanvas) {
    if (!child.activeInHierarchy()) return false;
    const GroupState groups = Below(child, atCanvas);
    return groups.seen && groups.raycasts;
}

std::vector<GameObject*> FindShownViewObjects() {
    std::vector<RootCanvas> canvases;
    for (Canvas* canvas : RootCanvases())
        if (CanvasOnScreen(*canvas->gameObject())) canvases.push_back({canvas->sortingOrder(), canvas->gameObject()});
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const RootCanvas& a, const RootCanvas& b) { return a.sortOrder < b.sortOrder; });
    std::vector<GameObject*> views;
    for (const auto& canvas : canvases) {
        const GroupState atCanvas = GroupsAt(canvas.object);
        for (const auto& child : canvas.object->children())
            if (IsShownView(*child, atCanvas)) views.push_back(child.get());
    }
    return views;
}

// Whether a view change on where can change which views are shown: one above a view (a group
// over a whole canvas) may; one on a view itself only when it turned the view's own shown state
// (its group's see-through or touch state); one inside a view cannot. views: those shown before.
bool TouchesShownViews(const GameObject& where, const std::vector<GameObject*>& views) {
    const auto& canvases = RootCanvases();
    for (Canvas* canvas : canvases)
        for (const GameObject* above = canvas->gameObject(); above; above = above->parent())
            if (above == &where) return true;
    for (Canvas* canvas : canvases) {
        const GameObject& object = *canvas->gameObject();
        if (where.parent() != &object) continue;
        const bool wasShown = std::find(views.begin(), views.end(), &where) != views.end();
        return wasShown != (CanvasOnScreen(object) && IsShownView(where, GroupsAt(&object)));
    }
    return false;
}

// The shown views change only with their ShownState, so they are found again only then, and not
// for view changes that left every view's own shown state as it was (a text, a control's value,
// a view's group fading but still seen). now: the current ShownState, which the frame's check has
// already read.
const std::vector<GameObject*>& ShownViewsFor(const ShownState& now) {
    static ShownState state;
    static std::vector<GameObject*> views;
    static bool found = false;
    if (found && now != state && now.SameHierarchy(state)) {
        // The same hierarchy as when they were found, so every object changed since is alive.
        bool touched = false;
        const bool kept = ViewRevision::ChangesSince(state.viewChanges, [&](const GameObject* where) {
            touched = touched || TouchesShownViews(*where, views);
        });
        if (kept && !touched) state = now;
    }
    if (!found || now != state) {
        views = FindShownViewObjects();
        state = now;
        found = true;
    }
    return views;
}

// A copy, for callers that go on with the list while the views may be found again.
std::vector<GameObject*> ShownViewObjects() { return ShownViewsFor(CurrentShownState()); }

// A person can use a control only where a touch would reach it: an interactable control under
// groups that all take touches.
bool CanUse(const Selectable& control) {
    return control.IsInteractable() && CanvasGroup::AllowsRaycasts(control.gameObject());
}

std::string Number(float value) {
    // As a stream writes it ("%g"), without the locale lookups of a formatted print. The same few
    // values come back frame after frame (a bar's ends, a value at rest), so the last ones are kept.
    struct Written {
        std::uint32_t bits = 0;
        std::string text;
    };
    static std::array<Written, 8> last;
    static std::size_t next = 0;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (const Written& written : last)
        if (written.bits == bits && !written.text.empty()) return written.text;
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 6);
    if (error != std::errc()) return std::string();
    Written& slot = last[next++ % last.size()];
    slot = {bits, std::string(text, end)};
    return slot.text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }


// What covers a shown view, named; empty when nothing does.
std::string CoverOf(const GameObject& view) { return TextDisplay::CoveredBy ? TextDisplay::CoveredBy(view) : std::string(); }

class ViewRenderer {
public:
    ViewRenderer(std::string& out, bool covered) : _out(out), _covered(covered) {}

    // above: the groups' state at the view's parent.
    void Render(const GameObject& view, GroupState above) { Object(view, above); }

private:
    // As CanUse: an interactable control under groups that all take touches.
    static bool Usable(const Selectable& control, GroupState groups) {
        return control.interactable() && control.isActiveAndEnabled() && groups.interaction && groups.raycasts;
    }
    // Nothing for a control a tap reaches, else why it does not.
    std::string Mark(const Selectable& control, GroupState groups, const char* unusable) const {
        if (!Usable(control, groups)) return unusable;
        return _covered ? " (covered)" : "";
    }
    std::string LabelOf(const Selectable& control) {
        const Text* label = LabelIn(*control.gameObject());
        if (!label || label->text().empty()) {
            const std::string caption = TextDisplay::CaptionOf ? TextDisplay::CaptionOf(*control.gameObject()) : "";
            return caption.empty() ? std::string() : " " + Quoted(caption);
        }
        _used.push_back(label);
        return " " + Beside(*control.gameObject()) + Quoted(RichText::Plain(label->text()));
    }
    static std::string Beside(const GameObject& object) {
        const std::string caption = TextDisplay::CaptionBeside ? TextDisplay::CaptionBeside(object) : "";
        return caption.empty() ? caption : caption + ": ";
    }
    // As Graphic::IsVisible, with the groups' part carried down the walk.
    static bool Visible(const Graphic& graphic, GroupState groups) {
        return graphic.isActiveAndEnabled() && graphic.alpha() > 0.0f && groups.seen;
    }
    bool Used(const Text* text) const { return std::find(_used.begin(), _used.end(), text) != _used.end(); }

    void Object(const GameObject& object, GroupState above) {
        const GroupState groups = Below(object, above);
        const std::string& name = object.name();
        for (const auto& component : object.components()) {
            if (component->IsDestroyed() || !component->enabled()) continue;
            const Component* c = component.get();
            switch (KindOf(*c)) {
            case Shown::Button: {
                const auto* button = static_cast<const Button*>(c);
                _out += "  [" + name + "]" + LabelOf(*button) + Mark(*button, groups, " (can't tap)") + "\n";
                break;
            }
            case Shown::Toggle: {
                const auto* toggle = static_cast<const Toggle*>(c);
                _out += std::string("  [") + (toggle->isOn() ? "x" : " ") + "] " + name + LabelOf(*toggle) +
                        Mark(*toggle, groups, " (can't tap)") + "\n";
                break;
            }
            case Shown::Slider: {
                const auto* slider = static_cast<const Slider*>(c);
                _out.append("  ").append(name).append(": ");
                _out.append(Number(Usable(*slider, groups) ? slider->value() : Stepped(*slider))).append(" (");
                _out.append(Number(slider->minValue())).append("..").append(Number(slider->maxValue())).append(")\n");
                break;
            }
            case Shown::Field: {
                const auto* field = static_cast<const InputField*>(c);
                if (field->textComponent()) _used.push_back(field->textComponent());
                if (field->placeholder()) _used.push_back(field->placeholder());
                const std::string shown =
                    field->text().empty() && field->placeholder() ? RichText::Plain(field->placeholder()->text()) : field->displayText();
                _out += "  " + name + ": [" + shown + "]" + Mark(*field, groups, " (read only)") + "\n";
                break;
            }
            case Shown::Text: {
                const auto* text = static_cast<const Text*>(c);
                if (Used(text) || !Visible(*text, groups) || text->text().empty()) break;
                if (const std::string shown = RichText::Plain(text->text()); !shown.empty())
                    _out.append("  ").append(Beside(object)).append("\"").append(shown).append("\"\n");
                break;
            }
            case Shown::Image: {
                const auto* image = static_cast<const Image*>(c);
                const std::string* picture = &image->spriteName();
                if (picture->empty() && image->sprite()) picture = &image->sprite()->Name;
                if (!picture->empty() && Visible(*image, groups)) _out.append("  <").append(name).append(": ").append(*picture).append(">\n");
                break;
            }
            case Shown::Group:
            case Shown::Nothing:
                break;
            }
        }
        for (const auto& child : object.children())
            if (child->activeInHierarchy()) Object(*child, groups);
    }

    // A bar a person cannot move (a progress bar, a countdown) moves every frame: it is shown in
    // tenths of its range, so its line changes ten times over the range at most.
    static float Stepped(const Slider& bar) {
        const float low = bar.minValue(), range = bar.maxValue() - low;
        if (!(range > 0.0f) || bar.value() >= bar.maxValue()) return bar.value();
        const float tenths = std::floor((bar.value() - low) / range * 10.0f + 1e-4f);
        return low + std::max(0.0f, tenths) * range / 10.0f;
    }

    std::string& _out;
    bool _covered;
    std::vector<const Text*> _used;
};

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

// What covers the view of a control found as "View/Name"; empty when nothing does.
std::string CoverOfControl(const std::string& found) {
    const std::string view = found.substr(0, found.find('/'));
    for (GameObject* shown : ShownViewObjects())
        if (shown->name() == view) return CoverOf(*shown);
    return {};
}

// The one control a command means, or why there is none.
template <class T>
T* Pick(const std::string& name, const char* kind, TextCommandResult& result) {
    auto found = Find<T>(name);
    std::vector<std::pair<std::string, T*>> usable;
    for (auto& entry : found)
        if (CanUse(*entry.second)) usable.push_back(entry);
    // A touch on a covered control lands on what covers it.
    std::string cover;
    std::erase_if(usable, [&](const auto& entry) {
        const std::string over = CoverOfControl(entry.first);
        if (!over.empty()) cover = over;
        return !over.empty();
    });
    if (found.empty()) {
        result.Message = std::string("no ") + kind + " \"" + name + "\" is shown";
    } else if (usable.empty() && !cover.empty()) {
        result.Message = "\"" + name + "\" is covered by " + cover;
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

std::vector<std::string_view> LinesOf(const std::string& text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.data() + start, end - start);
        start = end + 1;
    }
    return lines;
}

// What a rendered line is of: the control's name, or any text for a text.
std::string_view LineKey(std::string_view line) {
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(' ')));
    if (line.starts_with("[x] ") || line.starts_with("[ ] ")) line.remove_prefix(4);
    if (line.starts_with('"')) return line.substr(0, 1);
    return line.substr(0, line.find(' '));
}

// What a person needs to see of a view that was written before and changed: its heading marked
// "changed", then its lines that are new or differ, and each line gone with nothing in its place as
// "gone: LINE". Lines are matched in order (the longest common run of lines), so a countdown's text
// that ticks prints one line, not the whole view.
std::string ChangedLines(const std::string& before, const std::string& after) {
    const auto old = LinesOf(before);
    const auto now = LinesOf(after);
    std::size_t head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
    std::size_t tail = 0;
    while (tail < old.size() - head && tail < now.size() - head && old[old.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
    // The differing middle, matched by the longest common subsequence of its lines.
    const std::size_t n = old.size() - head - tail, m = now.size() - head - tail;
    std::vector<std::uint32_t> common((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return common[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = old[head + i] == now[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    std::string out = now.empty() ? std::string() : std::string(now.front()) + " changed\n";
    std::vector<std::string_view> put; // new lines of the current run of differing lines
    auto line = [&](std::string_view text) { out.append(text).push_back('\n'); };
    auto gone = [&](std::string_view text) {
        const auto start = text.find_first_not_of(' ');
        out.append("  gone: ").append(text.substr(start == std::string_view::npos ? 0 : start)).push_back('\n');
    };
    std::vector<std::string_view> lost;
    auto endRun = [&] {
        // A removed line that a new line of the same control (or text) took the place of is not repeated.
        std::vector<bool> taken(put.size(), false);
        for (std::string_view removed : lost) {
            bool replaced = false;
            for (std::size_t k = 0; k < put.size() && !replaced; ++k)
                if (!taken[k] && LineKey(put[k]) == LineKey(removed)) taken[k] = replaced = true;
            if (!replaced) gone(removed);
        }
        lost.clear();
        put.clear();
    };
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && old[head + i] == now[head + j]) {
            endRun();
            ++i, ++j;
        } else if (j < m && (i >= n || at(i, j + 1) >= at(i + 1, j))) {
            put.push_back(now[head + j]);
            line(now[head + j++]);
        } else {
            lost.push_back(old[head + i++]);
        }
    }
    endRun();
    return out;
}

// Each shown view with its rendering, keyed by name ("Name#2" for a second view of that name).
using Renderings = std::vector<std::pair<std::string, std::string>>;

// Renders views one after another. Views share their canvas, so the groups above them are found
// once per canvas.
class ViewRenderings {
public:
    std::string Of(const GameObject& view) {
        if (!_found || view.parent() != _parent) {
            _found = true;
            _parent = view.parent();
            _above = GroupsAt(_parent);
        }
        std::string out = "== " + view.name() + " ==\n";
        ViewRenderer(out, !CoverOf(view).empty()).Render(view, _above);
        return out;
    }

private:
    bool _found = false;
    const GameObject* _parent = nullptr;
    GroupState _above;
};

// Each shown view with its rendering, keyed by name ("Name#2" for a second view of that name).
Renderings RenderViews(const std::vector<GameObject*>& shown) {
    Renderings views;
    std::map<std::string, int> seen;
    ViewRenderings renderings;
    for (GameObject* view : shown) {
        const int count = ++seen[view->name()];
        std::string key = count == 1 ? view->name() : view->name() + "#" + std::to_string(count);
        views.push_back({std::move(key), renderings.Of(*view)});
    }
    return views;
}

// Renders again the shown views in dirty, in place in written (the renderings of the same views in
// the same order); the renderings that changed, in drawing order.
std::string RenderAgain(const std::vector<GameObject*>& shown, const std::vector<const GameObject*>& dirty,
                        Renderings& written) {
    std::string changes;
    ViewRenderings renderings;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (std::find(dirty.begin(), dirty.end(), shown[i]) == dirty.end()) continue;
        std::string out = renderings.Of(*shown[i]);
        if (out == written[i].second) continue;
        changes += ChangedLines(written[i].second, out);
        written[i].second = std::move(out);
    }
    return changes;
}

Renderings RenderViews() { return RenderViews(ShownViewObjects()); }

// The shown views the view changes since revision happened in; false when one may touch any of
// them (or they are no longer all known).
bool ChangedViews(std::uint64_t since, const std::vector<GameObject*>& shown, std::vector<const GameObject*>& dirty) {
    bool known = true;
    const bool kept = ViewRevision::ChangesSince(since, [&](const GameObject* where) {
        for (const GameObject* object = where; object; object = object->parent())
            if (std::find(shown.begin(), shown.end(), object) != shown.end()) {
                if (std::find(dirty.begin(), dirty.end(), object) == dirty.end()) dirty.push_back(object);
                return;
            }
        // Not inside a shown view: above one (a group over a whole canvas) touches them all;
        // anywhere else (a hidden view) none.
        for (const GameObject* view : shown)
            for (const GameObject* above = view->parent(); above; above = above->parent())
                if (above == where) known = false;
    });
    return kept && known;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "nothing" : text;
}

bool ParseFloat(const std::string& text, float& value) {
    std::istringstream in(text);
    in >> value;
    return in && in.eof();
}

} // namespace

TextDisplay::TextDisplay(std::ostream& out) : _out(out) {}

TextDisplay::~TextDisplay() = default;

void TextDisplay::Attach() {
    if (!_watcher) _watcher = std::make_unique<FrameHook>([this] { WriteIfChanged(); });
}

void TextDisplay::Detach() { _watcher.reset(); }

std::vector<std::string> TextDisplay::ShownViews() {
    std::vector<std::string> names;
    for (GameObject* view : ShownViewObjects()) names.push_back(view->name());
    return names;
}

bool TextDisplay::IsShown(const std::string& view) {
    // Asked every frame a script waits for a view: no list of names is made for it.
    const auto& shown = ShownViewsFor(CurrentShownState());
    return std::any_of(shown.begin(), shown.end(), [&](const GameObject* object) { return object->name() == view; });
}

TextCommandResult TextDisplay::CheckUsable(const std::string& name) {
    TextCommandResult result;
    auto found = Find<Selectable>(name);
    for (const auto& entry : found) {
        if (!CanUse(*entry.second)) continue;
        const std::string cover = CoverOfControl(entry.first);
        if (cover.empty()) return {true, name + " can be used", {}};
        result.Message = "\"" + name + "\" is covered by " + cover;
    }
    if (!result.Message.empty()) return result;
    result.Message = found.empty() ? "no control \"" + name + "\" is shown (shown: " + Joined(ShownViews()) + ")"
                                   : "\"" + name + "\" cannot be used now";
    return result;
}

std::string TextDisplay::Render() const {
    std::string rendering;
    for (const auto& view : RenderViews()) rendering += view.second;
    return rendering;
}

std::optional<std::string> TextDisplay::RenderView(const std::string& view) {
    for (const auto& [key, rendering] : RenderViews())
        if (key == view) return rendering;
    return std::nullopt;
}

bool TextDisplay::WriteIfChanged() {
    auto state = CurrentShownState();
    if (_wroteOnce && state == _writtenState) return false;
    const auto& shown = ShownViewsFor(state);
    // Only the view changes since the last check, on the same views of the same hierarchy: render
    // again just the views they happened in, in place.
    std::vector<const GameObject*> dirty;
    const bool sameViews = _wroteOnce && shown == _writtenViews && _written.size() == shown.size() &&
                           state.SameHierarchy(_writtenState);
    if (sameViews && ChangedViews(_writtenState.viewChanges, shown, dirty)) {
        _writtenState = std::move(state);
        const std::string changes = RenderAgain(shown, dirty, _written);
        if (changes.empty()) return false;
        _out << "----\n" << changes << std::flush;
        return true;
    }
    auto views = RenderViews(shown);
    _writtenState = std::move(state);
    _writtenViews = shown;
    std::string changes;
    for (const auto& view : views) {
        auto last = std::find_if(_written.begin(), _written.end(), [&](const auto& old) { return old.first == view.first; });
        if (!_wroteOnce || last == _written.end())
            changes += view.second;
        else if (last->second != view.second)
            changes += ChangedLines(last->second, view.second);
    }
    for (const auto& old : _written) {
        if (std::none_of(views.begin(), views.end(), [&](const auto& view) { return view.first == old.first; }))
            changes += "== " + old.first + " == hidden\n";
    }
    // Kept even when nothing changed, so it stays the renderings of the written views in their order.
    _written = std::move(views);
    if (_wroteOnce && changes.empty()) return false;
    _wroteOnce = true;
    _out << "----\n" << changes << std::flush;
    return true;
}

void TextDisplay::Write(const std::string& text) { _out << text << std::flush; }

void TextDisplay::AddCommand(const std::string& name, const std::string& usage, CommandHandler handler) {
    auto same = std::find_if(_commands.begin(), _commands.end(), [&](const Command& c) { return c.name == name; });
    if (same != _commands.end())
        *same = {name, usage, std::move(handler)};
    else
        _commands.push_back({name, usage, std::move(handler)});
}

std::string TextDisplay::Help() const {
    std::string help =
        "tap NAME                  tap a button (NAME or VIEW/NAME)\n"
        "type FIELD TEXT           write TEXT into an input field\n"
        "toggle NAME               switch a toggle\n"
        "slide NAME VALUE          set a slider\n"
        "swipe left|right|up|down  swipe across the screen\n"
        "drag X1 Y1 X2 Y2          drag between two screen points\n"
        "drag NAME DX DY           drag from the middle of a view or control\n"
        "show [VIEW]               print every shown view, or one\n"
        "help                      list the commands\n";
    for (const auto& command : _commands) help += command.usage + "\n";
    return help;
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
            result = {true, "swiped " + name, {}};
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
            result = {true, "dragged", {}};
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
                result = {true, "dragged " + args[0], {}};
            }
        } else {
            result.Message = "drag X1 Y1 X2 Y2, or drag NAME DX DY";
        }
    } else if (command == "show") {
        if (name.empty()) {
            result = {true, "", Render()};
        } else if (auto rendering = RenderView(name)) {
            result = {true, "", *rendering};
        } else {
            result.Message = "no view \"" + name + "\" is shown (shown: " + Joined(ShownViews()) + ")";
        }
    } else if (command == "help") {
        result = {true, "", Help()};
    } else if (auto added = std::find_if(_commands.begin(), _commands.end(), [&](const Command& c) { return c.name == command; });
               added != _commands.end()) {
        // The handler reads the whole rest of the line.
        std::istringstream arguments(line.substr(std::min(line.size(), line.find(command) + command.size())));
        result = added->handler(arguments);
    } else if (command.empty()) {
        result = {true, "", {}};
    } else {
        result.Message = "unknown command \"" + command + "\" (help lists them)";
    }
    return result;
}

} // namespace platform
