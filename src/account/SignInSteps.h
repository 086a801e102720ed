#pragma once
#include "backend/ABTestMessage.h"

#include <string>

class AccountHandler;
namespace platform {
class Button;
}

// Steps every sign-in screen shares.
struct SignInSteps {
    // The A/B report of a sign-in or sign-up: user id, device id and build number.
    static void Report(AccountHandler& accountHandler, const std::string& userId, int buildVersion,
                       ABTestMessage message);
    // A sign-in is stored ("Donelogin" holds "yes"); unlike AccountHandler::IsLoggedIn it loads nothing,
    // so a token held in memory for a sign-in under way stays as it is.
    static bool SignedIn();
    static void SetInteractable(platform::Button* button, bool interactable);
    // Opens a configured page in the system browser; an empty address is only logged.
    static void OpenPage(const std::string& address, const std::string& what);
};
