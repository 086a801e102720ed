/*
 * Runs a layered animation state machine: parameters go in, states and transitions move forward in
 * time, and state behaviours, clip events and IK receivers are called back. An engine animation
 * pass, registered in OnEnable, drives it: Evaluate steps the layers in index order, then
 * RunIKPass collects the IK settings. _controller is the constant description, while _parameters,
 * _layers and _behaviours hold this instance's state under the same indices. A callback may call
 * Play in the middle of a step, so the evaluation keeps copies of times and state indices and
 * compares them with the layer before writing back.
 */
#include "platform/anim/Animator.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/anim/IAnimatorIK.h"
#include "platform/base/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/base/SafeCall.h"
#include "platform/anim/StateMachineBehaviourRegistry.h"
#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Type = AnimatorControllerParameterType;

// Both types live in the same bool, so SetBool also works on a trigger and SetTrigger on a bool.
bool IsFlag(Type type) { return type == Type::Bool || type == Type::Trigger; }

// Loops of a clip passed through in one step; more than this in one frame is a stall.
constexpr int MaxEventLoopsPerStep = 64;

} // namespace

Animator::~Animator() {
    if (_passId) Engine::RemoveAnimationPass(_passId);
}

// Creates the behaviours of each state, indexed by layer and state, then lets Rebind set
// parameters and layers to their defaults. States that were current get no exit callback. A null
// controller empties everything, and Evaluate then does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _behaviours.clear();
    if (!_controller) {
        _parameters.clear();
        _layers.clear();
        return;
    }
    std::set<std::string> missingTypes;
    for (const auto& layer : _controller->layers) {
        // Layers and states without behaviours get an entry too, because ForBehaviours indexes
        // with the controller's own numbers.
        auto& layerBehaviours = _behaviours.emplace_back();
        for (const auto& state : layer.states) {
            auto& stateBehaviours = layerBehaviours.emplace_back();
            for (const auto& data : state.behaviours) {
                auto behaviour = StateMachineBehaviourRegistry::Create(data.type);
                if (!behaviour) {
                    // insert reports whether the name is new, so a type missing from many states
                    // is logged once per call.
                    if (missingTypes.insert(data.type).second)
                        Log::Warning("Animator: no behaviour type \"" + data.type + "\"; left out of the states");
                    continue;
                }
                behaviour->Configure(data.settings);
                stateBehaviours.push_back(std::move(behaviour));
            }
        }
    }
    Rebind();
}

// Restores default parameters and default states without exit callbacks. The behaviour objects are
// kept, with whatever they have stored.
void Animator::Rebind() {
    _parameters.assign(_controller ? _controller->parameters.size() : 0, {});
    _layers.clear();
    if (!_controller) return;
    for (size_t i = 0; i < _parameters.size(); ++i) {
        const auto& data = _controller->parameters[i];
        // Only a Bool takes its default flag; a trigger starts unset.
        _parameters[i] = {data.defaultFloat, data.defaultInt, data.type == Type::Bool && data.defaultBool};
    }
    for (const auto& layerData : _controller->layers) {
        LayerState layer;
        // A layer that names no default state starts in its first one.
        layer.state = layerData.defaultState.empty() ? 0 : layerData.FindState(layerData.defaultState);
        layer.weight = std::clamp(layerData.defaultWeight, 0.0f, 1.0f);
        _layers.push_back(layer);
    }
    // The base layer always counts fully, as the engine's does.
    _layers[0].weight = 1.0f;
}

// Parameters ------------------------------------------------------------------------------------

const Animator::ParameterValue* Animator::Find(const std::string& name, Type* type) const {
    // Null covers a missing controller, an unknown name and an index beyond the values; type is
    // written only when a value is returned.
    const int index = _controller ? _controller->FindParameterIndex(name) : -1;
    if (index < 0 || index >= static_cast<int>(_parameters.size())) return nullptr;
    *type = _controller->parameters[index].type;
    return &_parameters[index];
}

