#include "ChallengesFixture.h"

#include "challenges/ChallengeCreate.h"
#include "challenges/GroupChallengeCreate.h"
#include "challenges/GroupChallengePopup.h"
#include "challenges/ScrollPickerScrollerController.h"
#include "platform/runtime/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/pickers/CalendarDate.h"
#include "shell/model/Strings.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

// A creation screen on its own object, given the challenge records, shown as navigation shows it.
template <class Screen>
class CreationScreen : public ChallengesFixture {
protected:
    void SetUp() override {
        ChallengesFixture::SetUp();
        _object = platform::GameObject::CreateUI(ScreenNames::Name(Name()));
        _screen = Screen::Build(*_object);
        _screen->Construct(*_container);
        // As the scene does: the screen is enabled once its views and records are in place.
        _object->SetActive(false);
        _object->SetActive(true);
    }
    void TearDown() override {
        platform::Object::DestroyImmediate(_object);
        ChallengesFixture::TearDown();
    }
    static ScreenName Name();
    void Open(ScreenName previous = ScreenName::ChallengeList) {
        GoToScreenSignal signal;
        signal.ScreenName = Name();
        signal.PreviousScreenName = previous;
        signal.IsForced = true;
        _screen->Show(signal);
    }
    // The press bounce, then the save.
    void Save() {
        _screen->OnSaveClicked();
        platform::Engine::RunFrames(60);
        Settle();
    }
    int SelectedWeeks() const {
        for (std::size_t i = 0; i < _screen->_weekToggles.size(); ++i)
            if (_screen->_weekToggles[i]->isOn()) return static_cast<int>(i) + 1;
        return 0;
    }
    std::vector<GoToScreenSignal> SignalsTo(ScreenName name) const {
        std::vector<GoToScreenSignal> named;
        for (const auto& signal : _navigated)
            if (signal.ScreenName == name) named.push_back(signal);
        return named;
    }

    platform::GameObject* _object = nullptr;
    Screen* _screen = nullptr;
};

template <>
ScreenName CreationScreen<ChallengeCreate>::Name() { return ScreenName::ChallengeCreate; }
template <>
ScreenName CreationScreen<GroupChallengeCreate>::Name() { return ScreenName::GroupChallengeCreate; }

using SingleCreate = CreationScreen<ChallengeCreate>;
using GroupCreate = CreationScreen<GroupChallengeCreate>;

const char* const SingleLink = R"({"message":"ok","challenge":{"Challenge_Id":7,"ShareLink":"https://x.org/j?c=7"}})";

// ---- the minutes picker ----

TEST_F(SingleCreate, PickerSelectsEveryMinuteFromThreeToSixty) {
    Open();
    auto* picker = _screen->_minutesScrollPicker.Get();
    EXPECT_EQ(picker->SelectedValue, 15) << "the default";
    for (int minutes : {3, 4, 5, 20, 57, 58, 60}) {
        picker->Select(minutes);
        EXPECT_EQ(picker->SelectedValue, minutes);
    }
}

TEST_F(SingleCreate, PickerSnapsOntoTheRowAtItsMiddleWhenADragEnds) {
    Open();
    auto* picker = _screen->_minutesScrollPicker.Get();
    auto* view = picker->myScroller.Get();
    struct Case {
        const char* name;
        float pull; // pixels dragged in one frame
    };
    for (const Case& c : {Case{"slow release", 0.01f}, Case{"fling", 37.0f}}) {
        SCOPED_TRACE(c.name);
        platform::PointerEventData drag;
        view->OnBeginDrag(drag);
        EXPECT_FALSE(view->snapping()) << "no snap while the finger is down";
        drag.delta = {0.0f, c.pull};
        view->OnDrag(drag);
        view->OnEndDrag(drag);
        platform::Engine::RunUntil([view] { return !view->IsScrolling(); }, 600);
        const int middle = view->GetCellViewIndexAtPosition(view->ScrollPosition() + 3.5f * 50.0f);
        // Row r of the picker holds the minutes r: three blank rows come before the 3.
        EXPECT_EQ(picker->SelectedValue, middle);
        EXPECT_FLOAT_EQ(std::fmod(view->ScrollPosition(), 50.0f), 0.0f) << "a whole row at the top";
    }
}

// ---- one-to-one creation ----

