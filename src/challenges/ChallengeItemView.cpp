/*
 * Builds one challenge row in code, fills it from a ChallengeItem and turns its button presses
 * into callbacks. Build creates the object tree and wires the buttons once; Set copies the result
 * of ChallengeCellRules::ForSingle onto the widgets and can run again for another item. Set also
 * stores the ids, share link and picture addresses that the button handlers and DownloadPictures
 * read later, so it has to run before either has real data. Picture downloads are coroutines
 * started from Set or OnEnable and stopped in OnDisable.
 */
#include "challenges/ChallengeItemView.h"

#include "challenges/ChallengeCellParts.h"
#include "challenges/ChallengeCellRules.h"
#include "challenges/model/ChallengeStates.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

using Parts = ChallengeCellParts;

// Takes just the id and the height from row: id 101 names the object "Challenge101". Texts,
// visibility and the id reported by the callbacks come from Set, so until then ChallengeId()
// returns 0.
ChallengeItemView* ChallengeItemView::Build(platform::GameObject& container, const ChallengeItem& row) {
    const std::string id = std::to_string(row.ChallengeId);
    auto* object = Parts::CellObject("Challenge" + id, container, row.Height());
    auto* cell = object->AddComponent<ChallengeItemView>();
    cell->_box = ViewBuilder::View("Box", object);
    auto* box = cell->_box.Get();
    cell->_challengeName = ViewBuilder::Label("Name", box);
    cell->_challengeStartDate = ViewBuilder::Label("StartDate", box);
    cell->_summaryLabel = ViewBuilder::Label("Summary", box);
    // Set shows or hides this badge but never rewrites its text, so binding the localization key
    // once here is enough.
    cell->_badgeSent = ViewBuilder::Label("Sent", box)->gameObject();
    platform::LocalizedLabel::Bind(cell->_badgeSent->GetComponent<platform::Text>(), "ChallengeItemView/Sent");
    cell->_badgeNew = ViewBuilder::View("New", box);
    cell->_badgeNewLabel = ViewBuilder::Label("Label", cell->_badgeNew.Get());
    cell->_badgeOk = ViewBuilder::Picture("Ok", box)->gameObject();
    cell->WaitingLabelObject = ViewBuilder::View("Waiting", box);
    cell->_waitingLabel = ViewBuilder::Label("Label", cell->WaitingLabelObject.Get());
    cell->_notStartedImage = ViewBuilder::Picture("NotStarted", box)->gameObject();
    cell->AcceptButton = Parts::RowButton("Accept", id, box, "ChallengeItemView/ACCEPT");
    cell->RejectButton = Parts::RowButton("Reject", id, box, "ChallengeItemView/REJECT");
    cell->CancelButton = Parts::RowButton("Cancel", id, box, "ChallengeItemView/CANCEL");
    cell->InviteButton = Parts::RowButton("Invite", id, box, "ChallengeItemView/INVITE");
    cell->ResendButton = Parts::RowButton("Resend", id, box, "ChallengeItemView/RESEND");
    cell->NudgeButton = Parts::RowButton("Nudge", id, box, "ChallengeItemView/NUDGE");
    cell->DetailsButton = Parts::RowButton("Details", id, box, "");
    cell->UserDataObject = ViewBuilder::View("User", box);
    cell->_userImageSmall = ViewBuilder::Picture("Picture", cell->UserDataObject.Get());
    cell->ProgressImageUser = Parts::Bar("Bar", cell->UserDataObject.Get());
    cell->OpponentDataObject = ViewBuilder::View("Opponent", box);
    cell->_opponentName = ViewBuilder::Label("Name", cell->OpponentDataObject.Get());
    cell->_opponentImage = ViewBuilder::Picture("Picture", cell->OpponentDataObject.Get());
    cell->ProgressImageOpponent = Parts::Bar("Bar", cell->OpponentDataObject.Get());
    cell->_userImage = ViewBuilder::Picture("Avatar", box);
    cell->PlayerMarkerParent = Parts::BarArea("Scale", box);
    // The today marker, its label and both players' picture markers are children of this one
    // scale, so Set can place user and opponent against the same bar. OpponentScale holds a today
    // marker of its own.
    auto* scale = cell->PlayerMarkerParent.Get();
    cell->PlayerMarker = ViewBuilder::Picture("Today", scale)->gameObject();
    cell->_todayLabel = ViewBuilder::Label("TodayLabel", scale)->gameObject();
    cell->_userImageMarker = ViewBuilder::View("UserMarker", scale);
    cell->OpponentMarkerParent = Parts::BarArea("OpponentScale", box);
    cell->OpponentMarker = ViewBuilder::Picture("Today", cell->OpponentMarkerParent.Get())->gameObject();
    cell->_opponentImageMarker = ViewBuilder::View("OpponentMarker", scale);
    cell->_winnerImage = ViewBuilder::Picture("WinnerMark", box)->gameObject();
    cell->_winnerName = ViewBuilder::Label("Winner", box);

    platform::Ref<ChallengeItemView> self(cell);
    // The listener holds a Ref and tests it before calling the handler, so a click does nothing
    // once the cell is gone.
    const auto wire = [self](platform::Button* button, void (ChallengeItemView::*handler)()) {
        button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    // Wired once per cell and not in Set, where every refill would add another listener and one
    // click would run its handler several times.
    wire(cell->AcceptButton.Get(), &ChallengeItemView::Accept);
    wire(cell->RejectButton.Get(), &ChallengeItemView::Reject);
    wire(cell->CancelButton.Get(), &ChallengeItemView::Cancel);
    wire(cell->InviteButton.Get(), &ChallengeItemView::Invited);
    wire(cell->ResendButton.Get(), &ChallengeItemView::Resend);
    wire(cell->NudgeButton.Get(), &ChallengeItemView::SendNudgeFn);
    wire(cell->DetailsButton.Get(), &ChallengeItemView::Details);
    return cell;
}

void ChallengeItemView::Set(ChallengeItem& item, const std::string& profileFirstName, const std::string& profileLastName,
                            int index) {
    _index = index;
    _profileFirstName = profileFirstName;
    _profileLastName = profileLastName;
    _challengeState = item.ChallengeState;
    _shareUrl = item.ResendUrl;
    _challengeId = item.ChallengeId;
    // Decisions about what is visible are made in ForSingle, and the lines below mostly copy them.
    // A change to when a button or badge appears belongs in those rules.
    const ChallengeCellRules::Single shown = ChallengeCellRules::ForSingle(item);
    Parts::SetText(_challengeName.Get(), shown.ChallengeName);
    Parts::SetBoxBottom(_box.Get(), shown.BoxBottom);

    Parts::ShowShining(AcceptButton.Get(), shown.AcceptButton);
    Parts::Show(RejectButton.Get(), shown.RejectButton);
    Parts::Show(CancelButton.Get(), shown.CancelButton);
    Parts::ShowShining(InviteButton.Get(), shown.InviteButton);
    Parts::ShowShining(ResendButton.Get(), shown.ResendButton);
    Parts::Show(DetailsButton.Get(), shown.DetailsButton);
    Parts::Show(WaitingLabelObject.Get(), shown.WaitingLabelObject);
    Parts::Show(_badgeSent.Get(), shown.BadgeSent);
    Parts::Show(_badgeNew.Get(), shown.BadgeNew);
    Parts::Show(_badgeOk.Get(), shown.BadgeOk);
    Parts::Show(UserDataObject.Get(), shown.UserDataObject);
    Parts::Show(OpponentDataObject.Get(), shown.OpponentDataObject);
    Parts::Show(_winnerImage.Get(), shown.WinnerImage);
    Parts::Show(_winnerName.Get(), shown.WinnerName);
    Parts::SetText(_winnerName.Get(), "");
    Parts::ShowShining(NudgeButton.Get(), shown.NudgeButton);

    Parts::SetText(_badgeNewLabel.Get(), shown.BadgeNewLabel);
    Parts::SetText(_waitingLabel.Get(), shown.WaitingText);
    if (shown.HasOpponent) {
        _opponentId = shown.OpponentId;
        Parts::SetText(_opponentName.Get(), shown.OpponentName);
        // With SummaryKeepsTemplate set, the label keeps the text it already holds.
        if (!shown.SummaryKeepsTemplate) Parts::SetText(_summaryLabel.Get(), shown.SummaryLabel);
        if (auto* bar = ProgressImageOpponent.Get()) bar->SetFillAmount(shown.OpponentFill);
    } else {
        Parts::SetText(_summaryLabel.Get(), shown.SummaryLabel);
        Parts::SetText(_opponentName.Get(), "");
    }
    if (auto* bar = ProgressImageUser.Get()) bar->SetFillAmount(shown.UserFill);

    const auto& marks = shown.Marks;
    // The marker and its label get the same mark, so the label stays with the marker. The
    // opponent's bar repeats that mark below, and one flag shows or hides all three.
    for (auto* today : {PlayerMarker.Get(), _todayLabel.Get()}) Parts::PlaceOnBar(today, PlayerMarkerParent.Get(), marks.Today);
    Parts::PlaceOnBar(OpponentMarker.Get(), OpponentMarkerParent.Get(), marks.Today);
    for (auto* today : {PlayerMarker.Get(), OpponentMarker.Get(), _todayLabel.Get()}) Parts::Show(today, marks.TodayShown);
    Parts::PlaceOnBar(_userImageMarker.Get(), PlayerMarkerParent.Get(), marks.User);
    if (shown.HasOpponent) Parts::PlaceOnBar(_opponentImageMarker.Get(), PlayerMarkerParent.Get(), marks.Opponent);

    // Cleared without an opponent, because DownloadPictures takes an empty address as nothing to
    // fetch. Otherwise a refilled cell would load the previous opponent's picture. Both addresses
    // must be stored before the call below.
    _opponentProfilePicUrl = shown.HasOpponent ? shown.OpponentPictureUrl : std::string();
    _currentPlayerProfilePicUrl = shown.UserPictureUrl;
    DownloadPictures();
}

// Restarts the downloads from the stored addresses. Set on an inactive cell stops at the first
// line with the addresses already kept, and OnEnable calls this again once the cell is shown.
void ChallengeItemView::DownloadPictures() {
    if (!gameObject()->activeInHierarchy()) return;
    // Earlier downloads stop first, so a slow one for the previous item cannot finish later and
    // replace the new picture.
    StopCoroutine(_opponentPicture);
    StopCoroutine(_userPicture);
    if (!_opponentProfilePicUrl.empty())
        _opponentPicture = StartCoroutine(Parts::Co_Picture(_opponentProfilePicUrl, _opponentImage.Get(), _userImage.Get()));
    // State codes are compared as numbers: Active is 2, so a row in state 1 loads no user picture,
    // while 2 and above do.
    if (_challengeState >= ToCode(ChallengeStates::Active))
        _userPicture = StartCoroutine(Parts::Co_Picture(_currentPlayerProfilePicUrl, _userImageSmall.Get(), nullptr));
}

void ChallengeItemView::OnEnable() { DownloadPictures(); }

// Ends both downloads, so neither writes to a hidden cell; OnEnable starts them again.
void ChallengeItemView::OnDisable() { StopAllCoroutines(); }

// The closure given to Press reads the id when it runs, not at the click, and tests both the cell
// and the callback, since calling an empty std::function throws. The handlers below that use Press
// follow the same pattern.
void ChallengeItemView::Accept() {
    platform::Ref<ChallengeItemView> self(this);
    Parts::Press(AcceptButton.Get(), [self] {
        if (self && self->Accepted) self->Accepted(self->_challengeId);
    });
}

void ChallengeItemView::Reject() {
    platform::Ref<ChallengeItemView> self(this);
    Parts::Press(RejectButton.Get(), [self] {
        if (self && self->Rejected) self->Rejected(self->_challengeId);
    });
}

void ChallengeItemView::Cancel() {
    platform::Ref<ChallengeItemView> self(this);
    Parts::Press(CancelButton.Get(), [self] {
        if (self && self->Canceled) self->Canceled(self->_challengeId);
    });
}

// Passes the name as the label shows it, or an empty string without a label. The final true marks
// a one-to-one challenge.
void ChallengeItemView::Invited() {
    platform::Ref<ChallengeItemView> self(this);
    Parts::Press(InviteButton.Get(), [self] {
        if (self && self->Invite)
            self->Invite(self->_shareUrl, self->_challengeName ? self->_challengeName->text() : std::string(), true);
    });
}

// Both arguments are ints, so the compiler would not notice a swap: the opponent's id goes first,
// then the challenge id.
void ChallengeItemView::Resend() {
    platform::Ref<ChallengeItemView> self(this);
    Parts::Press(ResendButton.Get(), [self] {
        if (self && self->Resent) self->Resent(self->_opponentId, self->_challengeId);
    });
}

void ChallengeItemView::SendNudgeFn() {
    platform::Ref<ChallengeItemView> self(this);
    Parts::Press(NudgeButton.Get(), [self] {
        if (!self) return;
        // Hidden before the callback runs, so the same nudge cannot be pressed twice; the button
        // returns when a later Set shows it.
        Parts::Show(self->NudgeButton.Get(), false);
        if (self->Nudge) self->Nudge(self->_opponentId, self->_challengeId);
    });
}

// Calls back directly, without Press. The false says this is not a group challenge, and _index is
// the position last given to Set.
void ChallengeItemView::Details() {
    if (ShowDetails) ShowDetails(_challengeId, false, _index);
}
