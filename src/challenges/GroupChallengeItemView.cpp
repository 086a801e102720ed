/*
 * Builds and fills a list row for one group challenge and passes its button presses on to the
 * owner. Build makes the child objects once and wires the buttons; Set then writes an item into
 * them, so it has to run before the buttons have a real id to send. What is shown is decided by
 * ChallengeCellRules::ForGroup, and Set copies that result into the views. The button handlers
 * call the std::function members that the owner assigns, with values that Set stored.
 */
#include "challenges/GroupChallengeItemView.h"

#include "challenges/ChallengeCellParts.h"
#include "challenges/ChallengeCellRules.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

using Parts = ChallengeCellParts;

// Takes only the id and the height from row; texts, pictures and most of the visibility wait for
// Set. The id becomes part of the object name, so id 12 gives a cell named Challenge12.
GroupChallengeItemView* GroupChallengeItemView::Build(platform::GameObject& container, const ChallengeItem& row) {
    const std::string id = std::to_string(row.ChallengeId);
    auto* object = Parts::CellObject("Challenge" + id, container, row.Height());
    auto* cell = object->AddComponent<GroupChallengeItemView>();
    cell->_backgroundImage = object->AddComponent<platform::Image>();
    cell->_box = ViewBuilder::View("Box", object);
    auto* box = cell->_box.Get();
    cell->_challengeName = ViewBuilder::Label("Name", box);
    cell->_nameHelper = ViewBuilder::Label("NameHelper", box);
    cell->_challengeStartDate = ViewBuilder::Label("StartDate", box);
    cell->_waitingLabel = ViewBuilder::Label("Waiting", box);
    // This badge has a fixed text, so its key is bound here once and the field keeps just the
    // object to show or hide. The new badge below keeps a label as well, because Set rewrites its
    // text.
    cell->_badgeSent = ViewBuilder::Label("Sent", box)->gameObject();
    platform::LocalizedLabel::Bind(cell->_badgeSent->GetComponent<platform::Text>(), "ChallengeItemView/Sent");
    cell->_badgeNew = ViewBuilder::View("New", box);
    cell->_badgeNewLabel = ViewBuilder::Label("Label", cell->_badgeNew.Get());
    cell->_badgeOk = ViewBuilder::Picture("Ok", box)->gameObject();
    auto* icons = ViewBuilder::View("Members", box);
    // Makes Member0 to Member3, since Icons is 4. Set goes by _icons.size(), so it follows a
    // change of that count.
    for (int i = 0; i < Icons; ++i) cell->_icons.emplace_back(ViewBuilder::Picture("Member" + std::to_string(i), icons));
    cell->_moreAccepted = ViewBuilder::View("More", box);
    cell->_moreLabel = ViewBuilder::Label("Label", cell->_moreAccepted.Get());
    cell->_winner = ViewBuilder::Picture("WinnerMark", box)->gameObject();
    cell->_acceptButton = Parts::RowButton("Accept", id, box, "ChallengeItemView/ACCEPT");
    cell->_rejectButton = Parts::RowButton("Reject", id, box, "ChallengeItemView/REJECT");
    cell->_cancelButton = Parts::RowButton("Cancel", id, box, "ChallengeItemView/CANCEL");
    cell->_resendButton = Parts::RowButton("Invite", id, box, "ChallengeItemView/INVITE");
    cell->_nudgeButton = Parts::RowButton("Nudge", id, box, "ChallengeItemView/NUDGE");
    cell->_detailsButton = Parts::RowButton("Details", id, box, "");
    cell->_nudgeButton->gameObject()->SetActive(false); // shown only for a row with others to nudge
    cell->_upcomingButton = ViewBuilder::View("Upcoming", box);
    cell->_user = ViewBuilder::View("User", box);
    cell->_userImage = ViewBuilder::Picture("Picture", cell->_user.Get());
    cell->_progressImageUser = Parts::Bar("Bar", cell->_user.Get());
    cell->_opponent = ViewBuilder::View("Opponent", box);
    cell->_opponentImage = ViewBuilder::Picture("Picture", cell->_opponent.Get());
    cell->_progressImageOpponent = Parts::Bar("Bar", cell->_opponent.Get());
    cell->_markersParent = Parts::BarArea("Scale", box);
    // What is placed along the bar is built under this parent, the same object that Set hands to
    // PlaceOnBar as the bar.
    auto* scale = cell->_markersParent.Get();
    cell->_userMarker = ViewBuilder::Picture("Today", scale)->gameObject();
    cell->_opponentMarker = ViewBuilder::Picture("OpponentToday", scale)->gameObject();
    cell->_todayLabel = ViewBuilder::Label("TodayLabel", scale)->gameObject();
    cell->_userImageMarker = ViewBuilder::View("UserMarker", scale);
    cell->_opponentImageMarker = ViewBuilder::View("OpponentMarker", scale);

    platform::Ref<GroupChallengeItemView> self(cell);
    // One lambda serves all six buttons by taking the handler as a member pointer. The listener
    // keeps a Ref and tests it at click time instead of holding the raw cell pointer.
    const auto wire = [self](platform::Button* button, void (GroupChallengeItemView::*handler)()) {
        button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    wire(cell->_acceptButton.Get(), &GroupChallengeItemView::Accept);
    wire(cell->_rejectButton.Get(), &GroupChallengeItemView::Reject);
    wire(cell->_cancelButton.Get(), &GroupChallengeItemView::Cancel);
    wire(cell->_resendButton.Get(), &GroupChallengeItemView::Resend);
    wire(cell->_nudgeButton.Get(), &GroupChallengeItemView::SendNudge);
    wire(cell->_detailsButton.Get(), &GroupChallengeItemView::Details);
    return cell;
}

void GroupChallengeItemView::Set(ChallengeItem& item, int index) {
    const ChallengeCellRules::Group shown = ChallengeCellRules::ForGroup(item, index);
    if (auto* background = _backgroundImage.Get()) background->SetColor(shown.Odd ? _oddColor : _evenColor);
    _index = index;
    _shareUrl = item.ResendUrl;
    _challengeId = item.ChallengeId;
    Parts::SetBoxBottom(_box.Get(), shown.BoxBottom);
    Parts::SetText(_nameHelper.Get(), "");
    // The user comes first, so a size above 1 means that there is another member. The nudge and
    // the opponent's bar further down depend on this.
    _membersCopy = shown.Members;

    Parts::Show(_moreAccepted.Get(), shown.MoreAccepted);
    Parts::SetText(_moreLabel.Get(), std::to_string(shown.MoreCount));
    // With two URLs, icons 0 and 1 are shown and icons 2 and 3 are hidden, so no icon stays
    // visible from an earlier item.
    for (std::size_t i = 0; i < _icons.size(); ++i) Parts::Show(_icons[i].Get(), i < shown.IconUrls.size());
    // Both limits are needed, because the loop may pass neither the end of the URLs nor the end of
    // the icons. Picture 0 is also meant for the user's image and picture 1 for the opponent's;
    // later ones have just their icon.
    for (std::size_t i = 0; i < shown.IconUrls.size() && i < _icons.size(); ++i)
        StartCoroutine(Parts::Co_Picture(shown.IconUrls[i], _icons[i].Get(),
                                         i == 0 ? _userImage.Get() : i == 1 ? _opponentImage.Get() : nullptr));
    Parts::Show(_winner.Get(), shown.Winner);

    Parts::SetText(_challengeName.Get(), shown.ChallengeName);
    Parts::ShowShining(_acceptButton.Get(), shown.AcceptButton);
    Parts::Show(_rejectButton.Get(), shown.RejectButton);
    Parts::Show(_cancelButton.Get(), shown.CancelButton);
    Parts::ShowShining(_resendButton.Get(), shown.ResendButton);
    Parts::Show(_badgeSent.Get(), shown.BadgeSent);
    Parts::Show(_badgeNew.Get(), shown.BadgeNew);
    Parts::Show(_badgeOk.Get(), shown.BadgeOk);
    Parts::Show(_upcomingButton.Get(), shown.UpcomingButton);
    Parts::Show(_user.Get(), shown.User);
    Parts::Show(_opponent.Get(), shown.Opponent);
    if (_membersCopy.size() > 1) Parts::ShowShining(_nudgeButton.Get(), shown.NudgeButton);
    // The two name labels exclude each other. _challengeName has its text even while hidden,
    // because Resend reads the name from it.
    Parts::Show(_challengeName.Get(), !shown.NameHelperShown);
    Parts::Show(_nameHelper.Get(), shown.NameHelperShown);
    if (shown.NameHelperShown) Parts::SetText(_nameHelper.Get(), shown.ChallengeName);

    Parts::SetText(_badgeNewLabel.Get(), shown.BadgeNewLabel);
    Parts::SetText(_challengeStartDate.Get(), shown.StartDateText);
    Parts::SetText(_waitingLabel.Get(), shown.WaitingText);

    Parts::Show(_markersParent.Get(), shown.MarkersShown);
    if (shown.MarkersShown) {
        const auto& marks = shown.Marks;
        for (auto* today : {_userMarker.Get(), _opponentMarker.Get(), _todayLabel.Get()}) {
            Parts::PlaceOnBar(today, _markersParent.Get(), marks.Today);
            Parts::Show(today, marks.TodayShown);
        }
        // Has to follow the loop, which has just treated the label like the two markers. With
        // TodayShown true and TodayLabel false, the loop turns the label on and this line turns it
        // off again.
        Parts::Show(_todayLabel.Get(), marks.TodayShown && shown.TodayLabel);
        if (auto* bar = _progressImageUser.Get()) bar->SetFillAmount(shown.UserFill);
        Parts::PlaceOnBar(_userImageMarker.Get(), _markersParent.Get(), marks.User);
        // Without a second member there is no opponent's progress to draw, so the fill and the
        // marker are left alone.
        if (_membersCopy.size() > 1) {
            if (auto* bar = _progressImageOpponent.Get()) bar->SetFillAmount(shown.OpponentFill);
            Parts::PlaceOnBar(_opponentImageMarker.Get(), _markersParent.Get(), marks.Opponent);
        }
    }
}

// The work is handed to Press as a callback. AcceptedGroup is tested first because calling an
// empty std::function throws. Reject, Cancel and Resend follow the same pattern with their own
// button and callback.
void GroupChallengeItemView::Accept() {
    platform::Ref<GroupChallengeItemView> self(this);
    Parts::Press(_acceptButton.Get(), [self] {
        if (self && self->AcceptedGroup) self->AcceptedGroup(self->_challengeId);
    });
}

void GroupChallengeItemView::Reject() {
    platform::Ref<GroupChallengeItemView> self(this);
    Parts::Press(_rejectButton.Get(), [self] {
        if (self && self->RejectedGroup) self->RejectedGroup(self->_challengeId);
    });
}

void GroupChallengeItemView::Cancel() {
    platform::Ref<GroupChallengeItemView> self(this);
    Parts::Press(_cancelButton.Get(), [self] {
        if (self && self->Canceled) self->Canceled(self->_challengeId);
    });
}

void GroupChallengeItemView::Resend() {
    platform::Ref<GroupChallengeItemView> self(this);
    Parts::Press(_resendButton.Get(), [self] {
        // The final false tells the receiver that the invitation is for a group, not a single
        // opponent. If the name label is gone, an empty name is passed.
        if (self && self->Invite)
            self->Invite(self->_shareUrl, self->_challengeName ? self->_challengeName->text() : std::string(), false);
    });
}

void GroupChallengeItemView::SendNudge() {
    platform::Ref<GroupChallengeItemView> self(this);
    Parts::Press(_nudgeButton.Get(), [self] {
        if (!self) return;
        // Index 1 is the first member after the user, and the size test keeps the access in range.
        if (self->_membersCopy.size() > 1) self->_membersCopy[1].CanNudge = 0;
        // User id 0: the whole group.
        if (self->Nudge) self->Nudge(0, self->_challengeId);
        // Runs whether or not a Nudge callback is assigned, so the button is gone until a later
        // Set shows it again.
        Parts::Show(self->_nudgeButton.Get(), false);
    });
}

// Calls back directly, without Press. The true marks a group challenge, and the index is the one
// given to the latest Set.
void GroupChallengeItemView::Details() {
    if (ShowDetails) ShowDetails(_challengeId, true, _index);
}
