#pragma once
#include "backend/ConnectorBase.h"
#include "backend/HttpData.h"

namespace testsupport {

// Puts the back-end client's process-wide state back: no base address, no logout or
// after-refresh action, no request waiting for a refresh.
inline void ResetBackendStatics() {
    ConnectorBase::ResetStatics();
    HttpData::URL.clear();
}

} // namespace testsupport
