/*
 * Declares a ScreenBase screen that keeps two parallel sets of views, one for the challenger and
 * one for the opponent, so a change to one side usually has a twin on the other. The views sit in
 * public Ref handles, while the data and services are private shared_ptr members. The two ids and
 * the remembered panel height are state kept between calls.
 */
#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace platform {
// Forward declarations are enough here, because the members and signatures use these types only
// through Ref, shared_ptr, pointers and references.
class GameObject;
class Image;
struct Picture;
class RawImage;
class RectTransform;
class Text;
} // namespace platform
class AppNotificationsHandler;
class ChallengesHandler;
class IAnalyticsEvents;
struct ChallengeData;
struct ChallengeItem;

// One one-to-one challenge in detail: the user and the opponent side by side with points, days and
// bars, where today lies, who leads, a nudge for the opponent and, once it is over, a rematch.
class ChallengeDetails : public ScreenBase {
public:
    static constexpr float BarWidth = 500.0f;
    static constexpr float PanelHeight = 360.0f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnRematch();
    void OnNudge();

    int ChallengeId() const { return _challengeId; }
    // Starts at 0, the same value ChallengeDetailsRules::Single carries for a row without an
    // opponent.
    int OpponentId() const { return _opponentId; }

    platform::Ref<platform::Text> _challengeName, _summary0Label, _summary1Label;
    platform::Ref<platform::Text> _challenger, _challengerStatusLabel, _challengerPointsLabel, _challengerDaysLabel;
    platform::Ref<platform::RawImage> _challengerImage, _challengerSmallImage;
    platform::Ref<platform::Image> _challengerProgressImage, _challengerWinnerImage;
    platform::Ref<platform::RectTransform> _challengerMarkerParent;
    platform::Ref<platform::GameObject> _challengerImageMarker, _challengerTodayLabel, _challengerMarker, _challengerParent;
    platform::Ref<platform::Text> _opponentName, _opponentStatusLabel, _opponentPointsLabel, _opponentDaysLabel;
    platform::Ref<platform::RawImage> _opponentImage, _opponentSmallImage;
    platform::Ref<platform::Image> _opponentProgressImage, _opponentWinnerImage;
    platform::Ref<platform::RectTransform> _opponentMarkerParent;
    platform::Ref<platform::GameObject> _opponentImageMarker, _opponentTodayLabel, _opponentMarker, _opponentParent;
    platform::Ref<platform::Button> _opponentNudgeButton, _opponentRematchButton;
    platform::Ref<platform::Text> _opponentNudgeLabel;
    platform::Ref<platform::GameObject> _opponentContainer;
    platform::Ref<platform::RectTransform> _container;
    // Shared ownership, the form in which RawImage::SetTexture is also given a picture in
    // ChallengeDetailsRules::Co_Picture, so several images can use one.
    std::shared_ptr<platform::Picture> _defaultAvatar;

private:
    ChallengeItem* HeldRow();
    void Fill(ChallengeItem& row);
    // The share is a fraction of the bar, as are Today and Fill in ChallengeDetailsRules, not a
    // number of points.
    void PlaceAt(platform::GameObject* object, platform::RectTransform* bar, float share);
    platform::Coroutine Co_BackToList();

    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<ChallengesHandler> _challengesHandler;
    std::shared_ptr<AppNotificationsHandler> _notificationsHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    int _challengeId = 0;
    int _opponentId = 0;
    // Holds the PanelHeight default until the flag below says that a real height was read.
    float _firstPanelHeight = PanelHeight;
    // Read at the first showing, before a nudge can have grown the panel.
    bool _firstPanelHeightRead = false;
    glm::vec2 _challengerImageSize{100.0f, 100.0f};
    glm::vec2 _opponentImageSize{100.0f, 100.0f};
};
