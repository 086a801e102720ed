#pragma once
#include "shell/model/ScreenName.h"

#include <string>
#include <vector>

// One stop of a tour.
struct TourStop {
    int Id = 0;
    std::string Name;
    std::string City;
    // The stop's scene.
    std::string SceneName;
    std::string Thumbnail;
    int TourId = 0;
    int Order = 0;
    bool Unlocked = false;
    // Addresses of the stop's welcome and thanks clips.
    std::string PreAudio;
    std::string PostAudio;
};

// One tour; it takes its id from its stops.
struct TourData {
    int Id = 0;
    std::string Name;
    std::string Thumbnail;
    bool Unlocked = false;
    // Stops open one after another.
    bool Progressive = false;
    bool Completed = false;
    std::vector<TourStop> Stops;
    int Order = 0;
    bool NewStopUnlockedTomorrow = false;
};

// The tours and the stop chosen for the next routine (one shared instance).
struct ToursData {
    std::vector<TourData> Tours;
    int LastStopId = 0;
    std::string LastStopUrl;
    std::string TourLastUrl;
    int SelectedTourId = 0;
    int SelectedStopId = 0;
    std::string SelectedSceneName;
    std::string SelectedStatueName;
    std::string SelectedCityName;
    std::string SelectedTourName;
    // Addresses of the clips played before and after the routine at the stop.
    std::string SelectedPreAudio;
    std::string SelectedPostAudio;
    ScreenName TourScreenName = ScreenName::Intro;
    // The stop scene's camera framing.
    float CameraDistance = 0;
    float CameraAngle = 0;
    float CameraFieldOfView = 0;
};
