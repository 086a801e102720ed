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

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// What a command does to each kind of control, for the answers that name it.
struct ControlKind {
    Shown shown;
    const char* noun;
    const char* verb; // the command that uses it
};
constexpr ControlKind ControlKinds[] = {
    {Shown::Button, "button", "tap"},
    {Shown::Toggle, "toggle", "toggle"},
    {Shown::Field, "field", "type"},
    {Shown::Slider, "slider", "slide"},
};
const ControlKind& KindNamed(Shown shown) {
    for (const auto& kind : ControlKinds)
        if (kind.shown == shown) return kind;
    return ControlKinds[0];
}

// A control of a shown view, as the commands find it.
struct ShownControl {
    GameObject* view;
    Selectable* control;
    Shown kind;
    std::string label; // its shown label, empty when none
    std::string Path() const { return view->name() + "/" + control->gameObject()->name(); }
};

// Every enabled control of the shown views, in drawing order; with their labels unless told not to
// (a check each frame by name needs none).
std::vector<ShownControl> ShownControls(bool labels = true) {
    std::vector<ShownControl> controls;
    for (GameObject* view : ShownViewObjects())
        for (Selectable* control : view->GetComponentsInChildren<Selectable>()) {
            if (!control->enabled()) continue;
            const Text* label = labels ? LabelIn(*control->gameObject()) : nullptr;
            controls.push_back({view, control, KindOf(*control), label ? RichText::Plain(label->text()) : std::string()});
        }
    return controls;
}

// A name as the commands take it: "NAME", "VIEW/NAME" or "PARENT/NAME" (any object above the
// control), and "#N" after it for the Nth of several; NAME is the control's name or its shown label,
// either ignoring case.
struct NameQuery {
    std::vector<std::string> above;
    std::string name;
    int index = 0; // 1-based; 0 when not given

    explicit NameQuery(const std::string& text) {
        std::string rest = text;
        if (auto hash = rest.rfind('#'); hash != std::string::npos && hash + 1 < rest.size() &&
                                         std::all_of(rest.begin() + static_cast<long>(hash) + 1, rest.end(), ::isdigit)) {
            index = std::atoi(rest.c_str() + hash + 1);
            rest.resize(hash);
        }
        for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
            above.push_back(rest.substr(0, slash));
            rest.erase(0, slash + 1);
        }
        name = rest;
    }
    bool Above(const ShownControl& candidate) const {
        // Each qualifier names the view or an object between it and the control, outermost first.
        const GameObject* object = candidate.control->gameObject()->parent();
        std::vector<const GameObject*> chain;
        for (; object && object != candidate.view->parent(); object = object->parent()) chain.push_back(object);
        std::size_t next = 0;
        for (auto it = chain.rbegin(); it != chain.rend() && next < above.size(); ++it)
            if (SameIgnoringCase((*it)->name(), above[next])) ++next;
        return next == above.size();
    }
};

// The controls a name means: by their names, else by their labels; then the Nth when asked.
std::vector<ShownControl> Matching(const std::vector<ShownControl>& controls, const NameQuery& query) {
    std::vector<ShownControl> byName, byLabel;
    for (const auto& candidate : controls) {
        if (!query.Above(candidate)) continue;
        if (SameIgnoringCase(candidate.control->gameObject()->name(), query.name))
            byName.push_back(candidate);
        else if (!candidate.label.empty() && SameIgnoringCase(candidate.label, query.name))
            byLabel.push_back(candidate);
    }
    auto found = byName.empty() ? std::move(byLabel) : std::move(byName);
    if (query.index > 0) {
        if (static_cast<std::size_t>(query.index) > found.size()) return {};
        return {found[static_cast<std::size_t>(query.index) - 1]};
    }
    return found;
}

std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The usable controls of a kind, each with the name a command takes for it: qualified by its view
// when another view has a control of that name, numbered among its view's namesakes.
std::vector<std::pair<const ShownControl*, std::string>> TypedNames(const std::vector<ShownControl>& controls, Shown kind) {
    std::vector<const ShownControl*> ofKind;
    for (const auto& candidate : controls)
        if (candidate.kind == kind) ofKind.push_back(&candidate);
    std::vector<std::pair<const ShownControl*, std::string>> named;
    for (const ShownControl* candidate : ofKind) {
        if (!CanUse(*candidate->control) || !CoverOf(*candidate->view).empty()) continue;
        const std::string& name = candidate->control->gameObject()->name();
        int sameName = 0, index = 0;
        bool otherView = false;
        for (const ShownControl* other : ofKind) {
            if (other->control->gameObject()->name() != name) continue;
            if (other->view != candidate->view) {
                otherView = true;
                continue;
            }
            ++sameName;
            if (other == candidate) index = sameName;
        }
        std::string typed = otherView ? candidate->Path() : name;
        if (sameName > 1) typed += "#" + std::to_string(index);
        named.push_back({candidate, std::move(typed)});
    }
    return named;
}

