/*
 * Turns controller JSON into checked data whose names are already resolved to indices, and keeps
 * loaded controllers for reuse. Preload starts a read on another thread; Load collects that read,
 * or reuses a kept controller whose file time and size still match, or reads the file itself.
 * Either way ReadController does the file work and the parsing through FromJson, and Take then
 * logs problems and stores a success. Neither shared map has a lock, so calls to Preload, Load and
 * ClearLoaded must not overlap; the reading job itself leaves both maps alone.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/base/Content.h"
#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/Log.h"
#include "platform/base/ThreadReserve.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <system_error>

namespace platform {
namespace {

// Matches exact spelling and case: "Float" is accepted, "float" gives nullopt, and FromJson then
// refuses the whole controller.
std::optional<AnimatorControllerParameterType> ParseType(const std::string& text) {
    if (text == "Float") return AnimatorControllerParameterType::Float;
    if (text == "Int") return AnimatorControllerParameterType::Int;
    if (text == "Bool") return AnimatorControllerParameterType::Bool;
    if (text == "Trigger") return AnimatorControllerParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(const std::string& text) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Only an absent key takes the fallback, so a speed written as 0 stays 0 instead of becoming 1.
float FloatOr(const JsonNode& node, float fallback) { return node.IsAbsent() ? fallback : node.AsFloat(); }

// Fills one state from its node and fails only on an empty name. It leaves speedParameterIndex to
// FromJson, which has the parameter table.
bool ReadState(const JsonNode& node, AnimatorStateData& state, std::string& error) {
    state.name = node["name"].AsString();
    if (state.name.empty()) {
        error = "a state without a name";
        return false;
    }
    state.length = FloatOr(node["length"], 1.0f);
    state.speed = FloatOr(node["speed"], 1.0f);
    state.speedParameter = node["speedParameter"].AsString();
    state.loop = node["loop"].AsBool();
    // Without this key the member stays as constructed, which differs from a fade to 0 over a
    // duration of 0.
    if (node.Has("layerWeight"))
        state.layerWeight = LayerWeightFade{node["layerWeight"]["to"].AsFloat(), node["layerWeight"]["duration"].AsFloat()};
    // The whole node is passed on beside the type name, so the behaviour's other settings are not
    // lost here.
    for (const JsonNode& behaviour : node["behaviours"].Elements())
        state.behaviours.push_back({behaviour["type"].AsString(), behaviour});
    // Events keep the order of the file; nothing sorts them by time.
    for (const JsonNode& event : node["events"].Elements())
        state.events.push_back({event["time"].AsFloat(), event["function"].AsString(), event["string"].AsString(),
                                event["int"].AsInt(), event["float"].AsFloat()});
    return true;
}

// Resolves a transition's state and parameter names to indices. The layer must already hold all
// its states and the controller all its parameters, or valid names would be reported as missing.
bool ReadTransition(const JsonNode& node, const AnimatorLayerData& layer, const AnimatorController& controller,
                    AnimatorStateTransition& transition, std::string& error) {
    transition.from = node["from"].AsString();
    // An empty source stands for any state from here on, so a state that is itself called "Any"
    // cannot be named as a source.
    if (transition.from == "Any") transition.from.clear();
    transition.to = node["to"].AsString();
    const std::string where = "layer " + layer.name + ": transition " + transition.from + " -> " + transition.to;
    if (!transition.from.empty() && layer.FindState(transition.from) < 0) {
        error = where + " starts at a missing state";
        return false;
    }
    // -1 marks an any-state transition. It cannot mean a failed lookup, because a named source
    // that is missing was refused just above.
    transition.fromState = transition.from.empty() ? -1 : layer.FindState(transition.from);
    transition.toState = layer.FindState(transition.to);
    if (transition.toState < 0) {
        error = where + " leads to a missing state";
        return false;
    }
    transition.name = node["name"].AsString();
    // An unnamed transition from Idle to Run is called "Idle -> Run"; from any state it is
    // "AnyState -> Run".
    if (transition.name.empty()) transition.name = (transition.from.empty() ? "AnyState" : transition.from) + " -> " + transition.to;
    transition.duration = node["duration"].AsFloat();
    // An explicit null counts as no exit time, while 0 is a real exit time. The check at the end
    // relies on this difference.
    if (node.Has("exitTime") && !node["exitTime"].IsNull()) transition.exitTime = node["exitTime"].AsFloat();
    for (const JsonNode& c : node["conditions"].Elements()) {
        AnimatorCondition condition;
        condition.parameter = c["parameter"].AsString();
        auto mode = ParseMode(c["mode"].AsString());
        if (!mode) {
            error = where + ": unknown condition mode \"" + c["mode"].AsString() + "\"";
            return false;
        }
        condition.parameterIndex = controller.FindParameterIndex(condition.parameter);
        if (condition.parameterIndex < 0) {
            error = where + ": condition on missing parameter \"" + condition.parameter + "\"";
            return false;
        }
        condition.mode = *mode;
        condition.threshold = c["threshold"].AsFloat();
        transition.conditions.push_back(condition);
    }
    // An empty condition list holds trivially, so without an exit time to wait for, such a
    // transition would be free to start at once.
    if (transition.conditions.empty() && !transition.exitTime) {
        error = where + " has neither a condition nor an exit time";
        return false;
    }
    return true;
}

} // namespace

// Linear search for the exact name. FromJson also uses it while the layer is being filled, when it
// sees just the states added so far.
int AnimatorLayerData::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameterIndex(const std::string& parameterName) const {
    auto found = parameterIndexByName.find(parameterName);
    return found == parameterIndexByName.end() ? -1 : found->second;
}

// The pointer refers into the parameters vector, so it is valid only while the controller lives
// and that vector is unchanged.
const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
    const int index = FindParameterIndex(parameterName);
    return index < 0 ? nullptr : &parameters[static_cast<std::size_t>(index)];
}

int AnimatorController::FindLayer(const std::string& layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// Builds in dependency order: parameters first, then for each layer its states, then its
// transitions. The first fault returns null with the reason in error, and the half-built
// controller is released. Reading an empty or unreadable tree can also leave by JsonHandlingEnded,
// which ReadController catches.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const JsonNode& root, std::string& error) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = root["name"].AsString();
    for (const JsonNode& p : root["parameters"].Elements()) {
        AnimatorControllerParameter parameter;
        parameter.name = p["name"].AsString();
        auto type = ParseType(p["type"].AsString());
        if (parameter.name.empty() || !type) {
            error = "parameter \"" + parameter.name + "\" has no name or an unknown type";
            return nullptr;
        }
        // The size before push_back is the index this parameter is about to get: the third one is
        // stored as 2. A failed emplace means the name is already taken.
        if (!controller->parameterIndexByName.emplace(parameter.name, static_cast<int>(controller->parameters.size())).second) {
            error = "parameter \"" + parameter.name + "\" is declared twice";
            return nullptr;
        }
        parameter.type = *type;
        // The one default is read in all three forms, whatever the declared type.
        parameter.defaultFloat = p["default"].AsFloat();
        parameter.defaultInt = p["default"].AsInt();
        parameter.defaultBool = p["default"].AsBool();
        controller->parameters.push_back(parameter);
    }
    for (const JsonNode& l : root["layers"].Elements()) {
        AnimatorLayerData layer;
        layer.index = l["index"].AsInt();
        layer.name = l["name"].AsString();
        // The written index must equal the position, so the second layer has to say 1. Layers can
        // then be addressed by their place in the vector.
        if (layer.index != static_cast<int>(controller->layers.size())) {
            error = "layer \"" + layer.name + "\" says index " + std::to_string(layer.index) + " at position " +
                    std::to_string(controller->layers.size());
            return nullptr;
        }
        layer.defaultWeight = FloatOr(l["weight"], 1.0f);
        layer.defaultState = l["defaultState"].AsString();
        for (const JsonNode& s : l["states"].Elements()) {
            AnimatorStateData state;
            if (!ReadState(s, state, error)) return nullptr;
            // -1 covers both no speed parameter and a name that is not declared; unlike a
            // condition's parameter, the latter does not stop the load.
            state.speedParameterIndex = state.speedParameter.empty() ? -1 : controller->FindParameterIndex(state.speedParameter);
            // Tested before the state is added, as it would otherwise find itself.
            if (layer.FindState(state.name) >= 0) {
                error = "layer " + layer.name + ": state \"" + state.name + "\" appears twice";
                return nullptr;
            }
            layer.states.push_back(std::move(state));
        }
        if (layer.states.empty()) {
            error = "layer " + layer.name + " has no state";
            return nullptr;
        }
        // Leaving the default state out is allowed; only a name that matches no state is refused.
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0) {
            error = "layer " + layer.name + ": missing default state \"" + layer.defaultState + "\"";
            return nullptr;
        }
        // Read after the state loop because a transition may lead to a state listed later in the
        // file.
        for (const JsonNode& t : l["transitions"].Elements()) {
            AnimatorStateTransition transition;
            if (!ReadTransition(t, layer, *controller, transition, error)) return nullptr;
            layer.transitions.push_back(std::move(transition));
        }
        controller->layers.push_back(std::move(layer));
    }
    if (controller->layers.empty()) {
        error = "no layers";
        return nullptr;
    }
    return controller;
}

namespace {
// What a loaded file was when it was read: a changed file is read again.
struct LoadedController {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    std::shared_ptr<const AnimatorController> controller;
};
// Never destroyed: at the process's end, freeing the shared controllers' trees one by one is the
// slowest part of its static teardown, and the memory goes back to the system anyway.
std::map<std::filesystem::path, LoadedController>& g_loaded = *new std::map<std::filesystem::path, LoadedController>;

// One read of a controller file, on whichever thread: nothing here logs or touches shared state.
struct ControllerRead {
    bool stamped = false; // the file's time and size were read
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool missing = false;
    // Held here until Take logs it on the thread that called Load.
    std::string parseWarning;
    std::string error;
    std::shared_ptr<const AnimatorController> controller;
};

// A file's time and size, which tell a changed file from the one read before.
struct Stamp {
    bool ok = false;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
};

// Uses the error_code overloads, so a missing file gives ok = false instead of an exception. The
// size is asked for only if the time was read, which keeps a first failure from being overwritten.
Stamp StampOf(const std::filesystem::path& path) {
    Stamp stamp;
    std::error_code failed;
    stamp.written = std::filesystem::last_write_time(path, failed);
    if (!failed) stamp.size = std::filesystem::file_size(path, failed);
    stamp.ok = !failed;
    return stamp;
}

// The stamp is taken before the text is read. If the file changes in between, the new text is kept
// under the old stamp, and a later Load sees a mismatch and reads again. The other order could
// pair old text with a new stamp and hide the change.
ControllerRead ReadController(const std::filesystem::path& path, const Stamp& stamp) {
    ControllerRead read;
    read.stamped = stamp.ok;
    read.written = stamp.written;
    read.size = stamp.size;
    const std::optional<std::string> text = Content::ReadFile(path);
    if (!text) {
        read.missing = true;
        return read;
    }
    try {
        read.controller = AnimatorController::FromJson(JsonNode::Parse(*text, read.parseWarning), read.error);
    } catch (const JsonHandlingEnded&) {
        // An empty or unreadable file reads as an empty answer, whose first read ends the reading.
        read.controller = nullptr;
        // Replaces whatever FromJson had put in error before the exception.
        read.error = "it is empty or not JSON";
    }
    return read;
}

// A read still running when the process ends is waited for: it uses the process's content state.
struct Preloading {
    std::future<ControllerRead> read;
    ~Preloading() {
        // A future that was never set, or whose result get() has already taken, is not valid, and
        // waiting on it would be undefined.
        if (read.valid()) read.wait();
    }
};
std::map<std::filesystem::path, Preloading> g_preloads;

// Finishes a read on the caller's side. Failures return null and are not stored, so the next Load
// tries the file again and logs again.
std::shared_ptr<const AnimatorController> Take(const std::string& relativePath, const std::filesystem::path& path,
                                               ControllerRead read) {
    if (read.missing) {
        Log::Error("Animator controller " + relativePath + " is missing");
        return nullptr;
    }
    if (!read.parseWarning.empty()) Log::Warning(read.parseWarning);
    if (!read.controller) {
        Log::Error("Animator controller " + relativePath + " is faulty: " + read.error);
        return nullptr;
    }
    // Without a stamp the controller is returned but not kept, since later changes could not be
    // noticed. Replacing an older entry does not disturb holders of the old controller, who share
    // its ownership.
    if (read.stamped) g_loaded[path] = {read.written, read.size, read.controller};
    return read.controller;
}
} // namespace

void AnimatorController::Preload(const std::string& relativePath) {
    const std::filesystem::path path = Content::Path(relativePath);
    // A path already loaded is skipped without looking at the file; Load compares the stamp later.
    if (g_preloads.count(path) || g_loaded.count(path)) return;
    // The path is captured by value because the job can outlive this call.
    g_preloads[path].read = ThreadReserve::Async([path] { return ReadController(path, StampOf(path)); });
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& relativePath) {
    const std::filesystem::path path = Content::Path(relativePath);
    if (auto preload = g_preloads.find(path); preload != g_preloads.end()) {
        // Blocks until the job is done and empties the future, so the erase that follows has
        // nothing to wait for.
        ControllerRead read = preload->second.read.get();
        g_preloads.erase(preload);
        return Take(relativePath, path, std::move(read));
    }
    const Stamp stamp = StampOf(path);
    if (stamp.ok) {
        auto loaded = g_loaded.find(path);
        // Both must match: the same time with 120 bytes instead of 100 is read again.
        if (loaded != g_loaded.end() && loaded->second.written == stamp.written && loaded->second.size == stamp.size)
            return loaded->second.controller;
    }
    return Take(relativePath, path, ReadController(path, stamp));
}

// Clearing the preloads waits for each read still running and drops its result unlogged.
// Controllers already handed out stay alive through their shared pointers.
void AnimatorController::ClearLoaded() {
    g_preloads.clear();
    g_loaded.clear();
}

} // namespace platform
