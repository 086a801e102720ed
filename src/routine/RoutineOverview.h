/*
 * Declares the summary screen that the pose screen leads to once its choice is stored. Widgets sit
 * in platform::Ref fields and are handed out by getters as plain pointers, while handlers and data
 * models are shared_ptr fields that other screens can share. CustomizeRoutineData is the common
 * ground: the pose screen writes its flags there before it goes to this screen. The health
 * question runs beside the normal flow, and a request number ties each answer or time-out to the
 * press of Next that started it.
 */
#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/screens/ScreenBase.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace platform {
// Forward declarations are enough here, because the header only holds these types by shared_ptr or
// names them in pointers and references. Code that reads their members has to include the full
// definitions.
struct Picture;
} // namespace platform
class NotificationHandler;
class ProgressionManager;
class RoutineHandler;
class ToursHandler;
struct CustomizeRoutineData;
struct PlatformSettings;
struct RoutineCategoriesData;
struct RoutineData;
struct TourData;
struct ToursData;

// The last screen before the routine player: sums up the choice (category, sport, body parts,
// poses, minutes), lets the user settle the coach, repeat-once, saving, speed, sound and the
// background (the gym or the tour), asks the health question on iPhone builds, then stores the
// choice and goes to the player.
class RoutineOverview : public ScreenBase {
public:
    // inline gives each string a single definition across all files that include this header, so
    // none is needed in a .cpp file.
    inline static const std::string NextName = "Next";
    inline static const std::string BackName = "Back";
    inline static const std::string RuviName = "Ruvi";
    inline static const std::string DalmoName = "Dalmo";
    inline static const std::string SoundOptionsName = "SoundOptions";
    inline static const std::string SpeedName = "Speed";
    inline static const std::string SaveSettingsName = "SaveSettings";
    inline static const std::string RepeatOnceName = "RepeatOnce";
    inline static const std::string GymName = "Gym";
    inline static const std::string TourName = "Tour";
    // With ids counted from 1, ten categories take entries 0 to 9 of _routineChooseSprites, so the
    // constant and that list have to grow together.
    static constexpr int CategoryCount = 10;
    // The sport of category 7 that has no pose choice.
    static constexpr int NoPosesSportId = 279;
    static constexpr int GymStopId = 1;
    // A refused health question comes back after this many days.
    static constexpr double HealthAskAgainDays = 7.0;
    // Game seconds the overview waits for the health store before it goes on without its answer.
    static constexpr float HealthAnswerTimeout = 10.0f;
    inline static const std::vector<std::string> HealthDataTypes = {"Workout"};

    static RoutineOverview* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnGetLastTourStopResponse(bool success, int tourId);
    void OnGetToursResponse(bool success, const std::string& message);
    void OnPreAudioResponse(const std::string& audio, const std::string& text, const std::string& prepText,
                            const std::string& prepAudio, const std::string& wallText, const std::string& wallAudio);

    void OnNextClicked();
    void NextButtonCallback();
    void OnSoundClicked();
    void OnSoundOptionsDone();
    void OnRoutineSpeedClicked();
    void OnSaveSettingsCheckBoxClicked(bool isOn);
    void OnRepeatOnce(bool isOn);
    void OnDalmoSelected(bool isOn);
    void GymSelected(bool isOn);
    void AlbertaSelected(bool isOn);
    void HealthOk();
    void HealthCancel();
    bool AnyCheckBoxIsOn() const;

    // The tour's stop the routine plays at when the tour is chosen.
    int SelectedOrLastStopId(const TourData& tour) const;
    // Static, so the result has to come from the address passed in; there is no screen object to
    // read.
    static std::string GetRedIconUrl(const std::string& url);

    // The getters pass on whatever Ref::Get gives, and that can be null once the widget is gone or
    // if it was never set. Callers need to test the pointer before they use it.
    platform::Text* RoutineChooseLabel() const { return _routineChooseLabel.Get(); }
    platform::Image* RoutineChooseImage() const { return _routineChooseImage.Get(); }
    platform::GameObject* SubCategory() const { return _subCategory.Get(); }
    platform::Text* SubName() const { return _subName.Get(); }
    platform::Text* SubSubName() const { return _subSubName.Get(); }
    platform::RawImage* SubImage() const { return _subImage.Get(); }
    platform::GridLayoutGroup* Grid() const { return _grid.Get(); }
    platform::Text* MinutesText() const { return _minutesText.Get(); }
    platform::Text* MinutesLabel() const { return _minutesLabel.Get(); }
    platform::GameObject* BodyFiltering() const { return _bodyFiltering.Get(); }
    platform::Text* UpperBodySelected() const { return _upperBodySelected.Get(); }
    platform::Text* LowerBodySelected() const { return _lowerBodySelected.Get(); }
    platform::Text* StandingSelected() const { return _standingSelected.Get(); }
    platform::Text* FloorSelected() const { return _floorSelected.Get(); }
    platform::Image* UpperCheck() const { return _upperCheck.Get(); }
    platform::Image* FloorCheck() const { return _floorCheck.Get(); }
    platform::Image* StandingCheck() const { return _standingCheck.Get(); }
    platform::Image* SaveSettingsCheckImage() const { return _saveSettingsCheckImage.Get(); }
    platform::Image* RepeatOnceCheckImage() const { return _repeatOnceCheckImage.Get(); }
    platform::Toggle* RuviToggle() const { return _ruviToggle.Get(); }
    platform::Toggle* DalmoToggle() const { return _dalmoToggle.Get(); }
    platform::Toggle* SaveSettingsCheckBox() const { return _saveSettingsCheckBox.Get(); }
    platform::Toggle* RepeatOnceCheckBox() const { return _repeatOnceCheckBox.Get(); }
    // at() checks the range: with three toggles, index 3 throws std::out_of_range. So does -1,
    // which turns into a huge unsigned value on the way in.
    platform::Toggle* TourToggle(int index) const { return _toursToggles.at(index).Get(); }
    platform::Button* NextButton() const { return _nextButton.Get(); }
    platform::Text* NextLabel() const { return _nextLabel.Get(); }
    bool AfterSoundPopup() const { return _afterSoundPopup; }

