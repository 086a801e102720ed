/*
 * Declares the common base of the filter popups and two variants that differ only in type and in
 * the Build that creates them. The base holds the panel, its buttons and the callback, so a change
 * to closing or wiring here affects both.
 */
#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIView.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <string>


// A got-it popup that explains a filter; no screen opens one by itself, a scene button or a
// coach-guide destination can.
class FilterInfoPopup : public ScreenBase {
public:
    inline static const std::string GotItName = "GotIt";
    inline static const std::string CloseName = "Close";

    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override { ClosePopUp(); }

    // Waits for the button's bounce before it closes; ClosePopUp closes at once.
    void GotItClicked();
    void ClosePopUp();
    platform::UIView* SimpleView() const { return _simpleView.Get(); }

protected:
    static void BuildInto(FilterInfoPopup& popup, platform::GameObject& view);

private:
    void GotItClickedCallback();

    platform::Ref<platform::UIView> _simpleView;
    platform::Ref<platform::Button> _gotItButton;
    platform::Ref<platform::Button> _closeButton;
    // Taken from the signal in Show and emptied by ClosePopUp. It runs on close and back as well,
    // not only on got-it.
    Action _okCallback;
};

class PosesInfoPopup : public FilterInfoPopup {
public:
    static PosesInfoPopup* Build(platform::GameObject& view);
};

class JointsInfoPopup : public FilterInfoPopup {
public:
    static JointsInfoPopup* Build(platform::GameObject& view);
};