void Animator::WarnOnce(const std::string& what) const {
    // The text itself is the key: a message repeated every frame is logged once, while another
    // name or layer is logged separately.
    if (_warned.insert(what).second) Log::Warning("Animator " + (gameObject() ? gameObject()->name() : std::string()) + ": " + what);
}

void Animator::Record(const std::string& name, AnimatorWriteKind kind, float value, bool known, int layer) {
    // Refused writes are recorded too, with known false, so the journal shows attempts as well as
    // effects.
    _journal.push_back({Time::frameCount(), Time::timeAsDouble(), name, kind, value, known, layer});
    // Drop the older half at once, so a full journal costs one move per limit/2 writes.
    if (_journal.size() > _journalLimit) {
        // With a limit of 1000, the 1001st entry drops 501 and leaves the newest 500.
        const size_t drop = _journal.size() - _journalLimit / 2;
        _journal.erase(_journal.begin(), _journal.begin() + static_cast<std::ptrdiff_t>(drop));
        _journalDropped += drop;
    }
}

void Animator::SetJournalLimit(size_t limit) {
    _journalLimit = std::max<size_t>(limit, 1);
    if (_journal.size() > _journalLimit) {
        // Trims to the full limit, where Record trims to half of it.
        const size_t drop = _journal.size() - _journalLimit;
        _journal.erase(_journal.begin(), _journal.begin() + static_cast<std::ptrdiff_t>(drop));
        _journalDropped += drop;
    }
}

// The common gate of the parameter setters: finds the parameter, checks its type against the kind
// of write, records the attempt and returns null when nothing may be stored. Numbers are not
// converted on writing, so SetFloat on an Int parameter is refused, although GetFloat can read it.
Animator::ParameterValue* Animator::Write(const std::string& name, AnimatorWriteKind kind, float value) {
    Type type;
    // Find is const for the getters' sake; this method is not, so writing through its result is
    // allowed.
    auto* parameter = const_cast<ParameterValue*>(Find(name, &type));
    const bool flagWrite = kind == AnimatorWriteKind::Bool || kind == AnimatorWriteKind::Trigger ||
                           kind == AnimatorWriteKind::ResetTrigger;
    const bool fits = parameter && (flagWrite ? IsFlag(type)
                                              : type == (kind == AnimatorWriteKind::Int ? Type::Int : Type::Float));
    Record(name, kind, value, fits);
    if (!parameter) WarnOnce("no parameter \"" + name + "\"");
    else if (!fits) WarnOnce("\"" + name + "\" is not of the type written");
    return fits ? parameter : nullptr;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* parameter = Write(name, AnimatorWriteKind::Float, value)) parameter->f = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    // The journal is given a float, so an integer beyond 2^24 may be rounded there, while the
    // parameter keeps the exact value.
    if (auto* parameter = Write(name, AnimatorWriteKind::Int, static_cast<float>(value))) parameter->i = value;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto* parameter = Write(name, AnimatorWriteKind::Bool, value ? 1.0f : 0.0f)) parameter->b = value;
}

void Animator::SetTrigger(const std::string& name) {
    if (auto* parameter = Write(name, AnimatorWriteKind::Trigger, 1.0f)) parameter->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (auto* parameter = Write(name, AnimatorWriteKind::ResetTrigger, 0.0f)) parameter->b = false;
}

float Animator::GetFloat(const std::string& name) const {
    Type type;
    const auto* parameter = Find(name, &type);
    if (!parameter) return WarnOnce("no parameter \"" + name + "\""), 0.0f;
    // The two numeric types convert into each other; a flag reads as 0 without a warning.
    return type == Type::Float ? parameter->f : type == Type::Int ? static_cast<float>(parameter->i) : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
    Type type;
    const auto* parameter = Find(name, &type);
    if (!parameter) return WarnOnce("no parameter \"" + name + "\""), 0;
    // Truncates toward zero: 2.9 reads as 2 and -2.9 as -2.
    return type == Type::Int ? parameter->i : type == Type::Float ? static_cast<int>(parameter->f) : 0;
}

