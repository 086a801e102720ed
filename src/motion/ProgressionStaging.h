#pragma once
#include "platform/assets/SceneLoadOperation.h"
#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/FontSizeSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class HideObjects;
class ProgressionManager;

// The staging half of the playback component, on the same object as ProgressionManager: loads the
// gym when enabled, keeps the background list (the gym and at most one tour-stop or seasonal
// scene), eases the camera between settings every frame, applies each tour stop's camera limits
// and offers the skip button of the tour clips.
class ProgressionStaging : public platform::Component {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr int GymLoadPriority = 100;

    // The text settings of the routine screen's caption, set with the scene; its enlarged size is
    // taken when the component is enabled.
    std::optional<FontSizeSettings> CaptionFontSettings;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    ProgressionManager* manager() const { return _manager.Get(); }

    // The per-frame easing from camFrom to camTo over duration (smoothstep), and the field of view.
    void EaseCamera();
    // Starts a move now.
    void StartMove(const std::array<float, 5>& from, const std::array<float, 5>& to, float seconds);
    // The field of view eases from `from` to `to` with the moves while `from` is above 0.
    void SetFieldOfViewMove(float from, float to);

    void SkipTour();
    void AddBGAssetToList(platform::GameObject* stop, float distance, float tourAngle, float cameraField);
    platform::Coroutine WaitForOperation(std::shared_ptr<platform::AsyncOperation> operation,
                                         std::function<void()> completion);

    // The gym scene could not be loaded: the routine screen stops waiting for the room.
    bool RoomLoadFailed() const { return _roomLoadFailed; }
    // The background that playback shows: entry BackgroundIndex, or the gym for an index past the list.
    platform::GameObject* ActiveBackground() const;
    const std::vector<platform::Ref<platform::GameObject>>& backgrounds() const;
    HideObjects* hideObjects() const;
    // The staged tour stop's camera distance, pitch and field of view, after the limits.
    float tourDistance() const;
    float tourAngle() const;
    float cameraField() const;
    bool skipTourIntro() const;
    // The enlarged caption size, taken when the component is enabled.
    float increasedFontSize() const { return _increasedFontSize; }

private:
    void OnInstatiateAsync();
    void AttachHealthKit();

    platform::Ref<ProgressionManager> _manager;
    // The gym scene's load, from enabling to disabling.
    std::shared_ptr<platform::SceneLoadOperation> _loadNewGymHandle;
    float _increasedFontSize = 0.0f;
    bool _roomLoadFailed = false;
    int _skipListener = 0;
    // The gym's roots, moved under background entry 0; they go when the gym is unloaded.
    std::vector<platform::Ref<platform::GameObject>> _gymRoots;
};
