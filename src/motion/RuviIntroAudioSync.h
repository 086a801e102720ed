#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class ProgressionManager;

// Serves the intro clip's animation events "LoadIntroAudio" and "EndIntro", which do nothing.
class RuviIntroAudioSync : public platform::Component {
public:
    platform::Ref<ProgressionManager> progressionManager;

    void Start() override;
    void LoadIntroAudio(int op) { (void)op; }
    void EndIntro() {}
};
