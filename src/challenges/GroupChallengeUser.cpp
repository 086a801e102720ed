/*
 * Builds, copies and fills the row of one member in a group challenge. BuildTemplate makes an
 * inactive row to clone, and RemapReferences points a clone's references at its own children. Set
 * then writes the member's values and starts Co_Place, which positions the markers one frame
 * later. A click on the nudge button bounces it and ends in OnNudge, which sends the ids stored by
 * Set through the notifications handler.
 */
#include "challenges/GroupChallengeUser.h"

#include "backend/AppNotificationsHandler.h"
#include "challenges/ChallengeCellRules.h"
#include "challenges/ChallengeDetailsRules.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>

using platform::Localization;

platform::GameObject* GroupChallengeUser::BuildTemplate(const std::string& name, platform::GameObject* parent) {
    auto* row = ViewBuilder::View(name, parent);
    auto* user = row->AddComponent<GroupChallengeUser>();
    auto* mask = ViewBuilder::Picture("PictureMask", row);
    user->_userImage = ViewBuilder::View("Picture", mask->gameObject())->AddComponent<platform::RawImage>();
    user->_userName = ViewBuilder::Label("Name", row);
    user->_winnerImage = ViewBuilder::Picture("Winner", row);
    user->_pointsLabel = ViewBuilder::Label("Points", row);
    user->_statusLabel = ViewBuilder::Label("Status", row);
    user->_daysLabel = ViewBuilder::Label("Days", row);
    auto* bar = ViewBuilder::View("Bar", row);
    // The bar is also the parent of the markers, and Co_Place takes its width as the scale for
    // their positions.
    user->_markerParent = bar->GetComponent<platform::RectTransform>();
    user->_markerParent->SetSizeDelta({BarWidth, 20.0f});
    user->_progressImage = ViewBuilder::Picture("Fill", bar);
    // Set shows progress through the fill amount, which needs an image of the filled type.
    user->_progressImage->SetType(platform::Image::Type::Filled);
    user->_marker = ViewBuilder::View("TodayMarker", bar);
    user->_todayLabel = ViewBuilder::Label("Today", bar);
    user->_userImageMarker = ViewBuilder::View("Marker", bar);
    auto* smallMask = ViewBuilder::Picture("SmallPictureMask", user->_userImageMarker.Get());
    user->_challengerSmallImage = ViewBuilder::View("SmallPicture", smallMask->gameObject())->AddComponent<platform::RawImage>();
    user->_nudgeButton = ViewBuilder::BouncyButton("Nudge", row);
    ViewBuilder::LabelOf(user->_nudgeButton.Get())->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("ChallengeDetails/Nudge");
    auto* shine = ViewBuilder::Picture("Shine", user->_nudgeButton->gameObject());
    user->_nudgeButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    user->_nudgeLabel = ViewBuilder::Label("NudgeLabel", row);
    // The template is a pattern and not a member's row, so it stays hidden; a clone has to be
    // activated by whoever makes it.
    row->SetActive(false);
    return row;
}

// Clone copies the fields as they are, so at first they refer to the template's children. A new
// Ref field to a child needs a line here, or Set on a clone would change the template instead. The
// notifications handler is shared on purpose and is not mapped.
void GroupChallengeUser::RemapReferences(const platform::CloneMap& map) {
    _userImage = map.Map(_userImage);
    _challengerSmallImage = map.Map(_challengerSmallImage);
    _userName = map.Map(_userName);
    _pointsLabel = map.Map(_pointsLabel);
    _statusLabel = map.Map(_statusLabel);
    _nudgeLabel = map.Map(_nudgeLabel);
    _daysLabel = map.Map(_daysLabel);
    _todayLabel = map.Map(_todayLabel);
    _winnerImage = map.Map(_winnerImage);
    _progressImage = map.Map(_progressImage);
    _nudgeButton = map.Map(_nudgeButton);
    _markerParent = map.Map(_markerParent);
    _marker = map.Map(_marker);
    _userImageMarker = map.Map(_userImageMarker);
}

