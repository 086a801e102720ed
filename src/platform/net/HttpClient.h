#pragma once
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpResponse.h"
#include "platform/base/Promise.h"

#include <string>

namespace platform {

// The promise-based HTTP client of the back-end connectors. Every request resolves exactly
// once, on the main thread during the frame loop, with the status and the body text whatever the
// status; a connection failure resolves with status 0 and an empty body. Nothing is retried,
// de-duplicated or timed out. Each request carries the default headers under its own (its own
// value wins for a name given in both, compared without case).
class HttpClient {
public:
    static Promise<HttpResponse> Post(const std::string& url, const std::string& body,
                                      const HttpHeaders& headers = {});
    static Promise<HttpResponse> Get(const std::string& url, const HttpHeaders& headers = {});

    // Process-wide headers sent with every request of this client.
    static HttpHeaders& DefaultHeaders();
    // The default headers with the request's own laid over them.
    static HttpHeaders Merge(const HttpHeaders& own);

private:
    static Promise<HttpResponse> Send(const std::string& method, const std::string& url,
                                      const std::string& body, const HttpHeaders& headers);
};

} // namespace platform
