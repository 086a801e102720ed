/*
 * Shows one challenge from the shared list, with the user's side and the opponent's, and sends
 * nudges and rematch requests for it. Awake builds the parts once; each Show reads the challenge
 * id from the signal's text, finds the row through HeldRow and hands it to Fill, which lays out
 * the values that ChallengeDetailsRules derives. Between calls the screen keeps the id and not the
 * row, because the list can change underneath it. Replies arrive through callbacks set on the
 * handlers just before each request.
 */
#include "challenges/ChallengeDetails.h"

#include "backend/AppNotificationsHandler.h"
#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "challenges/ChallengeDetailsRules.h"
#include "challenges/model/ChallengeStates.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/screens/ErrorTypes.h"
#include "shell/screens/ViewBuilder.h"

#include <charconv>

using platform::Localization;

namespace {


// Returns the inner raw image and not the mask picture around it, since the inner one receives the
// avatar texture.
platform::RawImage* Avatar(const std::string& name, platform::GameObject* parent) {
    auto* mask = ViewBuilder::Picture(name + "Mask", parent);
    return ViewBuilder::View(name, mask->gameObject())->AddComponent<platform::RawImage>();
}

// The parts of one member's side, each named after the side.
struct Side {
    // Bare pointers that serve only while the view is built; Awake copies them straight into the
    // screen's Refs.
    platform::Text *Status, *Points, *Days;
    platform::RawImage *Picture, *SmallPicture;
    platform::Image *Winner, *Fill;
    platform::RectTransform* Bar;
    platform::GameObject *Marker, *Today, *TodayMarker;
};

// Builds the same set of parts for either side. The prefix keeps the names apart, so "Opponent"
// gives "OpponentStatus", "OpponentBar" and so on; the fill needs none, as it sits inside its own
// bar.
Side BuildSide(const std::string& prefix, platform::GameObject* parent) {
    Side side{};
    side.Status = ViewBuilder::Label(prefix + "Status", parent);
    side.Points = ViewBuilder::Label(prefix + "Points", parent);
    side.Days = ViewBuilder::Label(prefix + "Days", parent);
    side.Picture = Avatar(prefix + "Picture", parent);
    side.SmallPicture = Avatar(prefix + "SmallPicture", parent);
    side.Winner = ViewBuilder::Picture(prefix + "Winner", parent);
    auto* bar = ViewBuilder::View(prefix + "Bar", parent);
    side.Bar = bar->GetComponent<platform::RectTransform>();
    // PlaceAt reads this width back to turn a share of the challenge into a position.
    side.Bar->SetSizeDelta({ChallengeDetails::BarWidth, 20.0f});
    side.Fill = ViewBuilder::Picture("Fill", bar);
    // The fill amount set later has an effect only on an image of the filled type.
    side.Fill->SetType(platform::Image::Type::Filled);
    // The markers are children of the bar, so their local x is measured in the bar's own space, as
    // PlaceAt expects.
    side.Marker = ViewBuilder::View(prefix + "Marker", bar);
    side.Today = ViewBuilder::Label(prefix + "Today", bar)->gameObject();
    side.TodayMarker = ViewBuilder::View(prefix + "TodayMarker", bar);
    return side;
}

platform::Button* ShiningButton(const std::string& name, platform::GameObject* parent) {
    auto* button = ViewBuilder::BouncyButton(name, parent);
    auto* shine = ViewBuilder::Picture("Shine", button->gameObject());
    // The effect sits on the button itself, where Restart looks for it.
    button->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    return button;
}

void Restart(platform::Button* button, float delay) {
    // A null button, or one without the effect, is passed over.
    if (auto* effect = button ? button->GetComponent<ButtonEffect>() : nullptr) effect->RestartAnimation(delay);
}

// Reads the leading digits and yields 0 when there are none or the number does not fit an int:
// "42" gives 42, "12x" gives 12, "" and "abc" give 0. It never throws, so a signal without a
// usable text simply leads to an id of 0.
int WholeNumber(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Accepts null, as SetShown below does, so that Fill can pass on what a Ref returns without
// testing it each time.
void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void ChallengeDetails::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _challengeData = container.Resolve<ChallengeData>();
    _challengesHandler = container.Resolve<ChallengesHandler>();
    // Notifications and analytics may be missing and are tested before use; the two above are
    // required and are not.
    _notificationsHandler = container.TryResolve<AppNotificationsHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void ChallengeDetails::Awake() {
    ScreenBase::Awake();
    // A set name label means the parts exist already, so a repeated call builds nothing twice.
    if (_challengeName) return;
    platform::GameObject* view = gameObject();
    _backButton = ViewBuilder::BouncyButton("Back", view);
    auto* panel = ViewBuilder::View("Panel", view);
    _container = panel->GetComponent<platform::RectTransform>();
    _container->SetSizeDelta({700.0f, PanelHeight});
    _challengeName = ViewBuilder::Label("Name", panel);
    _summary0Label = ViewBuilder::Label("Dates", panel);
    _summary1Label = ViewBuilder::Label("Summary", panel);

    auto* user = ViewBuilder::View("Challenger", panel);
    _challengerParent = user;
    _challenger = ViewBuilder::Label("ChallengerName", user);
    // Fill puts the user's own values into the parts named Challenger, and the other member's into
    // those named Opponent.
    const Side mine = BuildSide("Challenger", user);
    _challengerStatusLabel = mine.Status;
    _challengerPointsLabel = mine.Points;
    _challengerDaysLabel = mine.Days;
    _challengerImage = mine.Picture;
    _challengerSmallImage = mine.SmallPicture;
    _challengerWinnerImage = mine.Winner;
    _challengerMarkerParent = mine.Bar;
    _challengerProgressImage = mine.Fill;
    _challengerImageMarker = mine.Marker;
    _challengerTodayLabel = mine.Today;
    _challengerMarker = mine.TodayMarker;

    // Fill hides this object as a whole when there is no opponent yet, which takes the bar,
    // pictures and labels inside it along.
    _opponentContainer = ViewBuilder::View("Opponent", panel);
    auto* opponent = _opponentContainer.Get();
    _opponentParent = opponent;
    // Outside the opponent's part: it says who is awaited while that part is hidden.
    _opponentName = ViewBuilder::Label("OpponentName", panel);
    const Side theirs = BuildSide("Opponent", opponent);
    _opponentStatusLabel = theirs.Status;
    _opponentPointsLabel = theirs.Points;
    _opponentDaysLabel = theirs.Days;
    _opponentImage = theirs.Picture;
    _opponentSmallImage = theirs.SmallPicture;
    _opponentWinnerImage = theirs.Winner;
    _opponentMarkerParent = theirs.Bar;
    _opponentProgressImage = theirs.Fill;
    _opponentImageMarker = theirs.Marker;
    _opponentTodayLabel = theirs.Today;
    _opponentMarker = theirs.TodayMarker;
    // The nudge button, its label and the rematch button hang on the panel, not on the opponent's
    // part. Hiding that part leaves them visible, so Fill has to switch the buttons by itself.
    _opponentNudgeButton = ShiningButton("Nudge", panel);
    ViewBuilder::LabelOf(_opponentNudgeButton.Get())->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("ChallengeDetails/Nudge");
    _opponentNudgeLabel = ViewBuilder::Label("NudgeLabel", panel);
    _opponentRematchButton = ShiningButton("Rematch", panel);
    ViewBuilder::LabelOf(_opponentRematchButton.Get())->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("ChallengeDetails/Rematch");
    // An unnamed picture that stands in the avatars until a downloaded one replaces it.
    _defaultAvatar = std::make_shared<platform::Picture>();
    // The pictures' first sizes, to go back to on each showing.
    _challengerImageSize = _challengerImage->GetComponent<platform::RectTransform>()->sizeDelta();
    _opponentImageSize = _opponentImage->GetComponent<platform::RectTransform>()->sizeDelta();
}

// Finds the list's row for the current id, passing over rows marked as nudge or pending items even
// when they carry the same id. The pointer leads into the list itself, so changes reach the shared
// data, and it holds only until the list changes; look the row up again instead of storing it.
ChallengeItem* ChallengeDetails::HeldRow() {
    for (ChallengeItem& row : _challengeData->ChallengesList)
        if (row.ChallengeId == _challengeId && !row.NudgeItem && !row.PendingItem) return &row;
    return nullptr;
}

void ChallengeDetails::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_analytics) _analytics->LogEvent("challenge_details_screen");
    // Taken once, before Fill can enlarge the panel for the nudge button. Reading it on each
    // showing could take the enlarged height for the normal one.
    if (_container && !_firstPanelHeightRead) {
        _firstPanelHeight = _container->sizeDelta().y;
        _firstPanelHeightRead = true;
    }
    _challengeId = WholeNumber(gotoScreenSignal.Text);
    ChallengeItem* row = HeldRow();
    if (!row) {
        // The list no longer holds the row (reloaded, or the challenge went): back to the list.
        StartCoroutine(Co_BackToList());
        return;
    }
    Fill(*row);
}

