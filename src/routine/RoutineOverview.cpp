/*
 * Sums up the routine chosen so far, lets the user change coach, place, repeat and saving, and
 * then starts it. Show fills the view from CustomizeRoutineData, RoutineData and ToursData, and
 * the handlers write changes back into these shared objects. The loading overlay stays up over two
 * chained requests, first the last tour stop and then the tour list, whose answer sets the place
 * toggles. Next leads to NextButtonCallback, which may first ask about health data; each way out
 * of that question calls it again, so the question must no longer be due by then. Once it goes on,
 * it stores the settings and opens the routine.
 */
#include "routine/RoutineOverview.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/BackendDates.h"
#include "backend/ProfileData.h"
#include "backend/RoundTripTime.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "backend/ToursData.h"
#include "backend/ToursHandler.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/ProgressionManager.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/base/Clock.h"
#include "platform/wiring/DiContainer.h"
#include "platform/services/IHealthStore.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/media/Picture.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/RectTransform.h"
#include "platform/services/Services.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/net/WebRequest.h"
#include "routine/RoutineAerobicButton.h"
#include "routine/SavedRoutineSettings.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/PlatformSettings.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>
#include <chrono>

namespace {

using platform::PlayerPrefs;

// A toggle given a group shares its single choice with the others in it; without a group it
// switches on its own.
platform::Toggle* MakeToggle(const std::string& name, platform::GameObject* parent, platform::ToggleGroup* group) {
    auto* toggle = ViewBuilder::View(name, parent)->AddComponent<platform::Toggle>();
    if (group) toggle->SetGroup(group);
    return toggle;
}

// The picture gets only a name here; no pixels are loaded.
std::shared_ptr<platform::Picture> Sprite(const std::string& name) {
    auto picture = std::make_shared<platform::Picture>();
    picture->Name = name;
    return picture;
}

const char* TrueFalse(bool on) { return on ? "True" : "False"; }

int Count(const std::vector<bool>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

// Days since a stored health answer; a date that cannot be read counts as long ago.
double DaysSince(const std::string& stored) {
    std::optional<std::chrono::system_clock::time_point> at;
    // The round-trip form is tried first, since that is what StoreHealthAnswer writes; the back
    // end's date form is the second try.
    if (auto roundTrip = RoundTripTime::Parse(stored)) at = roundTrip->Utc;
    else if (auto date = BackendDates::Parse(stored)) at = date->Utc();
    // Exactly the limit, which is enough because HealthQuestionDue compares with >=.
    if (!at) return RoutineOverview::HealthAskAgainDays;
    const std::chrono::duration<double, std::ratio<86400>> days = platform::Clock::UtcNow() - *at;
    return days.count();
}

} // namespace

// Creates the objects and fills the fields; the listeners follow in OnEnable. The order of the
// place toggles and of the category pictures matters, because both are later found by index.
RoutineOverview* RoutineOverview::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<RoutineOverview>();
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    screen->_routineChooseImage = ViewBuilder::Picture("CategoryImage", &view);
    screen->_routineChooseLabel = ViewBuilder::Label("CategoryLabel", &view);
    auto* grid = ViewBuilder::View("Grid", &view);
    screen->_grid = grid->AddComponent<platform::GridLayoutGroup>();
    screen->_subCategory = ViewBuilder::View("SubCategory", grid);
    screen->_subName = ViewBuilder::Label("SubName", screen->_subCategory.Get());
    screen->_subSubName = ViewBuilder::Label("SubSubName", screen->_subCategory.Get());
    screen->_subImage = ViewBuilder::View("SubImage", screen->_subCategory.Get())->AddComponent<platform::RawImage>();
    screen->_minutesText = ViewBuilder::Label("MinutesText", grid);
    screen->_minutesLabel = ViewBuilder::Label("Minutes", grid);

    auto* body = ViewBuilder::View("BodyFiltering", &view);
    screen->_bodyFiltering = body;
    // Makes one label with its check picture and stores them through the references. SetTextLabel
    // later updates the two together.
    auto summary = [body](const std::string& name, platform::Ref<platform::Text>& text,
                          platform::Ref<platform::Image>& check) {
        text = ViewBuilder::Label(name, body);
        check = ViewBuilder::Picture(name + "Check", body);
    };
    summary("UpperBody", screen->_upperBodySelected, screen->_upperCheck);
    summary("LowerBody", screen->_lowerBodySelected, screen->_lowerCheck);
    summary("Standing", screen->_standingSelected, screen->_standingCheck);
    summary("Floor", screen->_floorSelected, screen->_floorCheck);

