/*
 * Clears the default headers and aborts running transfers, so neither reaches the next test.
 */
#include "support/HttpReset.h"

#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransport.h"

namespace testsupport {

void ResetHttp() {
    platform::HttpClient::DefaultHeaders().clear();
    platform::HttpTransport::Instance().AbortAll();
}

} // namespace testsupport
