/*
 * Opens the stop picker inside a main scene, with a loopback server answering for pictures, and
 * checks what it shows and what it writes back. The fixture fills the shared ToursData with two
 * tours and selects the second; a test changes that data or the server's routes first, then opens
 * the screen and lets time run in short stretches, because the stops, the mark and the jiggle come
 * one after another. Results are read from the picker's views, from the same ToursData record and
 * from the navigations caught since the opening.
 */
#include "ChoiceFixture.h"

#include "platform/locale/Localization.h"
#include "platform/media/PictureCodec.h"
#include "platform/runtime/RectTransform.h"
#include "routine/TourStops.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/helpers/PictureCache.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using namespace choice;

namespace {

// Four bytes a pixel, each set to 200, so 80 by 40 gives 12800 bytes. The cast comes first so that
// the whole product is computed as size_t and not as int.
platform::Picture Plain(int width, int height) {
    platform::Picture picture;
    picture.Width = width;
    picture.Height = height;
    picture.Pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
    return picture;
}

// The name and scene follow from the id: stop 12 is "Stop 12" in "Scene12", and the picture test
// relies on that name. With the thumbnail left empty the button falls back to the placeholder
// file.
TourStop Stop(int id, const std::string& city, bool unlocked, const std::string& thumbnail = "") {
    TourStop stop;
    stop.Id = id;
    stop.Name = "Stop " + std::to_string(id);
    stop.City = city;
    stop.SceneName = "Scene" + std::to_string(id);
    stop.Unlocked = unlocked;
    stop.Thumbnail = thumbnail;
    return stop;
}

TourData Tour(int id, std::vector<TourStop> stops) {
    TourData tour;
    tour.Id = id;
    tour.Stops = std::move(stops);
    return tour;
}

// The gym as the first tour and a twelve-stop tour (3 to 12 locked) as the second.
std::vector<TourData> DemoTours() {
    // Ids 11 and 12 are unlocked and 13 to 22 locked, twelve in total; one stop fewer brings up
    // the error popup. Tour id 3 sits at index 1, so tests that edit Tours[1] change the selected
    // tour.
    std::vector<TourStop> stops = {Stop(11, "Medicine Hat", true), Stop(12, "Lethbridge", true)};
    for (int id = 13; id <= 22; ++id) stops.push_back(Stop(id, "Town " + std::to_string(id), false));
    return {Tour(1, {Stop(1, "", true)}), Tour(3, stops)};
}

class TourPicker : public ChoiceFixture {
protected:
    // The screens are registered before the scene opens, and the picker is looked up after it. The
    // selected stop starts as 1, which belongs to the first tour and not to the selected one, so
    // by default the picker has to fall back to the last unlocked stop, 12.
    void SetUp() override {
        ChoiceFixture::SetUp();
        // The placeholder pictures and the preview come from the loopback server.
        CloudFolders::Configure(BaseUrl() + "media/", "1.0.0");
        testsupport::RegisterScreens(testsupport::FavoriteScreens);
        OpenMainScene();
        picker = ScreenOf<TourStops>(ScreenName::TourStops);
        tours = Record<ToursData>();
        tours->Tours = DemoTours();
        tours->SelectedTourId = 3;
        tours->SelectedStopId = 1;
    }
    // The caught signals are cleared between the navigation and the first step, so what a test
    // reads later was fired after the screen was asked for, including anything fired in that first
    // frame.
    void Open() {
        Navigate(ScreenName::TourStops, ScreenName::RoutineOverview);
        signals.clear();
        Step();
    }
    // Past the load and the marking of the chosen stop.
    void OpenAndSettle() {
        // Two waits of a tenth and a margin, 0.25 s in all. The marked stop may still be jiggling
        // at the end, so tests that need it at rest run on for another half second.
        Open();
        RunSeconds(0.1f + 0.1f + 0.05f);
    }
    // The route needs the leading slash, while the returned address leaves it out because
    // BaseUrl() already ends in one. The PNG bytes are copied by range, so zero bytes inside them
    // do not cut the body short.
    std::string ServePicture(const std::string& name, int width, int height) {
        const auto png = platform::PictureCodec::EncodePng(Plain(width, height));
        Server().Route("GET", "/pictures/" + name, loopback::Answer::Text(std::string(png.begin(), png.end()), "image/png"));
        return BaseUrl() + "pictures/" + name;
    }
    static glm::vec2 SizeOf(platform::Component* view) {
        // Meant for views laid out by a RectTransform, since sizeDelta exists only there.
        return dynamic_cast<platform::RectTransform*>(view->transform())->sizeDelta();
    }
    // Looks at the last navigation alone, so earlier ones do not matter. The fatal check returns
    // from this helper before back() is called on an empty list, but the calling test carries on.
    void ExpectBackToOverview() {
        auto navigations = Navigations();
        ASSERT_FALSE(navigations.empty());
        EXPECT_EQ(navigations.back().ScreenName, ScreenName::RoutineOverview);
        EXPECT_EQ(navigations.back().PreviousScreenName, ScreenName::TourStops);
    }
    std::string YouAreIn(const std::string& city) const {
        return platform::Localization::Get("TourStops/You are now in") + " " + city + ".";
    }

