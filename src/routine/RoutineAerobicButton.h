#pragma once
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/runtime/GameObject.h"
#include "backend/RoutineCategoriesData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"

#include <memory>
#include <string>
#include <vector>

class NotificationHandler;
class RoutineAerobic;
struct CustomizeRoutineData;

// One sub-category icon of the sport grid: its label, its picture (grey, or red while chosen)
// and the toggle that chooses it.
class RoutineAerobicButton : public platform::Component {
public:
    inline static const std::string NamePrefix = "Icon";
    static constexpr float GrowScale = 1.2f;
    static constexpr float GrowTime = 0.2f;
    static constexpr float SelectedDelay = 0.1f;

    // An icon under parent, named NamePrefix followed by number.
    static RoutineAerobicButton* Build(platform::GameObject* parent, int number);

    void Set(int id, const std::string& name, const std::string& imageUrl, const std::vector<SportFilter>& sportFilters,
             std::shared_ptr<CustomizeRoutineData> customizeRoutineData,
             std::shared_ptr<NotificationHandler> notificationHandler, platform::ToggleGroup* group,
             RoutineAerobic* owner);
    void OnIconButtonClick(bool isOn);
    void DownloadIconImage(const std::string& url, bool animationAfterDownload);
    // The red variant of a picture: "." becomes "-red." in the address's last piece.
    static std::string GetRedIconUrl(const std::string& address);
    // The sport-icon folder's pictures without the white box.
    static std::string WithoutWhiteBox(std::string address);
    // The address actually fetched: the sport-icon folder is the one without the white box, and a
    // name without a host lives in the media folder.
    static std::string DownloadAddress(const std::string& address);
    void OnIconSizeIn1();
    void OnIconSizeOut1();

    int Id = 0;
    std::vector<SportFilter> SportFilters;
    bool IconDowloaded = false;
    // The latest picture request ended, whether a picture came or not.
    bool DownloadEnded = false;
    platform::Toggle* IconCheckBox() const { return _iconCheckBox.Get(); }
    platform::Text* Label() const { return _name.Get(); }
    platform::RawImage* Picture() const { return _image.Get(); }
    const std::string& LastRequestedAddress() const { return _lastAddress; }

private:
    platform::Coroutine Co_Download(std::string url, bool animationAfterDownload);
    platform::Coroutine Co_SelectedIcon();
    platform::Coroutine Co_GrowAndShrink();

    platform::Ref<platform::Text> _name;
    platform::Ref<platform::RawImage> _image;
    platform::Ref<platform::Toggle> _iconCheckBox;
    platform::Ref<RoutineAerobic> _owner;
    std::string _imageUrl;
    std::string _lastAddress;
    platform::CoroutineHandle _downloadImage;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<NotificationHandler> _notificationHandler;
};
