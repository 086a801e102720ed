/*
 * Builds exercise routines to a requested length from stored poses. Load reads two JSON answers
 * and keeps the routine without its poses as a template, next to two parallel vectors with the
 * poses and their list ids. Compose copies the template, picks the poses the request asks for and
 * repeats them to fill the time. It changes no member, but needs a Load that returned true, since
 * it takes turns modulo the number of kept poses.
 */
#include "loopback/DemoRoutines.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace loopback {
namespace {

using nlohmann::json;

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    // Malformed text gives a discarded value instead of an exception, so the callers' is_object
    // and is_array tests cover it like the null of a missing file.
    return json::parse(in, nullptr, false);
}

// An absent key, a non-array and an array without integers all give the empty set, which Compose
// takes as no restriction.
std::set<int> IdsOf(const json& request, const char* key) {
    std::set<int> ids;
    if (!request.is_object() || !request.contains(key) || !request[key].is_array()) return ids;
    for (const json& id : request[key])
        if (id.is_number_integer()) ids.insert(id.get<int>());
    return ids;
}

// A joint the pose moves well away from rest is one it stretches.
bool Stretched(const json& dof) {
    const double Degrees = 20;
    // The sign is ignored and the limit itself does not count: -25 stretches, 20 does not.
    for (const json& angle : dof.value("movement", json::array()))
        if (angle.is_number() && std::abs(angle.get<double>()) > Degrees) return true;
    return false;
}

} // namespace

int DemoRoutines::JointId(const std::string& joint) {
    static const std::map<std::string, int> table = {
        {"Neck", 1},      {"Shoulder_Right", 2}, {"Elbow", 3},      {"Wrist", 4},      {"Chest", 5},
        {"Hip_Right", 6}, {"Ankle_Right", 7},    {"Special", 8},    {"Knee_Right", 9}, {"Shoulder_Left", 10},
        {"Hip_Left", 11}, {"Ankle_Left", 12},    {"Knee_Left", 13}, {"Toe_Left", 14},  {"Toe_Right", 15},
    };
    auto found = table.find(joint);
    return found == table.end() ? 0 : found->second;
}

bool DemoRoutines::Load(const std::filesystem::path& demoFolder) {
    const json answer = ReadJson(demoFolder / "answers" / "routine.json");
    if (!answer.is_object() || !answer.contains("routine") || !answer["routine"].contains("poses")) {
        platform::Log::Warning("demo back end: no poses in " + (demoFolder / "answers" / "routine.json").string());
        return false;
    }
    // No member is touched before this point, so a failed read leaves the earlier poses in place.
    _template = answer["routine"];
    _poses.clear();
    _poseListIds.clear();
    std::map<std::string, int> listIds;
    const json list = ReadJson(demoFolder / "answers" / "pose_list.json");
    if (list.is_array())
        for (const json& entry : list)
            if (entry.is_object()) listIds[entry.value("name", "")] = entry.value("id", 0);
    for (const json& pose : _template["poses"]) {
        _poses.push_back(pose);
        auto id = listIds.find(pose.value("pose_name", ""));
        // Pushed for unlisted poses too, so that both vectors keep the same indexes.
        _poseListIds.push_back(id == listIds.end() ? 0 : id->second);
    }
    _template.erase("poses");
    return !_poses.empty();
}

json DemoRoutines::Compose(const json& request) const {
    const std::set<int> roots = IdsOf(request, "roots");
    const std::set<int> bodyParts = IdsOf(request, "body_parts");
    std::vector<size_t> kept;
    for (size_t i = 0; i < _poses.size(); ++i) {
        if (!roots.empty() && !roots.count(_poseListIds[i])) continue;
        if (!bodyParts.empty()) {
            bool stretches = false;
            for (const json& dof : _poses[i].value("dof", json::array()))
                stretches = stretches || (bodyParts.count(JointId(dof.value("joint", ""))) && Stretched(dof));
            if (!stretches) continue;
        }
        kept.push_back(i);
    }
    json routine = _template;
    // Has to come before the fallback below refills kept.
    routine["not_enough_poses"] = kept.empty() ? 1 : 0;
    if (kept.empty())
        for (size_t i = 0; i < _poses.size(); ++i) kept.push_back(i);

    const int minutes = std::clamp(request.value("time", 3), 1, 60);
    const double wanted = minutes * 60.0;
    json poses = json::array();
    double length = 0;
    // Whole poses, in turn, while one more comes nearer to the minutes asked than stopping would.
    for (size_t turn = 0; poses.empty() || length < wanted; ++turn) {
        const json& pose = _poses[kept[turn % kept.size()]];
        const double more = pose.value("length", 30.0);
        // A tie still adds the pose. For 180 seconds, 80-second poses stop at 160, as 240 would
        // miss by 60 instead of 20; 70-second poses go on from 140 to 210, missing by 30 instead
        // of 40.
        if (!poses.empty() && length + more - wanted > wanted - length) break;
        poses.push_back(pose);
        length += more;
    }
    routine["poses"] = poses;
    routine["requested_length"] = minutes;
    // In seconds, cut to a whole number, while requested_length is in minutes.
    routine["expected_length"] = static_cast<int>(length);
    routine["friends"] = json::array();
    return routine;
}

} // namespace loopback
