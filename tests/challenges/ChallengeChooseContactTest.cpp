/*
 * Drives the contact picker screen from opening to leaving, against a loopback server for the
 * recent friends and an address book the tests control. Opening the screen starts both sources;
 * the picker merges their answers into `challenges->UsersList` and shows them under headers.
 * Tapping a row selects it, possibly through a chooser for its numbers and addresses, and Next
 * copies the selection into the shared challenge data before signalling the next screen. `Rows()`
 * gives the visible list as text, with "#" for a header and "--" for the spacer. The last tests
 * use a single row without the picker's list to check reuse and late pictures.
 */
#include "ContactsFixture.h"

#include <gtest/gtest.h>

using namespace contactsfixture;

namespace {

// ---- the merged list ----

TEST_F(ContactPickerTest, RecentFriendsThenTheAddressBookMakeOneListUnderTheirHeaders) {
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"# Recent friends", "Mara Lind <mara@example.org>", "Tomas Ek <+46 70 1>",
                                               "--", "# Phonebook", "Joanna Berg <jo@example.org>", "ANNE Holm <+1 2>",
                                               "Pia <>"}));
    // Each source is asked exactly once per opening; a second load would show up here before it
    // doubled any rows.
    EXPECT_EQ(book->Loads(), 1);
    EXPECT_EQ(Requests("GET", "/api/challenge/get_friends"), 1);
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(SkipShown());
    EXPECT_FALSE(picker->Chooser()->gameObject()->activeSelf());

    // Address-book rows keep every address and number; recent friends have none.
    const auto& rows = challenges->UsersList;
    // Headers and the spacer are items too: one header, two friends, the spacer, another header
    // and three contacts make 8. Index 5 is therefore the first address-book contact.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_TRUE(rows[1].IsRecentFriend);
    EXPECT_TRUE(rows[1].Emails.empty());
    EXPECT_FALSE(rows[5].IsRecentFriend);
    EXPECT_EQ(rows[5].PhoneNumbers, (std::vector<std::string>{"+1 1"}));
    // Ids have 36 characters, the length of a UUID written with hyphens, and the headers and
    // spacer carry one as well.
    for (const auto& row : rows) EXPECT_EQ(row.Id.size(), 36u);

    // Headers and the spacer are 30 high, contacts 100; only a header with a text draws its line.
    auto* list = picker->Contacts()->ListView();
    EXPECT_EQ(picker->Contacts()->GetCellViewSize(*list, 0), 30.0f);
    EXPECT_EQ(picker->Contacts()->GetCellViewSize(*list, 1), 100.0f);
    EXPECT_EQ(picker->Contacts()->GetCellViewSize(*list, 3), 30.0f);
    std::vector<std::pair<std::string, bool>> headers;
    // Active cells are a mix of headers and contact rows, and the cast yields null for the contact
    // rows, which skips them. The spacer turns up as a header with empty text and its line
    // switched off.
    for (auto* cell : list->ActiveCellViews())
        if (auto* header = dynamic_cast<HeaderView*>(cell))
            headers.emplace_back(header->HeaderText(),
                                 header->gameObject()->FindChild(HeaderView::SeparatorName)->activeSelf());
    EXPECT_EQ(headers, (std::vector<std::pair<std::string, bool>>{{"Recent friends", true}, {"", false}, {"Phonebook", true}}));
}

