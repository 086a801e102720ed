#pragma once
#include "platform/base/JsonNode.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The records of an animation controller, as its JSON data lays them out:
// { "name", "parameters": [{ "name", "type": Float|Int|Bool|Trigger, "default" }],
//   "layers": [{ "index", "name", "weight", "defaultState",
//                "states": [{ "name", "length", "speed", "speedParameter", "loop",
//                             "layerWeight": { "to", "duration" },
//                             "behaviours": [{ "type", ...settings }],
//                             "events": [{ "time", "function", "string", "int", "float" }] }],
//                "transitions": [{ "name", "from" (absent or "Any": any state), "to", "duration",
//                                  "exitTime", "conditions": [{ "parameter", "mode", "threshold" }] }] }] }
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If/IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = -1; // into the controller's parameters, found when the data is read
};

struct AnimatorStateTransition {
    std::string name;          // "From -> To" unless the data names it
    std::string from;          // empty: from any state
    std::string to;
    float duration = 0.0f;     // seconds of the cross-fade
    std::optional<float> exitTime; // normalised time of the source state before which it may not start
    std::vector<AnimatorCondition> conditions;
    // The states' indices in the layer (fromState -1: any state), found when the data is read.
    int fromState = -1;
    int toState = -1;
};

struct AnimationEventData {
    float time = 0.0f; // seconds into the state's clip
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

struct StateBehaviourData {
    std::string type;
    JsonNode settings; // the whole behaviour object, read by the behaviour's Configure
};

// A state's own drive of its layer's weight: from the weight at entry to `to` over `duration` seconds.
struct LayerWeightFade {
    float to = 0.0f;
    float duration = 0.0f;
};

struct AnimatorStateData {
    std::string name;
    float length = 1.0f; // clip length in seconds
    float speed = 1.0f;
    std::string speedParameter; // a float multiplying the speed, when set
    int speedParameterIndex = -1; // the parameter's index; -1 when unset or missing
    bool loop = false;
    std::optional<LayerWeightFade> layerWeight;
    std::vector<StateBehaviourData> behaviours;
    std::vector<AnimationEventData> events;
};

struct AnimatorLayerData {
    int index = 0;
    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState; // the first state when empty
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorStateTransition> transitions;

    int FindState(const std::string& stateName) const; // -1 when absent
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    // Each parameter's index by its name, made when the data is read; every animator of the
    // controller looks its parameters up here.
    std::map<std::string, int> parameterIndexByName;
    std::vector<AnimatorLayerData> layers;

    // Reads controller data; a fault (bad layer order, a transition to a missing state, an
    // unknown type or mode) is described in error and gives nothing.
    static std::shared_ptr<const AnimatorController> FromJson(const JsonNode& root, std::string& error);
    // Reads a controller from the content folder; logs and gives nothing when it is missing or
    // faulty. A file is read once per process and its controller shared (it is never changed);
    // a file that changed on disk since is read again.
    static std::shared_ptr<const AnimatorController> Load(const std::string& relativePath);
    // Starts reading the file on a worker thread; the next Load of it takes that result (logging what
    // it would have logged) instead of reading the file itself. A large controller is read while the
    // app builds its first scenes instead of in the frame that needs it.
    static void Preload(const std::string& relativePath);
    // Forgets the loaded controllers (waiting for any read still under way).
    static void ClearLoaded();

    const AnimatorControllerParameter* FindParameter(const std::string& parameterName) const;
    int FindParameterIndex(const std::string& parameterName) const; // -1 when absent
    int FindLayer(const std::string& layerName) const; // -1 when absent
};

} // namespace platform
