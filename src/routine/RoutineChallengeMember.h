#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

#include <string>

namespace platform {
class GameObject;
}

// One friend's bubble in the player's challenge bar: the friend's photo in a round mask, a ring
// that fills with the friend's current routine (or stands full when the friend stretched today),
// and a dot while the friend stretches. Its own canvas stacks it over its neighbours when the bar
// is collapsed.
class RoutineChallengeMember : public platform::Component {
public:
    inline static const std::string PhotoName = "Photo";
    inline static const std::string MaskName = "Mask";
    inline static const std::string HaloName = "Halo";
    inline static const std::string NotificationName = "Dot";
    static constexpr float Size = 45.0f;
    // A routine this close to its end shows a full ring.
    static constexpr float FullRingSeconds = 0.01f;

    // The bubble template under parent, hidden.
    static RoutineChallengeMember* BuildTemplate(const std::string& name, platform::GameObject* parent);

    void Set(int id, int order, const std::string& firstName, const std::string& url, bool isStretching,
             int totalSeconds, int secondsRemaining, bool stretchedToday);
    void UpdateUser(bool isStretching, int totalSeconds, int secondsRemaining, bool stretchedToday);
    void SetNotification(bool isOn);
    // On the next frame, once the layout has placed the bubbles.
    void UpdateCanvasOrder(bool isOn);
    // With isOn (a collapsed bar) only the first three positions show.
    void SetCanvasOrder(int order, bool isOn, int totalNumber);
    float GetProgress() const;
    void ShowUser(bool show);
    void DownloadUserImage(const std::string& url);

    void Start() override;
    void Update() override;

    int Id = 0;
    float TotalSeconds = 0.0f;
    float SecondsRemaining = 0.0f;
    bool IsStretching = false;
    bool StretchedToday = false;

    int sortOrder() const { return _sortOrder; }
    platform::Image* Halo() const { return _halo.Get(); }
    platform::Image* Notification() const { return _notification.Get(); }
    platform::RawImage* Photo() const { return _iconImage.Get(); }
    platform::Canvas* canvas() const { return _canvas.Get(); }

    std::shared_ptr<platform::Component> Clone() const override { return std::make_shared<RoutineChallengeMember>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Coroutine Co_UpdateCanvasOrder(bool isOn);
    platform::Coroutine Co_DownloadUserImage(std::string url);
    platform::Canvas* OwnCanvas();

    platform::Ref<platform::RawImage> _iconImage;
    platform::Ref<platform::Image> _iconMask;
    platform::Ref<platform::Image> _halo;
    platform::Ref<platform::Image> _notification;
    platform::Ref<platform::Canvas> _canvas;
    int _sortOrder = 0;
    platform::CoroutineHandle _download, _canvasOrder;
};