bool Animator::GetBool(const std::string& name) const {
    Type type;
    const auto* parameter = Find(name, &type);
    if (!parameter) return WarnOnce("no parameter \"" + name + "\""), false;
    return IsFlag(type) && parameter->b;
}

std::vector<AnimatorWrite> Animator::JournalFor(const std::string& name) const {
    std::vector<AnimatorWrite> writes;
    for (const auto& write : _journal)
        if (write.name == name) writes.push_back(write);
    return writes;
}

// Layers ----------------------------------------------------------------------------------------

int Animator::GetLayerIndex(const std::string& layerName) const {
    return _controller ? _controller->FindLayer(layerName) : -1;
}

std::string Animator::GetLayerName(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return _controller->layers[layerIndex].name;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return WarnOnce("no layer " + std::to_string(layerIndex)), 0.0f;
    return _layers[layerIndex].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    const bool known = layerIndex >= 0 && layerIndex < layerCount();
    // Records the weight as passed, before clamping; an unknown layer is journalled with an empty
    // name.
    Record(known ? GetLayerName(layerIndex) : std::string(), AnimatorWriteKind::LayerWeight, weight, known, layerIndex);
    if (!known) return WarnOnce("no layer " + std::to_string(layerIndex));
    _layers[layerIndex].weight = std::clamp(weight, 0.0f, 1.0f);
    // An explicit weight ends a running fade, which would otherwise overwrite it in the next
    // evaluation.
    _layers[layerIndex].fading = false;
}

AnimatorStateInfo Animator::Info(int layerIndex, int stateIndex, float time) const {
    const auto& layer = _controller->layers[layerIndex];
    const auto& state = layer.states[stateIndex];
    const float length = state.length > 0.0f ? state.length : 0.0f;
    // Normalised time is not wrapped: 3 s into a 2 s state gives 1.5, even when it loops. A state
    // without length counts as finished, at 1.
    return {state.name, layer.name, length > 0.0f ? time / length : 1.0f, length, state.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return Info(layerIndex, _layers[layerIndex].state, _layers[layerIndex].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount() || _layers[layerIndex].next < 0) return {};
    return Info(layerIndex, _layers[layerIndex].next, _layers[layerIndex].nextTime);
}

bool Animator::IsInTransition(int layerIndex) const {
    return layerIndex >= 0 && layerIndex < layerCount() && _layers[layerIndex].transition >= 0;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layerIndex) const {
    if (!IsInTransition(layerIndex)) return {};
    const auto& layer = _layers[layerIndex];
    const auto& transition = _controller->layers[layerIndex].transitions[layer.transition];
    // A transition without duration counts as complete, which also avoids a division by zero.
    const float share = transition.duration > 0.0f ? layer.transitionElapsed / transition.duration : 1.0f;
    return {transition.name, std::min(share, 1.0f), transition.duration};
}

// Jumps to a state at once and ends any transition. The current state, and the one being blended
// in, get their exit callbacks before the new state is entered; playing the current state exits
// and enters it again.
void Animator::Play(const std::string& stateName, int layerIndex, float normalizedTime) {
    if (layerIndex < 0 || layerIndex >= layerCount()) return WarnOnce("no layer " + std::to_string(layerIndex));
    const int target = _controller->layers[layerIndex].FindState(stateName);
    if (target < 0) return WarnOnce("no state \"" + stateName + "\" on layer " + std::to_string(layerIndex));
    LayerState& layer = _layers[layerIndex];
    // A layer whose state has not been entered yet owes no exit callback.
    if (layer.entered) {
        // Copied first, because the transition is cleared before the exit callbacks run; a
        // callback that queries the layer finds no transition.
        const int old = layer.state, next = layer.next;
        const float oldTime = layer.time, nextTime = layer.nextTime;
        layer.next = -1;
        layer.transition = -1;
        ExitState(layerIndex, old, oldTime);
        if (next >= 0) ExitState(layerIndex, next, nextTime);
    }
    layer.state = target;
    // A share of the state becomes seconds: 0.25 of a 4 s state starts at 1 s, and a negative
    // value starts at 0.
    layer.time = std::max(normalizedTime, 0.0f) * _controller->layers[layerIndex].states[target].length;
    layer.next = -1;
    layer.transition = -1;
    // Keeps EvaluateLayer from entering the state a second time.
    layer.entered = true;
    EnterState(layerIndex, target);
}

// Evaluation ------------------------------------------------------------------------------------

template <class Call>
void Animator::ForBehaviours(int layerIndex, int stateIndex, Call&& call) {
    // A copy: a callback may change the machine (Play, SetController) under us.
    auto behaviours = _behaviours[layerIndex][stateIndex];
    for (auto& behaviour : behaviours) SafeCall("state behaviour", name(), [&] { call(*behaviour); });
}

// Starts the state's weight fade, if it has one, then calls its enter behaviours. In this order a
// behaviour that calls SetLayerWeight overrides the fade.
void Animator::EnterState(int layerIndex, int stateIndex) {
    const auto& state = _controller->layers[layerIndex].states[stateIndex];
    LayerState& layer = _layers[layerIndex];
    if (state.layerWeight && layerIndex > 0) {
        layer.fading = true;
        // Starting from the present weight lets a fade that interrupts another go on without a
        // jump.
        layer.fadeFrom = layer.weight;
        layer.fadeTo = std::clamp(state.layerWeight->to, 0.0f, 1.0f);
        layer.fadeDuration = state.layerWeight->duration;
        layer.fadeElapsed = 0.0f;
        if (layer.fadeDuration <= 0.0f) {
            // The weight is set at once, so EvaluateLayer does not divide by a zero duration.
            layer.weight = layer.fadeTo;
            layer.fading = false;
        }
    }
    const auto info = Info(layerIndex, stateIndex, 0.0f);
    ForBehaviours(layerIndex, stateIndex, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layerIndex); });
}

