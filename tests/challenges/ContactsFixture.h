/*
 * Sets up the contact picker in the loaded main scene and offers helpers that read it the way a
 * user would see it. SetUp scripts the friends answer and fills the headless address book before
 * the scene loads, then keeps the picker, the shared challenge data and the navigation signals at
 * hand. A test calls Open, then Tap on a Cell, and checks the result through Rows, Checked,
 * NextShown or Selected. The free functions build the JSON, pictures and contacts that feed it.
 */
#pragma once
#include "shell/ShellSceneFixture.h"

#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "challenges/ChallengeChooseContact.h"
#include "challenges/ChallengeChooseEmail.h"
#include "challenges/ChallengeSelectPhone.h"
#include "challenges/ContactItemView.h"
#include "challenges/ContactsScrollerController.h"
#include "challenges/HeaderView.h"
#include "challenges/model/ContactItem.h"
#include "platform/media/PictureCodec.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/HeadlessAddressBook.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/model/Strings.h"
#include "support/AppScreenGroups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace contactsfixture {

using namespace shellscene;
using platform::AddressBookContact;

struct Friend {
    std::string name, email, phone, picture;
};

// Builds the answer by plain joining with no escaping, so the fields must not contain quotes or
// backslashes. An empty list gives {"members":[]}.
inline std::string Friends(const std::vector<Friend>& friends) {
    std::string rows;
    for (const auto& f : friends)
        rows += (rows.empty() ? "" : ",") + std::string(R"({"name":")") + f.name + R"(","email":")" + f.email +
                R"(","phone":")" + f.phone + R"(","profilepic":")" + f.picture + R"("})";
    return R"({"members":[)" + rows + "]}";
}

inline platform::Picture Plain(int width, int height) {
    platform::Picture picture;
    picture.Width = width;
    picture.Height = height;
    // Four bytes per pixel, all with the same value. The cast on the first factor makes the whole
    // product size_t, so it is not computed in int.
    picture.Pixels.assign(static_cast<size_t>(width) * height * 4, 120);
    return picture;
}

// Only the width varies, the height is always 3. The string is built from a range because PNG data
// contains zero bytes, which would cut off a C string.
inline std::string Png(int width) {
    const auto bytes = platform::PictureCodec::EncodePng(Plain(width, 3));
    return std::string(bytes.begin(), bytes.end());
}

inline AddressBookContact Contact(std::string name, std::vector<std::string> emails, std::vector<std::string> phones) {
    AddressBookContact contact;
    contact.Name = std::move(name);
    contact.Emails = std::move(emails);
    contact.Phones = std::move(phones);
    return contact;
}

// One line per row shown: "# header", "--" for the spacer, "name <address or number>".
inline std::vector<std::string> Describe(const std::vector<const ContactItem*>& rows) {
    std::vector<std::string> lines;
    for (const auto* row : rows) {
        if (row->IsHeader)
            lines.push_back("# " + row->Header);
        else if (row->IsFooter)
            lines.push_back("--");
        else
            lines.push_back(row->ContactName + " <" + row->EmailOrPhone + ">");
    }
    return lines;
}

// The main scene with the contact picker and the e-mail entry on a loopback back end; two recent
// friends, and an address book of four entries, one without a name.
class ContactPickerTest : public ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::ChallengeChooseContact, ScreenName::ChallengeChooseEmail});
        // One friend has only an e-mail address and the other only a phone number, so both kinds
        // of contact reach the picker.
        RouteFriends(Friends({{"Mara Lind", "mara@example.org", "", ""}, {"Tomas Ek", "", "+46 70 1", ""}}));
        book = platform::Services::Headless<platform::HeadlessAddressBook>();
        // The entries differ on purpose in what they hold: both address and number, an address
        // without a name, a number only, and a name with neither. "ANNE" is in capitals, unlike
        // the other names.
        book->SetContacts({Contact("Joanna Berg", {"jo@example.org"}, {"+1 1"}), Contact("", {"nobody@example.org"}, {}),
                           Contact("ANNE Holm", {}, {"+1 2"}), Contact("Pia", {}, {})});
        BuildProject();
        // The token is in place before the scene loads, so requests made from then on find it.
        Project().Resolve<HttpData>()->Token = "token";
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
        picker = ScreenOf<ChallengeChooseContact>(ScreenName::ChallengeChooseContact);
        challenges = Project().Resolve<ChallengeData>();
        // Subscribed after the scene has loaded and stepped once, so signals holds nothing that
        // was fired during the loading.
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }
    void RouteFriends(const std::string& body) {
        Server().Route("GET", "/api/challenge/get_friends", loopback::Answer::Json(body));
    }
    // Repeats the pair three times, because a frame can start work whose result only shows in a
    // later frame.
    void SettleFrames() {
        for (int i = 0; i < 3; ++i) {
            Settle();
            Step();
        }
    }
    void Open() {
        Navigate(ScreenName::ChallengeChooseContact);
        SettleFrames();
    }
    // Reads the rows the controller holds, not the cell views, so it can be compared line by line
    // with Describe's format.
    std::vector<std::string> Rows() const { return Describe(picker->Contacts()->Shown()); }
    // Covers only the cells active in the recycling list, and the cast drops those of other kinds,
    // such as headers. Fetch the pointers again after the list changes, since a recycled view may
    // then stand for another contact.
    std::vector<ContactItemView*> Cells() const {
        std::vector<ContactItemView*> cells;
        for (auto* cell : picker->Contacts()->ListView()->ActiveCellViews())
            if (auto* contact = dynamic_cast<ContactItemView*>(cell)) cells.push_back(contact);
        return cells;
    }
    // Returns the first active cell with that name, or null when none is active; Tap reports such
    // a null as a test failure.
    ContactItemView* Cell(const std::string& name) const {
        for (auto* cell : Cells())
            if (Label(cell, ContactItemView::ContactNameName) == name) return cell;
        return nullptr;
    }
    static std::string Label(platform::ListCellView* cell, const std::string& part) {
        return cell->gameObject()->FindChild(part)->GetComponent<platform::Text>()->text();
    }
    // Needs the checked mark on and the unchecked mark off, so a cell showing both or neither
    // counts as not checked.
    static bool Checked(ContactItemView* cell) {
        return cell->gameObject()->FindChild(ContactItemView::CheckedName)->activeSelf() &&
               !cell->gameObject()->FindChild(ContactItemView::UncheckedName)->activeSelf();
    }
    static void Tap(ContactItemView* cell) {
        // A fatal assertion in a helper leaves only the helper: the test is marked as failed but
        // carries on after the call.
        ASSERT_NE(cell, nullptr);
        cell->GetComponent<platform::Button>()->onClick.Invoke();
    }
    bool NextShown() const { return picker->NextButton()->gameObject()->activeSelf(); }
    bool SkipShown() const { return picker->SkipButton()->gameObject()->activeSelf(); }
    // Reads the selection from the shared challenge data instead of the cells, so it also covers
    // contacts without an active cell.
    std::vector<std::string> Selected() const {
        std::vector<std::string> names;
        for (const auto& item : challenges->UsersList)
            if (item.Selected()) names.push_back(item.ContactName);
        return names;
    }

    // The raw pointers book and picker are only borrowed; nothing here deletes them.
    platform::HeadlessAddressBook* book = nullptr;
    ChallengeChooseContact* picker = nullptr;
    std::shared_ptr<ChallengeData> challenges;
    std::vector<GoToScreenSignal> signals;
};

} // namespace contactsfixture
