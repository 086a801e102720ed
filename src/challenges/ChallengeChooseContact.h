#pragma once
#include "challenges/ChallengeSelectPhone.h"
#include "challenges/ContactsScrollerController.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

class ChallengesHandler;
struct ChallengeData;

namespace platform {
class Button;
class InputField;
struct AddressBookContact;
} // namespace platform

// Picks the opponent of a one-to-one challenge from one list: the user's recent challenge friends,
// then the device's address book. The list is built once both sources have answered; Next hands
// the chosen contact to the challenge creation, Skip lets the user type an address instead.
class ChallengeChooseContact : public ScreenBase {
public:
    inline static const std::string NextName = "Next";
    inline static const std::string SkipName = "Skip";
    inline static const std::string SearchName = "Search";
    inline static const std::string SearchInputName = "SearchInput";
    inline static const std::string BackName = "Back";
    inline static const std::string ListName = "List";
    inline static const std::string ContactTemplateName = "ContactTemplate";
    inline static const std::string HeaderTemplateName = "HeaderTemplate";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnFriendsReceived(bool success, const std::string& message);
    void OnLoadContactsDone(const std::vector<platform::AddressBookContact>& contacts);
    void OnLoadContactsFailed(const std::string& reason);
    void OnSearchClicked();
    void OnSearchChanged(const std::string& text);
    void OnNextClicked();
    void OnSkipClicked();

    ContactsScrollerController* Contacts() const { return _contactController.Get(); }
    ChallengeSelectPhone* Chooser() const { return _challengeSelectPhone.Get(); }
    platform::Button* NextButton() const { return _nextButton.Get(); }
    platform::Button* SkipButton() const { return _skipButton.Get(); }
    platform::InputField* SearchInput() const { return _searchInput.Get(); }

private:
    // Recent friends (when any) under their header, the spacer, then the address book under its header.
    void Merge();
    platform::Button* AddButton(const std::string& name, const std::string& key);

    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Button> _skipButton;
    platform::Ref<platform::Button> _searchButton;
    platform::Ref<platform::InputField> _searchInput;
    platform::Ref<ContactsScrollerController> _contactController;
    platform::Ref<ChallengeSelectPhone> _challengeSelectPhone;
    bool _friendsLoaded = false;
    bool _phonebookLoaded = false;
    // Counts the showings: an address-book answer meant for an earlier one is dropped.
    int _showing = 0;
    std::vector<int> _listeners;
    int _searchListener = 0;

    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<ChallengesHandler> _challengesHandler;
};
