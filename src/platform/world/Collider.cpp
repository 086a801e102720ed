/*
 * Registers the collider with Physics on enable and withdraws it on disable.
 */
#include "platform/world/Collider.h"

#include "platform/world/Physics.h"

namespace platform {

void Collider::OnEnable() { Physics::Add(this); }
void Collider::OnDisable() { Physics::Remove(this); }

} // namespace platform
