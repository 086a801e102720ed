/*
 * Turns a verb, address, body and headers into one HttpTransfer and returns a promise that the
 * transfer's Done resolves. Post and Get both go through Send, which merges the shared default
 * headers at the moment of the call, so a later change to them does not reach a request already
 * started.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/HttpTransport.h"
#include "platform/base/Url.h"

namespace platform {

HttpHeaders& HttpClient::DefaultHeaders() {
    static HttpHeaders headers;
    return headers;
}

HttpHeaders HttpClient::Merge(const HttpHeaders& own) {
    HttpHeaders merged = own;
    merged.insert(DefaultHeaders().begin(), DefaultHeaders().end()); // keeps own values
    return merged;
}

Promise<HttpResponse> HttpClient::Post(const std::string& url, const std::string& body,
                                       const HttpHeaders& headers) {
    return Send("POST", url, body, headers);
}

Promise<HttpResponse> HttpClient::Get(const std::string& url, const HttpHeaders& headers) {
    return Send("GET", url, {}, headers);
}

Promise<HttpResponse> HttpClient::Send(const std::string& method, const std::string& url,
                                       const std::string& body, const HttpHeaders& headers) {
    Promise<HttpResponse> promise(method + " " + Url::WithoutQuery(url));
    HttpTransfer transfer;
    transfer.Method = method;
    transfer.Url = url;
    transfer.Body = body;
    transfer.Headers = Merge(headers);
    // The error text is dropped here, so callers recognise a connection failure by status 0 alone;
    // the reason is only in the transport's log.
    transfer.Done = [promise](const HttpResponse& response, const std::string&) mutable {
        promise.Resolve(response);
    };
    HttpTransport::Instance().Start(std::move(transfer));
    return promise;
}

} // namespace platform
