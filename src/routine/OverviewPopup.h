#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

// The overview's small popups (speed, sound options): a panel that scales in from nothing while
// the dimming image fades in after it, a Done button with its shine, and a close that scales the
// panel away, then hands back to the opener through the signal's confirm callback.
class OverviewPopup : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string DoneName = "Done";
    inline static const std::string BackName = "Back";
    static constexpr float BlurAlpha = 0.39f;
    static constexpr float BlurFadeTime = 0.1f;
    static constexpr float DoneShineDelay = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    // Bounce, then the popup's Done step; one close per showing.
    void OnDoneClicked();

    platform::Button* DoneButton() const { return _doneButton.Get(); }

protected:
    OverviewPopup(float scaleTime, float closeDelay) : _scaleTime(scaleTime), _closeDelay(closeDelay) {}

    // The dimming image, the panel with Done and Back; returns the panel.
    platform::GameObject* BuildPanel(platform::GameObject& view);
    virtual void DoneButtonCallback() = 0;
    // Runs once per showing, before Done's bounce.
    virtual void BeforeDone() {}
    void PopUpIn();
    void PopUpOut();
    // Back and Done: false when the popup is already closing.
    bool StartClosing();

    platform::Ref<platform::GameObject> _panel;
    platform::Ref<platform::Image> _blur;
    platform::Ref<platform::Button> _doneButton;
    Action _okCallback;

private:
    platform::Coroutine Co_Close();

    float _scaleTime;
    float _closeDelay;
    bool _closing = false;
};
