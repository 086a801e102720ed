/*
 * Moves a routine choice between a CustomizeRoutineData and the preference store, under keys that
 * end in the caller's e-mail. Store writes one key per setting, with the pose and body part
 * selections as JSON text, or deletes them all when saving is off. Restore first empties the flag
 * lists, then lets the presence of the SaveSettingsEnabled key decide between defaults and the
 * stored values. Several settings are encoded by whether their key exists, so the two functions
 * have to change together.
 */
#include "routine/SavedRoutineSettings.h"

#include "backend/CustomizeRoutineData.h"
#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/model/Strings.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

using platform::PlayerPrefs;

// An absent key gives no record and no warning, since nothing was saved. The parse is told not to
// throw, so bad text comes back as a discarded value; text that is valid JSON but not an object,
// such as a bare list, is refused as well. Only text that passed both tests is converted into the
// record.
template <class Record>
std::optional<Record> ReadSaved(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = PlayerPrefs::GetString(key);
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        platform::Log::Warning("Saved routine selection " + key + " is not readable; everything stays selected");
        return std::nullopt;
    }
    Record record;
    platform::FromJson(platform::JsonNode::Parse(text), record);
    return record;
}

// Flags and ids go together index for index; a pair that does not is dropped whole.
bool Restores(const std::vector<bool>& flags, const std::vector<int>& ids, const std::string& key) {
    // Three flags with two ids fail here, as no flag could be matched to its id with certainty.
    // Two empty lists pass and leave the selection empty.
    if (flags.size() == ids.size()) return true;
    platform::Log::Warning("Saved routine selection " + key + " has flags and ids of different lengths");
    return false;
}

// The key's presence carries the flag, so switching it off has to delete the key rather than write
// 0.
void SetOrDelete(const std::string& key, bool set) {
    if (set)
        PlayerPrefs::SetInt(key, 1);
    else
        PlayerPrefs::DeleteKey(key);
}

} // namespace

void SavedRoutineSettings::Restore(CustomizeRoutineData& customize, const std::string& email) {
    auto& poses = customize.PoseData;
    auto& uppers = customize.BodyPart.Uppers;
    auto& lowers = customize.BodyPart.Lowers;
    // Emptied before anything is read, so that flags from an earlier showing can't survive when
    // nothing is saved or a saved list is refused.
    poses.SelectedStandingPoses.clear();
    poses.SelectedFloorPoses.clear();
    uppers.SelectedBodyUppers.clear();
    lowers.SelectedBodyLowers.clear();

    // This key alone says that a set was saved; without it the other keys, apart from the speed,
    // aren't looked at.
    if (!PlayerPrefs::HasKey(Strings::SaveSettingsEnabled + email)) {
        customize.SaveChecked = 0;
        customize.ChooseRoutineId = 0;
        customize.SpeedFactor = PlayerPrefs::GetInt(Strings::SpeedFactor + email, 0);
        customize.RepeatOnceChecked = 0;
        customize.SelectedSportId = 1;
        customize.Dalmo = false;
        return;
    }
    customize.SaveChecked = 1;
    customize.ChooseRoutineId = PlayerPrefs::GetInt(Strings::ChooseRoutineId + email, 0);
    customize.SpeedFactor = PlayerPrefs::GetInt(Strings::SpeedFactor + email, 0);
    customize.RepeatOnceChecked = PlayerPrefs::GetInt(Strings::RepeatOnceEnabled + email, 0) == 1 ? 1 : 0;
    // Store leaves no key for sport 1, so the default here has to stay 1.
    customize.SelectedSportId = PlayerPrefs::GetInt(Strings::SportFilterId + email, 1);
    customize.Dalmo = PlayerPrefs::HasKey(Strings::Dalmo + email);

    if (auto saved = ReadSaved<PosesData>(Strings::Poses + email)) {
        // Standing and floor poses are judged separately: with 4 flags and 4 ids standing but 3
        // flags and 2 ids on the floor, the standing choice comes back and the floor list stays
        // empty.
        if (Restores(saved->SelectedStandingPoses, saved->PosesStandingIds, Strings::Poses)) {
            poses.SelectedStandingPoses = saved->SelectedStandingPoses;
            poses.PosesStandingIds = saved->PosesStandingIds;
        }
        if (Restores(saved->SelectedFloorPoses, saved->PosesFloorIds, Strings::Poses)) {
            poses.SelectedFloorPoses = saved->SelectedFloorPoses;
            poses.PosesFloorIds = saved->PosesFloorIds;
        }
    }
    if (auto saved = ReadSaved<Upper>(Strings::BodyUppers + email);
        saved && Restores(saved->SelectedBodyUppers, saved->BodyUppersIds, Strings::BodyUppers)) {
        uppers.SelectedBodyUppers = saved->SelectedBodyUppers;
        uppers.BodyUppersIds = saved->BodyUppersIds;
    }
    if (auto saved = ReadSaved<Lower>(Strings::BodyLowers + email);
        saved && Restores(saved->SelectedBodyLowers, saved->BodyLowersIds, Strings::BodyLowers)) {
        lowers.SelectedBodyLowers = saved->SelectedBodyLowers;
        lowers.BodyLowersIds = saved->BodyLowersIds;
    }
}

void SavedRoutineSettings::Store(const CustomizeRoutineData& customize, const std::string& email) {
    // Anything but 1 counts as saving off.
    if (customize.SaveChecked != 1) {
        for (const std::string* key : {&Strings::ChooseRoutineId, &Strings::Poses, &Strings::BodyUppers,
                                       &Strings::BodyLowers, &Strings::SportFilterId, &Strings::SpeedFactor,
                                       &Strings::RepeatOnceEnabled, &Strings::SaveSettingsEnabled, &Strings::Dalmo})
            PlayerPrefs::DeleteKey(*key + email);
        return;
    }
    PlayerPrefs::SetInt(Strings::ChooseRoutineId + email, customize.ChooseRoutineId);
    PlayerPrefs::SetInt(Strings::SaveSettingsEnabled + email, 1);
    SetOrDelete(Strings::Dalmo + email, customize.Dalmo);
    PlayerPrefs::SetString(Strings::Poses + email, platform::ToJson(customize.PoseData));
    PlayerPrefs::SetString(Strings::BodyUppers + email, platform::ToJson(customize.BodyPart.Uppers));
    PlayerPrefs::SetString(Strings::BodyLowers + email, platform::ToJson(customize.BodyPart.Lowers));
    // Deleting matters when an earlier save wrote another sport: after a stored 3, a return to 1
    // without the delete would bring 3 back.
    if (customize.SelectedSportId == 1)
        PlayerPrefs::DeleteKey(Strings::SportFilterId + email);
    else
        PlayerPrefs::SetInt(Strings::SportFilterId + email, customize.SelectedSportId);
    PlayerPrefs::SetInt(Strings::SpeedFactor + email, customize.SpeedFactor);
    SetOrDelete(Strings::RepeatOnceEnabled + email, customize.RepeatOnceChecked == 1);
}
