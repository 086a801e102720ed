#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/ITriggerReceiver.h"
#include "platform/runtime/Ref.h"

#include <vector>

// On a trigger zone of the gym: hides its objects while a collider is inside. Any collider that
// leaves shows them again, even with another still inside.
class RoofHelper : public platform::Component, public platform::ITriggerReceiver {
public:
    std::vector<platform::Ref<platform::GameObject>> _hideObjectsList;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void ShowAll(bool show);
};
