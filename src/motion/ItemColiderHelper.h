#pragma once
#include "platform/runtime/Component.h"
#include "platform/world/ITriggerReceiver.h"

// On an object with a mesh and a trigger zone: its own mesh is hidden while a collider is inside.
class ItemColiderHelper : public platform::Component, public platform::ITriggerReceiver {
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void ShowMesh(bool show);
};