void GroupChallengeUser::Set(int id, int challengeId, bool completed, const std::string& name, float progress,
                             int maxPoints, int days, int totalDays, int positionMarker, bool showPositionMarker,
                             const std::string& profileUrl, bool winner, bool currentUser, bool nudge,
                             const glm::vec4& backgroundColor,
                             std::shared_ptr<AppNotificationsHandler> appNotificationsHandler) {
    (void)backgroundColor; // the row keeps the template's background
    User_Id = id;
    Challenge_Id = challengeId;
    _appNotificationsHandler = std::move(appNotificationsHandler);
    // One call serves both the large and the small picture. Without a URL the pictures stay as
    // they are.
    if (!profileUrl.empty()) StartCoroutine(ChallengeDetailsRules::Co_Picture(profileUrl, {_userImage, _challengerSmallImage}));
    if (auto* text = _userName.Get()) text->SetText(ChallengeDetailsRules::FirstName(name));
    if (auto* image = _winnerImage.Get()) image->gameObject()->SetActive(winner);
    if (auto* bar = _progressImage.Get()) {
        bar->SetColor(currentUser ? ColorHelper::RedColor : ColorHelper::GrayColor);
        bar->SetFillAmount(ChallengeCellRules::Fraction(progress, maxPoints));
    }
    if (auto* text = _pointsLabel.Get()) text->SetText(ChallengeDetailsRules::Number(progress));
    if (auto* text = _daysLabel.Get()) text->SetText(std::to_string(days) + "/" + std::to_string(totalDays));
    if (auto* bar = _markerParent.Get()) bar->gameObject()->SetActive(showPositionMarker);
    // Keeps today's marker on the bar: with 100 points at most, a position of 130 becomes 100 and
    // -5 becomes 0. The inner max matters because std::clamp is undefined when the upper bound is
    // below the lower; a negative maximum gives the range 0 to 0.
    const int today = std::clamp(positionMarker, 0, std::max(maxPoints, 0));
    StartCoroutine(Co_Place(ChallengeCellRules::Fraction(static_cast<float>(today), maxPoints),
                            ChallengeCellRules::Fraction(progress, maxPoints), completed));

    // The user's own row never offers a nudge, even if the caller asks for one. The button, the
    // status text and the row height all follow this value.
    const bool nudgeShown = nudge && !currentUser;
    if (auto* button = _nudgeButton.Get()) {
        button->gameObject()->SetActive(nudgeShown);
        // Has to be set again, not just shown, because OnNudge turns it off.
        button->SetInteractable(nudgeShown);
        if (nudgeShown)
            if (auto* effect = button->GetComponent<ButtonEffect>()) effect->RestartAnimation(ShineDelay);
        // Set may run more than once on a row; without this, each run would add a listener and one
        // click would send several nudges.
        button->onClick.RemoveAllListeners();
        platform::Ref<GroupChallengeUser> self(this);
        button->onClick.AddListener([self] {
            if (self) ViewBuilder::Bounce(self->_nudgeButton.Get(), [self] {
                if (self) self->OnNudge();
            });
        });
    }
    if (auto* label = _statusLabel.Get()) {
        label->gameObject()->SetActive(nudgeShown);
        label->SetText(nudgeShown ? Localization::Get("ChallengeDetails/Needs a nudge") : "");
    }
    // Just the height changes, 200 with a nudge and 150 without, to make room for the button; the
    // width is kept.
    if (auto* rect = gameObject()->GetComponent<platform::RectTransform>())
        rect->SetSizeDelta({rect->sizeDelta().x, nudgeShown ? NudgeRowHeight : RowHeight});
}

platform::Coroutine GroupChallengeUser::Co_Place(float today, float user, bool completed) {
    // After the layout has settled.
    co_await platform::NextFrame();
    // Looked up after the wait, since the row may have lost its bar during that frame.
    auto* bar = _markerParent.Get();
    if (!bar) co_return;
    const float width = bar->sizeDelta().x;
    // Moves an object along x and keeps its y and z, so the heights from the layout survive.
    auto place = [](platform::GameObject* object, float x) {
        if (!object) return;
        glm::vec3 position = object->transform()->localPosition();
        position.x = x;
        object->transform()->SetLocalPosition(position);
    };
    // The fractions turn into distances along the bar: at a width of 500, today at 0.5 lands on x
    // 250 and a user at 0.8 on x 400.
    place(_marker.Get(), width * today);
    place(_todayLabel ? _todayLabel->gameObject() : nullptr, width * today);
    place(_userImageMarker.Get(), width * user);
    // Today has no meaning on a finished challenge, so its marker and label go, while the user's
    // marker stays.
    if (completed) {
        if (auto* marker = _marker.Get()) marker->SetActive(false);
        if (auto* label = _todayLabel.Get()) label->gameObject()->SetActive(false);
    }
}

void GroupChallengeUser::OnNudge() {
    auto* button = _nudgeButton.Get();
    // Comes first, so a second click can't send another nudge while the answer is pending.
    if (button) button->SetInteractable(false);
    if (!_appNotificationsHandler) return;
    platform::Ref<GroupChallengeUser> self(this);
    // Assigned before the request goes out, so that even an immediate answer finds it. The handler
    // may outlive the row, hence the Ref test inside.
    _appNotificationsHandler->OnNudgeSent = [self](bool success, const std::string&) {
        if (!self) return;
        if (success)
            if (auto* label = self->_nudgeLabel.Get()) platform::LocalizedLabel::Bind(label, "Common/Nudge sent");
        // The button goes on success and on failure alike; only success sets the label.
        if (auto* nudge = self->_nudgeButton.Get()) nudge->gameObject()->SetActive(false);
    };
    _appNotificationsHandler->Nudge(User_Id, Challenge_Id);
}