std::string WithLabel(const ShownControl& control, std::string name) {
    return control.label.empty() ? name : name + " \"" + control.label + "\"";
}

// The names (and labels) of kind closest to what was asked, nearest first; a few at most.
std::string Nearest(const std::vector<ShownControl>& controls, Shown kind, const std::string& asked) {
    std::vector<std::pair<std::size_t, std::string>> scored;
    const std::string wanted = Lower(asked);
    for (const auto& [candidate, typed] : TypedNames(controls, kind)) {
        std::size_t distance = EditDistance(wanted, Lower(candidate->control->gameObject()->name()));
        if (!candidate->label.empty()) distance = std::min(distance, EditDistance(wanted, Lower(candidate->label)));
        scored.push_back({distance, WithLabel(*candidate, typed)});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (std::size_t i = 0; i < scored.size() && i < 3; ++i) text += (i ? ", " : "") + scored[i].second;
    return text;
}

// How to name each of several controls: its view's path where those differ, else the name asked
// with its index; with its label.
std::string Candidates(const std::vector<ShownControl>& found, const std::string& asked) {
    bool pathsDiffer = true;
    for (std::size_t i = 0; i < found.size() && pathsDiffer; ++i)
        for (std::size_t j = i + 1; j < found.size(); ++j)
            if (found[i].Path() == found[j].Path()) pathsDiffer = false;
    std::string text;
    for (std::size_t i = 0; i < found.size(); ++i) {
        text += " " + (pathsDiffer ? found[i].Path() : asked + "#" + std::to_string(i + 1));
        if (!found[i].label.empty()) text += " \"" + found[i].label + "\"";
    }
    return text;
}

// The one control of kind a command means, or why there is none.
Selectable* Pick(const std::string& name, Shown kind, TextCommandResult& result) {
    const ControlKind& wanted = KindNamed(kind);
    if (name.empty()) {
        result.Message = std::string(wanted.verb) + " needs the name of a " + wanted.noun + " (names lists them)";
        return nullptr;
    }
    const auto controls = ShownControls();
    const NameQuery query(name);
    const auto matching = Matching(controls, query);
    std::vector<ShownControl> found, usable;
    for (const auto& candidate : matching)
        if (candidate.kind == kind) found.push_back(candidate);
    for (const auto& candidate : found)
        if (CanUse(*candidate.control)) usable.push_back(candidate);
    // A touch on a covered control lands on what covers it.
    std::string cover;
    std::erase_if(usable, [&](const ShownControl& candidate) {
        const std::string over = CoverOf(*candidate.view);
        if (!over.empty()) cover = over;
        return !over.empty();
    });
    if (found.empty() && !matching.empty()) {
        const ControlKind& other = KindNamed(matching.front().kind);
        result.Message = "\"" + name + "\" is a " + other.noun + ", not a " + wanted.noun + " (" + other.verb + " it)";
    } else if (found.empty()) {
        result.Message = std::string("no ") + wanted.noun + " \"" + name + "\" is shown";
        const std::string nearest = Nearest(controls, kind, query.name);
        result.Message += nearest.empty() ? std::string(" (none is shown now)") : " (nearest: " + nearest + ")";
    } else if (usable.empty() && !cover.empty()) {
        result.Message = "\"" + name + "\" is covered by " + cover;
    } else if (usable.empty()) {
        result.Message = "\"" + name + "\" cannot be used now";
    } else if (usable.size() > 1) {
        result.Message = "\"" + name + "\" is ambiguous:" + Candidates(found, name) +
                         " (pick one as VIEW/NAME, PARENT/NAME or NAME#N)";
    } else {
        return usable.front().control;
    }
    return nullptr;
}

template <class T>
T* Pick(const std::string& name, Shown kind, TextCommandResult& result) {
    return static_cast<T*>(Pick(name, kind, result));
}

// The rest of a line after its command word: one name, or a label in quotes or with spaces. A
// name with spaces that no control has is an error, as extra words are.
bool NameArgument(std::istream& in, const char* verb, std::string& name, TextCommandResult& result) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        name = rest.substr(1, rest.size() - 2);
        return true;
    }
    name = rest;
    if (rest.find_first_of(" \t") == std::string::npos) return true;
    const auto controls = ShownControls();
    if (!Matching(controls, NameQuery(rest)).empty()) return true;
    result.Message = std::string(verb) + " takes one name: \"" + rest.substr(rest.find_first_of(" \t") + 1) +
                     "\" is more (a label with spaces goes in quotes)";
    return false;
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
    return std::any_of(shown.begin(), shown.end(), [&](const GameObject* object) { return SameIgnoringCase(object->name(), view); });
}