    // These pictures are public, so code outside the class can put its own in. Each stays alive as
    // long as one holder keeps its shared_ptr.
    std::shared_ptr<platform::Picture> _checkedSprite;
    std::shared_ptr<platform::Picture> _uncheckedSprite;
    // One picture per category id, entry id - 1.
    std::vector<std::shared_ptr<platform::Picture>> _routineChooseSprites;

private:
    void TranslateCategoryLabel();
    void TranslateSubCategoryLabels();
    void TranslateBodyPoseLabels();
    // Both numbers are int, so a call that swaps count and length still compiles. Check the order
    // at each call.
    void SetTextLabel(platform::Text* text, int count, int length, platform::Image* check);
    void UpdateNextButtonText();
    void SetCheckImage(platform::Image* image, bool on);
    void DownloadImage(const std::string& url);
    // Takes the address by value, so the coroutine has its own copy across waits. A reference
    // would dangle once the caller's string is gone.
    platform::Coroutine Co_DownloadImage(std::string url);
    void SavePreferencesIntoRutineCustomize();
    // Whether the health question is to be asked before this Next goes on.
    bool HealthQuestionDue() const;
    // The number tells a current answer from a stale one. Say request 1 times out and a second
    // Next starts request 2: an answer that then arrives with 1 does not match _healthRequest, so
    // it must not move the screen on.
    void OnHealthAnswered(int request);
    // The number travels with the coroutine, because _healthRequest may already belong to a newer
    // request when the wait ends.
    platform::Coroutine Co_HealthAnswerTimeout(int request);
    void StoreHealthAnswer(int permission);
    // Test the result before use; a pointer is what leaves room for saying that no tour has this
    // index.
    const TourData* TourAt(std::size_t index) const;
    std::string Email() const;

    // The object tree owns the widgets. A Ref does not keep one alive, but it can be tested after
    // the widget is destroyed, which a plain pointer cannot.
    platform::Ref<platform::Toggle> _ruviToggle;
    platform::Ref<platform::Toggle> _dalmoToggle;
    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Text> _nextLabel;
    platform::Ref<platform::Image> _nextImage;
    platform::Ref<platform::Button> _soundOptionsButton;
    platform::Ref<platform::Button> _routineSpeedButton;
    platform::Ref<platform::Toggle> _saveSettingsCheckBox;
    platform::Ref<platform::Toggle> _repeatOnceCheckBox;
    platform::Ref<platform::Image> _saveSettingsCheckImage;
    platform::Ref<platform::Image> _repeatOnceCheckImage;
    platform::Ref<platform::Image> _routineChooseImage;
    platform::Ref<platform::Text> _routineChooseLabel;
    platform::Ref<platform::GameObject> _subCategory;
    platform::Ref<platform::Text> _subName;
    platform::Ref<platform::Text> _subSubName;
    platform::Ref<platform::RawImage> _subImage;
    platform::Ref<platform::GridLayoutGroup> _grid;
    platform::Ref<platform::Text> _minutesText;
    platform::Ref<platform::Text> _minutesLabel;
    platform::Ref<platform::GameObject> _bodyFiltering;
    platform::Ref<platform::Text> _upperBodySelected;
    platform::Ref<platform::Text> _lowerBodySelected;
    platform::Ref<platform::Text> _standingSelected;
    platform::Ref<platform::Text> _floorSelected;
    platform::Ref<platform::Image> _upperCheck;
    platform::Ref<platform::Image> _lowerCheck;
    platform::Ref<platform::Image> _standingCheck;
    platform::Ref<platform::Image> _floorCheck;
    std::vector<platform::Ref<platform::Toggle>> _toursToggles;
    bool _afterSoundPopup = false;
    // The health store request being waited for (0 none); a later answer or time-out of an
    // earlier one only records the answer.
    int _healthRequest = 0;
    // Kept apart from _healthRequest, which falls back to 0 and so cannot supply numbers that
    // never repeat. It has to be raised before use: the first request is then 1, and 0 stays free
    // to mean none.
    int _healthRequests = 0;

    // These pointers are empty until Construct gets the container, so nothing that reads them may
    // run before it.
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<ToursHandler> _toursHandler;
    std::shared_ptr<RoutineHandler> _routineHandler;
    std::shared_ptr<ToursData> _toursData;
    std::shared_ptr<RoutineCategoriesData> _routineCategoriesData;
    std::shared_ptr<PlatformSettings> _platformSettings;
};
