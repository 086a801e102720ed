#pragma once
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/AnimatorWrite.h"
#include "platform/anim/AvatarIK.h"
#include "platform/runtime/Component.h"
#include "platform/anim/StateMachineBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

// A skeletal animation state machine driven by controller data. Every frame the engine's
// animation pass evaluates it with the scaled frame time (time scale 0 freezes it), then runs
// its inverse-kinematics pass (IAnimatorIK components on the same object).
//
// Parameters: floats, ints, bools and triggers. A trigger stays set until a transition uses it
// (every layer evaluated in that frame sees it) or it is reset; SetBool(name, false) on a trigger
// cancels it. A name the controller lacks is ignored and logged once per animator.
// Layers are evaluated in index order. A layer not in a transition takes the first transition
// (any-state ones first, then those of its state, in data order) whose exit time has come and
// whose conditions all hold; during a cross-fade no other transition starts.
// Disabling the animator (or its object) resets states, parameters and weights to the
// controller's defaults when it is enabled again, unless keepStateOnDisable is set.
class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }
    ~Animator() override;

    // Makes the behaviours of every state and puts the machine at its defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    bool keepStateOnDisable = false;
    float speed = 1.0f;

    // Parameters.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const; // a trigger reads true while pending
    bool HasParameter(const std::string& name) const { return _controller && _controller->FindParameterIndex(name) >= 0; }

    // Layers.
    int layerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(const std::string& layerName) const; // -1 when absent
    std::string GetLayerName(int layerIndex) const;
    float GetLayerWeight(int layerIndex) const;
    // Clamped to 0..1; ends a weight fade that the layer's state started.
    void SetLayerWeight(int layerIndex, float weight);

    // States and transitions of a layer; empty infos for a bad index.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    std::string GetCurrentStateName(int layerIndex) const { return GetCurrentAnimatorStateInfo(layerIndex).name; }
    bool IsInTransition(int layerIndex) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
    std::string GetCurrentTransitionName(int layerIndex) const { return GetAnimatorTransitionInfo(layerIndex).name; }
    // Jumps to a state at once (no cross-fade): exit of the old state, enter of the new one.
    void Play(const std::string& stateName, int layerIndex = 0, float normalizedTime = 0.0f);
    // Back to the controller's defaults (states, parameters, weights); the journal stays.
    void Rebind();

    // Behaviours placed on states, in layer, state and data order.
    template <class T> T* GetBehaviour() const;
    template <class T> std::vector<T*> GetBehaviours() const;

    // Animation events call every handler registered under their function name, in order.
    void AddEventReceiver(const std::string& functionName, EventHandler handler);

    // One step of the state machine (the engine's animation pass calls it with the frame time).
    void Evaluate(float deltaTime);
    // The inverse-kinematics pass: clears the goals, lets each IAnimatorIK component place them,
    // and keeps the result as AppliedIK (weights clamped). The animation pass calls it after Evaluate.
    void RunIKPass();

    // Inverse-kinematics goals, written from OnAnimatorIK; the last write of a pass wins.
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position);
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetIKHintPosition(AvatarIKHint hint, const glm::vec3& position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    void SetLookAtPosition(const glm::vec3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    float GetIKPositionWeight(AvatarIKGoal goal) const { return _ikWork.Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return _ikWork.Goal(goal).rotationWeight; }
    // The goals of the last inverse-kinematics pass.
    const AnimatorIKFrame& AppliedIK() const { return _ikApplied; }

    // The latest writes, oldest first: at most JournalLimit() of them (a long routine would
    // otherwise keep every write it ever made). A reader that needs every write of a span
    // raises the limit; JournalWritten() counts all writes, kept or dropped.
    const std::vector<AnimatorWrite>& Journal() const { return _journal; }
    std::vector<AnimatorWrite> JournalFor(const std::string& name) const;
    void ClearJournal() { _journalDropped += _journal.size(); _journal.clear(); }
    static constexpr size_t DefaultJournalLimit = 2048;
    size_t JournalLimit() const { return _journalLimit; }
    void SetJournalLimit(size_t limit);
    size_t JournalWritten() const { return _journalDropped + _journal.size(); }
    // Writes dropped from the front so far: Journal()[i] is write number JournalDropped() + i.
    size_t JournalDropped() const { return _journalDropped; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = 0;
        float time = 0.0f; // seconds played of the state
        int next = -1;     // destination during a cross-fade
        float nextTime = 0.0f;
        int transition = -1;
        float transitionElapsed = 0.0f;
        float weight = 1.0f;
        bool fading = false;
        float fadeFrom = 0.0f, fadeTo = 0.0f, fadeDuration = 0.0f, fadeElapsed = 0.0f;
        bool entered = false;
    };

    const ParameterValue* Find(const std::string& name, AnimatorControllerParameterType* type) const;
    // Journals the write; the parameter when it exists and has the written type.
    ParameterValue* Write(const std::string& name, AnimatorWriteKind kind, float value);
    void Record(const std::string& name, AnimatorWriteKind kind, float value, bool known, int layer = -1);
    void WarnOnce(const std::string& what) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    float StateSpeed(const AnimatorStateData& state) const;
    void Advance(int layerIndex, int stateIndex, float& time, float deltaTime);
    void EnterState(int layerIndex, int stateIndex);
    void ExitState(int layerIndex, int stateIndex, float time);
    void StartTransition(int layerIndex, int transitionIndex, std::vector<int>& usedTriggers);
    void FinishTransition(int layerIndex);
    AnimatorStateInfo Info(int layerIndex, int stateIndex, float time) const;
    template <class Call> void ForBehaviours(int layerIndex, int stateIndex, Call&& call);
    IKGoalState& Goal(AvatarIKGoal goal) { return _ikWork.goals[static_cast<size_t>(goal)]; }
    void EvaluateLayer(int layerIndex, float deltaTime, std::vector<int>& usedTriggers);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _parameters;
    std::vector<LayerState> _layers;
    // Per layer, per state.
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> _behaviours;
    std::multimap<std::string, EventHandler> _eventHandlers;
    std::vector<AnimatorWrite> _journal;
    size_t _journalLimit = DefaultJournalLimit;
    size_t _journalDropped = 0;
    mutable std::set<std::string> _warned;
    AnimatorIKFrame _ikWork;
    AnimatorIKFrame _ikApplied;
    int _passId = 0;
    bool _rebindOnEnable = false;
};

template <class T>
T* Animator::GetBehaviour() const {
    for (const auto& layer : _behaviours)
        for (const auto& state : layer)
            for (const auto& behaviour : state)
                if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> found;
    for (const auto& layer : _behaviours)
        for (const auto& state : layer)
            for (const auto& behaviour : state)
                if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
    return found;
}

} // namespace platform