    TourStops* picker = nullptr;
    std::shared_ptr<ToursData> tours;
};

TEST_F(TourPicker, LockedStopsAreDimmedAndCannotBePicked) {
    OpenAndSettle();
    // Past the jiggle of the marked stop.
    RunSeconds(0.5f);
    ASSERT_EQ(picker->Buttons().size(), 12u);
    struct Case {
        int id;
        bool unlocked;
    };
    // Takes both unlocked stops and the two ends of the locked range, 13 and 22. A locked stop has
    // no toggle group as well as no interaction, so it takes no part in the single choice.
    for (const Case& each : std::vector<Case>{{11, true}, {12, true}, {13, false}, {22, false}}) {
        SCOPED_TRACE(each.id);
        TourStopButton* button = picker->ButtonOf(each.id);
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->Image()->alpha(), each.unlocked ? 1.0f : 0.3f);
        EXPECT_EQ(button->CheckBox()->group() != nullptr, each.unlocked);
        EXPECT_EQ(button->CheckBox()->interactable(), each.unlocked);
    }
    EXPECT_EQ(picker->ButtonOf(13)->NameLabel()->color(), ColorHelper::LightGrayColor);
    // Press reports whether the tap was taken; the box is read as well, so a refused tap that
    // still switched it on would fail.
    EXPECT_FALSE(picker->ButtonOf(13)->CheckBox()->Press());
    EXPECT_FALSE(picker->ButtonOf(13)->CheckBox()->isOn());
    EXPECT_EQ(picker->lastUnlockedStopId(), 12);
}

