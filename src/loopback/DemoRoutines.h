#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace loopback {

// Routines of the demo's own poses, composed by what the routine request asks: its minutes, the
// poses (the pose list's ids) and the body parts (the body screen's joint ids, a pose stretching
// a joint it moves more than 20 degrees) it keeps.
class DemoRoutines {
public:
    // The poses of demoFolder/answers/routine.json; the pose list of pose_list.json names their ids.
    bool Load(const std::filesystem::path& demoFolder);
    // The routine (the answer's "routine" object without its user, id and dates): the poses that
    // the request keeps, in their order, repeated until they fill its minutes. When none is kept,
    // all of them, with "not_enough_poses" set.
    nlohmann::json Compose(const nlohmann::json& request) const;

    // The joint ids of the body screen, by joint name.
    static int JointId(const std::string& joint);

private:
    nlohmann::json _template;
    std::vector<nlohmann::json> _poses;
    std::vector<int> _poseListIds; // per pose: its id in the pose list, 0 when it has none
};

} // namespace loopback