platform::Coroutine ChallengeDetails::Co_BackToList() {
    // Once every screen has taken the signal that opened this one.
    co_await platform::NextFrame();
    GoToScreen(ScreenName::ChallengeList, ScreenName::ChallengeDetails);
}

// Moves the object to a share of the bar's width and keeps its y and z: a share of 0.25 on a bar
// 400 wide gives x = 100. The share is not clamped here, so it has to arrive within 0 to 1 to stay
// on the bar.
void ChallengeDetails::PlaceAt(platform::GameObject* object, platform::RectTransform* bar, float share) {
    if (!object || !bar) return;
    glm::vec3 position = object->transform()->localPosition();
    position.x = bar->sizeDelta().x * share;
    object->transform()->SetLocalPosition(position);
}

// Lays out a row on a screen that is used again for other challenges. Whatever an earlier row may
// have changed must therefore be set or reset here, in the branch without an opponent as well.
void ChallengeDetails::Fill(ChallengeItem& row) {
    const ChallengeDetailsRules::Single shown = ChallengeDetailsRules::ForSingle(row);
    SetText(_challengeName.Get(), shown.Name);
    SetText(_summary0Label.Get(), shown.Summary0);
    SetText(_summary1Label.Get(), shown.Summary1);

    auto* userBar = _challengerMarkerParent.Get();
    auto* opponentBar = _opponentMarkerParent.Get();
    // The label and the marker for today move together, at the same share on both bars.
    for (auto* today : {_challengerTodayLabel.Get(), _challengerMarker.Get()}) {
        SetShown(today, shown.TodayShown);
        PlaceAt(today, userBar, shown.Today);
    }
    for (auto* today : {_opponentTodayLabel.Get(), _opponentMarker.Get()}) {
        SetShown(today, shown.TodayShown);
        PlaceAt(today, opponentBar, shown.Today);
    }

    SetText(_challengerPointsLabel.Get(), shown.User.Points);
    SetText(_challenger.Get(), shown.User.Name);
    if (auto* bar = _challengerProgressImage.Get()) bar->SetFillAmount(shown.User.Fill);
    if (auto* winner = _challengerWinnerImage.Get()) winner->gameObject()->SetActive(shown.User.Winner);
    // The picture marker stands where the filled part of the bar ends, since both use the same
    // value.
    PlaceAt(_challengerImageMarker.Get(), userBar, shown.User.Fill);
    SetText(_challengerDaysLabel.Get(), shown.User.Days);

    SetText(_opponentName.Get(), shown.Opponent.Name);
    SetShown(_opponentContainer.Get(), shown.HasOpponent);
    auto* nudge = _opponentNudgeButton.Get();
    if (shown.HasOpponent) {
        // OnNudge uses this id both to find the member and to address the request.
        _opponentId = shown.OpponentId;
        if (auto* winner = _opponentWinnerImage.Get()) winner->gameObject()->SetActive(shown.Opponent.Winner);
        if (nudge) {
            // OnNudge makes the button unresponsive, so showing it again is not enough; it has to
            // be made interactable too.
            nudge->SetInteractable(shown.NudgeShown);
            nudge->gameObject()->SetActive(shown.NudgeShown);
            if (shown.NudgeShown) Restart(nudge, 0.0f);
        }
        if (auto* panel = _container.Get())
            panel->SetSizeDelta({panel->sizeDelta().x,
                                 shown.NudgeShown ? ChallengeDetailsRules::NudgePanelHeight : _firstPanelHeight});
        // Removes the confirmation that a nudge from an earlier showing may have left.
        SetText(_opponentNudgeLabel.Get(), "");
        if (auto* bar = _opponentProgressImage.Get()) bar->SetFillAmount(shown.Opponent.Fill);
        SetText(_opponentPointsLabel.Get(), shown.Opponent.Points);
        PlaceAt(_opponentImageMarker.Get(), opponentBar, shown.Opponent.Fill);
        SetText(_opponentDaysLabel.Get(), shown.Opponent.Days);
    } else {
        // No member is selected, so the id of the previous opponent must not remain.
        _opponentId = 0;
        if (nudge) nudge->gameObject()->SetActive(false);
        if (auto* bar = _opponentProgressImage.Get()) bar->SetFillAmount(0.0f);
        if (auto* panel = _container.Get()) panel->SetSizeDelta({panel->sizeDelta().x, _firstPanelHeight});
    }
    SetText(_challengerStatusLabel.Get(), shown.User.Status);
    SetText(_opponentStatusLabel.Get(), shown.Opponent.Status);

    const std::pair<platform::RawImage*, glm::vec2> pictures[] = {{_challengerImage.Get(), _challengerImageSize},
                                                                  {_opponentImage.Get(), _opponentImageSize}};
    // Size and texture go back to their first state before any download starts. Otherwise the last
    // challenge's picture would stay until the new one arrives, or for good when a member has
    // none.
    for (const auto& [image, size] : pictures) {
        if (!image) continue;
        if (auto* rect = image->GetComponent<platform::RectTransform>()) rect->SetSizeDelta(size);
        image->SetTexture(_defaultAvatar);
    }
    for (auto* small : {_challengerSmallImage.Get(), _opponentSmallImage.Get()})
        if (small) small->SetTexture(_defaultAvatar);
    // Started after the reset above, so that the default avatar cannot overwrite a picture already
    // loaded. One download serves both the large and the small image.
    if (shown.HasOpponent && !shown.Opponent.PictureUrl.empty())
        StartCoroutine(ChallengeDetailsRules::Co_Picture(shown.Opponent.PictureUrl, {_opponentImage, _opponentSmallImage}));
    if (!shown.User.PictureUrl.empty())
        StartCoroutine(ChallengeDetailsRules::Co_Picture(shown.User.PictureUrl, {_challengerImage, _challengerSmallImage}));

    auto* rematch = _opponentRematchButton.Get();
    if (rematch) {
        // Fill runs on each showing and adds a listener each time. Without this, a third showing
        // would send three requests for one press.
        rematch->onClick.RemoveAllListeners();
        rematch->gameObject()->SetActive(shown.RematchShown);
        if (shown.RematchShown) {
            platform::Ref<ChallengeDetails> self(this);
            rematch->onClick.AddListener([self] {
                // The screen is tested twice, at the click and again when the bounce ends, because
                // it may go away in between.
                if (self) ViewBuilder::Bounce(self->_opponentRematchButton.Get(), [self] {
                    if (self) self->OnRematch();
                });
            });
            Restart(rematch, 0.0f);
        }
    }
    if (nudge) {
        // Cleared for the same reason as on the rematch button. The listener is added even when no
        // nudge is offered, since the button is then inactive.
        nudge->onClick.RemoveAllListeners();
        platform::Ref<ChallengeDetails> self(this);
        nudge->onClick.AddListener([self] {
            if (self) ViewBuilder::Bounce(self->_opponentNudgeButton.Get(), [self] {
                if (self) self->OnNudge();
            });
        });
    }
}

