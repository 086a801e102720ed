#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ScreenBase.h"

#include <string>

// The player's question at a user's first stop: keep this routine's settings for next time? A
// small coach figure asks it from a speech view, placed clear of the player's pose panel. Also
// the base of the player's other coach questions, which differ in where the figure stands and in
// what happens before an answer runs.
class BookmarkPopup : public ScreenBase {
public:
    inline static const std::string YesName = "Yes";
    inline static const std::string NoName = "No";
    inline static const std::string CancelName = "Cancel";
    inline static const std::string SpeechName = "Speech";
    inline static const std::string QuestionName = "Question";
    inline static const std::string ArrowName = "Arrow";
    inline static const std::string CoachName = "Coach";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void YesButtonCallback();
    void NoButtonCallback();
    void OnCancelClicked();

    platform::Button* YesButton() const { return _yesButton.Get(); }
    platform::Button* NoButton() const { return _noButton.Get(); }
    platform::GameObject* Arrow() const { return _arrow.Get(); }
    platform::GameObject* Coach() const { return _chibiRuvi.Get(); }

protected:
    // The figure's local y for the player's panel: shown (the message's flag) and its mode.
    virtual float FigureY(bool panelShown, const std::string& panelMode) const;
    // Runs before either answer's callback.
    virtual void BeforeAnswer() {}
    // The figure and its pointer follow the player's panel.
    virtual bool PlacesFigure() const { return true; }
    // Its buttons are wired on enable (otherwise the scene binds them).
    virtual bool WiresButtons() const { return true; }

    platform::Ref<platform::Button> _noButton;
    platform::Ref<platform::Button> _yesButton;
    platform::Ref<platform::UIView> _uIViewLeft;
    platform::Ref<platform::GameObject> _arrow;
    platform::Ref<platform::GameObject> _chibiRuvi;
    Action _yesCallback;
    Action _noCallback;

private:
    void Answer(const Action& callback);
};