TEST_F(ContactPickerTest, WithoutRecentFriendsOrTheirAnswerTheListStartsWithTheSpacer) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        std::vector<ContactItem> known; // recent friends from an earlier answer
        std::vector<std::string> rows;
        bool error;
    };
    ContactItem old;
    old.ContactName = "Old Friend";
    old.EmailOrPhone = "old@example.org";
    old.Id = "old";
    const std::vector<std::string> book = {"--", "# Phonebook", "Joanna Berg <jo@example.org>", "ANNE Holm <+1 2>", "Pia <>"};
    std::vector<std::string> withOld = {"# Recent friends", "Old Friend <old@example.org>"};
    // Known friends go above the unchanged address-book part, so both expected lists share the
    // same tail.
    withOld.insert(withOld.end(), book.begin(), book.end());
    const std::vector<Case> cases = {
        {"no recent friends", loopback::Answer::Json(R"({"members":[]})"), {}, book, false},
        {"a refused request", loopback::Answer::Json(R"({"error":"5","message":"Nope"})"), {}, book, true},
        {"a refused request keeps the friends known", loopback::Answer::Json(R"({"error":"5","message":"Nope"})"), {old},
         withOld, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server().Route("GET", "/api/challenge/get_friends", c.answer);
        // Sets what an earlier answer would have left behind. A refused request must not clear it,
        // so the third case still lists "Old Friend" while the popup reports the error.
        challenges->FriendsList = c.known;
        // Leaves the screen first, so that `Open` is a new showing for each case.
        Navigate(ScreenName::Rate);
        Open();
        EXPECT_EQ(Rows(), c.rows);
        auto* popup = picker->ErrorPopup.Get();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->IsUp(), c.error);
        if (c.error) {
            EXPECT_EQ(popup->ErrorType(), ErrorTypes::BackendValidation);
            EXPECT_EQ(popup->Message(), "Nope");
            // Closes the popup so that the next case does not start with it still up.
            popup->OnCloseClicked();
            Step();
        }
    }
}

TEST_F(ContactPickerTest, TheListIsBuiltOnlyOnceBothSourcesHaveAnswered) {
    // The address book answers last.
    book->SetHeld(true);
    Open();
    // Two seconds pass with only the address book outstanding, and the list must stay empty
    // instead of showing the friends alone.
    RunSeconds(2.0f);
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(book->Waiting(), 1);
    book->AnswerHeld();
    Step();
    EXPECT_EQ(Rows().size(), 8u);

    // The picker never hears from the recent friends: the watchdog builds the list after 30 s with
    // the friends known by then.
    book->SetHeld(false);
    RouteFriends(Friends({{"Ida Berg", "ida@example.org", "", ""}}));
    Navigate(ScreenName::Rate);
    Navigate(ScreenName::ChallengeChooseContact);
    // Cleared after the screen is shown and before the frames settle: the handler can still store
    // the friends, but the picker is not told. Ida Berg in the final list proves that the stored
    // friends are used.
    Project().Resolve<ChallengesHandler>()->OnFriendsReceived = nullptr;
    SettleFrames();
    RunSeconds(29.5f);
    EXPECT_TRUE(Rows().empty());
    // 29.5 + 0.6 = 30.1 seconds, just past the 30-second limit, while the check before it was just
    // short of it.
    RunSeconds(0.6f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"# Recent friends", "Ida Berg <ida@example.org>", "--", "# Phonebook",
                                               "Joanna Berg <jo@example.org>", "ANNE Holm <+1 2>", "Pia <>"}));
}

TEST_F(ContactPickerTest, EveryShowingStartsAfreshAndAnEarlierShowingsAddressBookIsDropped) {
    book->SetHeld(true);
    Open();
    Navigate(ScreenName::Rate);
    Open();
    // Both showings have a request waiting, and `AnswerHeld` answers the old one as well. The list
    // still has 8 rows, so the address book was added only once.
    ASSERT_EQ(book->Waiting(), 2);
    book->AnswerHeld();
    Step();
    EXPECT_EQ(Rows().size(), 8u);

    book->SetHeld(false);
    // The book now holds one contact; if the previous showing's rows survived, Joanna and ANNE
    // would still be listed.
    book->SetContacts({Contact("Pia", {}, {})});
    Navigate(ScreenName::Rate);
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"# Recent friends", "Mara Lind <mara@example.org>", "Tomas Ek <+46 70 1>",
                                               "--", "# Phonebook", "Pia <>"}));
}

TEST_F(ContactPickerTest, ARefusedAddressBookLeadsHome) {
    book->SetFailure("access denied");
    Open();
    // Checked with ASSERT because calling back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.back().ScreenName, ScreenName::Home);
    EXPECT_EQ(signals.back().PreviousScreenName, ScreenName::ChallengeChooseContact);
}

