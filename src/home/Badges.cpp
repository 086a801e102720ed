/*
 * Fills a badge grid from a back-end answer and opens badges in a details popup. Awake finds or
 * builds the grid, a button template and the popup. Show sends the request, and OnGetResponse
 * replaces the old buttons with one copy of the template per badge. The list of new badges is
 * shared with the popup, which takes each one off as it shows it. Later callbacks hold a Ref to
 * the screen and do nothing once it is gone.
 */
#include "home/Badges.h"

#include "backend/BadgesHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "home/BadgeButton.h"
#include "home/BadgesDetails.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/RectTransform.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void Badges::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _badgesHandler = container.TryResolve<BadgesHandler>();
    _badgesData = container.TryResolve<BadgesData>();
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
}

void Badges::Awake() {
    ScreenBase::Awake();
    platform::GameObject* view = gameObject();
    if (!_backButton) _backButton = ViewParts::Part<platform::Button>(view, BackName);
    if (!_badgeButtonContainer) {
        platform::GameObject* grid = ViewParts::Child(view, GridName);
        if (!grid->GetComponent<platform::GridLayoutGroup>()) {
            auto* layout = grid->AddComponent<platform::GridLayoutGroup>();
            layout->SetCellSize({300.0f, 360.0f});
            layout->SetConstraintCount(3);
        }
        _badgeButtonContainer = grid;
    }
    if (!_badgeButton) {
        BadgeButton* button = nullptr;
        // An object with the template's name but without a BadgeButton does not count; a template
        // is then built.
        if (auto* existing = view->FindChild(TemplateName)) button = existing->GetComponent<BadgeButton>();
        if (!button) button = BadgeButton::Build(TemplateName, view);
        // The template itself is never shown.
        button->gameObject()->SetActive(false);
        _badgeButton = button;
    }
    if (!_badgeDetailsPopup) {
        platform::GameObject* popup = view->FindChild(BadgesDetails::ObjectName);
        if (!popup || !popup->GetComponent<BadgesDetails>()) popup = BadgesDetails::Build(view)->gameObject();
        _badgeDetailsPopup = popup;
    }
}

BadgesDetails* Badges::DetailsPopup() const {
    auto* popup = _badgeDetailsPopup.Get();
    return popup ? popup->GetComponent<BadgesDetails>() : nullptr;
}

void Badges::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal for another screen reaches the base class only: no request, no event.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _previousScreen = gotoScreenSignal.PreviousScreenName;
    ShowLoading(true);
    // The popup may still hold this same list from an earlier visit; emptied, it ends that
    // sequence at its next close.
    _newBadges->clear();
    if (_badgesHandler) {
        platform::Ref<Badges> self(this);
        // Set before Get, so an answer that arrives during the call already finds its handler.
        _badgesHandler->OnGetResponse = [self](bool success, const std::string& message) {
            if (self) self->OnGetResponse(success, message);
        };
        _badgesHandler->Get();
    }
    if (_notificationHandler) _notificationHandler->LogEvent("badges_screen");
}

void Badges::OnGetResponse(bool success, const std::string& message) {
    if (!success) {
        ShowError(message, ErrorTypes::BackendValidation, false);
        HideLoading();
        return;
    }
    // On success the old buttons go before the copies are added, because AddCopies appends to this
    // list.
    for (auto& button : _badgesButtons)
        if (auto* made = button.Get()) platform::Object::Destroy(made->gameObject());
    _badgesButtons.clear();

    const std::vector<Badge> badges = _badgesData ? _badgesData->Badges : std::vector<Badge>();
    _newBadges->clear();
    for (const Badge& badge : badges)
        if (badge.IsNew) _newBadges->push_back(badge);
    // With badges 4, 7 and 9, where 7 and 9 are new, the popup opens 7 at once and keeps 9 for the
    // next close. With no new badge the call only clears YesCallback.
    if (BadgesDetails* popup = DetailsPopup()) popup->ShowInTurn(_newBadges, nullptr);

    BadgeButton* templateButton = _badgeButton.Get();
    platform::GameObject* container = _badgeButtonContainer.Get();
    if (templateButton && container) {
        platform::Ref<Badges> self(this);
        BadgeButton::AddCopies(*templateButton, *container, badges, ButtonPrefix, _badgesButtons,
                               [self](const Badge& badge, BadgeButton& button) {
                                   if (self && self->IsActive) self->OpenDetails(badge, &button);
                               });
    }
    HideLoading();
}

void Badges::OpenDetails(const Badge& badge, BadgeButton* button) {
    BadgesDetails* popup = DetailsPopup();
    if (!popup) return;
    popup->gameObject()->SetActive(true);
    // Drops the next step of an unfinished new-badge sequence, so closing this badge does not open
    // another.
    popup->YesCallback = nullptr;
    popup->Init(badge.Title, badge.Description, badge.Id, badge.ImagePath, badge.IsLocked, std::string(),
                button ? button->transform() : nullptr);
}

void Badges::OnBackClicked() {
    if (!IsActive) return;
    GoToScreen(_previousScreen);
}
