#pragma once
#include "backend/ChibiRuviData.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
} // namespace platform
class BallonAnimation;
class ChibiRuviHandler;
class IAnalyticsEvents;
struct ChallengeData;

// The coach guide's overlay: plays one flow of the back end's guide messages phrase by phrase, each
// with the coach's picture on a side, a speech balloon, an optional option button, voice and
// automatic advance. Every opener passes the answered flow's id as the header.
class ChibiRuviScreen : public ScreenBase {
public:
    // The flows a user is not to be shown again, stored per e-mail as {"list":[ids]}.
    struct FlowList {
        std::vector<int> list;

        // An absent or unreadable preference is an empty list.
        static FlowList Load(const std::string& email);
        void Save(const std::string& email) const;
        bool Contains(int id) const;
    };

    static constexpr int BalloonSlots = 6;
    static constexpr int StandingPoints = 3;
    // Seconds a phrase shows before it takes the tap.
    static constexpr float PhraseSettle = 3.0f;
    static constexpr float JumpTime = 1.0f;
    inline static const std::string BackgroundName = "Background";
    inline static const std::string StageName = "Stage";
    inline static const std::string CoachName = "Coach";
    inline static const std::string CoachPictureName = "Picture";
    inline static const std::string BalloonName = "Balloon";
    inline static const std::string BalloonLabelName = "Label";
    // Balloon slots are "Slot0" to "Slot5", standing points "PointLeft0" to "PointRight2".
    inline static const std::string SlotName = "Slot";
    inline static const std::string LoaderName = "Loader";
    inline static const std::string NextName = "Next";
    inline static const std::string OptionName = "Option";
    inline static const glm::vec4 GreyBackdrop{159.0f / 255.0f, 159.0f / 255.0f, 159.0f / 255.0f, 1.0f};

    // Adds the overlay to its screen object and builds its views.
    static ChibiRuviScreen* Build(platform::GameObject& view);

    // The balloon's height for a coach picture.
    static float BalloonHeight(const std::string& mouth);
    // The option button's label: the known ones translated, any other as received.
    static std::string OptionLabel(const std::string& optBtnTxt);
    // The backdrop's colour, or none when it shows a picture ("None": hidden, clear white).
    // Four numbers 0 to 255 give that colour; unreadable numbers give the grey backdrop.
    struct Backdrop {
        bool Shown = true;
        glm::vec4 Color = GreyBackdrop;
        std::string Picture;
    };
    static Backdrop BackdropFor(const std::string& background);
    // The phrase's repeat flag; anything but an integer counts as 0.
    static int RepeatFlag(const std::string& repeatOnNextLogin);

    void Construct(platform::DiContainer& container) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnNextClicked();
    void OnOptionClicked();

    int msg = 0;
    int msgAll = 0;
    int phr = 0;
    std::string scr;
    std::string scr1;
    std::string scrDestination;
    int once = 0;
    bool force = false;
    int timeOut = 0;
    ChibiRuviMsg _currentChibi;
    bool _goToRuviPos = false;

    platform::Ref<platform::Image> _chibiRuviFull;
    platform::Ref<platform::GameObject> _chibiRuvi;
    platform::Ref<platform::GameObject> _chibiRuviBalloon;
    platform::Ref<platform::Text> _chibiRuviBalloonLabel;
    std::vector<platform::Ref<platform::GameObject>> _ballonPositions;
    platform::Ref<platform::Image> _chibiRuviBg;
    platform::Ref<platform::GameObject> _originLeft;
    platform::Ref<platform::GameObject> _originRight;
    std::vector<platform::Ref<platform::GameObject>> _pointLeft;
    std::vector<platform::Ref<platform::GameObject>> _pointRight;
    platform::Ref<platform::GameObject> _soundsDownloadingLoader;
    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Button> _optButton;
    platform::Ref<platform::AudioSource> _audioSource;

    // The id of the flow on show, or none.
    std::optional<int> PlayingFlow() const { return _flowId; }

private:
    // The flow named by the header's id; without an id, the first flow of the screen last asked for.
    int PickFlow(const std::string& header) const;
    platform::Coroutine Co_PlayPhrase(int m, int p);
    platform::Coroutine Co_Voice(std::string clip);
    platform::Coroutine Co_Advance(int seconds);
    platform::Coroutine Co_CloseEmpty(std::optional<int> answeredId);
    void Place(const ChibiRuviPhr& phrase, int point);
    void StopRoutines();
    void StopBalloon();
    void StopVoice();
    void RecordShown();
    void EndFlow();
    void RemoveFlow();

    std::shared_ptr<ChibiRuviData> _chibiRuviData;
    std::shared_ptr<ChibiRuviHandler> _chibiRuviHandler;
    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    Action _nextCallback;
    Action _optCallback;
    std::optional<int> _flowId;
    platform::CoroutineHandle _phraseCo;
    platform::CoroutineHandle _voiceCo;
    platform::CoroutineHandle _advanceCo;
    platform::CoroutineHandle _closeCo;
};