// ---- selection and search ----

TEST_F(ContactPickerTest, OneContactAtATimeIsSelectedAndTappingItAgainLetsItGo) {
    Open();
    Tap(Cell("Mara Lind"));
    EXPECT_EQ(Selected(), (std::vector<std::string>{"Mara Lind"}));
    EXPECT_TRUE(Checked(Cell("Mara Lind")));
    EXPECT_TRUE(NextShown());
    EXPECT_FALSE(SkipShown());

    // Tapping another row moves the selection in one step: the old check goes and Next stays
    // visible. Next and Skip exclude each other, Next with a selection and Skip without one.
    Tap(Cell("ANNE Holm"));
    EXPECT_EQ(Selected(), (std::vector<std::string>{"ANNE Holm"}));
    EXPECT_FALSE(Checked(Cell("Mara Lind")));
    EXPECT_TRUE(Checked(Cell("ANNE Holm")));
    EXPECT_TRUE(NextShown());

    Tap(Cell("ANNE Holm"));
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(Checked(Cell("ANNE Holm")));
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(SkipShown());
    // A single address or number asks nothing.
    EXPECT_FALSE(picker->Chooser()->gameObject()->activeSelf());
}

TEST_F(ContactPickerTest, SearchShowsOnlyContactsWhoseNameHoldsTheTextAndKeepsTheSelection) {
    Open();
    struct Case {
        std::string text;
        std::vector<std::string> rows;
    };
    // The match ignores case and looks only at names. "ann" finds both Joanna and ANNE, while "e"
    // leaves out Mara Lind although her address contains one. "phonebook" finds nothing, because
    // headers are not searched even though one has that text.
    const std::vector<Case> cases = {
        {"ann", {"Joanna Berg <jo@example.org>", "ANNE Holm <+1 2>"}},
        {"ANN", {"Joanna Berg <jo@example.org>", "ANNE Holm <+1 2>"}},
        {"e", {"Tomas Ek <+46 70 1>", "Joanna Berg <jo@example.org>", "ANNE Holm <+1 2>"}},
        {"phonebook", {}},
        {"zz", {}},
    };
    for (const auto& c : cases) {
        picker->SearchInput()->SetText(c.text);
        EXPECT_EQ(Rows(), c.rows) << c.text;
        // Each search returns to the top, so a list that just became shorter is not left scrolled
        // past its end.
        EXPECT_EQ(picker->Contacts()->ListView()->ScrollPosition(), 0.0f);
    }

    picker->SearchInput()->SetText("joa");
    Tap(Cell("Joanna Berg"));
    // Clearing the search brings all 8 rows back. The selection made in the filtered list must
    // survive, which means it belongs to the contact and not to the cell that was tapped.
    picker->SearchInput()->SetText("");
    EXPECT_EQ(Rows().size(), 8u);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"Joanna Berg"}));
    EXPECT_TRUE(Checked(Cell("Joanna Berg")));

    // The search button filters with the field's text as well.
    picker->SearchInput()->SetTextWithoutNotify("pia");
    picker->OnSearchClicked();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Pia <>"}));
}