    auto* coaches = ViewBuilder::View("Coaches", &view)->AddComponent<platform::ToggleGroup>();
    // Both coaches share a group, so choosing one switches the other off. That is why OnEnable
    // listens to the Dalmo toggle alone.
    screen->_ruviToggle = MakeToggle(RuviName, coaches->gameObject(), coaches);
    screen->_dalmoToggle = MakeToggle(DalmoName, coaches->gameObject(), coaches);
    screen->_repeatOnceCheckBox = MakeToggle(RepeatOnceName, &view, nullptr);
    screen->_repeatOnceCheckImage = ViewBuilder::Picture("Check", screen->_repeatOnceCheckBox->gameObject());
    screen->_saveSettingsCheckBox = MakeToggle(SaveSettingsName, &view, nullptr);
    screen->_saveSettingsCheckImage = ViewBuilder::Picture("Check", screen->_saveSettingsCheckBox->gameObject());
    auto* tours = ViewBuilder::View("Tours", &view)->AddComponent<platform::ToggleGroup>();
    // Index 0 is the gym and index 1 the tour. OnEnable, OnGetToursResponse and NextButtonCallback
    // rely on this order, and it matches the first two tours once they are sorted.
    screen->_toursToggles.emplace_back(MakeToggle(GymName, tours->gameObject(), tours));
    screen->_toursToggles.emplace_back(MakeToggle(TourName, tours->gameObject(), tours));

    screen->_soundOptionsButton = ViewBuilder::BouncyButton(SoundOptionsName, &view);
    screen->_routineSpeedButton = ViewBuilder::BouncyButton(SpeedName, &view);
    screen->_nextButton = ViewBuilder::BouncyButton(NextName, &view);
    screen->_nextLabel = ViewBuilder::LabelOf(screen->_nextButton.Get());
    screen->_nextImage = screen->_nextButton->GetComponent<platform::Image>();
    auto* shine = ViewBuilder::Picture("Shine", screen->_nextButton->gameObject());
    screen->_nextButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());

    screen->_checkedSprite = Sprite("Checked");
    screen->_uncheckedSprite = Sprite("Unchecked");
    // The picture for category id lies at index id - 1, which is how Show looks it up.
    for (int id = 1; id <= CategoryCount; ++id) screen->_routineChooseSprites.push_back(Sprite("CategoryIcon" + std::to_string(id)));
    return screen;
}

// The notification handler and the platform settings may be missing. Without the settings, the
// health question is never due.
void RoutineOverview::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _routineData = container.Resolve<RoutineData>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
    _toursHandler = container.Resolve<ToursHandler>();
    _routineHandler = container.Resolve<RoutineHandler>();
    _toursData = container.Resolve<ToursData>();
    _routineCategoriesData = container.Resolve<RoutineCategoriesData>();
    _platformSettings = container.TryResolve<PlatformSettings>();
}

