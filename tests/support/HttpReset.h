#pragma once

namespace testsupport {

// Puts the process-wide HTTP state back: no default headers, no running transfers.
void ResetHttp();

} // namespace testsupport
