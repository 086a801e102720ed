#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/media/Texture.h"

#include <memory>
#include <vector>

// Lights the gym for the local time of day: the day or night dressing and the baked light maps of
// the band (day, sunset, night).
class DayNight : public platform::Component {
public:
    using Textures = std::vector<std::shared_ptr<platform::Texture>>;

    // Set with the gym: the two dressings and each band's light-map colour maps, in the order of the
    // scene's light-map entries.
    void SetDressing(platform::GameObject* day, platform::GameObject* night);
    void SetLightmaps(Textures lightsDay, Textures lightsSunset, Textures lightsNight);

    // Chooses the band by the device's local hour and applies it.
    void DayOrNightTextures();
    void LoadDay();
    void LoadSunset();
    void LoadNight();

    bool dayTime() const { return _dayTime; }
    bool sunsetTime() const { return _sunsetTime; }
    bool nightTime() const { return _nightTime; }

private:
    static void ApplyLightmaps(const Textures& band);
    void ShowDressing(bool day);

    platform::Ref<platform::GameObject> _day, _night;
    Textures _lightsDay, _lightsSunset, _lightsNight;
    bool _dayTime = false, _sunsetTime = false, _nightTime = false;
};
