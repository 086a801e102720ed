#pragma once
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpResponse.h"
#include "platform/base/Promise.h"

#include <string>

namespace platform {

// A request sent exactly as described, without the HTTP client's default headers (the
// multipart profile update builds its own body and headers). Asynchronous; the answer, with
// its status, arrives on the main thread like every other answer, status 0 after a
// connection failure.
struct PlainRequest {
    std::string Method = "POST";
    std::string Url;
    std::string ContentType;   // sent as "Content-Type" when not empty
    std::string UserAgent;     // no User-Agent header when empty
    HttpHeaders Headers;       // "Accept", "Authorization", ...
    std::string Body;          // raw bytes

    Promise<HttpResponse> Send() const;
};

} // namespace platform
