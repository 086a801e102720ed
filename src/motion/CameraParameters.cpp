/*
 * Replaces the look target with what the clone map gives for it.
 */
#include "motion/CameraParameters.h"

#include "platform/runtime/CloneMap.h"

void CameraParameters::RemapReferences(const platform::CloneMap& map) { Target = map.Map(Target.Get()); }