TEST_F(ContactPickerTest, SeveralNumbersAskWhichOnePhonesFirstAndNextSendsTheChoice) {
    book->SetContacts({Contact("Joanna Berg", {"jo@example.org"}, {"+1 1", "+1 3"})});
    // Set to true beforehand so the check after Next shows that choosing a contact ends a rematch.
    challenges->IsRematch = true;
    Open();
    Tap(Cell("Joanna Berg"));
    auto* chooser = picker->Chooser();
    ASSERT_TRUE(chooser->gameObject()->activeSelf());
    EXPECT_EQ(chooser->Choices(), (std::vector<std::string>{"+1 1", "+1 3", "jo@example.org"}));

    // Button 1 is the second choice, "+1 3"; the numbers come before the address, so the index
    // refers to that merged order.
    chooser->Buttons()[1]->onClick.Invoke();
    EXPECT_FALSE(chooser->gameObject()->activeSelf());
    EXPECT_EQ(Label(Cell("Joanna Berg"), ContactItemView::AdditionalTextName), "+1 3");

    // Choosing again makes a fresh set of buttons.
    Tap(Cell("Joanna Berg"));
    // The first tap lets the contact go and the second selects it again, which reopens the
    // chooser. Three choices, not six, show that the old buttons were removed.
    Tap(Cell("Joanna Berg"));
    EXPECT_EQ(chooser->Choices().size(), 3u);
    chooser->Buttons()[1]->onClick.Invoke();

    picker->NextButton()->onClick.Invoke();
    EXPECT_EQ(challenges->SelectedEmailOrPhone, "+1 3");
    EXPECT_EQ(challenges->SelectedFriendName, "Joanna Berg");
    EXPECT_FALSE(challenges->IsRematch);
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.back().ScreenName, ScreenName::ChallengeCreate);
    EXPECT_EQ(signals.back().PreviousScreenName, ScreenName::ChallengeChooseContact);
}

TEST_F(ContactPickerTest, NextWithNothingSelectedSendsNobodyAndSkipAndBackLeadOn) {
    Open();
    // Leftovers from an earlier choice. Next must overwrite all three, or the challenge would go
    // to someone who is no longer selected.
    challenges->SelectedEmailOrPhone = "left@example.org";
    challenges->SelectedFriendName = "Left";
    challenges->SelectedPhoto = std::make_shared<platform::Picture>(Plain(1, 1));
    picker->OnNextClicked();
    EXPECT_EQ(challenges->SelectedEmailOrPhone, "");
    EXPECT_EQ(challenges->SelectedFriendName, "");
    EXPECT_EQ(challenges->SelectedPhoto, nullptr);

    struct Case {
        const char* name;
        std::function<void()> action;
        ScreenName to;
    };
    const std::vector<Case> cases = {
        {"skip", [&] { picker->SkipButton()->onClick.Invoke(); }, ScreenName::ChallengeChooseEmail},
        {"back", [&] { picker->OnBackClicked(); }, ScreenName::ChallengeList},
    };
    for (const auto& c : cases) {
        // Each action leaves the screen, so it is opened again for every case. The signals are
        // cleared after opening, so the last one belongs to the action.
        Open();
        signals.clear();
        c.action();
        ASSERT_FALSE(signals.empty()) << c.name;
        EXPECT_EQ(signals.back().ScreenName, c.to) << c.name;
    }
}

// ---- pictures ----

TEST_F(ContactPickerTest, EachRowShowsThePictureItsItemCallsFor) {
    // The downloaded picture is 6 wide and the address-book photo 7, so the width alone tells
    // which source a row used.
    Server().Route("GET", "/friend.png", loopback::Answer::Text(Png(6), "image/png"));
    const std::string defaultUrl = "https://api.stretchcoach.invalid/images/default-avatar.png";
    RouteFriends(Friends({{"Coach", Strings::RuviEmail(), "", BaseUrl() + "friend.png"},
                          {"Plain", "plain@example.org", "", ""},
                          {"Stand In", "stand@example.org", "", defaultUrl},
                          {"Pictured", "pic@example.org", "", BaseUrl() + "friend.png"}}));
    AddressBookContact photographed = Contact("Photographed", {"ph@example.org"}, {});
    photographed.Photo = Plain(7, 5);
    book->SetContacts({photographed});
    Open();
    SettleFrames();
    auto* coach = Cell("Coach");
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->ContactPhoto()->texture(), coach->RuviImage());
    EXPECT_EQ(Cell("Plain")->ContactPhoto()->texture(), coach->DefaultAvatar());
    EXPECT_EQ(Cell("Stand In")->ContactPhoto()->texture(), coach->DefaultAvatar());
    // Two friends carry this address, but the coach is recognised by email and gets a built-in
    // image, so only "Pictured" causes a download.
    EXPECT_EQ(Requests("GET", "/friend.png"), 1);
    auto downloaded = Cell("Pictured")->ContactPhoto()->texture();
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->Width, 6);
    ASSERT_NE(Cell("Photographed")->ContactPhoto()->texture(), nullptr);
    EXPECT_EQ(Cell("Photographed")->ContactPhoto()->texture()->Width, 7);

    // The downloaded picture stays with its item: shown again without a second download, and sent on Next.
    picker->SearchInput()->SetText("pictured");
    SettleFrames();
    // Compares the picture objects themselves, not their contents: the same one is shown again and
    // later handed on by Next.
    EXPECT_EQ(Cell("Pictured")->ContactPhoto()->texture(), downloaded);
    EXPECT_EQ(Requests("GET", "/friend.png"), 1);
    Tap(Cell("Pictured"));
    picker->OnNextClicked();
    EXPECT_EQ(challenges->SelectedPhoto, downloaded);
}

