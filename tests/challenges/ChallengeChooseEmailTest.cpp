#include "ContactsFixture.h"

#include "challenges/ChallengeInvite.h"
#include "platform/locale/Localization.h"

#include <gtest/gtest.h>

using namespace contactsfixture;

namespace {

class ChallengeChooseEmailTest : public ContactPickerTest {
protected:
    void SetUp() override {
        ContactPickerTest::SetUp();
        entry = ScreenOf<ChallengeChooseEmail>(ScreenName::ChallengeChooseEmail);
    }
    void OpenEntry() {
        Navigate(ScreenName::ChallengeChooseEmail);
        Step();
    }
    ChallengeChooseEmail* entry = nullptr;
};

TEST_F(ChallengeChooseEmailTest, OnlyAWellFormedAddressGoesOnToTheChallenge) {
    struct Case {
        std::string typed;
        std::string key; // the validation text's key; empty: accepted
    };
    const std::vector<Case> cases = {
        {"", "ValidationStrings/ChallengeEmailEmpty"},
        {"not-an-address", "ValidationStrings/ChallengeEmailWrong"},
        {"two@@example.org", "ValidationStrings/ChallengeEmailWrong"},
        {"bo@example", "ValidationStrings/ChallengeEmailWrong"},
        {"Bo.Ek@Example.ORG", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        challenges->SelectedEmailOrPhone = "before";
        challenges->IsRematch = true;
        signals.clear();
        OpenEntry();
        entry->EmailInput()->SetText(c.typed);
        entry->OnNextClicked();
        if (c.key.empty()) {
            EXPECT_EQ(entry->ValidationLabel()->text(), "");
            EXPECT_EQ(challenges->SelectedEmailOrPhone, c.typed);
            EXPECT_FALSE(challenges->IsRematch);
            ASSERT_FALSE(signals.empty());
            EXPECT_EQ(signals.back().ScreenName, ScreenName::ChallengeCreate);
            EXPECT_EQ(signals.back().PreviousScreenName, ScreenName::ChallengeChooseContact);
        } else {
            EXPECT_EQ(entry->ValidationLabel()->text(), platform::Localization::Get(c.key));
            EXPECT_NE(entry->ValidationLabel()->text(), c.key); // a translated text, not the key
            EXPECT_EQ(challenges->SelectedEmailOrPhone, "before");
            EXPECT_TRUE(challenges->IsRematch);
            EXPECT_TRUE(signals.empty() || signals.back().ScreenName == ScreenName::ChallengeChooseEmail);
        }
    }
}

TEST_F(ChallengeChooseEmailTest, OpeningForgetsTheLastMessageAndNameAndBackReturnsToThePicker) {
    OpenEntry();
    entry->OnNextClicked();
    ASSERT_NE(entry->ValidationLabel()->text(), "");
    challenges->SelectedFriendName = "Mara Lind";
    OpenEntry();
    EXPECT_EQ(entry->ValidationLabel()->text(), "");
    EXPECT_EQ(challenges->SelectedFriendName, "");
    signals.clear();
    entry->OnBackClicked();
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.back().ScreenName, ScreenName::ChallengeChooseContact);
}

class ChallengeInviteTest : public ContactPickerTest {
protected:
    void SetUp() override {
        ContactPickerTest::SetUp();
        auto* object = platform::GameObject::CreateUI("ChallengeInvite", Canvas());
        invite = object->AddComponent<ChallengeInvite>();
        invite->Construct(*platform::SceneManager::GetSceneByName(MainScene::Name)->container());
        Step();
        GoToScreenSignal signal;
        signal.ConfirmCallback = [this] { ++confirmed; };
        signal.CancelCallback = [this] { ++cancelled; };
        invite->Open(signal);
    }
    bool Shown() const { return invite->IsShown(); }
    ChallengeInvite* invite = nullptr;
    int confirmed = 0;
    int cancelled = 0;
};

TEST_F(ChallengeInviteTest, AnEmptyAddressStaysWithAFixedTextAndAnAddressConfirms) {
    EXPECT_TRUE(invite->IsActive);
    invite->OnYesClicked();
    EXPECT_EQ(invite->ValidationLabel()->text(), "Cannot be empty");
    EXPECT_TRUE(invite->IsActive);
    EXPECT_EQ(confirmed, 0);

    invite->EmailInput()->SetText("friend@example.org");
    invite->OnYesClicked();
    EXPECT_EQ(challenges->SelectedEmailOrPhone, "friend@example.org");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(invite->IsActive);
    EXPECT_FALSE(Shown());

    // Opened again: the field and its label start empty.
    GoToScreenSignal again;
    invite->Open(again);
    EXPECT_EQ(invite->EmailInput()->text(), "");
    EXPECT_EQ(invite->ValidationLabel()->text(), "");
}

TEST_F(ChallengeInviteTest, NoCancelsAndHidesWithoutTakingTheAddress) {
    challenges->SelectedEmailOrPhone = "before";
    invite->EmailInput()->SetText("friend@example.org");
    invite->OnNoClicked();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(challenges->SelectedEmailOrPhone, "before");
    EXPECT_FALSE(invite->IsActive);
    EXPECT_FALSE(Shown());
}

} // namespace