TEST_F(SingleCreate, OpenInvitationSendsTheDefaultsAndOffersItsLinkOverThePendingTab) {
    Route("/api/challenge/store_single", SingleLink);
    _data->SelectedEmailOrPhone = "unknown";
    Open();
    EXPECT_EQ(_screen->_challengeNameInput->text(), "Let's get moving!");
    EXPECT_EQ(_screen->_friendNameLabel->text(), "Invite someone new");
    EXPECT_EQ(SelectedWeeks(), 2);
    Save();
    EXPECT_EQ(Bodies("/api/challenge/store_single"),
              (std::vector<std::string>{R"({"name":"Let's get moving!","start_date":"","minutes":15,"weeks":2,"days":7,)"
                                        R"("frequency":1,"opponent":"unknown","notes":"","immediate":1})"}));
    EXPECT_EQ(_data->RedirectionTab, ChallengeTabs::Pending);
    ASSERT_EQ(SignalsTo(ScreenName::ChallengeList).size(), 1u);
    const auto popups = SignalsTo(ScreenName::GroupChallengePopup);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Header, "single");
    EXPECT_EQ(popups[0].Text, "I challenge you to stretch with me! https://x.org/j?c=7");
}

TEST_F(SingleCreate, CoachChallengeOpensTheActiveTabWithoutAnInvitation) {
    Route("/api/challenge/store_single", SingleLink);
    _data->SelectedEmailOrPhone = Strings::RuviEmail();
    Open();
    EXPECT_EQ(_screen->_friendNameLabel->text(), Strings::RuviName);
    EXPECT_EQ(_data->SelectedPhoto, _screen->_ruviImage);
    Save();
    EXPECT_THAT(Bodies("/api/challenge/store_single").at(0), HasSubstr("\"opponent\":\"" + Strings::RuviEmail() + "\""));
    EXPECT_EQ(_data->RedirectionTab, ChallengeTabs::Active);
    EXPECT_EQ(SignalsTo(ScreenName::ChallengeList).size(), 1u);
    EXPECT_TRUE(SignalsTo(ScreenName::GroupChallengePopup).empty());
}

TEST_F(SingleCreate, EmptyNameIsReportedAndNothingIsSent) {
    Open();
    _screen->_challengeNameInput->SetText("");
    Save();
    EXPECT_EQ(_screen->_nameValidationLabel->text(), "Please give your challenge a name.");
    EXPECT_TRUE(Bodies("/api/challenge/store_single").empty());
    EXPECT_TRUE(_navigated.empty());
}

TEST_F(SingleCreate, NameTakesAtMostTwentyFiveCharacters) {
    Open();
    _screen->_challengeNameInput->SetText("");
    _screen->_challengeNameInput->Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(_screen->_challengeNameInput->text(), "abcdefghijklmnopqrstuvwxy");
}

TEST_F(SingleCreate, RematchPrefillsTheFormAndItsBackReturnsToTheList) {
    _data->IsRematch = true;
    _data->Name = "Again";
    _data->Notes = "Once more";
    Open(ScreenName::ChallengeDetails);
    EXPECT_EQ(_screen->_challengeNameInput->text(), "Again");
    EXPECT_EQ(_screen->_noteInput->text(), "Once more");
    _screen->OnBackClicked();
    EXPECT_EQ(_data->RedirectionTab, ChallengeTabs::New);
    ASSERT_EQ(_navigated.size(), 1u);
    EXPECT_EQ(_navigated[0].ScreenName, ScreenName::ChallengeList);
}

// ---- group creation ----

std::string Today() {
    const CalendarDate today = CalendarDate::Today();
    return std::to_string(today.Month) + "/" + std::to_string(today.Day) + "/" + std::to_string(today.Year);
}

