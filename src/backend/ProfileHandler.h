#pragma once
#include "backend/ConnectorBase.h"
#include "backend/ProfileForm.h"
#include "platform/runtime/Ref.h"
#include "shell/model/AsyncProcessor.h"

#include <functional>
#include <memory>
#include <string>

// The signed-in user's own profile: load, save with an optional picture, and three account switches.
class ProfileHandler : public ConnectorBase {
public:
    using ProfileCallback = std::function<void(bool success, const std::string& message)>;
    using UpdateCallback = std::function<void(bool success, const std::string& message, const std::string& error)>;
    using EmailChangedCallback = std::function<void(bool success, const std::string& message, const std::string& code,
                                                    const std::string& error)>;

    // The shared records, and the host of the process's frame-driven routines, which it keeps.
    void Construct(platform::DiContainer& container);
    // Start-up step: nothing to do.
    void Initialize() {}
    AsyncProcessor* asyncProcessor() const { return _asyncProcessor.Get(); }

    // GET "api/users/getmyprofile" into ProfileData.
    void GetMyProfile();
    // The multipart POST "api/users/update", sent as a plain request with its own headers only.
    void UpdateProfile(const std::string& firstName, const std::string& lastName, const std::string& username,
                       const std::string& email, const std::string& birthDate, const std::string& height,
                       const std::string& weight, const std::string& gender, const std::string& image,
                       const std::string& imageName, const std::string& unitType);
    // The switches only tell the back end; their answers are dropped.
    void UpdateKeepMeUpdated(int value);
    void UpdateShowChallengeIconsUpdated(int value);
    void UpdateNotifications(int value);

    ProfileCallback OnProfileResponse;
    UpdateCallback OnUpdateProfileResponse;
    EmailChangedCallback OnUpdateProfileResponseEmailChanged;

private:
    void Load(const Attempt& attempt);
    void OnProfileAnswer(const Answer& answer, const Attempt& attempt);
    void Save(const ProfileForm& form, const Attempt& attempt);
    void OnUpdateAnswer(const Answer& answer, const ProfileForm& form, const Attempt& attempt);
    void TellProfile(bool success, const std::string& message);
    void TellUpdate(bool success, const std::string& message, const std::string& error);

    platform::Ref<AsyncProcessor> _asyncProcessor;
    // The save's answer comes outside the base's sending; it is handled only while this connector lives.
    std::shared_ptr<bool> _saveAlive = std::make_shared<bool>(true);
};
