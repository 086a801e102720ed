/*
 * Builds the nudge-all row and runs its press: the click reaches Send, which locks the button,
 * changes its label and then calls the handler that the list's data source put in SendNudge after
 * Build.
 */
#include "challenges/ChallengeNudgeView.h"

#include "challenges/ChallengeCellParts.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/screens/ViewBuilder.h"

ChallengeNudgeView* ChallengeNudgeView::Build(platform::GameObject& container) {
    auto* object = ChallengeCellParts::CellObject("NudgeRow", container, 40.0f);
    auto* cell = object->AddComponent<ChallengeNudgeView>();
    cell->ButtonNudge = ChallengeCellParts::RowButton(NudgeName, "", object, "Common/NUDGE ALL");
    platform::Ref<ChallengeNudgeView> self(cell);
    cell->ButtonNudge->onClick.AddListener([self] {
        if (self) self->Send();
    });
    return cell;
}

void ChallengeNudgeView::Set() {
    if (auto* button = ButtonNudge.Get()) button->SetInteractable(true);
    ChallengeCellParts::Shine(ButtonNudge.Get());
}

void ChallengeNudgeView::Send() {
    platform::Ref<ChallengeNudgeView> self(this);
    ChallengeCellParts::Press(ButtonNudge.Get(), [self] {
        if (!self) return;
        if (auto* button = self->ButtonNudge.Get()) {
            ChallengeCellParts::SetText(ViewBuilder::LabelOf(button), platform::Localization::Get("Common/NUDGE SENT"));
            button->SetInteractable(false);
        }
        // Called last, with the button already disabled. The local copy keeps the handler alive
        // while it runs, even if the call makes the list drop this cell and its member with it.
        if (auto send = self->SendNudge) send();
    });
}