void RoutineOverview::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<RoutineOverview> self(this);
    auto click = [self](platform::Button* button, void (RoutineOverview::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    // Like click above, but it passes on the new state, since toggle handlers run for switching
    // off as well as on.
    auto change = [self](platform::Toggle* toggle, void (RoutineOverview::*handler)(bool)) {
        if (toggle) toggle->onValueChanged.AddListener([self, handler](bool on) {
            if (self) (self.Get()->*handler)(on);
        });
    };
    click(_nextButton.Get(), &RoutineOverview::OnNextClicked);
    click(_soundOptionsButton.Get(), &RoutineOverview::OnSoundClicked);
    click(_routineSpeedButton.Get(), &RoutineOverview::OnRoutineSpeedClicked);
    change(_saveSettingsCheckBox.Get(), &RoutineOverview::OnSaveSettingsCheckBoxClicked);
    change(_repeatOnceCheckBox.Get(), &RoutineOverview::OnRepeatOnce);
    change(_dalmoToggle.Get(), &RoutineOverview::OnDalmoSelected);
    // Both indexes are read without a check, so Build must have added its two toggles before the
    // screen is enabled.
    change(_toursToggles[0].Get(), &RoutineOverview::GymSelected);
    change(_toursToggles[1].Get(), &RoutineOverview::AlbertaSelected);
}

// Takes off what OnEnable added; otherwise each new enable would make every handler run once more
// per click or change.
void RoutineOverview::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* button : {_nextButton.Get(), _soundOptionsButton.Get(), _routineSpeedButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
    for (auto* toggle : {_saveSettingsCheckBox.Get(), _repeatOnceCheckBox.Get(), _dalmoToggle.Get(),
                         _toursToggles[0].Get(), _toursToggles[1].Get()})
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

std::string RoutineOverview::Email() const { return _profileData ? _profileData->email : std::string(); }

void RoutineOverview::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Until the sound popup has been used, the voice answer must not hide the overlay, which here
    // belongs to the tour requests.
    _afterSoundPopup = false;
    platform::Ref<RoutineOverview> self(this);
    // Set before the request, so an early answer is not lost. It stays on the handler, and the
    // second request in OnSoundOptionsDone is answered through it too.
    _routineHandler->OnPreAudioResponse = [self](const std::string& audio, const std::string& text,
                                                 const std::string& prepText, const std::string& prepAudio,
                                                 const std::string& wallText, const std::string& wallAudio) {
        if (self) self->OnPreAudioResponse(audio, text, prepText, prepAudio, wallText, wallAudio);
    };
    _routineHandler->GetPreRoutineAudio();

    const int id = _customizeRoutineData->ChooseRoutineId;
    if (auto* body = _bodyFiltering.Get()) body->SetActive(id != 2);
    // Id 3 takes the picture at index 2. An id below 1 or beyond the list clears the picture
    // instead of reading outside the vector.
    if (auto* image = _routineChooseImage.Get())
        image->SetSprite(id >= 1 && id <= static_cast<int>(_routineChooseSprites.size()) ? _routineChooseSprites[id - 1]
                                                                                          : nullptr);
    TranslateCategoryLabel();
    if (auto* sub = _subCategory.Get()) sub->SetActive(id != 1);
    // Category 1 has no subcategory block, and the grid gets a wider column gap. The row gap keeps
    // its value.
    if (auto* grid = _grid.Get()) grid->SetSpacing({id == 1 ? 72.27f : 36.9f, grid->spacing().y});
    TranslateSubCategoryLabels();

    // Minutes chosen earlier are kept. Otherwise the account's last choice is used, or 0 when none
    // is stored.
    if (_routineData->SelectedMinutes <= 0)
        _routineData->SelectedMinutes = PlayerPrefs::GetInt(Strings::LastSelectedMinutes + Email(), 0);
    if (auto* minutes = _minutesLabel.Get()) minutes->SetText(std::to_string(_routineData->SelectedMinutes));
    TranslateBodyPoseLabels();

    // As a tap would: each handler runs when its toggle changes.
    if (auto* repeat = _repeatOnceCheckBox.Get()) repeat->SetIsOn(_customizeRoutineData->RepeatOnceChecked == 1);
    // Set directly as well, because the handler that also sets it runs only when the toggle really
    // changes. A toggle already in the right state would otherwise keep its old picture.
    SetCheckImage(_repeatOnceCheckImage.Get(), _customizeRoutineData->RepeatOnceChecked == 1);
    if (auto* save = _saveSettingsCheckBox.Get()) save->SetIsOn(_customizeRoutineData->SaveChecked == 1);
    SetCheckImage(_saveSettingsCheckImage.Get(), _customizeRoutineData->SaveChecked == 1);
    // Only the chosen coach is switched on; the group switches the other one off.
    if (_customizeRoutineData->Dalmo) {
        if (auto* dalmo = _dalmoToggle.Get()) dalmo->SetIsOn(true);
    } else if (auto* ruvi = _ruviToggle.Get()) {
        ruvi->SetIsOn(true);
    }

    // Up until OnGetToursResponse hides it. The callback is set before the request for the same
    // reason as the voice callback above.
    ShowLoading(true);
    _toursHandler->OnGetLastTourStopResponse = [self](bool success, int tourId) {
        if (self) self->OnGetLastTourStopResponse(success, tourId);
    };
    _toursHandler->GetLastTourStop();
    if (_notificationHandler) _notificationHandler->LogEvent("routine_overview_screen");
}

void RoutineOverview::OnGetLastTourStopResponse(bool success, int) {
    // Without the last stop the overlay stays until the watchdog gives up.
    if (!success) return;
    // The list is asked for only after this answer, because OnGetToursResponse reads LastStopId
    // when it picks the default stop.
    platform::Ref<RoutineOverview> self(this);
    _toursHandler->OnGetToursListResponse = [self](bool ok, const std::string& message) {
        if (self) self->OnGetToursResponse(ok, message);
    };
    _toursHandler->GetToursList();
}

// Null when there is no such tour. The pointer leads into the vector, so it must not be kept
// across a change or a sort of the list.
const TourData* RoutineOverview::TourAt(std::size_t index) const {
    return index < _toursData->Tours.size() ? &_toursData->Tours[index] : nullptr;
}

void RoutineOverview::OnGetToursResponse(bool success, const std::string&) {
    if (success) {
        auto& tours = _toursData->Tours;
        // Must come before any TourAt call, since the index means the place in this order. The
        // sort is stable, so tours with equal Order keep the order they came in.
        std::stable_sort(tours.begin(), tours.end(), [](const TourData& a, const TourData& b) { return a.Order < b.Order; });
        const TourData* tour = TourAt(1);
        // 0 stands for no choice yet. A stop already chosen is kept, so coming back to this screen
        // does not reset it.
        if (_toursData->SelectedStopId == 0) {
            // The gym unless the user's last stop lies on a tour still under way.
            int stop = GymStopId;
            // There is no break, so the last unlocked stop in the list wins: with 11 and 12
            // unlocked and 13 locked, the result is 12. If none is unlocked, the gym stays.
            if (_toursData->LastStopId != GymStopId && tour && !tour->Completed)
                for (const TourStop& candidate : tour->Stops)
                    if (candidate.Unlocked) stop = candidate.Id;
            _toursData->SelectedStopId = stop;
        }
        // Sorts only the stops inside each tour, so the tour pointer taken above stays valid.
        for (auto& each : tours)
            std::stable_sort(each.Stops.begin(), each.Stops.end(),
                             [](const TourStop& a, const TourStop& b) { return a.Order < b.Order; });
        // Two toggles for the first two tours; without a second tour holding the stop, the gym.
        bool onTour = false;
        if (tour)
            for (const TourStop& stop : tour->Stops)
                if (stop.Id == _toursData->SelectedStopId) onTour = true;
        // Set without notifying, because a normal change would run the handlers: AlbertaSelected
        // would leave for the tour stops, and GymSelected would log a click nobody made.
        if (auto* gym = _toursToggles[0].Get()) gym->SetIsOnWithoutNotify(!onTour);
        if (auto* alberta = _toursToggles[1].Get()) alberta->SetIsOnWithoutNotify(onTour);
        // The tour id follows the toggles; with an empty list it becomes 0.
        const TourData* chosen = onTour ? tour : TourAt(0);
        _toursData->SelectedTourId = chosen ? chosen->Id : 0;
    }
    // From here on the steps run after a failed answer too, so the overlay goes away and Next can
    // be used without a list.
    UpdateNextButtonText();
    HideLoading();
    if (auto* next = _nextButton.Get())
        if (auto* shine = next->GetComponent<ButtonEffect>()) shine->StartAnimation(0.0f);
}

void RoutineOverview::OnPreAudioResponse(const std::string& audio, const std::string& text,
                                         const std::string& prepText, const std::string& prepAudio,
                                         const std::string& wallText, const std::string& wallAudio) {
    // All six values are strings, so the compiler would not notice two of them swapped. Audio
    // comes before text in the first pair, but text before audio in the other two.
    _routineData->PreLoadSound = audio;
    _routineData->PreLoadText = text;
    _routineData->PrepText = prepText;
    _routineData->PrepSound = prepAudio;
    _routineData->Wall_text = wallText;
    _routineData->Wall_audio = wallAudio;
    // The overlay is hidden only if OnSoundOptionsDone put it up for this answer. On the first
    // showing it waits for the tour list.
    if (_afterSoundPopup) HideLoading();
}

void RoutineOverview::TranslateCategoryLabel() {
    // The id is part of the text key: category 4 uses RoutineChoose/Name4.
    if (auto* label = _routineChooseLabel.Get())
        platform::LocalizedLabel::Bind(label, "RoutineChoose/Name" + std::to_string(_customizeRoutineData->ChooseRoutineId));
}

void RoutineOverview::TranslateSubCategoryLabels() {
    const int id = _customizeRoutineData->ChooseRoutineId;
    const int sport = _customizeRoutineData->SelectedSportId;
    const float size = id == 1 ? 23.0f : 16.0f;
    if (auto* label = _routineChooseLabel.Get()) label->SetFontSize(size);
    if (auto* minutes = _minutesText.Get()) minutes->SetFontSize(size);
    const auto& categories = _routineCategoriesData->Categories;
    auto category = std::find_if(categories.begin(), categories.end(), [id](const RoutineCategory& c) { return c.Id == id; });
    // The font sizes above apply to every category. Category 1 has no subcategory to name, and an
    // id missing from the list offers nothing to look up.
    if (id == 1 || category == categories.end()) return;
    // Every match ends here, so the two labels and the icon are always changed together.
    auto set = [this](const std::string& name, const std::string& subName, const std::string& image) {
        if (auto* label = _subName.Get()) label->SetText(name);
        if (auto* label = _subSubName.Get()) label->SetText(subName);
        DownloadImage(image);
    };
    // In these categories the subcategory itself carries the sport id. In the others the sport is
    // found one level deeper, in the sport filters of each subcategory.
    static constexpr int PerSport[] = {3, 4, 5, 7, 8, 9, 10};
    if (std::find(std::begin(PerSport), std::end(PerSport), id) != std::end(PerSport)) {
        // The first match wins and ends the method.
        for (const auto& sub : category->SubCategories)
            if (sub.IconSportId == sport) return set(sub.Description, "", sub.ImageName);
        return;
    }
    // The second label stays empty when the filter has the same description as its subcategory, so
    // the same words do not appear twice.
    for (const auto& sub : category->SubCategories)
        for (const auto& filter : sub.SportFilters)
            if (filter.SportId == sport)
                return set(sub.Description, filter.Description == sub.Description ? "" : filter.Description,
                           sub.ImageName);
}

// The sport icons' rule, shared with the sport choice.
std::string RoutineOverview::GetRedIconUrl(const std::string& url) { return RoutineAerobicButton::GetRedIconUrl(url); }

// An empty address starts no request, and the picture shown stays. Otherwise the address is
// changed to the red icon's first and then turned into the download address.
void RoutineOverview::DownloadImage(const std::string& url) {
    if (url.empty()) return;
    StartCoroutine(Co_DownloadImage(RoutineAerobicButton::DownloadAddress(GetRedIconUrl(url))));
}

// The address is taken by value, because the coroutine goes on after its caller has returned.
platform::Coroutine RoutineOverview::Co_DownloadImage(std::string url) {
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    // Read only after the wait, so an image destroyed in the meantime is seen as null. A failed
    // download leaves the current picture in place.
    auto* image = _subImage.Get();
    if (!image || request->Error() != platform::WebRequestError::None) co_return;
    auto picture = std::make_shared<platform::Picture>(request->PictureResult());
    image->SetTexture(picture);
    // The rectangle takes the picture's own size, so a picture of 120 by 80 gets a rectangle of
    // 120 by 80, before the crop is applied.
    if (auto* rect = image->GetComponent<platform::RectTransform>())
        rect->SetSizeDelta({static_cast<float>(picture->Width), static_cast<float>(picture->Height)});
    RawImageExtensions::CropImage(*image, 0.0f);
}

// Each list holds one flag per choice, so the number of set flags against the length tells all,
// some or none. It runs in Show and again after the sound popup.
void RoutineOverview::TranslateBodyPoseLabels() {
    const auto& customize = *_customizeRoutineData;
    const auto& uppers = customize.BodyPart.Uppers.SelectedBodyUppers;
    const auto& lowers = customize.BodyPart.Lowers.SelectedBodyLowers;
    const auto& standing = customize.PoseData.SelectedStandingPoses;
    const auto& floor = customize.PoseData.SelectedFloorPoses;
    SetTextLabel(_upperBodySelected.Get(), Count(uppers), static_cast<int>(uppers.size()), _upperCheck.Get());
    SetTextLabel(_lowerBodySelected.Get(), Count(lowers), static_cast<int>(lowers.size()), _lowerCheck.Get());
    SetTextLabel(_standingSelected.Get(), Count(standing), static_cast<int>(standing.size()), _standingCheck.Get());
    SetTextLabel(_floorSelected.Get(), Count(floor), static_cast<int>(floor.size()), _floorCheck.Get());
    // For this pair the stored pose flags do not count: the texts are overwritten with no standing
    // poses and two floor poses. It has to come after the general calls, which would otherwise
    // replace them.
    if (customize.ChooseRoutineId == 7 && customize.SelectedSportId == NoPosesSportId) {
        // The 8 only has to differ from the count of 0, since equal numbers would show as all
        // selected.
        SetTextLabel(_standingSelected.Get(), 0, 8, _standingCheck.Get());
        SetTextLabel(_floorSelected.Get(), 2, static_cast<int>(floor.size()), _floorCheck.Get());
    }
}

void RoutineOverview::SetTextLabel(platform::Text* text, int count, int length, platform::Image* check) {
    if (!text) return;
    // Tested first, so 3 of 3 reads as all selected, 2 of 3 gives the number and 0 of 3 gives
    // none. An empty list, 0 of 0, takes this branch as well.
    if (count == length) {
        platform::LocalizedLabel::Bind(text, "RoutineOverview/AllSelected");
        text->SetColor(ColorHelper::RedColor);
        SetCheckImage(check, true);
    } else if (count > 0) {
        platform::LocalizedLabel::Bind(text, "RoutineOverview/Selected", count);
        text->SetColor(ColorHelper::RedColor);
        SetCheckImage(check, true);
    } else {
        platform::LocalizedLabel::Bind(text, "RoutineOverview/NoneSelected");
        text->SetColor(ColorHelper::LightGrayColor);
        SetCheckImage(check, false);
    }
}

void RoutineOverview::SetCheckImage(platform::Image* image, bool on) {
    if (image) image->SetSprite(on ? _checkedSprite : _uncheckedSprite);
}

void RoutineOverview::UpdateNextButtonText() {
    if (auto* label = _nextLabel.Get()) platform::LocalizedLabel::Bind(label, "Common/Next");
}

// Runs for both directions: choosing Ruvi switches this toggle off through the group, and the flag
// becomes false.
void RoutineOverview::OnDalmoSelected(bool isOn) {
    UpdateNextButtonText();
    _customizeRoutineData->Dalmo = isOn;
}

// Show can trigger this too when it restores the stored state. The value written is then the same
// one, but the event is logged without a tap.
void RoutineOverview::OnRepeatOnce(bool isOn) {
    _customizeRoutineData->RepeatOnceChecked = isOn ? 1 : 0;
    SetCheckImage(_repeatOnceCheckImage.Get(), isOn);
    if (_notificationHandler) _notificationHandler->LogEvent("check_repeat_once", "checked", TrueFalse(isOn));
    UpdateNextButtonText();
}

void RoutineOverview::OnSaveSettingsCheckBoxClicked(bool isOn) {
    // Stored on each change in either direction, including one made by Show, and kept per account.
    PlayerPrefs::SetInt(Strings::RoutineBookmarkPopUp + Email(), 1);
    _customizeRoutineData->SaveChecked = isOn ? 1 : 0;
    SetCheckImage(_saveSettingsCheckImage.Get(), isOn);
    if (_notificationHandler) _notificationHandler->LogEvent("check_save_settings", "checked", TrueFalse(isOn));
    UpdateNextButtonText();
}

// Answers for the repeat-once box alone; the save-settings box is not looked at.
bool RoutineOverview::AnyCheckBoxIsOn() const {
    auto* repeat = _repeatOnceCheckBox.Get();
    return repeat && repeat->isOn();
}

void RoutineOverview::OnRoutineSpeedClicked() { ShowPopup(ScreenName::RoutineSpeed, nullptr, nullptr, ""); }

void RoutineOverview::OnSoundClicked() {
    platform::Ref<RoutineOverview> self(this);
    // One callback for both outcomes, because the texts and the voice are refreshed however the
    // popup ends.
    auto done = [self] {
        if (self) self->OnSoundOptionsDone();
    };
    ShowPopup(ScreenName::SoundOptionsPopup, done, done, "");
}

void RoutineOverview::OnSoundOptionsDone() {
    IsActive = true;
    ShowLoading(true);
    // Set before the request, so that the voice answer hides the overlay put up just above;
    // without the flag, OnPreAudioResponse would leave it standing.
    _afterSoundPopup = true;
    // The pre-routine voice may now be in another language.
    _routineHandler->GetPreRoutineAudio();
    // The labels are filled again for the same reason as the voice.
    TranslateCategoryLabel();
    TranslateSubCategoryLabels();
    TranslateBodyPoseLabels();
    UpdateNextButtonText();
}

// Handles both directions. Switched on, it selects the first tour; switched off, the second. A
// missing tour gives the id 0.
void RoutineOverview::GymSelected(bool isOn) {
    const TourData* tour = TourAt(isOn ? 0 : 1);
    _toursData->SelectedTourId = tour ? tour->Id : 0;
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_tour", "tour_id", _toursData->SelectedTourId);
}

void RoutineOverview::AlbertaSelected(bool isOn) {
    // Switching off needs nothing here. Switching on opens the list of stops; the tour id is not
    // set here but in GymSelected, which runs when the group switches the gym off.
    if (!isOn) return;
    GoToScreen(ScreenName::TourStops);
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_tour", "tour_id", _toursData->SelectedTourId);
}

void RoutineOverview::OnBackClicked() {
    // The sport with this id returns to the body choice, all others to the pose choice.
    GoToScreen(_customizeRoutineData->SelectedSportId == NoPosesSportId ? ScreenName::RoutineBody
                                                                         : ScreenName::RoutinePoses);
}

void RoutineOverview::OnNextClicked() {
    platform::Ref<RoutineOverview> self(this);
    // The step itself runs from the bounce's callback, and the ref covers a screen that is gone by
    // then.
    ViewBuilder::Bounce(_nextButton.Get(), [self] {
        if (self) self->NextButtonCallback();
    });
}

// Asks only on iPhone builds, and not while the marker from HealthOk is set; that marker has no
// email in its key, so it holds for all accounts on the device. With no stored answer the question
// is due. A refusal, stored as 0, makes it due again after HealthAskAgainDays, provided its date
// was stored; a 1 is never asked again.
bool RoutineOverview::HealthQuestionDue() const {
    if (!_platformSettings || !_platformSettings->IPhoneBuild) return false;
    if (PlayerPrefs::HasKey(Strings::HealthPermissionNotAvailable)) return false;
    const std::string permission = Strings::HealthPermission + Email();
    if (!PlayerPrefs::HasKey(permission)) return true;
    const std::string date = Strings::HealthCheckDate + Email();
    return PlayerPrefs::GetInt(permission) == 0 && PlayerPrefs::HasKey(date) &&
           DaysSince(PlayerPrefs::GetString(date)) >= HealthAskAgainDays;
}

// Entered from the Next button and again after the health question. Both sheet callbacks change
// the stored state before they come back, so the second pass gets beyond the first test instead of
// opening the sheet again.
void RoutineOverview::NextButtonCallback() {
    if (HealthQuestionDue()) {
        platform::Ref<RoutineOverview> self(this);
        ShowSheet(
            SheetType::HealthSheet,
            [self] {
                if (self) self->HealthOk();
            },
            [self] {
                if (self) self->HealthCancel();
            });
        return;
    }
    // Going on: an answer still awaited only records itself.
    _healthRequest = 0;
    _afterSoundPopup = false;
    auto& customize = *_customizeRoutineData;
    const std::string surprise = Strings::SurpriseEnabled + Email();
    // The key exists only while both saving and the surprise are on; in every other case it is
    // removed, so an older choice does not live on.
    if (customize.SaveChecked == 1 && customize.SurpriseMe == 1)
        PlayerPrefs::SetInt(surprise, 1);
    else
        PlayerPrefs::DeleteKey(surprise);
    const bool dalmo = _dalmoToggle && _dalmoToggle->isOn();
    // The playback scene or its manager may not be there. The choice then rests in the Dalmo flag,
    // which OnDalmoSelected keeps up to date.
    if (auto* scene = platform::GameObject::Find(CoachPlaybackScene::RootName))
        if (auto* manager = scene->GetComponentInChildren<ProgressionManager>(true)) manager->SetDalmo = dalmo;
    // Read from the toggles once more, so the data matches what is on the screen. This must come
    // before the settings are stored below.
    customize.RepeatOnceChecked = _repeatOnceCheckBox && _repeatOnceCheckBox->isOn() ? 1 : 0;
    customize.SaveChecked = _saveSettingsCheckBox && _saveSettingsCheckBox->isOn() ? 1 : 0;
    const TourData* tour = TourAt(1);
    // A tour stop is used only when the tour toggle is on and a second tour exists. In all other
    // cases the gym replaces any stop chosen before.
    _toursData->SelectedStopId =
        _toursToggles[1] && _toursToggles[1]->isOn() && tour ? SelectedOrLastStopId(*tour) : GymStopId;
    SavePreferencesIntoRutineCustomize();
    GoToScreen(ScreenName::Routine, ScreenName::RoutineOverview);
}

// A stop other than the gym was picked on purpose or set earlier, and is kept. Otherwise the last
// unlocked stop is taken: with 21 and 22 unlocked and 23 locked, that is 22. With none unlocked it
// stays the gym.
int RoutineOverview::SelectedOrLastStopId(const TourData& tour) const {
    if (_toursData->SelectedStopId != GymStopId) return _toursData->SelectedStopId;
    int last = GymStopId;
    for (const TourStop& stop : tour.Stops)
        if (stop.Unlocked) last = stop.Id;
    return last;
}

void RoutineOverview::SavePreferencesIntoRutineCustomize() { SavedRoutineSettings::Store(*_customizeRoutineData, Email()); }

// Writes answer and date together, since HealthQuestionDue needs both to judge a refusal. The date
// has the form that DaysSince tries first.
void RoutineOverview::StoreHealthAnswer(int permission) {
    PlayerPrefs::SetInt(Strings::HealthPermission + Email(), permission);
    PlayerPrefs::SetString(Strings::HealthCheckDate + Email(), RoundTripTime::FromUtc(platform::Clock::UtcNow()).Format());
}

void RoutineOverview::HealthOk() {
    // Set before the store is asked. If the app ends or no answer comes, the question is not put
    // again; OnHealthAnswered removes the marker. It also lets the NextButtonCallback below get
    // past the question.
    PlayerPrefs::SetInt(Strings::HealthPermissionNotAvailable, 1);
    auto& store = platform::Services::HealthStore();
    if (!store.IsAvailable()) {
        // No store to ask: the marker stays, and the question is not asked again.
        platform::Log::Warning("No health-data store on this device");
        NextButtonCallback();
        return;
    }
    // One counter hands out numbers, while _healthRequest holds the number still awaited, or 0 for
    // none. Example: request 1 is answered, 1 equals 1, the routine goes on and the field becomes
    // 0; the timeout then compares 1 with 0 and ends.
    const int request = ++_healthRequests;
    _healthRequest = request;
    platform::Ref<RoutineOverview> self(this);
    StartCoroutine(Co_HealthAnswerTimeout(request));
    // The flag in the answer is ignored: any answer counts as the question having been dealt with.
    store.RequestAuthorization(HealthDataTypes, [self, request](bool) {
        if (self) self->OnHealthAnswered(request);
    });
}

// A late answer is still recorded, but only the awaited one may move on. Otherwise an answer after
// the timeout would open the routine a second time.
void RoutineOverview::OnHealthAnswered(int request) {
    PlayerPrefs::DeleteKey(Strings::HealthPermissionNotAvailable);
    StoreHealthAnswer(1);
    if (request == _healthRequest) NextButtonCallback();
}

platform::Coroutine RoutineOverview::Co_HealthAnswerTimeout(int request) {
    co_await platform::WaitForSeconds(HealthAnswerTimeout);
    if (request != _healthRequest) co_return;
    // The store never answered: the routine goes on, the pending marker stays.
    platform::Log::Warning("The health-data store did not answer; the routine goes on without it");
    // The marker from HealthOk is still set, so the question is not due and this call goes
    // straight on. It also sets the awaited number to 0, which keeps a later answer from
    // navigating.
    NextButtonCallback();
}

// Stores the refusal with the current time, so the waiting period starts now and the call below is
// not stopped by the same question.
void RoutineOverview::HealthCancel() {
    StoreHealthAnswer(0);
    NextButtonCallback();
}
