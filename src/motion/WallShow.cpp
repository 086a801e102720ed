/*
 * Turns a pose's tension entry or id into visible props. Start fills two lookup tables with
 * closures over the show methods; ShowWall runs the matching closures and RoutineHasPoseWithWall
 * only tests the keys, so both depend on Start having run. Showing adds up: props stay visible
 * until WallsHide, which also stops pending delayed walls. The pose id has to be set before
 * ShowWall, whose second lookup reads it.
 */
#include "motion/WallShow.h"

#include "platform/base/Log.h"
#include "platform/runtime/WaitForSeconds.h"

#include <string>

using platform::GameObject;
using platform::Ref;

namespace {
constexpr int WallCount = 16;
}

void WallShow::SetProps(std::vector<Ref<GameObject>> walls, Ref<GameObject> stickProp) {
    _wallList = std::move(walls);
    _stick = std::move(stickProp);
}

void WallShow::Start() {
    // Props set beforehand are kept. Each search adds an entry, found or not, so list position and
    // wall number stay equal.
    if (_wallList.empty())
        for (int i = 0; i < WallCount; ++i) _wallList.emplace_back(gameObject()->FindChild("Walls/Wall " + std::to_string(i)));
    if (!_stick) _stick = gameObject()->FindChild("Stick");

    // The closures hold an index, not a prop, so the wall is looked up in the list when the
    // closure runs.
    auto wall = [this](int index) { return [this, index] { Wall(index); }; };
    auto twoWalls = [this](int first, int second) { return [this, first, second] { TwoWalls(first, second); }; };
    auto stickAndWall = [this](int index) { return [this, index] { StickAndWall(index); }; };
    auto stickOnly = [this] { Stick(); };
    auto delayed = [this](int index) { return [this, index] { DelayedWall(index, WallDelay); }; };

    _wallMethods = {
        {{14, 5}, twoWalls(1, 2)}, {{14, 6}, wall(0)},          {{14, 7}, wall(0)},
        {{31, 1}, wall(5)},        {{31, 2}, wall(5)},          {{31, 4}, wall(3)},
        {{31, 5}, wall(4)},        {{31, 8}, twoWalls(3, 4)},   {{31, 23}, stickOnly},
        {{31, 96}, stickOnly},     {{31, 89}, wall(11)},        {{31, 90}, wall(11)},
        {{31, 99}, stickAndWall(6)}, {{31, 102}, stickAndWall(6)}, {{31, 36}, wall(7)},
        {{31, 37}, wall(0)},       {{31, 40}, wall(8)},         {{31, 41}, wall(0)},
        {{32, 40}, delayed(14)},   {{32, 41}, delayed(13)},     {{32, 48}, delayed(14)},
        {{32, 49}, delayed(13)},   {{33, 1}, wall(12)},         {{33, 17}, wall(15)},
    };
    _wallMethodsByPoseId = {{97, wall(5)}, {384, delayed(10)}, {385, delayed(10)}};
}

void WallShow::ShowWall(const std::vector<float>& movement) {
    if (movement.size() >= 2) {
        // The cast drops fractions, so 31.9 finds code 31. RoutineHasPoseWithWall has to convert
        // the same way or the two would disagree.
        auto found = _wallMethods.find({static_cast<int>(movement[0]), static_cast<int>(movement[1])});
        if (found != _wallMethods.end()) found->second();
    }
    // Not an alternative to the lookup above: both can fire for one entry, and this one also runs
    // when the movement is too short.
    auto byPose = _wallMethodsByPoseId.find(_poseId);
    if (byPose != _wallMethodsByPoseId.end()) byPose->second();
}

void WallShow::WallsHide() {
    // A wall still waiting for its delay belongs to the pose that has just ended.
    for (const auto& handle : _delayedWalls) StopCoroutine(handle);
    _delayedWalls.clear();
    if (_stick) _stick->SetActive(false);
    for (const auto& wall : _wallList)
        if (wall) wall->SetActive(false);
}

// Stops at the first match. It reads the ids from the poses given, so the current pose id plays no
// part and no prop is shown.
bool WallShow::RoutineHasPoseWithWall(const std::vector<Kestrova::Pose>& poses) const {
    for (const Kestrova::Pose& pose : poses) {
        if (_wallMethodsByPoseId.count(pose.pose_id)) {
            platform::Log::Info("Pose with a prop: pose id " + std::to_string(pose.pose_id));
            return true;
        }
        for (const Dof& dof : pose.dof) {
            if (dof.joint != "Tension" || dof.movement.size() < 2) continue;
            int code = static_cast<int>(dof.movement[0]), point = static_cast<int>(dof.movement[1]);
            if (_wallMethods.count({code, point})) {
                platform::Log::Info("Pose with a prop: root map id " + std::to_string(pose.root_map_id) + ", tension " +
                                    std::to_string(code) + " " + std::to_string(point));
                return true;
            }
        }
    }
    return false;
}

void WallShow::Show(const Ref<GameObject>& prop) {
    if (prop) prop->SetActive(true);
}

void WallShow::Wall(int index) {
    // An index outside the list is ignored, so a short list given to SetProps simply shows fewer
    // walls.
    if (index >= 0 && index < static_cast<int>(_wallList.size())) Show(_wallList[index]);
}

void WallShow::TwoWalls(int index1, int index2) {
    Wall(index1);
    Wall(index2);
}

void WallShow::Stick() { Show(_stick); }

void WallShow::StickAndWall(int wallIndex) {
    Stick();
    Wall(wallIndex);
}

void WallShow::DelayedWall(int index, float delay) {
    // Without this, handles of finished coroutines would pile up until the next WallsHide.
    std::erase_if(_delayedWalls, [](const platform::CoroutineHandle& handle) { return !handle.IsRunning(); });
    auto handle = StartCoroutine(WaitPose(delay, index));
    if (handle.IsRunning()) _delayedWalls.push_back(handle);
}

platform::Coroutine WallShow::WaitPose(float waitTime, int index) {
    // WallsHide can stop the coroutine during this wait, and then the wall is not shown.
    co_await platform::WaitForSeconds(waitTime);
    Wall(index);
}