void Animator::ExitState(int layerIndex, int stateIndex, float time) {
    const auto info = Info(layerIndex, stateIndex, time);
    ForBehaviours(layerIndex, stateIndex, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layerIndex); });
}

// Multiplies the state's speed, the animator's speed and the optional speed parameter: 2 x 0.5 x
// 1.5 gives 1.5. A flag as speed parameter gives 0, so the state stands still.
float Animator::StateSpeed(const AnimatorStateData& state) const {
    float result = state.speed * speed;
    if (state.speedParameterIndex >= 0) {
        const Type type = _controller->parameters[state.speedParameterIndex].type;
        const ParameterValue& value = _parameters[state.speedParameterIndex];
        result *= type == Type::Float ? value.f : type == Type::Int ? static_cast<float>(value.i) : 0.0f;
    } else if (!state.speedParameter.empty()) {
        result *= GetFloat(state.speedParameter); // warns once of the missing parameter
    }
    return result;
}

// Moves the caller's time forward and fires the clip events in the span passed. Callers hand in a
// copy of the layer's time and store it only after checking that no callback has moved the layer.
void Animator::Advance(int layerIndex, int stateIndex, float& time, float deltaTime) {
    const auto& state = _controller->layers[layerIndex].states[stateIndex];
    const float from = time;
    time += deltaTime * StateSpeed(state);
    const float to = time;
    // A step of zero or backwards raises no events.
    if (state.events.empty() || state.length <= 0.0f || to <= from) return;
    // Events are copied out before any handler runs, so the loop that fires them no longer reads
    // the controller's data.
    std::vector<AnimationEvent> due;
    auto collect = [&](float base) {
        for (const auto& event : state.events) {
            const float at = base + event.time;
            // The span is half open: an event exactly at its end waits for the next step, which
            // begins there, and so fires once.
            if (at >= from && at < to)
                due.push_back({event.functionName, event.stringParameter, event.intParameter, event.floatParameter,
                               event.time, state.name, layerIndex});
        }
    };
    if (!state.loop) {
        collect(0.0f);
    } else {
        // Time runs on across loops, so each loop shifts the events by its own start. Going from
        // 1.8 to 4.1 in a 2 s state covers loops 0 to 2, and an event at 0.5 fires once, at 2.5.
        const int first = static_cast<int>(std::floor(from / state.length));
        const int last = std::min(static_cast<int>(std::floor(to / state.length)), first + MaxEventLoopsPerStep);
        for (int loop = first; loop <= last; ++loop) collect(loop * state.length);
    }
    // Events go out loop by loop and, within a loop, in the order the state lists them, not sorted
    // by time.
    for (const auto& event : due) {
        auto [begin, end] = _eventHandlers.equal_range(event.functionName);
        if (begin == end) {
            WarnOnce("animation event \"" + event.functionName + "\" has no receiver");
            continue;
        }
        // Copied before the calls, so a handler that adds a receiver does not disturb the
        // iteration.
        std::vector<EventHandler> handlers;
        for (auto it = begin; it != end; ++it) handlers.push_back(it->second);
        for (auto& handler : handlers) SafeCall("animation event", event.functionName, [&] { handler(event); });
    }
}

