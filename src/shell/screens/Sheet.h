#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/world/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <map>
#include <memory>
#include <vector>

class NotificationHandler;

// The bottom sheet: one popup that serves twelve questions and notices, chosen by the signal's
// SheetType. Each variant's texts and button actions come from tables filled once at start.
class Sheet : public ScreenBase {
public:
    // One coach picture per SheetType number.
    static constexpr int RuviImageCount = 17;

    static Sheet* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    // Bounce, then the variant's confirm action.
    void OnOkClicked();
    // At once, the variant's second-button action.
    void OnCancelClicked();
    void ClosePopUpYesInvoke();
    void ClosePopUpCancelInvoke();
    void HideAllRuviImages();
    void ConfettiStart();
    void ConfettiStop();

    ::SheetType ShownSheetType() const { return _sheetType; }
    platform::Text* TitleLabel() const { return _titleLabel.Get(); }
    platform::Text* TextLabel() const { return _textLabel.Get(); }
    platform::Button* OkButton() const { return _okButton.Get(); }
    platform::Text* OkButtonLabel() const { return _okButtonLabel.Get(); }
    platform::Button* NotNowButton() const { return _notNowButton.Get(); }
    platform::Text* NotNowButtonLabel() const { return _notNowButtonLabel.Get(); }
    platform::GameObject* RuviImage(::SheetType type) const;
    platform::GameObject* CanvasLayout() const { return _canvasLayout3.Get(); }
    platform::ParticleSystem* Confetti() const { return _confettiAnimation.Get(); }

private:
    using Table = std::map<::SheetType, Action>;

    void FillTables();
    void OkClickedCallback();
    // The close steps after the caller's callback; skipped when the callback opened the sheet again.
    void FinishClose(int showsBefore);
    Action SetText(const platform::Ref<platform::Text>& label, const std::string& key);
    void LogEvent(const std::string& eventName, const std::string& recordingName);

    platform::Ref<platform::UIView> _simpleView;
    platform::Ref<platform::Text> _titleLabel;
    platform::Ref<platform::Text> _textLabel;
    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Text> _okButtonLabel;
    platform::Ref<platform::Button> _notNowButton;
    platform::Ref<platform::Text> _notNowButtonLabel;
    std::vector<platform::Ref<platform::Image>> _ruviImages;
    platform::Ref<platform::GameObject> _canvasLayout3;
    platform::Ref<platform::ParticleSystem> _confettiAnimation;
    std::shared_ptr<NotificationHandler> _notificationHandler;

    Table _titlesDictionary;
    Table _textsDictionary;
    Table _okButtonDictionary;
    Table _okMethodDictionary;
    Table _notNowButtonDictionary;
    Table _cancelMethodDictionary;
    bool _tablesFilled = false;

    Action _okCallback;
    Action _cancelCallback;
    ::SheetType _sheetType = ::SheetType::HappyBirthdaySheet;
    platform::Ref<platform::Canvas> _canvas;
    int _shows = 0;
};
