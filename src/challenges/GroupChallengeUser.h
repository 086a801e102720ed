/*
 * Declares a cloneable row component. The order of use is BuildTemplate once, then a clone for
 * each member, then Set on the clone; the ids and the handler needed by OnNudge are filled in by
 * Set.
 */
#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace platform {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace platform
class AppNotificationsHandler;

// One member's row in a group challenge's details: picture, name, bar, points, days, where today
// lies, and a nudge for a member who may be nudged.
class GroupChallengeUser : public platform::Component {
public:
    // Width given to the bar in the template; marker positions scale with it.
    static constexpr float BarWidth = 500.0f;
    static constexpr float RowHeight = 150.0f;
    // Replaces RowHeight while the nudge is shown.
    static constexpr float NudgeRowHeight = 200.0f;
    // Passed to the nudge button's effect when Set restarts it.
    static constexpr float ShineDelay = 1.5f;

    static platform::GameObject* BuildTemplate(const std::string& name, platform::GameObject* parent);

    // progress is measured against maxPoints, and positionMarker is in the same points. days and
    // totalDays are only printed, as in 3/7.
    void Set(int id, int challengeId, bool completed, const std::string& name, float progress, int maxPoints, int days,
             int totalDays, int positionMarker, bool showPositionMarker, const std::string& profileUrl, bool winner,
             bool currentUser, bool nudge, const glm::vec4& backgroundColor,
             std::shared_ptr<AppNotificationsHandler> appNotificationsHandler);
    void OnNudge();

    int User_Id = 0;
    int Challenge_Id = 0;

    // A plain member-wise copy, which is complete only after RemapReferences has run on it.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<GroupChallengeUser>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Ref<platform::RawImage> _userImage, _challengerSmallImage;
    platform::Ref<platform::Text> _userName, _pointsLabel, _statusLabel, _nudgeLabel, _daysLabel, _todayLabel;
    platform::Ref<platform::Image> _winnerImage, _progressImage;
    platform::Ref<platform::Button> _nudgeButton;
    platform::Ref<platform::RectTransform> _markerParent;
    platform::Ref<platform::GameObject> _marker, _userImageMarker;

private:
    // today and user are fractions of the bar's width, not points.
    platform::Coroutine Co_Place(float today, float user, bool completed);

    // Shared with the caller; while it is null, OnNudge sends nothing.
    std::shared_ptr<AppNotificationsHandler> _appNotificationsHandler;
};
