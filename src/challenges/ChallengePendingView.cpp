/*
 * Builds the row that answers all invitations at once and passes its two buttons on to
 * AcceptAction and RejectAction. Build wires the clicks, Set makes the buttons pressable, and the
 * data source fills in the two actions afterwards; a press with no action set only disables its
 * button.
 */
#include "challenges/ChallengePendingView.h"

#include "challenges/ChallengeCellParts.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"

ChallengePendingView* ChallengePendingView::Build(platform::GameObject& container) {
    auto* object = ChallengeCellParts::CellObject("PendingRow", container, 40.0f);
    auto* cell = object->AddComponent<ChallengePendingView>();
    cell->ButtonAccept =
        ChallengeCellParts::RowButton(AcceptName, "", object, "ChallengePendingView/ACCEPT ALL");
    cell->ButtonResend =
        ChallengeCellParts::RowButton(RejectName, "", object, "ChallengePendingView/REJECT ALL");
    // The listeners hold a Ref and test it, so a click that comes after the cell is gone does
    // nothing.
    platform::Ref<ChallengePendingView> self(cell);
    cell->ButtonAccept->onClick.AddListener([self] {
        if (self) self->Accept();
    });
    cell->ButtonResend->onClick.AddListener([self] {
        if (self) self->Reject();
    });
    return cell;
}

void ChallengePendingView::Set() {
    if (auto* accept = ButtonAccept.Get()) accept->SetInteractable(true);
    if (auto* reject = ButtonResend.Get()) reject->SetInteractable(true);
    ChallengeCellParts::Shine(ButtonAccept.Get());
}

void ChallengePendingView::Accept() {
    platform::Ref<ChallengePendingView> self(this);
    ChallengeCellParts::Press(ButtonAccept.Get(), [self] {
        if (!self) return;
        if (auto* accept = self->ButtonAccept.Get()) accept->SetInteractable(false);
        // Copied before the call: answering can reload the list and drop this cell, and the
        // running function must not go with it.
        if (auto accept = self->AcceptAction) accept();
    });
}

void ChallengePendingView::Reject() {
    platform::Ref<ChallengePendingView> self(this);
    // ButtonResend is the reject button here, as Build gives it the REJECT ALL text.
    ChallengeCellParts::Press(ButtonResend.Get(), [self] {
        if (!self) return;
        if (auto* reject = self->ButtonResend.Get()) reject->SetInteractable(false);
        if (auto reject = self->RejectAction) reject();
    });
}