// All conditions must hold. A transition without conditions passes, which leaves the decision to
// its exit time, if it has one.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        // A negative index names no parameter, so the transition cannot start; StartTransition
        // relies on this when it indexes unchecked.
        if (condition.parameterIndex < 0) return false;
        const Type type = _controller->parameters[condition.parameterIndex].type;
        const ParameterValue* value = &_parameters[condition.parameterIndex];
        // For a flag this reads the int, which has no meaning there; the numeric modes below
        // reject flags.
        const float number = type == Type::Float ? value->f : static_cast<float>(value->i);
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = IsFlag(type) && value->b; break;
        case AnimatorConditionMode::IfNot: holds = IsFlag(type) && !value->b; break;
        case AnimatorConditionMode::Greater: holds = !IsFlag(type) && number > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = !IsFlag(type) && number < condition.threshold; break;
        case AnimatorConditionMode::Equals: holds = !IsFlag(type) && number == condition.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = !IsFlag(type) && number != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Notes the triggers among the conditions and makes the target the layer's next state. The
// triggers stay set until the end of Evaluate, so one trigger can start transitions on several
// layers in the same frame.
void Animator::StartTransition(int layerIndex, int transitionIndex, std::vector<int>& usedTriggers) {
    const auto& layerData = _controller->layers[layerIndex];
    const auto& transition = layerData.transitions[transitionIndex];
    for (const auto& condition : transition.conditions)
        if (_controller->parameters[condition.parameterIndex].type == Type::Trigger)
            usedTriggers.push_back(condition.parameterIndex);
    LayerState& layer = _layers[layerIndex];
    layer.transition = transitionIndex;
    layer.next = transition.toState;
    layer.nextTime = 0.0f;
    layer.transitionElapsed = 0.0f;
    // An instant transition exits the old state and then enters the new one, both in
    // FinishTransition. With a duration the new state is entered now and the old one exits when
    // the blend ends.
    if (transition.duration <= 0.0f) {
        FinishTransition(layerIndex);
        return;
    }
    EnterState(layerIndex, layer.next);
}

// Makes the next state current and carries over the time it has already played during the blend.
void Animator::FinishTransition(int layerIndex) {
    LayerState& layer = _layers[layerIndex];
    const auto& transition = _controller->layers[layerIndex].transitions[layer.transition];
    const bool instant = transition.duration <= 0.0f;
    const int old = layer.state, next = layer.next;
    const float oldTime = layer.time;
    layer.state = next;
    layer.time = layer.nextTime;
    layer.next = -1;
    layer.transition = -1;
    // The layer has switched by now, so a query from an exit callback gives the new state; the old
    // one is in the info passed.
    ExitState(layerIndex, old, oldTime);
    if (instant) EnterState(layerIndex, next);
}

