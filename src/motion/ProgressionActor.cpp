#include "motion/ProgressionActor.h"

#include "motion/IkControl.h"
#include "motion/WallShow.h"
#include "platform/Animator.h"

void ProgressionActor::Start() {
    if (platform::Animator* coach = animator()) {
        BaseLayerIndex = coach->GetLayerIndex("Base");
        HeadLayerIndex = coach->GetLayerIndex("Head");
    }
}

void ProgressionActor::SetWallInstance(WallShow* walls) { _wallShow = walls; }

platform::Animator* ProgressionActor::animator() const { return GetComponent<platform::Animator>(); }

IkControl* ProgressionActor::ikControl() const { return GetComponent<IkControl>(); }
