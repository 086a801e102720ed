/*
 * Builds the request for a routine from the customisation's selection flags and a few plain
 * numbers, and converts pose times between a list and one line of text. Routine gathers its two id
 * lists through PoseIds and BodyFilterIds, which share the same two steps: give up early with an
 * empty list when no narrowing is needed, else collect the chosen ids. The two pose time functions
 * are each other's counterpart and must agree on the separator. No state is kept between calls.
 */
#include "backend/RoutineRequestBuilder.h"

#include "platform/base/Log.h"
#include "shell/model/InvariantNumber.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// An empty flag list counts as all selected, because all_of is true on an empty range.
bool AllSelected(const std::vector<bool>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}

// The id of each selected entry: from the loaded filters when there are any, else from the restored ids.
template <class Filter>
void AddSelected(std::vector<int>& ids, const std::vector<bool>& selected,
                 const std::optional<std::vector<Filter>>& filters, const std::vector<int>& restoredIds) {
    // The flags drive the loop, so filters or restored ids may be longer than the flags but not
    // shorter: at() throws on the first selected index without an entry. A loaded but empty filter
    // list still takes precedence over the restored ids.
    for (size_t index = 0; index < selected.size(); ++index) {
        if (!selected[index]) continue;
        ids.push_back(filters ? filters->at(index).Id : restoredIds.at(index));
    }
}

} // namespace

std::vector<int> RoutineRequestBuilder::PoseIds(const PosesData& poses) {
    std::vector<int> ids;
    // Both groups must be complete to skip the list. With standing {true, true} and floor {true,
    // false}, the standing ids are sent as well: two standing ids, then one floor id.
    if (AllSelected(poses.SelectedStandingPoses) && AllSelected(poses.SelectedFloorPoses)) return ids;
    AddSelected(ids, poses.SelectedStandingPoses, poses.StandingPoses, poses.PosesStandingIds);
    AddSelected(ids, poses.SelectedFloorPoses, poses.FloorPoses, poses.PosesFloorIds);
    return ids;
}

std::vector<int> RoutineRequestBuilder::BodyFilterIds(const BodyParts& bodyParts, int routineChooseId) {
    std::vector<int> ids;
    if (routineChooseId == CategoryWithoutBodyParts) return ids;
    const Upper& uppers = bodyParts.Uppers;
    const Lower& lowers = bodyParts.Lowers;
    if (AllSelected(uppers.SelectedBodyUppers) && AllSelected(lowers.SelectedBodyLowers)) return ids;
    AddSelected(ids, uppers.SelectedBodyUppers, uppers.BodyUppers, uppers.BodyUppersIds);
    AddSelected(ids, lowers.SelectedBodyLowers, lowers.BodyLowers, lowers.BodyLowersIds);
    return ids;
}

GetRoutineData RoutineRequestBuilder::Routine(const CustomizeRoutineData& customize, int minutes, int routineId,
                                              int repeatOnce, int fastPacedInstructions, int sportId, int version,
                                              int routineChooseId, int dalmo, int language) {
    GetRoutineData data;
    data.roots = PoseIds(customize.PoseData);
    data.body_parts = BodyFilterIds(customize.BodyPart, routineChooseId);
    data.time = minutes;
    data.routine_id = routineId;
    data.reduced_audio = repeatOnce;
    data.fast_paced = fastPacedInstructions;
    // The condition groups as (no sport, or the category without one) ? 1 : sportId. Sport 5 stays
    // 5 in category 2 but becomes 1 in category 1, and sport 0 becomes 1 in either.
    data.sport_id = sportId == 0 || routineChooseId == CategoryWithoutSport ? 1 : sportId;
    data.stretching_style = 0;
    data.gender = dalmo;
    data.app_version = version;
    data.language = language;
    data.device_info = DeviceInfo;
    return data;
}

GetRoutineData RoutineRequestBuilder::FirstRoutine(int minutes, int stretchingStyle, int version, int language) {
    GetRoutineData data;
    data.time = minutes;
    data.stretching_style = stretchingStyle;
    data.app_version = version;
    data.language = language;
    data.device_info = DeviceInfo;
    return data;
}

std::string RoutineRequestBuilder::PoseTimesText(const std::vector<float>& seconds) {
    std::string text;
    for (size_t i = 0; i < seconds.size(); ++i) {
        if (i > 0) text += ';';
        char buffer[32];
        // to_chars ignores the locale and writes the shortest digits that read back as the same
        // float, so {1.5, 30} gives "1.5;30". Should it fail, an empty range is appended and the
        // piece stays blank, which keeps the separators in step.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, seconds[i]);
        text.append(buffer, error == std::errc() ? end : buffer);
    }
    return text;
}

std::vector<float> RoutineRequestBuilder::PoseTimes(std::string_view text) {
    std::vector<float> seconds;
    // Without this return the loop would yield one zero for an empty text instead of no lengths.
    if (text.empty()) return seconds;
    // One length per piece, blank ones included: the i-th length belongs to the i-th pose, so a
    // piece left out would hand every later length to the wrong pose.
    for (size_t index = 0;; ++index) {
        const size_t separator = text.find(';');
        const std::string_view piece = text.substr(0, separator);
        const std::optional<double> value = InvariantNumber::ParseDouble(piece);
        if (!value)
            platform::Log::Warning("Stored pose time " + std::to_string(index + 1) +
                                   " is not a number; that pose is sent as 0 seconds");
        seconds.push_back(static_cast<float>(value.value_or(0.0)));
        // The end is tested after the push, so the last piece counts even when blank: "30;" gives
        // 30 and 0, and "1.5;;30" gives 1.5, 0 and 30.
        if (separator == std::string_view::npos) break;
        text.remove_prefix(separator + 1);
    }
    return seconds;
}