TEST_F(TourPicker, ChosenStopIsMarkedWithItsCityAfterTwoTenths) {
    struct Case {
        const char* name;
        int selected, marked;
        std::string city;
    };
    const std::vector<Case> cases = {
        {"a stop of the tour", 11, 11, "Medicine Hat"},
        {"the gym: the last unlocked stop", 1, 12, "Lethbridge"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        tours->SelectedStopId = each.selected;
        Open();
        // At 0.15 s the mark is not set yet; the next tenth brings the total to 0.25 s, past the
        // two tenths. In the second case the empty label also shows that the city named in the
        // first case has been cleared.
        RunSeconds(0.1f + 0.05f);
        EXPECT_EQ(picker->YouAreInLabel()->text(), "");
        RunSeconds(0.1f);
        EXPECT_TRUE(picker->ButtonOf(each.marked)->CheckBox()->isOn());
        EXPECT_EQ(picker->YouAreInLabel()->text(), YouAreIn(each.city));
        EXPECT_TRUE(picker->ButtonOf(each.marked)->Jiggling());
        RunSeconds(0.4f);
        EXPECT_FALSE(picker->ButtonOf(each.marked)->Jiggling());
        EXPECT_TRUE(picker->ButtonOf(each.marked)->CheckBox()->interactable());
    }
}

TEST_F(TourPicker, PickingAStopNamesItsCityAndNextWritesIt) {
    OpenAndSettle();
    RunSeconds(0.5f);
    // Stop 12 is on at this point as the fallback for stop 1, so pressing 11 has to switch 12 off.
    // The label changes at the press, and the data is checked after Next.
    ASSERT_TRUE(picker->ButtonOf(11)->CheckBox()->Press());
    EXPECT_EQ(picker->YouAreInLabel()->text(), YouAreIn("Medicine Hat"));
    EXPECT_FALSE(picker->ButtonOf(12)->CheckBox()->isOn());
    picker->NextButtonCallback();
    EXPECT_EQ(tours->SelectedStopId, 11);
    ExpectBackToOverview();
    // Leaving takes the screen down: the buttons are gone, the video is stopped and its picture is
    // transparent again.
    EXPECT_TRUE(picker->Buttons().empty());
    EXPECT_FALSE(picker->Video()->isPlaying());
    EXPECT_EQ(picker->VideoPicture()->color(), ColorHelper::TransparentColor);
}

TEST_F(TourPicker, NextWithNoStopOnTakesTheLastUnlockedStop) {
    Open();
    // At 0.15 s the stops are up and Next can be pressed, but no stop is marked yet. Next must
    // then write 12 and not keep the 1 that was selected before.
    RunSeconds(0.1f + 0.05f);
    ASSERT_TRUE(picker->NextButton()->interactable());
    picker->NextButtonCallback();
    EXPECT_EQ(tours->SelectedStopId, 12);
}

TEST_F(TourPicker, BackLeavesTheChoiceAsItWas) {
    tours->SelectedStopId = 11;
    OpenAndSettle();
    // The press moves the choice on screen to 12; going back must not carry it into the data,
    // which keeps 11.
    ASSERT_TRUE(picker->ButtonOf(12)->CheckBox()->Press());
    picker->OnBackClicked();
    EXPECT_EQ(tours->SelectedStopId, 11);
    ExpectBackToOverview();
    EXPECT_TRUE(picker->Buttons().empty());
}

TEST_F(TourPicker, PreviewVideoPlaysOnceTheStopsAreShown) {
    Open();
    EXPECT_FALSE(picker->Video()->isPlaying());
    EXPECT_EQ(picker->VideoPicture()->color(), ColorHelper::TransparentColor);
    // The preview starts together with the stops, ahead of the mark. Until then its picture stays
    // transparent, and it turns white once the video plays.
    RunSeconds(0.1f + 0.05f);
    EXPECT_TRUE(picker->Video()->isPlaying());
    EXPECT_EQ(picker->Video()->url(), CloudFolders::TourStops() + TourStops::PreviewFile);
    EXPECT_EQ(picker->VideoPicture()->color(), ColorHelper::WhiteColor);
}

// The picker needs the selected tour, a second tour and an unlocked stop; without them the
// routine goes to the gym.
TEST_F(TourPicker, UnshowableSelectionFallsBackToTheGym) {
    struct Case {
        const char* name;
        std::function<void(ToursData&)> change;
    };
    // Each change breaks one condition. For a single tour the selection moves to tour 1, so that
    // the selected tour still exists and the missing second tour is what decides.
    const std::vector<Case> cases = {
        {"one tour only", [](ToursData& data) { data.Tours.resize(1); data.SelectedTourId = 1; }},
        {"no tours", [](ToursData& data) { data.Tours.clear(); }},
        {"selected tour missing", [](ToursData& data) { data.SelectedTourId = 99; }},
        {"no unlocked stop", [](ToursData& data) {
             for (auto& stop : data.Tours[1].Stops) stop.Unlocked = false;
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The data is rebuilt for each case because the changes cut it down. The selected stop is
        // 11 beforehand, so a 1 afterwards can only have been written by the fallback.
        tours->Tours = DemoTours();
        tours->SelectedTourId = 3;
        tours->SelectedStopId = 11;
        each.change(*tours);
        Open();
        RunSeconds(0.1f + 0.05f);
        EXPECT_EQ(tours->SelectedStopId, 1) << "the gym";
        ExpectBackToOverview();
        EXPECT_TRUE(picker->Buttons().empty());
        // This fallback is silent, unlike the answer with eleven stops, which raises the popup.
        EXPECT_FALSE(picker->ErrorPopup->IsUp());
        RunSeconds(1.0f);
    }
}

TEST_F(TourPicker, SecondTourOfElevenStopsIsACutShortAnswer) {
    // Drops stop 22 and leaves the rest in order: two tours, a selected one and unlocked stops.
    // The count of eleven alone brings the popup, and its retry leads to the overview instead of
    // loading again here.
    tours->Tours[1].Stops.resize(11);
    OpenAndSettle();
    ASSERT_TRUE(picker->ErrorPopup->IsUp());
    EXPECT_EQ(picker->ErrorPopup->Message(), ScreenBase::ConnectionTimeoutMessage);
    EXPECT_EQ(picker->ErrorPopup->ErrorType(), ErrorTypes::SlowInternet);
    ASSERT_TRUE(picker->ErrorPopup->HasCallback());
    picker->TryAgain();
    ExpectBackToOverview();
    EXPECT_EQ(tours->SelectedStopId, 1);
}

// The other side of the limit: exactly twelve stops pass.
TEST_F(TourPicker, TwelveStopsShowNoError) {
    OpenAndSettle();
    EXPECT_FALSE(picker->ErrorPopup->IsUp());
}

TEST_F(TourPicker, StopPicturesComeOnceAndThenFromTheCache) {
    const std::string url = ServePicture("teepee.png", 80, 40);
    tours->Tours[1].Stops[0].Thumbnail = url;
    // The picture arrives over the socket after the marking, so the requests are settled first and
    // one more frame lets the button take the result.
    OpenAndSettle();
    Settle();
    Step();
    TourStopButton* withPicture = picker->ButtonOf(11);
    ASSERT_NE(withPicture->Image()->texture(), nullptr);
    EXPECT_EQ(withPicture->NameLabel()->text(), "");
    // The frame and the check are sized from the picture, 5 and 10 larger in both directions, so
    // they must be set after the picture has its size.
    const glm::vec2 size = SizeOf(withPicture->Image());
    EXPECT_EQ(SizeOf(withPicture->Frame()), size + glm::vec2(5.0f));
    EXPECT_EQ(SizeOf(withPicture->Check()), size + glm::vec2(10.0f));
    EXPECT_NE(PictureCache::Read(11, url), nullptr);
    EXPECT_EQ(Requests("GET", "/pictures/teepee.png"), 1);

    TourStopButton* without = picker->ButtonOf(12);
    EXPECT_EQ(without->NameLabel()->text(), "Stop 12");
    EXPECT_EQ(without->Image()->color().r, ColorHelper::LightGrayColor.r);
    EXPECT_EQ(without->url(), CloudFolders::TourStops() + TourStopButton::PlaceholderFile);

    // Leaving drops the buttons, so the texture seen after reopening belongs to a new button. The
    // request count still being 1 shows that it came from the cache, which is read by stop id and
    // address together.
    picker->OnBackClicked();
    RunSeconds(1.0f);
    OpenAndSettle();
    Settle();
    Step();
    EXPECT_NE(picker->ButtonOf(11)->Image()->texture(), nullptr);
    EXPECT_EQ(Requests("GET", "/pictures/teepee.png"), 1);
}

TEST_F(TourPicker, FailedPictureKeepsThePlaceholderLook) {
    tours->Tours[1].Stops[0].Thumbnail = BaseUrl() + "pictures/missing.png";
    // A 404 must leave neither a texture on the button nor an entry in the cache.
    Server().Route("GET", "/pictures/missing.png", loopback::Answer::Json("{}", 404));
    OpenAndSettle();
    Settle();
    Step();
    EXPECT_EQ(picker->ButtonOf(11)->Image()->texture(), nullptr);
    EXPECT_EQ(PictureCache::Read(11, BaseUrl() + "pictures/missing.png"), nullptr);
}

} // namespace
