/*
 * Checks the profile pages at two levels. Plain tests call the field rules and the picture halving
 * directly, with no screen or server. The fixture tests then fill the shared ProfileData, open the
 * profile or edit screen and compare what is shown, what the multipart update sends and where the
 * user lands. The order matters there: sign in, fill the record, then open the screen, because the
 * form takes its values on opening.
 */
#include "AccountPagesFixture.h"

#include "platform/base/Log.h"
#include "account/NotificationsInfo.h"
#include "account/Profile.h"
#include "account/ProfileEdit.h"
#include "account/ProfileFields.h"
#include "home/BadgeButton.h"
#include "home/BadgesDetails.h"
#include "home/model/HomeState.h"
#include "platform/locale/Localization.h"
#include "platform/media/PictureCodec.h"
#include "platform/services/HeadlessGalleryPicker.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/pickers/Calendar.h"
#include "shell/screens/InfoPopup.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace accountscene;
using ::testing::HasSubstr;

namespace {

// ---- the field rules ----

TEST(ProfileFieldRules, EachFieldFailsWithItsOwnMessage) {
    // A fixed day, so the "today" and "tomorrow" rows give the same result whenever the tests run.
    const CalendarDate today{2026, 12, 29, 0};
    // One character over the limit: the row with 80 passes and this one gets NameLength.
    const std::string longName(81, 'a');
    struct Case {
        const char* name;
        ProfileFields::Form form;
        ProfileFields::Messages expected;
    };
    // The values stand in the order name, user name, birth date, e-mail, as do the expected
    // messages. Dates are month first, so this is 5 March 1990.
    const ProfileFields::Form good{"Ana Lee", "ana", "3 / 5 / 1990", "ana@example.com"};
    // Copies the good form and changes the copy, so a row breaks one rule at most and its message
    // cannot come from another field.
    auto with = [&good](auto change) {
        ProfileFields::Form form = good;
        change(form);
        return form;
    };
    // Date rows work on the edges: 12 / 29 / 2026 equals today and passes, a day later is refused;
    // 1 / 1 / 1904 passes, a day earlier is refused. "31 / 12 / 1990" fails because 31 is read as
    // the month, and the last row's 30 February does not exist.
    const Case cases[] = {
        {"all good", good, {}},
        {"empty date is no date", with([](auto& f) { f.BirthDate = ""; }), {}},
        {"name of 80", with([](auto& f) { f.Name = std::string(80, 'a'); }), {}},
        {"name of 81", with([&](auto& f) { f.Name = longName; }), {"ValidationStrings/NameLength", "", "", ""}},
        {"no user name", with([](auto& f) { f.UserName = ""; }), {"", "ValidationStrings/UserNameIncorrect", "", ""}},
        {"user name of 51", with([](auto& f) { f.UserName = std::string(51, 'u'); }), {"", "ValidationStrings/UserNameLong", "", ""}},
        {"day first", with([](auto& f) { f.BirthDate = "31 / 12 / 1990"; }), {"", "", "ValidationStrings/DateIncorrect", ""}},
        {"no date at all", with([](auto& f) { f.BirthDate = "soon"; }), {"", "", "ValidationStrings/DateIncorrect", ""}},
        {"two-digit year", with([](auto& f) { f.BirthDate = "3 / 5 / 90"; }), {"", "", "ValidationStrings/DateIncorrect", ""}},
        {"tomorrow", with([](auto& f) { f.BirthDate = "12 / 30 / 2026"; }), {"", "", "ValidationStrings/DateOlder", ""}},
        {"today", with([](auto& f) { f.BirthDate = "12 / 29 / 2026"; }), {}},
        {"before 1904", with([](auto& f) { f.BirthDate = "12 / 31 / 1903"; }), {"", "", "ValidationStrings/DateYounger", ""}},
        {"first day of 1904", with([](auto& f) { f.BirthDate = "1 / 1 / 1904"; }), {}},
        {"bad e-mail", with([](auto& f) { f.Email = "ana@"; }), {"", "", "", "ValidationStrings/EmailWrong"}},
        {"every rule at once", ProfileFields::Form{longName, "", "2 / 30 / 1990", "x"},
         {"ValidationStrings/NameLength", "ValidationStrings/UserNameIncorrect", "ValidationStrings/DateIncorrect",
          "ValidationStrings/EmailWrong"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = ProfileFields::Check(c.form, today);
        EXPECT_EQ(got.Name, c.expected.Name);
        EXPECT_EQ(got.UserName, c.expected.UserName);
        EXPECT_EQ(got.BirthDate, c.expected.BirthDate);
        EXPECT_EQ(got.Email, c.expected.Email);
        // Passed() has to agree with the messages: it is compared with that of the expected set,
        // which is empty for a good form.
        EXPECT_EQ(got.Passed(), c.expected.Passed());
    }
}

TEST(ProfileFieldRules, ValuesAreTakenOutOfTheFieldsForTheBackEnd) {
    // The first word is the first name and the rest the last name. Runs of spaces shrink to one
    // and a trailing space is dropped, so "Ana  Maria   Lee " still gives "Maria Lee".
    const std::pair<const char*, ProfileFields::Name> names[] = {
        {"Ana", {"Ana", ""}},
        {"Ana Maria Lee", {"Ana", "Maria Lee"}},
        {"Ana  Maria   Lee ", {"Ana", "Maria Lee"}},
        {"", {"", ""}},
    };
    for (const auto& [name, split] : names) {
        const auto got = ProfileFields::SplitName(name);
        EXPECT_EQ(got.First, split.First) << name;
        EXPECT_EQ(got.Last, split.Last) << name;
    }
    EXPECT_EQ(ProfileFields::BeforeFirstSpace("180 cm"), "180");
    EXPECT_EQ(ProfileFields::BeforeFirstSpace("180"), "180");
    // The unit is added once: "180" becomes "180 cm", a value that has it stays unchanged, and an
    // empty one stays empty instead of turning into a bare unit.
    EXPECT_EQ(ProfileFields::CompleteUnit("180", "cm"), "180 cm");
    EXPECT_EQ(ProfileFields::CompleteUnit("180 cm", "cm"), "180 cm");
    EXPECT_EQ(ProfileFields::CompleteUnit("", "cm"), "");
    EXPECT_EQ(ProfileFields::WithUnit("", "kg"), "");
    EXPECT_EQ(ProfileFields::Narrow("3 / 5 / 1990"), "3/5/1990");

    // Stored dates come year first, with or without a time, or already month first. 1900-01-01
    // counts as no date and shows nothing, while text that is no date passes through unchanged.
    const std::pair<const char*, const char*> dates[] = {
        {"1990-03-05", "3 / 5 / 1990"},
        {"1990-03-05 00:00:00", "3 / 5 / 1990"},
        {"12/31/1990", "12 / 31 / 1990"},
        {"1900-01-01", ""},
        {"unknown", "unknown"},
        {"", ""},
    };
    for (const auto& [stored, shown] : dates) EXPECT_EQ(ProfileFields::BirthDateText(stored), shown) << stored;

    // Known codes map to a key; an unknown or empty code falls back to the text the server sent.
    const std::pair<const char*, const char*> errors[] = {
        {"1210", "User/Error1210"}, {"1201", "User/Error1201"}, {"1211", "Common/Error018"},
        {"1206", "Common/Error011"}, {"9999", "As the back end says"}, {"", "As the back end says"},
    };
    for (const auto& [code, shown] : errors)
        EXPECT_EQ(ProfileFields::UpdateErrorMessage(code, "As the back end says"), shown) << code;
}

TEST(ProfilePicture, HalvingKeepsAtLeastOnePixel) {
    // Pairs of size before and after. Halves are rounded down but never below 1: 5 x 7 gives 2 x
    // 3, and 3 x 1 gives 1 x 1, where plain division would leave a height of 0.
    const std::pair<int, int> sides[][2] = {
        {{4000, 3000}, {2000, 1500}}, {{1, 1}, {1, 1}}, {{3, 1}, {1, 1}}, {{5, 7}, {2, 3}}};
    for (const auto& side : sides) {
        platform::Picture picture;
        picture.Width = side[0].first;
        picture.Height = side[0].second;
        // Four bytes a pixel. The cast makes the whole product a size_t, which for 4000 x 3000 is
        // 48,000,000 bytes.
        picture.Pixels.assign(static_cast<size_t>(picture.Width) * picture.Height * 4, 200);
        const platform::Picture half = ProfileEdit::Halve(picture);
        EXPECT_TRUE(half.IsValid());
        EXPECT_EQ(half.Width, side[1].first);
        EXPECT_EQ(half.Height, side[1].second);
    }
}

// ---- the screens ----

class ProfileScreens : public AccountPagesFixture {
protected:
    void SetUp() override {
        AccountPagesFixture::SetUp();
        Server().Route("POST", "/api/users/update", loopback::Answer::Json(R"({"message":"ok"})"));
        // One unlocked and one locked badge, so the profile is expected to show two buttons, with
        // ids 1 and 2.
        Server().Route("POST", "/api/badges/top_badges", loopback::Answer::Json(
            R"({"unlocked":[{"id":1,"title":"First","description":"One","image":"","times_earned":2}],)"
            R"("locked":[{"id":2,"title":"Second","description":"Two","image":""}]})"));
    }
    void RegisterPages() override {
        testsupport::RegisterScreens({ScreenName::Profile, ScreenName::ProfileEdit, ScreenName::NotificationsInfo,
                                      ScreenName::InfoPopup});
    }

    static ProfileEdit* Edit() { return ScreenOf<ProfileEdit>(ScreenName::ProfileEdit); }
    // Writes straight into the shared record, so it has to run before a screen is opened. The
    // birth date is in its stored form, year first, and the numbers carry no unit.
    void FillProfile() {
        auto profile = Get<ProfileData>();
        profile->firstname = "Ana";
        profile->lastname = "Lee";
        profile->username = "ana";
        profile->email = "ana@example.com";
        profile->birthdate = "1990-03-05";
        profile->height = "170";
        profile->weight = "60";
        profile->gender = "female";
    }
    void OpenEdit() {
        Navigate(ScreenName::ProfileEdit, ScreenName::Profile);
        RunSeconds(0.2f);
    }
    // Waits after the click, because callers go on to read the request, the popup or the screen it
    // led to.
    void Save() {
        Edit()->_save->Click();
        RunSeconds(0.5f);
        Settle();
    }
    // The value of one field of the multipart update, or nothing when it was not sent.
    std::optional<std::string> Sent(const std::string& name) {
        // Reads the latest update request. A part's headers end with a blank line and its value
        // ends before the next boundary, so name="height", a blank line and 180 give "180".
        const std::string body = LastBody(Server(), "POST", "/api/users/update");
        const std::string head = "name=\"" + name + "\"";
        const std::size_t at = body.find(head);
        // Lets a test tell a field that was left out from one sent empty.
        if (at == std::string::npos) return std::nullopt;
        // The 4 skips the two line ends that close the part's headers.
        const std::size_t start = body.find("\r\n\r\n", at) + 4;
        return body.substr(start, body.find("\r\n--", start) - start);
    }
};

TEST_F(ProfileScreens, ProfileShowsTheRecordAndTheTopBadges) {
    OpenSignedIn();
    FillProfile();
    Get<ProfileData>()->birthdate = "1900-01-01";
    // With 1 stored, the units are cm and kg. The edit test below stores nothing and gets inches;
    // the number 170 is the same in both, only the unit differs.
    platform::PlayerPrefs::SetInt(Strings::Measurement, 1);
    Navigate(ScreenName::Profile, ScreenName::Home);
    Settle();
    auto* profile = ScreenOf<Profile>(ScreenName::Profile);
    EXPECT_EQ(profile->_name->text(), "Ana Lee");
    EXPECT_EQ(profile->_dob->text(), "");
    EXPECT_EQ(profile->_height->text(), "170 " + platform::Localization::Get("Common/cm"));
    EXPECT_EQ(profile->_weight->text(), "60 " + platform::Localization::Get("Common/kg"));
    EXPECT_EQ(Requests("POST", "/api/badges/top_badges"), 1);
    // An assert, because the buttons are indexed next. The unlocked badge comes before the locked
    // one.
    ASSERT_EQ(profile->_badgesButtons.size(), 2u);
    EXPECT_EQ(profile->_badgesButtons[0]->Id, 1);
    EXPECT_EQ(profile->_badgesButtons[1]->Id, 2);
    EXPECT_FALSE(OverlayShown(profile));
    // Shown again: the buttons are made anew, not added to.
    Navigate(ScreenName::Profile, ScreenName::Settings);
    Settle();
    EXPECT_EQ(profile->_badgesButtons.size(), 2u);
    profile->_badgesButtons[1]->GetComponent<platform::Button>()->Click();
    // Gives the popup time to open before its state is read.
    RunSeconds(0.6f);
    EXPECT_TRUE(profile->_badgeDetailsPopup->IsOpen());
    EXPECT_EQ(profile->_badgeDetailsPopup->ShownId(), 2);
    // Opened from Settings, back leads there; from Home, back to Home.
    profile->OnBackClicked();
    Step();
    EXPECT_EQ(Current(), ScreenName::Settings);
    Navigate(ScreenName::Profile, ScreenName::Home);
    profile->OnBackClicked();
    Step();
    EXPECT_EQ(Current(), ScreenName::Home);
}

TEST_F(ProfileScreens, TopListsOfAHundredThousandBadgesKeepTheFirstThousandOfEach) {
    std::string rows;
    // Builds 100,000 empty objects with a comma before all but the first. Both lists use the same
    // rows, so even badges without any field must be accepted.
    for (int i = 0; i < 100000; ++i) rows += i ? ",{}" : "{}";
    Server().Route("POST", "/api/badges/top_badges",
                   loopback::Answer::Json(R"({"unlocked":[)" + rows + R"(],"locked":[)" + rows + "]}"));
    OpenSignedIn();
    FillProfile();
    // The capture has to exist before the profile is opened, since the lines are logged while the
    // answer is handled.
    platform::LogCapture log;
    Navigate(ScreenName::Profile, ScreenName::Home);
    Settle();
    auto* profile = ScreenOf<Profile>(ScreenName::Profile);
    // 1000 kept from each list make 2000 buttons, so 1999 below is the last valid index.
    EXPECT_EQ(profile->_badgesButtons.size(), 2000u);
    EXPECT_TRUE(log.Contains("the answer lists 100000 unlocked top badges; 1000 are kept and 99000 left out"));
    EXPECT_TRUE(log.Contains("the answer lists 100000 locked top badges; 1000 are kept and 99000 left out"));
    EXPECT_FALSE(OverlayShown(profile));
    EXPECT_EQ(profile->_name->text(), "Ana Lee");
    profile->_badgesButtons[1999]->GetComponent<platform::Button>()->Click();
    RunSeconds(0.6f);
    EXPECT_TRUE(profile->_badgeDetailsPopup->IsOpen());
}

TEST_F(ProfileScreens, EditFillsTheFormAndSavesItsValues) {
    OpenSignedIn();
    FillProfile();
    OpenEdit();
    auto* edit = Edit();
    // No measurement is stored in this test, so heights are shown in inches and the update says
    // "imperial".
    const std::string in = platform::Localization::Get("Common/in");
    EXPECT_EQ(edit->_nameInput->text(), "Ana Lee");
    EXPECT_EQ(edit->_dateOfBirthInput->text(), "3 / 5 / 1990");
    EXPECT_EQ(edit->_heightInput->text(), "170 " + in);
    EXPECT_EQ(edit->_heightLabel->text(), platform::Localization::Get("Common/Height") + " (" + in + ")");
    EXPECT_TRUE(edit->_femaleToggleButton->isOn());
    EXPECT_FALSE(edit->_maleToggleButton->isOn());
    // The user name takes 25 characters, no more.
    edit->_usernameInput->SetText(std::string(26, 'u'));
    EXPECT_EQ(edit->_usernameInput->text(), std::string(25, 'u'));
    // Puts the valid name back after the length check, so the save below sends the original user
    // name.
    edit->_usernameInput->SetText("ana");
    edit->_nameInput->SetText("Ana Maria Lee");
    // The unit is added when editing ends, so the field has to be activated and deactivated around
    // SetText for "180" to become the number with its unit.
    edit->_heightInput->ActivateInputField();
    edit->_heightInput->SetText("180");
    edit->_heightInput->DeactivateInputField();
    EXPECT_EQ(edit->_heightInput->text(), "180 " + in);
    Save();
    ASSERT_EQ(Requests("POST", "/api/users/update"), 1);
    // The form's texts are taken apart again for the server: the name is split at the first space,
    // the unit is cut off and the date loses its spaces.
    EXPECT_EQ(Sent("firstname"), "Ana");
    EXPECT_EQ(Sent("lastname"), "Maria Lee");
    EXPECT_EQ(Sent("height"), "180");
    EXPECT_EQ(Sent("weight"), "60");
    EXPECT_EQ(Sent("birthdate"), "3/5/1990");
    EXPECT_EQ(Sent("gender"), "female");
    EXPECT_EQ(Sent("unit_type"), "imperial");
    // No picture was chosen, so the part must be missing altogether.
    EXPECT_FALSE(Sent("profilepic"));
    EXPECT_EQ(Current(), ScreenName::Profile);
}

TEST_F(ProfileScreens, EditLeavesOutWhatIsNotSetAndRefusesABadForm) {
    OpenSignedIn();
    FillProfile();
    // The date that counts as not set. Together with the empty gender it must leave the form blank
    // here and the request without those two parts.
    Get<ProfileData>()->birthdate = "1900-01-01";
    Get<ProfileData>()->gender = "";
    OpenEdit();
    auto* edit = Edit();
    EXPECT_EQ(edit->_dateOfBirthInput->text(), "");
    EXPECT_FALSE(edit->_maleToggleButton->isOn() || edit->_femaleToggleButton->isOn() || edit->_otherToggleButton->isOn());
    // A single word gives no last name, which is why "lastname" is expected to be missing below.
    edit->_nameInput->SetText("Ana");
    edit->_emailInput->SetText("ana@");
    Save();
    // The bad address stops the save on the screen. The same form goes out once the address is
    // corrected, and the old message is cleared.
    EXPECT_EQ(Requests("POST", "/api/users/update"), 0);
    EXPECT_EQ(edit->_emailValidationLabel->text(), platform::Localization::Get("ValidationStrings/EmailWrong"));
    edit->_emailInput->SetText("ana@example.com");
    Save();
    ASSERT_EQ(Requests("POST", "/api/users/update"), 1);
    EXPECT_EQ(edit->_emailValidationLabel->text(), "");
    EXPECT_FALSE(Sent("birthdate"));
    EXPECT_FALSE(Sent("lastname"));
    EXPECT_FALSE(Sent("gender"));
}

TEST_F(ProfileScreens, UpdateErrorsShowTheirMessageAndSaveWorksAgain) {
    // The first three codes have a message of their own; 77 has none, so the "Nope" sent with the
    // answer is shown.
    const std::pair<const char*, const char*> cases[] = {
        {"1210", "User/Error1210"}, {"1211", "Common/Error018"}, {"1206", "Common/Error011"}, {"77", "Nope"}};
    for (const auto& [code, key] : cases) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        // Has to follow SetUp, which routes the update to ok and would undo the refusal.
        Server().Route("POST", "/api/users/update", ErrorAnswer(code, "Nope"));
        OpenSignedIn();
        FillProfile();
        OpenEdit();
        Save();
        EXPECT_EQ(Current(), ScreenName::ProfileEdit);
        ASSERT_TRUE(Error()->IsUp());
        EXPECT_EQ(Error()->Message(), key);
        EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
        // After a refusal the button must be usable and the overlay gone, or the user would be
        // stuck on the form.
        EXPECT_TRUE(Edit()->_save->IsInteractable());
        EXPECT_FALSE(OverlayShown(Edit()));
    }
}

TEST_F(ProfileScreens, ALargeGalleryPictureIsSentAsJpegAtHalfItsLoadedSize) {
    OpenSignedIn();
    FillProfile();
    OpenEdit();
    platform::Picture big;
    big.Width = 4000;
    big.Height = 3000;
    big.Pixels.assign(static_cast<size_t>(big.Width) * big.Height * 4, 128);
    const std::filesystem::path file = std::filesystem::path(_dataDir->Path()) / "big.png";
    ASSERT_TRUE(platform::PictureCodec::WriteFile(file, platform::PictureCodec::EncodePng(big)));
    auto* gallery = platform::Services::Headless<platform::HeadlessGalleryPicker>();
    // Loads the file once directly to pin down the first step: 4000 x 3000 is fitted to 2048 wide,
    // and 3000 * 2048 / 4000 gives 1536.
    const auto loaded = gallery->LoadImage(file, ProfileEdit::MaxImageSize);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width, 2048);
    EXPECT_EQ(loaded->Height, 1536);
    gallery->SetPickedPath(file.string());
    Edit()->_selectPhotoButton->Click();
    Settle();
    EXPECT_EQ(gallery->LastMimeType(), "image/*");
    ASSERT_TRUE(Edit()->_image->texture());
    // The screen then halves the loaded picture, 2048 x 1536 to 1024 x 768. The sent file is
    // decoded below and must have the same size.
    EXPECT_EQ(Edit()->_image->texture()->Width, 1024);
    EXPECT_EQ(Edit()->_image->texture()->Height, 768);
    Save();
    const auto sent = Sent("profilepic");
    ASSERT_TRUE(sent);
    EXPECT_THAT(LastBody(Server(), "POST", "/api/users/update"), HasSubstr("Content-Type: image/jpeg"));
    // Decoding needs raw bytes, so the part's text is copied byte for byte.
    const std::vector<std::uint8_t> bytes(sent->begin(), sent->end());
    const auto decoded = platform::PictureCodec::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width, 1024);
    EXPECT_EQ(decoded->Height, 768);
    // A JPEG starts with the bytes FF D8, so the content itself is checked and not only the
    // declared type.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
}

