/*
 * Drives the contact choice from loading to hand-over. Show resets the state and starts two
 * independent requests, friends and address book; their callbacks only store data and raise a
 * flag. Update waits for both flags and then lets Merge turn the data into the rows of UsersList,
 * which the list controller displays and filters. That list lives in the shared ChallengeData,
 * where Next looks for the selected row and stores the choice for the creation screen. Callbacks
 * hold the screen through a Ref, since they can arrive after it has been hidden or destroyed.
 */
#include "challenges/ChallengeChooseContact.h"

#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "challenges/ChallengeSelectPhone.h"
#include "challenges/ContactItemView.h"
#include "challenges/HeaderView.h"
#include "challenges/model/ContactItem.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"
#include "shell/model/SettingsFile.h"
#include "shell/model/Strings.h"

#include <iterator>

namespace {

// Headers and the spacer are ordinary rows told apart by a flag. Each gets a new id, so two rows
// of the same kind still differ.
ContactItem Header(const std::string& key) {
    ContactItem item;
    item.IsHeader = true;
    item.Header = platform::Localization::Get(key);
    item.Id = platform::Guid::NewText();
    return item;
}

ContactItem Spacer() {
    ContactItem item;
    item.IsFooter = true;
    item.Id = platform::Guid::NewText();
    return item;
}

ContactItem FromAddressBook(const platform::AddressBookContact& contact) {
    ContactItem item;
    item.Id = platform::Guid::NewText();
    item.ContactName = contact.Name;
    item.Emails = contact.Emails;
    item.PhoneNumbers = contact.Phones;
    // The first email is preferred; the first phone number is used only when there is no email.
    // With neither, EmailOrPhone stays empty although the contact is still listed.
    if (!contact.Emails.empty())
        item.EmailOrPhone = contact.Emails.front();
    else if (!contact.Phones.empty())
        item.EmailOrPhone = contact.Phones.front();
    // The photo is copied because the contact belongs to the address book's answer, while the row
    // lives on in UsersList.
    if (contact.Photo && contact.Photo->IsValid()) item.Photo = std::make_shared<platform::Picture>(*contact.Photo);
    return item;
}

} // namespace

void ChallengeChooseContact::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _challengeData = container.TryResolve<ChallengeData>();
    _challengesHandler = container.TryResolve<ChallengesHandler>();
    // The controller exists only after Awake. If Construct runs later than Awake, the data is
    // passed on here; if it runs earlier, SetUp receives it in Awake.
    if (auto* contacts = _contactController.Get()) contacts->SetData(_challengeData);
}

platform::Button* ChallengeChooseContact::AddButton(const std::string& name, const std::string& key) {
    auto* button = ViewBuilder::BouncyButton(name, gameObject());
    if (auto* label = ViewBuilder::LabelOf(button)) platform::LocalizedLabel::Bind(label, key);
    return button;
}

void ChallengeChooseContact::Awake() {
    ScreenBase::Awake();
    // The controller marks a screen that is already built, so another Awake does not add a second
    // set of children.
    if (_contactController) return;
    platform::GameObject* view = gameObject();
    _backButton = AddButton(BackName, "Common/Back");
    _searchInput = ViewParts::Part<platform::InputField>(view, SearchInputName);
    _searchInput->SetTextComponent(ViewBuilder::Label("Text", _searchInput->gameObject()));
    _searchButton = ViewBuilder::BouncyButton(SearchName, view);
    platform::GameObject* list = ViewParts::Child(view, ListName);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(list->transform())) rect->SetSizeDelta({1000.0f, 1300.0f});
    auto* listView = ViewParts::On<platform::RecyclingListView>(list);
    const std::string defaultAvatarUrl = SettingsFile::Text(SettingsFile::Load("ChallengeSettings"), "DefaultAvatarUrl");
    auto* contactPrefab = ContactItemView::Build(ContactTemplateName, view, defaultAvatarUrl);
    auto* headerPrefab = HeaderView::Build(HeaderTemplateName, view);
    _nextButton = AddButton(NextName, "Common/Next");
    _skipButton = AddButton(SkipName, "Common/Skip");
    _challengeSelectPhone = ChallengeSelectPhone::Build(view);
    _contactController = ViewParts::On<ContactsScrollerController>(list);
    // The controller is set up last because it needs the list, both row templates, the buttons and
    // the phone chooser to exist.
    _contactController->SetUp(_challengeData, listView, contactPrefab, headerPrefab, _nextButton.Get(),
                              _skipButton.Get(), _challengeSelectPhone.Get());
}