// Puts one row directly on the canvas, without the picker's list, so a test can decide exactly
// when the row switches from one contact to another. The fixture's own setup must run first
// because the row is built under its canvas.
class ContactRowTest : public ContactPickerTest {
protected:
    void SetUp() override {
        ContactPickerTest::SetUp();
        row = ContactItemView::Build("Row", Canvas(), "");
        row->gameObject()->SetActive(true);
        first.Id = "first";
        first.ContactName = "First";
        first.EmailOrPhone = "first@example.org";
        second.Id = "second";
        second.ContactName = "Second";
        second.EmailOrPhone = "second@example.org";
    }
    ContactItemView* row = nullptr;
    ContactItem first;
    ContactItem second;
};

TEST_F(ContactRowTest, APictureThatArrivesAfterTheRowShowsAnotherContactIsDropped) {
    Server().Route("GET", "/late.png", loopback::Answer::Slow(loopback::Answer::Text(Png(5), "image/png"), 300));
    first.PhotoUrl = BaseUrl() + "late.png";
    std::vector<std::string> arrivedFor;
    row->PhotoArrived = [&](const std::string& id, std::shared_ptr<platform::Picture>) { arrivedFor.push_back(id); };
    row->Set(first, 0);
    // Lets the download start before the row is handed to the second contact; the request count
    // below confirms that it did.
    Step();
    row->Set(second, 0);
    SettleFrames();
    EXPECT_EQ(Requests("GET", "/late.png"), 1);
    EXPECT_EQ(row->ContactPhoto()->texture(), row->DefaultAvatar());
    // The item it was for may still keep it.
    EXPECT_EQ(arrivedFor, (std::vector<std::string>{"first"}));
}

TEST_F(ContactRowTest, AFailedPictureLeavesTheDefaultAvatar) {
    Server().Route("GET", "/gone.png", loopback::Answer::Json("{}", 404));
    first.PhotoUrl = BaseUrl() + "gone.png";
    bool arrived = false;
    // The callback reports pictures that really arrived, so a 404 must not trigger it.
    row->PhotoArrived = [&](const std::string&, std::shared_ptr<platform::Picture>) { arrived = true; };
    row->Set(first, 0);
    SettleFrames();
    EXPECT_EQ(row->ContactPhoto()->texture(), row->DefaultAvatar());
    EXPECT_FALSE(arrived);
}

TEST_F(ContactRowTest, AnItemNoLongerShownDoesNotChangeTheCheckOfTheRowThatReplacedIt) {
    row->Set(first, 0);
    first.SetSelected(true);
    EXPECT_TRUE(Checked(row));
    // Showing another item must cut the link to the previous one. `first` is still selected at
    // this point, yet the row follows `second` and is unchecked; without the cut, the later change
    // to `first` would clear the check that belongs to `second`.
    row->Set(second, 1);
    EXPECT_FALSE(Checked(row));
    second.SetSelected(true);
    EXPECT_TRUE(Checked(row));
    first.SetSelected(false);
    EXPECT_TRUE(Checked(row));
    second.SetSelected(false);
    // The opposite direction: selecting the hidden item must not check the row either.
    first.SetSelected(true);
    EXPECT_FALSE(Checked(row));
}

} // namespace