TEST_F(ProfileScreens, AFileThatIsNoPictureIsRefused) {
    OpenSignedIn();
    OpenEdit();
    const std::filesystem::path file = std::filesystem::path(_dataDir->Path()) / "notes.png";
    { std::ofstream(file) << "not a picture"; }
    // The temporary stream above is closed at the end of its statement, so the text is on disk
    // before the picker is given the path. The name ends in .png, so only the content can give the
    // file away.
    platform::Services::Headless<platform::HeadlessGalleryPicker>()->SetPickedPath(file.string());
    Edit()->_selectPhotoButton->Click();
    Settle();
    ASSERT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->Message(), "ErrorPopup/ChooseValidImage");
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
    // A refused file must leave no picture data behind that a later save could send.
    EXPECT_TRUE(Edit()->_profileImageString.empty());
}

TEST_F(ProfileScreens, AnEmailChangeIsConfirmedThenSignsOutToLogin) {
    // This answer reports success but asks for the new address to be confirmed, which leads to the
    // info popup instead of straight back to the profile.
    Server().Route("POST", "/api/users/update",
                   loopback::Answer::Json(R"({"message":"Confirm it","code":"100","update_email":1})"));
    OpenSignedIn();
    FillProfile();
    Navigate(ScreenName::Settings, ScreenName::Home); // the settings screen takes the sign-out's answer
    OpenEdit();
    Edit()->_emailInput->SetText("new@example.com");
    Save();
    ASSERT_EQ(Current(), ScreenName::InfoPopup);
    auto* info = ScreenOf<InfoPopup>(ScreenName::InfoPopup);
    EXPECT_EQ(info->Text()->text(), platform::Localization::Get("ProfileEdit/Info100"));
    RunSeconds(1.0f);
    info->OnOkClicked();
    RunSeconds(1.0f);
    Settle();
    // The sign-out starts from the popup's OK, and exactly one request is expected for it.
    EXPECT_EQ(Requests("POST", "/api/logout"), 1);
    EXPECT_EQ(Current(), ScreenName::Login);
    EXPECT_FALSE(platform::SecureStore::Has(Strings::Token));
    EXPECT_FALSE(OverlayShown(Edit()));
    // Nothing of the edit screen's wait is left to fire later.
    RunSeconds(31.0f);
    // The 31 seconds are there to let a leftover timer run out; it would show as a popup or a
    // change of screen.
    EXPECT_EQ(Current(), ScreenName::Login);
    EXPECT_FALSE(Error()->IsUp());
}

