#include "support/LoopbackFixture.h"

#include "support/HttpReset.h"

namespace testsupport {

void LoopbackFixture::SetUp() {
    ResetHttp();
    _server = std::make_unique<loopback::Server>();
}

void LoopbackFixture::TearDown() {
    ResetHttp(); // drop transfers first, so none outlives the server it talks to
    _server.reset();
}

} // namespace testsupport
