#pragma once
#include "motion/model/Pose.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

// The wall and stick props of the gym: shown while a pose done against a wall or with a stick plays,
// chosen by the (code, point) of a tension entry or by the pose id.
class WallShow : public platform::Component {
public:
    static constexpr float WallDelay = 0.75f;

    // The walls by index (at least 16) and the stick. Unset, they are found under the component's object
    // when it starts: "Walls/Wall 0" to "Walls/Wall 15" and "Stick", as the gym holds them.
    void SetProps(std::vector<platform::Ref<platform::GameObject>> walls, platform::Ref<platform::GameObject> stickProp);
    const std::vector<platform::Ref<platform::GameObject>>& wallList() const { return _wallList; }
    platform::GameObject* stick() const { return _stick.Get(); }

    void Start() override;

    // Runs the props of the entry's (code, point), then those of the current pose id.
    void ShowWall(const std::vector<float>& movement);
    // Hides the stick and every wall, and cancels walls still waiting to be shown.
    void WallsHide();
    void SetPoseId(int pid) { _poseId = pid; }
    int poseId() const { return _poseId; }
    // Some pose's id or "Tension" entry needs a prop.
    bool RoutineHasPoseWithWall(const std::vector<Kestrova::Pose>& poses) const;

    void Wall(int index);
    void TwoWalls(int index1, int index2);
    void Stick();
    void StickAndWall(int wallIndex);
    void DelayedWall(int index, float delay);
    platform::Coroutine WaitPose(float waitTime, int index);

private:
    using Action = std::function<void()>;
    static void Show(const platform::Ref<platform::GameObject>& prop);

    std::vector<platform::Ref<platform::GameObject>> _wallList;
    platform::Ref<platform::GameObject> _stick;
    int _poseId = 0;
    std::map<std::pair<int, int>, Action> _wallMethods;
    std::map<int, Action> _wallMethodsByPoseId;
    std::vector<platform::CoroutineHandle> _delayedWalls;
};