// One step of a layer: weight fade, first entry, then either the running blend or the search for a
// new transition, and last the update callbacks. The search starts at most one transition per
// step.
void Animator::EvaluateLayer(int layerIndex, float deltaTime, std::vector<int>& usedTriggers) {
    const auto& layerData = _controller->layers[layerIndex];
    {
        // Kept to this block because callbacks further down can rebuild _layers, which would leave
        // the reference dangling.
        LayerState& layer = _layers[layerIndex];
        if (layer.fading) {
            layer.fadeElapsed += deltaTime;
            // With 0.1 s elapsed of 0.5 s the share is 0.2, so a fade from 0 to 1 stands at 0.2.
            // The cap keeps a long frame from overshooting.
            const float share = std::min(layer.fadeElapsed / layer.fadeDuration, 1.0f);
            layer.weight = layer.fadeFrom + (layer.fadeTo - layer.fadeFrom) * share;
            if (share >= 1.0f) layer.fading = false;
        }
    }
    // The first state's enter callback comes here, in the layer's evaluation, not in Rebind.
    if (!_layers[layerIndex].entered) {
        _layers[layerIndex].entered = true;
        EnterState(layerIndex, _layers[layerIndex].state);
    }
    if (_layers[layerIndex].transition >= 0) {
        LayerState& layer = _layers[layerIndex];
        const int state = layer.state, next = layer.next;
        float time = layer.time, nextTime = layer.nextTime;
        // Both states keep playing during a blend, each at its own speed and with its own events.
        Advance(layerIndex, state, time, deltaTime);
        Advance(layerIndex, next, nextTime, deltaTime);
        LayerState& after = _layers[layerIndex];
        // The copied times then belong to states the layer has left and must not be written back.
        if (after.transition < 0 || after.state != state || after.next != next) return; // a callback moved it
        after.time = time;
        after.nextTime = nextTime;
        after.transitionElapsed += deltaTime;
        if (after.transitionElapsed >= layerData.transitions[after.transition].duration) FinishTransition(layerIndex);
    } else {
        const int state = _layers[layerIndex].state;
        float time = _layers[layerIndex].time;
        Advance(layerIndex, state, time, deltaTime);
        if (_layers[layerIndex].state != state || _layers[layerIndex].transition >= 0) return;
        _layers[layerIndex].time = time;
        const auto& stateData = layerData.states[state];
        // Since this is not wrapped, an exit time of 0.9 on a looping state is met from 90% of the
        // first pass onwards, at the start of later passes too.
        const float normalized = stateData.length > 0.0f ? time / stateData.length : 1.0f;
        // Starts the first transition that fits, so the controller's list order is the priority. A
        // negative fromState marks a transition from any state, and those are tried before the
        // current state's own.
        auto pick = [&](bool anyState) {
            for (size_t t = 0; t < layerData.transitions.size(); ++t) {
                const auto& transition = layerData.transitions[t];
                if (anyState != (transition.fromState < 0)) continue;
                if (!anyState && transition.fromState != state) continue;
                // Without this, an any-state transition whose conditions stay true would restart
                // its own target again and again.
                if (anyState && transition.toState == state) continue;
                if (transition.exitTime && normalized < *transition.exitTime) continue;
                if (!ConditionsHold(transition)) continue;
                StartTransition(layerIndex, static_cast<int>(t), usedTriggers);
                return true;
            }
            return false;
        };
        if (!pick(true)) pick(false);
    }
    // Read again because a transition may have just started or finished; a state entered in this
    // step thus gets its first update in the same step.
    const LayerState& layer = _layers[layerIndex];
    const int current = layer.state, next = layer.next;
    const auto currentInfo = Info(layerIndex, current, layer.time);
    ForBehaviours(layerIndex, current, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, currentInfo, layerIndex); });
    // During a blend both states are updated, unless the first round of callbacks has changed the
    // next state.
    if (next >= 0 && _layers[layerIndex].next == next) {
        const auto nextInfo = Info(layerIndex, next, _layers[layerIndex].nextTime);
        ForBehaviours(layerIndex, next, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, nextInfo, layerIndex); });
    }
}

