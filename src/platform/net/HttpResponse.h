#pragma once
#include "platform/net/HttpHeaders.h"

#include <string>

namespace platform {

// What a finished request hands back. Status 0 with an empty body means the server could not be
// reached or the connection broke before the whole answer arrived.
struct HttpResponse {
    int Status = 0;
    std::string Body;
    HttpHeaders Headers;

    bool IsConnectionFailure() const { return Status == 0; }
};

} // namespace platform
