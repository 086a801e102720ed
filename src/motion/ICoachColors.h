#pragma once
#include "platform/base/Color32.h"

namespace platform {
class GameObject;
}

// Colours one coach before a routine: the mat, the default outfit's palette colour and the seasonal
// head and hand materials. A component implementing it sits on each actor's object; the intake finds it there.
class ICoachColors {
public:
    virtual ~ICoachColors() = default;

    // c2 is a palette argument that is not used.
    virtual void SetColor(bool halloween, int c2, platform::Color32 matColor, platform::GameObject* roundMat) = 0;
};
