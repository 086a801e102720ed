#include "motion/CameraParameters.h"

#include "platform/CloneMap.h"

void CameraParameters::RemapReferences(const platform::CloneMap& map) { Target = map.Map(Target.Get()); }