void ChallengeChooseContact::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners capture this Ref, so a click that arrives after the screen is destroyed or
    // inactive is ignored.
    platform::Ref<ChallengeChooseContact> self(this);
    auto wire = [this, self](platform::Button* button, void (ChallengeChooseContact::*handler)()) {
        if (!button) return;
        _listeners.push_back(button->onClick.AddListener([self, handler] {
            if (self && self->IsActive) (self.Get()->*handler)();
        }));
    };
    _listeners.clear();
    wire(_nextButton.Get(), &ChallengeChooseContact::OnNextClicked);
    wire(_skipButton.Get(), &ChallengeChooseContact::OnSkipClicked);
    wire(_searchButton.Get(), &ChallengeChooseContact::OnSearchClicked);
    // Typing filters the list at once; the search button applies the same filter to the text
    // already in the field.
    if (auto* input = _searchInput.Get())
        _searchListener = input->onValueChanged.AddListener([self](const std::string& text) {
            if (self && self->IsActive) self->OnSearchChanged(text);
        });
}

void ChallengeChooseContact::OnDisable() {
    ScreenBase::OnDisable();
    platform::Button* buttons[] = {_nextButton.Get(), _skipButton.Get(), _searchButton.Get()};
    for (std::size_t i = 0; i < std::size(buttons) && i < _listeners.size(); ++i)
        if (buttons[i]) buttons[i]->onClick.RemoveListener(_listeners[i]);
    _listeners.clear();
    if (auto* input = _searchInput.Get()) input->onValueChanged.RemoveListener(_searchListener);
    _searchListener = 0;
}

void ChallengeChooseContact::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The signal can name another screen; in that case nothing below is reset or requested.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // This must be raised before the number is captured below, so that the callbacks of this
    // showing match it and those of an earlier one do not.
    ++_showing;
    if (auto* next = _nextButton.Get()) next->gameObject()->SetActive(false);
    if (auto* skip = _skipButton.Get()) skip->gameObject()->SetActive(true);
    // Flags and list are reset before the requests start. Otherwise an answer given during the
    // call itself would be wiped out again.
    _friendsLoaded = false;
    _phonebookLoaded = false;
    ShowLoading(true);
    // The field is emptied without notifying, so that OnSearchChanged does not filter a list that
    // is about to be cleared.
    if (auto* input = _searchInput.Get()) input->SetTextWithoutNotify("");
    if (auto* chooser = _challengeSelectPhone.Get()) chooser->gameObject()->SetActive(false);
    if (auto* contacts = _contactController.Get()) contacts->Clear();
    if (_challengeData) _challengeData->UsersList = {};

    platform::Ref<ChallengeChooseContact> self(this);
    if (_challengesHandler) {
        // The callback is set before the request is sent, so even an immediate answer finds it.
        // Each showing replaces the previous callback.
        _challengesHandler->OnFriendsReceived = [self](bool success, const std::string& message) {
            if (self) self->OnFriendsReceived(success, message);
        };
        _challengesHandler->GetFriends();
    } else {
        // Without a handler no friends answer can come, so that source counts as answered and the
        // address book alone completes the list.
        _friendsLoaded = true;
    }
    const int showing = _showing;
    platform::Services::AddressBook().LoadContacts(
        [self, showing](const std::vector<platform::AddressBookContact>& contacts) {
            if (self && self->_showing == showing) self->OnLoadContactsDone(contacts);
        },
        [self, showing](const std::string& reason) {
            if (self && self->_showing == showing) self->OnLoadContactsFailed(reason);
        });
}

void ChallengeChooseContact::OnFriendsReceived(bool success, const std::string& message) {
    if (!IsActive) return;
    // A failed request still lets the list be built, with the recent friends known from before.
    if (!success) ShowError(message, ErrorTypes::BackendValidation, false);
    _friendsLoaded = true;
}