TextCommandResult TextDisplay::CheckUsable(const std::string& name) {
    TextCommandResult result;
    const NameQuery query(name);
    auto found = Matching(ShownControls(false), query);
    if (found.empty()) found = Matching(ShownControls(), query); // by a label
    for (const auto& entry : found) {
        if (!CanUse(*entry.control)) continue;
        const std::string cover = CoverOf(*entry.view);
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
        if (SameIgnoringCase(key, view)) return rendering;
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

void TextDisplay::Write(const std::string& text) {
    if (Writer)
        Writer(text);
    else
        _out << text << std::flush;
}

void TextDisplay::WriteOutput(const std::string& text) {
    if (OutputWriter)
        OutputWriter(text);
    else
        Write(text);
}

std::vector<std::string> TextDisplay::CommandNames() const {
    std::vector<std::string> names = {"tap", "toggle", "type", "slide", "swipe", "drag", "show", "names", "help"};
    for (const auto& command : _commands)
        if (std::find(names.begin(), names.end(), command.name) == names.end()) names.push_back(command.name);
    return names;
}

std::vector<std::string> TextDisplay::UsableNames(const std::string& verb) {
    std::vector<std::string> names;
    const auto controls = ShownControls(false);
    for (const auto& kind : ControlKinds)
        if (verb == kind.verb)
            for (const auto& entry : TypedNames(controls, kind.shown)) names.push_back(entry.second);
    return names;
}

std::vector<TextDisplay::ViewText> TextDisplay::RenderShownViews() {
    const auto shown = ShownViewObjects();
    std::vector<ViewText> views;
    ViewRenderings renderings;
    for (GameObject* view : shown) views.push_back({view->name(), renderings.Of(*view), CoverOf(*view)});
    return views;
}

ShownState TextDisplay::CurrentState() { return CurrentShownState(); }

void TextDisplay::AddCommand(const std::string& name, const std::string& usage, CommandHandler handler, std::string group) {
    auto same = std::find_if(_commands.begin(), _commands.end(), [&](const Command& c) { return c.name == name; });
    if (same != _commands.end())
        *same = {name, usage, std::move(handler), std::move(group)};
    else
        _commands.push_back({name, usage, std::move(handler), std::move(group)});
}

std::string TextDisplay::Help(const std::vector<HelpLine>& more) const {
    std::vector<HelpLine> lines = {
        {UseGroup, "tap NAME                  tap a button"},
        {UseGroup, "toggle NAME               switch a toggle"},
        {UseGroup, "type FIELD TEXT           write TEXT into an input field"},
        {UseGroup, "slide NAME VALUE          set a slider"},
        {UseGroup, "swipe left|right|up|down  swipe across the screen"},
        {UseGroup, "drag X1 Y1 X2 Y2          drag between two screen points"},
        {UseGroup, "drag NAME DX DY           drag from the middle of a view or control"},
        {LookGroup, "show [VIEW]               print every shown view, or one"},
        {LookGroup, "names                     what can be tapped, toggled, typed into or slid now"},
        {LookGroup, "help                      list the commands"},
    };
    for (const auto& command : _commands) lines.push_back({command.group, command.usage});
    lines.insert(lines.end(), more.begin(), more.end());
    std::vector<std::string> groups;
    for (const auto& line : lines)
        if (std::find(groups.begin(), groups.end(), line.group) == groups.end()) groups.push_back(line.group);
    std::string help;
    for (const auto& group : groups) {
        help += group + ":\n";
        for (const auto& line : lines)
            if (line.group == group) help += "  " + line.usage + "\n";
    }
    help +=
        "Names: NAME is a control's name or its shown label, ignoring case; of several, pick one as\n"
        "  VIEW/NAME, PARENT/NAME or NAME#N (the Nth); a label with spaces goes in quotes.\n"
        "Marks: == VIEW == a view shown (\"changed\": its changed lines only, \"hidden\": gone)\n"
        "  [NAME] \"label\" a button        [x] NAME / [ ] NAME a toggle on / off\n"
        "  NAME: [text] an input field     NAME: VALUE (MIN..MAX) a slider\n"
        "  \"text\" a text                  <NAME: picture> an image\n"
        "  (can't tap) (read only) not usable now    gone: LINE no longer shown\n"
        "  [screen] NAME the screen in front         [voice] NAME a voice clip playing\n";
    return help;
}

std::string TextDisplay::Names() {
    const auto controls = ShownControls();
    std::string names;
    for (const auto& kind : ControlKinds) {
        std::string line;
        for (const auto& [candidate, typed] : TypedNames(controls, kind.shown))
            line += (line.empty() ? "" : ", ") + WithLabel(*candidate, typed);
        if (!line.empty()) names += std::string(kind.verb) + ": " + line + "\n";
    }
    return names.empty() ? "nothing can be used now\n" : names;
}

TextCommandResult TextDisplay::Execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    TextCommandResult result;
    // Words left after all a command takes are an error, not ignored.
    auto ended = [&](const std::string& usage) {
        std::string extra;
        if (!(in >> extra)) return true;
        result = {false, "extra words after " + usage + ": \"" + extra + "\"", {}};
        return false;
    };
    std::string name;
    if (command == "tap") {
        if (!NameArgument(in, "tap", name, result)) return result;
        if (Button* button = Pick<Button>(name, Shown::Button, result)) {
            result.Ok = button->Click();
            result.Message = "tapped " + name;
        }
    } else if (command == "toggle") {
        if (!NameArgument(in, "toggle", name, result)) return result;
        if (Toggle* toggle = Pick<Toggle>(name, Shown::Toggle, result)) {
            result.Ok = toggle->Press();
            result.Message = name + (toggle->isOn() ? " is on" : " is off");
        }
    } else if (command == "type") {
        in >> name;
        std::string text;
        std::getline(in >> std::ws, text);
        if (InputField* field = Pick<InputField>(name, Shown::Field, result)) {
            field->ActivateInputField();
            field->SetText(text);
            field->DeactivateInputField();
            result.Ok = true;
            result.Message = name + " reads \"" + field->displayText() + "\"";
        }
    } else if (command == "slide") {
        std::string valueText;
        in >> name >> valueText;
        float value = 0.0f;
        if (!ended("slide NAME VALUE")) {
        } else if (!ParseFloat(valueText, value)) {
            result.Message = "slide needs a number";
        } else if (Slider* slider = Pick<Slider>(name, Shown::Slider, result)) {
            slider->SetValue(value);
            result.Ok = true;
            result.Message = name + " is " + Number(slider->value());
        }
    } else if (command == "swipe") {
        in >> name;
        const glm::vec2 center(Screen::width() * 0.5f, Screen::height() * 0.5f);
        const float reach = Screen::width() * 0.4f;
        const glm::vec2 step = name == "left" ? glm::vec2(-reach, 0) : name == "right" ? glm::vec2(reach, 0)
                             : name == "up"   ? glm::vec2(0, reach)  : name == "down"  ? glm::vec2(0, -reach)
                                              : glm::vec2(0);
        if (step == glm::vec2(0)) {
            result.Message = "swipe left, right, up or down";
        } else if (ended("swipe " + name)) {
            Input::Drag(center, center + step);
            result = {true, "swiped " + name, {}};
        }
    } else if (command == "drag") {
        std::vector<std::string> args;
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
        in >> name;
        if (!ended("show [VIEW]")) {
        } else if (name.empty()) {
            result = {true, "", Render()};
        } else if (auto rendering = RenderView(name)) {
            result = {true, "", *rendering};
        } else {
            result.Message = "no view \"" + name + "\" is shown (shown: " + Joined(ShownViews()) + ")";
        }
    } else if (command == "names") {
        if (ended("names")) result = {true, "", Names()};
    } else if (command == "help") {
        if (ended("help")) result = {true, "", Help()};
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
