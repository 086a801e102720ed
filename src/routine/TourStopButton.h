#pragma once
#include "platform/media/Picture.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <memory>
#include <string>

namespace platform {
class GameObject;
}
struct ToursData;

// One stop of the tour stop picker: the stop's picture (from the picture cache, or downloaded and
// then cached), its name when it has no picture, a frame and a check mark around the picture, and
// a toggle. An unlocked stop joins the picker's toggle group; a locked one is dimmed and cannot be
// picked. Picking it says where the user now is and jiggles the button.
class TourStopButton : public platform::Component {
public:
    inline static const std::string NameLabelName = "Name";
    inline static const std::string PictureName = "Picture";
    inline static const std::string FrameName = "Frame";
    inline static const std::string CheckName = "Check";
    // The picture shown for a stop without one, in the tour stops' media folder.
    inline static const std::string PlaceholderFile = "placeholder.png";
    static constexpr float _jiggleHalfTime = 0.05f;
    static constexpr float _jiggleAngle = 15.0f;
    static constexpr float _frameMargin = 5.0f;
    static constexpr float _checkMargin = 10.0f;
    static constexpr float LockedAlpha = 0.3f;

    // The button template under parent, hidden.
    static TourStopButton* BuildTemplate(const std::string& name, platform::GameObject* parent);

    void Set(int id, const std::string& tourStopName, const std::string& sceneName, bool active, const std::string& city,
             platform::ToggleGroup* toggleGroup, platform::Text* youAreInLabel, const std::string& url,
             const std::string& preAudio, const std::string& postAudio, std::shared_ptr<ToursData> toursData);
    void OnCheckBoxClicked(bool isOn);
    // Hides the picture and the frame and takes the toggle out of use.
    void SetEmpty();

    void Start() override;
    void OnDestroy() override;

    int Id = 0;
    std::string Name;
    std::string SceneName;
    std::string PreAudio;
    std::string PostAudio;

    platform::Toggle* CheckBox() const { return _checkBox.Get(); }
    platform::Text* NameLabel() const { return _tourStopName.Get(); }
    platform::RawImage* Image() const { return _image.Get(); }
    platform::Image* Frame() const { return _frame.Get(); }
    platform::Image* Check() const { return _check.Get(); }
    const std::string& city() const { return _city; }
    const std::string& url() const { return _url; }
    bool Jiggling() const { return _jiggle.IsRunning(); }

    std::shared_ptr<platform::Component> Clone() const override { return std::make_shared<TourStopButton>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ShowPicture(std::shared_ptr<platform::Picture> picture);
    platform::Coroutine JiggleAnimation();

    platform::Ref<platform::Text> _tourStopName;
    platform::Ref<platform::RawImage> _image;
    platform::Ref<platform::Image> _frame;
    platform::Ref<platform::Image> _check;
    platform::Ref<platform::Toggle> _checkBox;
    platform::Ref<platform::Text> _youAreNowLabel;
    std::string _city;
    std::string _url;
    std::shared_ptr<ToursData> _toursData;
    platform::CoroutineHandle _download, _jiggle;
    // A locked stop stays locked after a jiggle.
    bool _interactableBeforeJiggle = true;
};
