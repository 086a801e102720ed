/*
 * Picks one of three bands from the local hour, switches the dressing and replaces the colour maps
 * in the scene's light-map table. DayOrNightTextures sets the dressing first, then calls a Load
 * method, which raises one of the three flags and applies its own list. A Load method called
 * directly leaves the dressing as it was. The setters just store, so new objects or maps show with
 * the next load.
 */
#include "motion/DayNight.h"

#include "platform/base/Clock.h"
#include "platform/world/LightmapSettings.h"

#include <algorithm>
#include <chrono>

void DayNight::SetDressing(platform::GameObject* day, platform::GameObject* night) {
    _day = day;
    _night = night;
}

void DayNight::SetLightmaps(Textures lightsDay, Textures lightsSunset, Textures lightsNight) {
    _lightsDay = std::move(lightsDay);
    _lightsSunset = std::move(lightsSunset);
    _lightsNight = std::move(lightsNight);
}

void DayNight::DayOrNightTextures() {
    const auto local = platform::Clock::LocalNow();
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
    // Whole hours with both ends included: 15:59 is hour 15 and still day, 16:00 starts sunset,
    // and 20:00 to 4:59 falls through to night.
    if (hour >= 5 && hour <= 15) {
        ShowDressing(true);
        LoadDay();
    } else if (hour >= 16 && hour <= 19) {
        ShowDressing(true);
        LoadSunset();
    } else {
        ShowDressing(false);
        LoadNight();
    }
}

void DayNight::LoadDay() {
    _dayTime = true, _sunsetTime = false, _nightTime = false;
    ApplyLightmaps(_lightsDay);
}

void DayNight::LoadSunset() {
    _dayTime = false, _sunsetTime = true, _nightTime = false;
    ApplyLightmaps(_lightsSunset);
}

void DayNight::LoadNight() {
    _dayTime = false, _sunsetTime = false, _nightTime = true;
    ApplyLightmaps(_lightsNight);
}

void DayNight::ShowDressing(bool day) {
    if (_day) _day->SetActive(day);
    if (_night) _night->SetActive(!day);
}

void DayNight::ApplyLightmaps(const Textures& band) {
    auto table = platform::LightmapSettings::lightmaps();
    // A fresh entry carries the colour map only; a band longer than the scene's table has no entry to replace.
    const size_t count = std::min(band.size(), table.size());
    for (size_t i = 0; i < count; ++i) table[i] = platform::LightmapData{band[i], nullptr, nullptr};
    platform::LightmapSettings::SetLightmaps(std::move(table));
}