void Animator::Evaluate(float deltaTime) {
    if (!_controller) return;
    std::vector<int> usedTriggers;
    for (int layerIndex = 0; layerIndex < layerCount(); ++layerIndex) {
        if (!_controller) return; // a callback took the controller away
        EvaluateLayer(layerIndex, deltaTime, usedTriggers);
    }
    // Cleared after the last layer, so a trigger used on layer 0 still counts on layer 1. A
    // trigger that started nothing stays set for later frames.
    for (int index : usedTriggers) _parameters[index].b = false;
}

// Inverse kinematics ----------------------------------------------------------------------------

void Animator::RunIKPass() {
    // Starting from a fresh frame means goals, hints and look-at last for one pass unless a
    // receiver sets them again.
    _ikWork = AnimatorIKFrame{};
    _ikWork.frame = Time::frameCount();
    if (gameObject()) {
        for (const auto& component : gameObject()->components()) {
            if (component->IsDestroyed() || !component->isActiveAndEnabled()) continue;
            // Components of the animator's own object take part if they implement IAnimatorIK;
            // they are called once per pass, with layer 0.
            if (auto* receiver = dynamic_cast<IAnimatorIK*>(component.get()))
                SafeCall("OnAnimatorIK", component->name(), [&] { receiver->OnAnimatorIK(0); });
        }
    }
    // Published in one go after the last receiver, so _ikApplied does not hold a half-filled
    // frame.
    _ikApplied = _ikWork;
}

// The IK setters write to the working frame, which RunIKPass resets first; a call made outside
// OnAnimatorIK is therefore lost.
void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) { Goal(goal).position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation) { Goal(goal).rotation = rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKHintPosition(AvatarIKHint hint, const glm::vec3& position) {
    _ikWork.hints[static_cast<size_t>(hint)].position = position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    _ikWork.hints[static_cast<size_t>(hint)].weight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetLookAtPosition(const glm::vec3& position) { _ikWork.lookAt.position = position; }
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    auto clamp01 = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    _ikWork.lookAt.weight = clamp01(weight);
    _ikWork.lookAt.bodyWeight = clamp01(bodyWeight);
    _ikWork.lookAt.headWeight = clamp01(headWeight);
    _ikWork.lookAt.eyesWeight = clamp01(eyesWeight);
    _ikWork.lookAt.clampWeight = clamp01(clampWeight);
}

// Lifecycle -------------------------------------------------------------------------------------

void Animator::AddEventReceiver(const std::string& functionName, EventHandler handler) {
    _eventHandlers.emplace(functionName, std::move(handler));
}

void Animator::OnEnable() {
    // The reset asked for by OnDisable waits until now, so the last state can still be read while
    // the animator is disabled.
    if (_rebindOnEnable) {
        _rebindOnEnable = false;
        Rebind();
    }
    // A second registration would step the animator twice per frame.
    if (_passId) return;
    // The pass captures a Ref and asks it anew each time, so it can tell when the animator is
    // gone.
    Ref<Animator> self(this);
    _passId = Engine::AddAnimationPass([self] {
        Animator* animator = self.Get();
        if (!animator || !animator->isActiveAndEnabled()) return;
        // Evaluation comes first, so the IK receivers see this frame's states and weights.
        animator->Evaluate(Time::deltaTime());
        animator->RunIKPass();
    });
}

void Animator::OnDisable() {
    if (_passId) Engine::RemoveAnimationPass(_passId);
    // Zero lets the next OnEnable register a new pass and tells the destructor there is nothing to
    // remove.
    _passId = 0;
    if (!keepStateOnDisable) _rebindOnEnable = true;
}

} // namespace platform
