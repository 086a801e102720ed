/*
 * Copies the described request into an HttpTransfer, starts it and returns a promise that the
 * transfer's Done resolves.
 */
#include "platform/net/PlainRequest.h"

#include "platform/net/HttpTransport.h"
#include "platform/base/Url.h"

namespace platform {

Promise<HttpResponse> PlainRequest::Send() const {
    Promise<HttpResponse> promise(Method + " " + platform::Url::WithoutQuery(Url));
    HttpTransfer transfer;
    transfer.Method = Method;
    transfer.Url = Url;
    transfer.Headers = Headers;
    // Overrides a Content-Type already in Headers, whatever its case; an empty ContentType leaves
    // that entry alone.
    if (!ContentType.empty()) transfer.Headers["Content-Type"] = ContentType;
    transfer.UserAgent = UserAgent;
    transfer.Body = Body;
    transfer.Done = [promise](const HttpResponse& response, const std::string&) mutable {
        promise.Resolve(response);
    };
    HttpTransport::Instance().Start(std::move(transfer));
    return promise;
}

} // namespace platform