void ChallengeChooseContact::OnLoadContactsDone(const std::vector<platform::AddressBookContact>& contacts) {
    if (!IsActive || !_challengeData) return;
    // Contacts without a name are left out. The rest are appended to UsersList as bare rows, to
    // which Merge later adds the headers.
    for (const auto& contact : contacts)
        if (!contact.Name.empty()) _challengeData->UsersList.push_back(FromAddressBook(contact));
    _phonebookLoaded = true;
}

// Without the address book the list is never built, even if the friends have arrived:
// _phonebookLoaded stays false and the user is sent to the home screen.
void ChallengeChooseContact::OnLoadContactsFailed(const std::string& reason) {
    if (!IsActive) return;
    platform::Log::Warning("ChallengeChooseContact: no address book: " + reason);
    HideLoading();
    GoToScreen(::ScreenName::Home, ::ScreenName::ChallengeChooseContact);
}

// Treats the friends request as answered, so a missing reply no longer holds up the list; the
// address book is still awaited.
void ChallengeChooseContact::TimeoutFallback() { _friendsLoaded = true; }

void ChallengeChooseContact::Update() {
    ScreenBase::Update();
    if (!_friendsLoaded || !_phonebookLoaded) return;
    // The flags are lowered before merging so that one pair of answers is merged once, not again
    // on every following update.
    _friendsLoaded = false;
    _phonebookLoaded = false;
    Merge();
}

// Two friends and three contacts give eight rows: a header, two friends, the spacer, a header and
// three contacts. Without friends there are five, starting with the spacer.
void ChallengeChooseContact::Merge() {
    if (!_challengeData) return;
    std::vector<ContactItem> rows;
    const auto& friends = _challengeData->FriendsList;
    if (!friends.empty()) {
        rows.push_back(Header(Strings::ChallengeChooseContact_Recent_Friends));
        // Friends are copied because FriendsList must stay filled for later showings; the
        // address-book rows below can be moved, since UsersList is replaced right after.
        rows.insert(rows.end(), friends.begin(), friends.end());
    }
    rows.push_back(Spacer());
    rows.push_back(Header(Strings::ChallengeChooseContact_Phonebook));
    for (auto& contact : _challengeData->UsersList) rows.push_back(std::move(contact));
    _challengeData->UsersList = std::move(rows);
    if (auto* contacts = _contactController.Get()) contacts->Load();
    HideLoading();
}

void ChallengeChooseContact::OnSearchClicked() {
    if (auto* input = _searchInput.Get()) OnSearchChanged(input->text());
}

void ChallengeChooseContact::OnSearchChanged(const std::string& text) {
    // The text is put through the controller's own Lower before it reaches Filter.
    if (auto* contacts = _contactController.Get()) contacts->Filter(ContactsScrollerController::Lower(text));
}

void ChallengeChooseContact::OnNextClicked() {
    if (!_challengeData) return;
    _challengeData->IsRematch = false;
    // The earlier choice is cleared first, so that pressing Next with nothing selected does not
    // carry over a previous contact.
    _challengeData->SelectedEmailOrPhone.clear();
    _challengeData->SelectedFriendName.clear();
    _challengeData->SelectedPhoto.reset();
    // The search covers the full UsersList and stops at the first selected row, so one contact at
    // most is handed over.
    for (const auto& item : _challengeData->UsersList) {
        if (!item.Selected()) continue;
        _challengeData->SelectedEmailOrPhone = item.EmailOrPhone;
        _challengeData->SelectedFriendName = item.ContactName;
        _challengeData->SelectedPhoto = item.Photo;
        break;
    }
    GoToScreen(::ScreenName::ChallengeCreate, ::ScreenName::ChallengeChooseContact);
}

void ChallengeChooseContact::OnSkipClicked() {
    GoToScreen(::ScreenName::ChallengeChooseEmail, ::ScreenName::ChallengeChooseContact);
}

void ChallengeChooseContact::OnBackClicked() {
    if (!IsActive) return;
    GoToScreen(::ScreenName::ChallengeList);
}
