#pragma once
#include "platform/media/VideoPlayer.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "routine/TourStopButton.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

class NotificationHandler;
class ToursHandler;
struct TourData;
struct ToursData;

// The tour stop picker: the stops of the selected tour as a grid of picture buttons over a preview
// video, the stop already chosen marked and its city named. Next writes the picked stop (or the
// last unlocked one) into ToursData.SelectedStopId and goes back to the overview; back leaves the
// choice as it was. Locked stops are dimmed and cannot be picked.
class TourStops : public ScreenBase {
public:
    inline static const std::string NextName = "Next";
    inline static const std::string BackName = "Back";
    inline static const std::string YouAreInName = "YouAreIn";
    inline static const std::string StopsName = "Stops";
    inline static const std::string TemplateName = "StopTemplate";
    // A stop button is named this followed by the stop's id.
    inline static const std::string StopName = "Stop";
    inline static const std::string VideoName = "Video";
    inline static const std::string PreviewFile = "preview.mp4";
    static constexpr float LoadDelay = 0.1f;
    static constexpr float SelectDelay = 0.1f;
    static constexpr float PreviewSeconds = 12.0f;
    // A second tour with this many stops or fewer is an answer cut short.
    static constexpr std::size_t IncompleteStops = 11;
    static constexpr int GymStopId = 1;

    static TourStops* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnNextClicked();
    void NextButtonCallback();
    void TryAgain();

    // The tour shown, or null when the selection names none; the picker also needs a second tour
    // and at least one unlocked stop on the shown one.
    static const TourData* PickableTour(const ToursData& tours);

    const std::vector<platform::Ref<platform::Toggle>>& Buttons() const { return _tourStopButtons; }
    TourStopButton* ButtonOf(int stopId) const;
    platform::Button* NextButton() const { return _nextButton.Get(); }
    platform::Text* YouAreInLabel() const { return _youAreInLabel.Get(); }
    platform::VideoPlayer* Video() const { return _videoPlayer.Get(); }
    platform::RawImage* VideoPicture() const { return _image.Get(); }
    int tourId() const { return _tourId; }
    int lastUnlockedStopId() const { return _lastUnlockedStopId; }

    std::string _tourName = "Alberta";

private:
    platform::Coroutine Co_LoadTours(int showing);
    platform::Coroutine Co_SetSelected(int showing);
    void DestroyButtons();
    void StopVideo();
    void Leave();
    // The selection cannot be shown: the routine goes to the gym.
    void FallBackToGym();

    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Text> _nextLabel;
    platform::Ref<platform::Text> _youAreInLabel;
    platform::Ref<TourStopButton> _tourStopButtonPrefab;
    platform::Ref<platform::ToggleGroup> _toggleGroup;
    platform::Ref<platform::VideoPlayer> _videoPlayer;
    platform::Ref<platform::RawImage> _videoMesh;
    platform::Ref<platform::RawImage> _image;

    std::vector<platform::Ref<platform::Toggle>> _tourStopButtons;
    int _tourId = 0;
    int _lastUnlockedStopId = 0;
    platform::Ref<platform::Toggle> _lastUnlockedStopToggle;
    // Counts the showings; a timed step of an earlier one ends when it sees a later one.
    int _showing = 0;

    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<ToursData> _toursData;
    std::shared_ptr<ToursHandler> _toursHandler;
};
