#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Ref.h"

// The loading screen's looping loader: two layers (white, black) whose images fill in turns,
// the layer in work drawn in front.
class NewLoader : public platform::Component {
public:
    struct Layer {
        platform::Ref<platform::GameObject> Container;
        platform::Ref<platform::Image> Main;
        platform::Ref<platform::Image> Second;
    };

    static NewLoader* Build(platform::GameObject& object);

    // The loop starts whenever the loader is enabled.
    void OnEnable() override;
    // Stops a running loop, resets the fills (black full, white empty) and starts again.
    void StartAnimation();
    // Stops where it is; the fills stay.
    void StopAnimation();

    bool IsAnimating() const { return _loop.IsRunning(); }
    const Layer& White() const { return _white; }
    const Layer& Black() const { return _black; }

    float _period = 0.1f;

private:
    platform::Coroutine Co_Loop(bool white);

    Layer _white;
    Layer _black;
    platform::CoroutineHandle _loop;
};
