/*
 * Gathers small stateless steps for the sign-in screens: sending the sign-in report, switching a
 * button, opening a web page and reading the stored sign-in mark.
 */
#include "account/SignInSteps.h"

#include "backend/AccountHandler.h"
#include "platform/ui/Button.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/model/Strings.h"

void SignInSteps::Report(AccountHandler& accountHandler, const std::string& userId, int buildVersion,
                         ABTestMessage message) {
    std::string deviceId;
    try {
        // A failed lookup must not cost the report: the exception is logged, deviceId stays empty
        // and the send below still runs.
        deviceId = DeviceIdHelper::GetDeviceId();
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("Sign-in reported without a device id: ") + error.what());
    }
    accountHandler.SendDeviceId(userId, deviceId, std::to_string(buildVersion), message);
}

void SignInSteps::SetInteractable(platform::Button* button, bool interactable) {
    // Null is accepted, so screens can pass on a button reference without testing it.
    if (button) button->SetInteractable(interactable);
}

void SignInSteps::OpenPage(const std::string& address, const std::string& what) {
    if (address.empty()) {
        platform::Log::Warning("No " + what + " address is configured");
        return;
    }
    platform::Services::Browser().OpenUrl(address);
}

bool SignInSteps::SignedIn() { return platform::PlayerPrefs::GetString(Strings::DoneLogin) == "yes"; }