TEST_F(ProfileScreens, TheCalendarStartsFromTheTypedDateAndWritesThePickedOne) {
    OpenSignedIn();
    FillProfile();
    OpenEdit();
    auto* edit = Edit();
    EXPECT_FALSE(edit->_calendarObject->activeSelf());
    edit->_calendarButton->Click();
    ASSERT_TRUE(edit->_calendarObject->activeSelf());
    EXPECT_FALSE(edit->_calendar->DisablePreviousDates);
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // commas inside the braces. The typed "3 / 5 / 1990" must arrive as year 1990, month 3, day 5.
    EXPECT_EQ(edit->_calendar->SelectedDate(), (CalendarDate{1990, 3, 5, 0}));
    edit->_calendar->SetSelectedDate({1985, 11, 23, 0});
    edit->_calendarSetButton->Click();
    EXPECT_FALSE(edit->_calendarObject->activeSelf());
    // The picked date is written month first with spaces, the same form the field rules accept.
    EXPECT_EQ(edit->_dateOfBirthInput->text(), "11 / 23 / 1985");
    // Back closes it without touching the field.
    edit->_dateButton->Click();
    // Picks another date before going back, so an unchanged field proves that the selection was
    // dropped.
    edit->_calendar->SetSelectedDate({2001, 1, 1, 0});
    edit->_calendarBackButton->Click();
    EXPECT_FALSE(edit->_calendarObject->activeSelf());
    EXPECT_EQ(edit->_dateOfBirthInput->text(), "11 / 23 / 1985");
    // Cancel and back both return to the profile, saving nothing.
    edit->_cancel->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), ScreenName::Profile);
    OpenEdit();
    edit->OnBackClicked();
    Step();
    EXPECT_EQ(Current(), ScreenName::Profile);
    // Counted once at the end, so it covers both ways of leaving the form.
    EXPECT_EQ(Requests("POST", "/api/users/update"), 0);
}

TEST_F(ProfileScreens, TheHiddenCodeOpensTheReminderLog) {
    OpenSignedIn();
    FillProfile();
    // Set before the log is opened, as the screen is expected to show this shared text.
    HomeState::NotifiicationsInfo = "reminder at 9:00";
    OpenEdit();
    // The code is typed as the name and takes effect on saving: the log opens and no update is
    // sent.
    Edit()->_nameInput->SetText(Strings::NotificationLogCode());
    Save();
    EXPECT_EQ(Current(), ScreenName::NotificationsInfo);
    EXPECT_EQ(Requests("POST", "/api/users/update"), 0);
    auto* log = ScreenOf<NotificationsInfo>(ScreenName::NotificationsInfo);
    EXPECT_EQ(log->_notificationsLog->text(), "reminder at 9:00");
    log->OnBackClicked();
    Step();
    // Back from the log leads to the edit form it was opened from, not to the profile.
    EXPECT_EQ(Current(), ScreenName::ProfileEdit);
}

} // namespace
