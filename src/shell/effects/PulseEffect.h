#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tweener.h"

#include <glm/glm.hpp>

// A breathing pulse: the object's X and Y scales swing against each other, one swing per period.
// A swing starts only from one of its end points, so a scale set by something else stops it.
class PulseEffect : public platform::Component {
public:
    void Start() override;
    void Update() override;

    void StartPulse() { _pulse = true; }
    // Stops and puts the rest scale back at once.
    void StopPulse();
    void PulseSmoothStart();

    bool _pulse = false;
    bool _pulseSmooth = false;
    float pulseXMin = 0.95f;
    float pulseXMax = 1.0f;
    float pulseYMin = 0.85f;
    float pulseYMax = 1.0f;
    float pulseSmoothXMin = 0.98f;
    float pulseSmoothXMax = 1.0f;
    float pulseSmoothYMin = 0.95f;
    float pulseSmoothYMax = 1.0f;
    float _pulsePeriod = 1.0f;

private:
    struct Swing {
        platform::Tweener x;
        platform::Tweener y;
        bool Running() const { return x.IsActive() || y.IsActive(); }
        void Kill() {
            x.Kill();
            y.Kill();
        }
    };

    bool At(float x, float y) const;
    void SwingTo(Swing& swing, float x, float y);

    platform::Ref<platform::Transform> _buttonTransform;
    Swing _swing;
    Swing _smoothSwing;
};