void ChallengeDetails::OnNudge() {
    auto* nudge = _opponentNudgeButton.Get();
    // Blocks a second press while the request is under way; Fill lifts the block.
    if (nudge) nudge->SetInteractable(false);
    // Noted in the shared list's own row, through references, so the change is still there when
    // the row is shown again. The user's own entry is skipped.
    if (ChallengeItem* row = HeldRow())
        for (ChallengeMember& member : row->Members)
            if (!member.IsCurrentMember && member.Id == _opponentId) member.CanNudge = 0;
    // Without the notifications handler nothing is sent, and the two changes above are all that
    // happens.
    if (!_notificationsHandler) return;
    platform::Ref<ChallengeDetails> self(this);
    // Set before the request, so that an early reply is not missed. Either outcome hides the
    // button, but only a success writes the confirmation.
    _notificationsHandler->OnNudgeSent = [self](bool success, const std::string&) {
        if (!self) return;
        if (success) SetText(self->_opponentNudgeLabel.Get(), Localization::Get("Common/Nudge sent"));
        if (auto* button = self->_opponentNudgeButton.Get()) button->gameObject()->SetActive(false);
    };
    _notificationsHandler->Nudge(_opponentId, _challengeId);
}

void ChallengeDetails::OnRematch() {
    ShowLoading(true);
    platform::Ref<ChallengeDetails> self(this);
    _challengesHandler->OnRematchReceived = [self](bool success, const std::string& message, const std::string& error) {
        if (!self) return;
        // Takes away the loading display before either outcome changes the screen or opens the
        // error popup.
        self->HideLoading();
        if (success) {
            // The creation screen takes the rematch flag, name and note from the shared record, so
            // they have to be there by now.
            self->GoToScreen(ScreenName::ChallengeCreate);
            return;
        }
        // Code "117" has a localized text of its own; for any other code the reply's message is
        // shown as it came.
        const std::string shown = error == "117" ? Localization::Get("Challenges/Error117") : message;
        self->ShowError(shown, ErrorTypes::BackendValidation, false);
    };
    // Sent last, once the callback is in place; only the id goes along.
    _challengesHandler->Rematch(_challengeId);
}

// Names this screen as the one being left, in the same way as Co_BackToList.
void ChallengeDetails::OnBackClicked() { GoToScreen(ScreenName::ChallengeList, ScreenName::ChallengeDetails); }
