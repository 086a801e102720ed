#include "support/HttpReset.h"

#include "platform/HttpClient.h"
#include "platform/HttpTransport.h"

namespace testsupport {

void ResetHttp() {
    platform::HttpClient::DefaultHeaders().clear();
    platform::HttpTransport::Instance().AbortAll();
    platform::HttpTransport::Limits() = {};
}

} // namespace testsupport
