#pragma once
#include "motion/model/PoseCollection.h"

// What the routine intake hands a read routine to: the playback engine.
class IPoseCollectionReceiver {
public:
    virtual ~IPoseCollectionReceiver() = default;

    // 0 the gym, 1 a tour-stop or seasonal scene.
    virtual int BackgroundIndex() const = 0;
    // The answer held nothing to play.
    virtual void NoProgressionRoutine() = 0;
    virtual void PlayProgressionRoutine(PoseCollection routine, int routineId, bool rInv) = 0;
};
