/*
 * Downloads one address through the shared transport and turns the answer into the result its kind
 * asks for. The public factories differ only in the Kind they pass to Start, which ties a
 * transfer's callbacks to a new request. When the transfer ends, Done calls Complete, which
 * records status and error, fills the field for that kind and calls Finish last, so the results
 * are in place by then.
 */
#include "platform/net/WebRequest.h"

#include "platform/net/HttpTransport.h"
#include "platform/media/MpegAudioDecoder.h"
#include "platform/media/PictureCodec.h"
#include "platform/base/Url.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

// The file name at the end of the address, without query: the name a clip or picture gets.
std::string FileName(const std::string& url) {
    auto path = Url::WithoutQuery(url);
    auto slash = path.find_last_of('/');
    // Decoding comes after the split, so an encoded slash inside the name does not cut it.
    return Url::Decode(slash == std::string::npos ? path : path.substr(slash + 1));
}

long long ParseLength(const HttpHeaders& headers) {
    auto found = headers.find("Content-Length");
    if (found == headers.end()) return -1;
    long long value = -1;
    const auto& text = found->second;
    // The whole value must be one number: "1024" gives 1024, while "1024, 1024" stops at the comma
    // and gives -1, as do "-5" and a number too large for long long.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= 0 ? value : -1;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::GetPicture(const std::string& url) { return Start(Kind::Picture, url); }
std::shared_ptr<WebRequest> WebRequest::GetAudioClip(const std::string& url) { return Start(Kind::AudioClip, url); }
std::shared_ptr<WebRequest> WebRequest::GetBytes(const std::string& url) { return Start(Kind::Bytes, url); }
std::shared_ptr<WebRequest> WebRequest::HeadContentLength(const std::string& url) { return Start(Kind::Head, url); }

std::shared_ptr<WebRequest> WebRequest::Start(Kind kind, const std::string& url) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->_kind = kind;
    request->_address = url;
    HttpTransfer transfer;
    transfer.Method = kind == Kind::Head ? "HEAD" : "GET";
    transfer.Url = url;
    transfer.MaxBodyBytes = HttpTransport::Limits().MediaAnswerBytes;
    // Progress stays short of 1 until the answer is handled; Finish sets the 1.
    transfer.Progress = [raw = request.get()](float share) {
        // The raw pointer holds while the transfer runs because Done, in the same transfer, owns
        // the request. Progress never steps back: 0.4 after 0.6 leaves 0.6.
        raw->SetProgress(std::max(raw->Progress(), std::min(share, 0.999f)));
    };
    transfer.Done = [request](const HttpResponse& response, const std::string& errorText) {
        request->Complete(response.Status, response.Body, ParseLength(response.Headers), errorText);
    };
    HttpTransport::Instance().Start(std::move(transfer));
    return request;
}

void WebRequest::Complete(int status, const std::string& body, long long contentLength,
                          const std::string& errorText) {
    _status = status;
    // A status from 1 to 399 leaves the error at None, so its body goes on to be decoded or
    // stored.
    if (status == 0) {
        _error = WebRequestError::Connection;
        _errorText = errorText;
    } else if (status >= 400) {
        _error = WebRequestError::Http;
        _errorText = "HTTP " + std::to_string(status);
    }
    bool ok = _error == WebRequestError::None;
    switch (_kind) {
    case Kind::Picture:
        if (ok) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(body.data());
            // A picture that cannot be decoded leaves _error at None and _picture without pixels
            // from this answer, so checking Error alone does not reveal it.
            if (auto decoded = PictureCodec::Decode({data, body.size()}, &_errorText)) _picture = std::move(*decoded);
        }
        _picture.Name = FileName(_address);
        break;
    case Kind::AudioClip:
    {
        // A new clip is stored even after a failure, so the result still carries its name and
        // _clip is never null.
        auto clip = std::make_shared<AudioClip>();
        if (ok) *clip = MpegAudioDecoder::Decode(body, _errorText);
        clip->Name = FileName(_address);
        _clip = std::move(clip);
    }
        break;
    case Kind::Bytes:
        if (ok) _bytes = body;
        break;
    case Kind::Head:
        if (ok) _contentLength = contentLength;
        break;
    }
    Finish();
}

} // namespace platform
