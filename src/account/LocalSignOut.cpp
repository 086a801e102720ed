#include "account/LocalSignOut.h"

#include "backend/AccountHandler.h"
#include "backend/ChibiRuviData.h"
#include "home/model/HomeState.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/model/Strings.h"

void LocalSignOut::Run(AccountHandler& accountHandler, ChibiRuviData* chibiRuviData) {
    platform::PlayerPrefs::DeleteKey(Strings::SpinAnimationOncePerSession);
    HomeState::HomeAnimationPlayed = false;
    HomeState::GoalSetted = false;
    HomeState::ChibiForcedPlayed = false;
    HomeState::ChibiForcedPlaying = false;
    if (chibiRuviData) {
        // The coach-guide flows were asked for the user leaving.
        chibiRuviData->messages.clear();
        chibiRuviData->gotChibies = false;
    }
    ++_waiting;
    // Facebook, the category boxes' entrance, then the connector's reset and the logout request.
    accountHandler.SignOut();
}

void LocalSignOut::Abandon() {
    if (_abandoned < _waiting) ++_abandoned;
}

bool LocalSignOut::TakeAnswer() {
    if (_waiting > 0) --_waiting;
    if (_abandoned == 0) return true;
    --_abandoned;
    return false;
}
