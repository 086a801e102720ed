#include "platform/Collider.h"

#include "platform/Physics.h"

namespace platform {

void Collider::OnEnable() { Physics::Add(this); }
void Collider::OnDisable() { Physics::Remove(this); }

} // namespace platform