TEST_F(GroupCreate, NewGroupChallengeStartsTodayAndShowsItsInvitation) {
    Route("/api/challenge/store_group", R"({"message":"ok","sharelink":"https://x.org/g"})");
    _data->RematchChallengeId = 12;
    Open();
    EXPECT_EQ(_data->RematchChallengeId, 0) << "not a rematch";
    EXPECT_EQ(SelectedWeeks(), 2);
    Save();
    EXPECT_EQ(Bodies("/api/challenge/store_group"),
              (std::vector<std::string>{R"({"challengeName":"Let's get moving!","start_date":")" + Today() +
                                        R"(","minutes":15,"weeks":2,"challenge_id":0})"}));
    const auto popups = SignalsTo(ScreenName::GroupChallengePopup);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Header, "group");
    EXPECT_EQ(popups[0].Text, "Join my group stretching challenge! https://x.org/g");
    EXPECT_TRUE(SignalsTo(ScreenName::ChallengeList).empty());
}

TEST_F(GroupCreate, RematchTakesTheRowsWeeksAndMinutesOrKeepsTheDefaultsWhenTheRowIsGone) {
    struct Case {
        const char* name;
        int rowId;
        int weeks, minutes;
        const char* expectedName;
        int expectedWeeks, expectedMinutes;
    };
    const Case cases[] = {
        {"4 weeks, 20 minutes", 44, 4, 20, "Old one", 4, 20},
        {"odd weeks give 2, minutes kept within 3 to 60", 44, 6, 75, "Old one", 2, 60},
        {"row no longer held", 45, 4, 20, "Let's get moving!", 2, 15},
    };
    Route("/api/challenge/store_group", R"({"message":"ok","sharelink":""})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().ClearRequests();
        _navigated.clear();
        ChallengeItem row;
        row.ChallengeId = 44;
        row.ChallengeName = "Old one";
        row.Weeks = c.weeks;
        row.Minutes = c.minutes;
        row.GroupChallenge = true;
        _data->ChallengesList = {row};
        _data->RematchChallengeId = c.rowId;
        Open(ScreenName::GroupChallengeDetails);
        EXPECT_EQ(_screen->_challengeNameInput->text(), c.expectedName);
        EXPECT_EQ(SelectedWeeks(), c.expectedWeeks);
        EXPECT_EQ(_screen->_minutesScrollPicker->SelectedValue, c.expectedMinutes);
        Save();
        const auto bodies = Bodies("/api/challenge/store_group");
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_THAT(bodies[0], HasSubstr("\"challenge_id\":" + std::to_string(c.rowId)));
        EXPECT_EQ(_data->RedirectionTab, ChallengeTabs::Pending);
        EXPECT_EQ(SignalsTo(ScreenName::ChallengeList).size(), 1u) << "a rematch shows no link";
        EXPECT_TRUE(SignalsTo(ScreenName::GroupChallengePopup).empty());
    }
}

TEST_F(GroupCreate, EmptyNameAndDateAreBothReported) {
    Open();
    _screen->_challengeNameInput->SetText("");
    _screen->_calendarInput->SetText("");
    Save();
    EXPECT_EQ(_screen->_nameValidationLabel->text(), "Please give your challenge a name.");
    EXPECT_EQ(_screen->_dateValidationLabel->text(), "Please choose a start date.");
    EXPECT_TRUE(Bodies("/api/challenge/store_group").empty());
}

// ---- the invitation popup ----

class InvitationPopup : public ChallengesFixture {
protected:
    void SetUp() override {
        ChallengesFixture::SetUp();
        _object = platform::GameObject::CreateUI(ScreenNames::Name(ScreenName::GroupChallengePopup));
        _popup = GroupChallengePopup::Build(*_object);
        _popup->Construct(*_container);
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::GroupChallengePopup;
        signal.IsPopup = signal.IsForced = true;
        signal.Header = "single";
        signal.Text = "Join! https://x.org/j";
        _popup->Show(signal);
    }
    void TearDown() override {
        platform::Object::DestroyImmediate(_object);
        ChallengesFixture::TearDown();
    }
    platform::GameObject* _object = nullptr;
    GroupChallengePopup* _popup = nullptr;
};

TEST_F(InvitationPopup, ClosingWithNotificationsOffOffersThemAndEitherAnswerLandsOnPending) {
    EXPECT_EQ(_popup->_header->text(), "Invite a friend");
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        platform::PlayerPrefs::SetInt(Strings::NotificationsOn, 0);
        _navigated.clear();
        _data->RedirectionTab = ChallengeTabs::New;
        _popup->OnBackClicked();
        ASSERT_EQ(_navigated.size(), 1u);
        EXPECT_EQ(_navigated[0].SheetType, SheetType::PushNotificationsSheet);
        const auto answer = yes ? _navigated[0].ConfirmCallback : _navigated[0].CancelCallback;
        answer();
        EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::NotificationsOn, 0), yes ? 1 : 0);
        ASSERT_EQ(_navigated.size(), 2u);
        EXPECT_EQ(_navigated[1].ScreenName, ScreenName::ChallengeList);
        EXPECT_EQ(_data->RedirectionTab, ChallengeTabs::Pending);
    }
    platform::PlayerPrefs::SetInt(Strings::NotificationsOn, 1);
    _navigated.clear();
    _popup->OnBackClicked();
    ASSERT_EQ(_navigated.size(), 1u) << "notifications on: straight to the list";
    EXPECT_EQ(_navigated[0].ScreenName, ScreenName::ChallengeList);
}

} // namespace
