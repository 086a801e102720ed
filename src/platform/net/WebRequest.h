#pragma once
#include "platform/runtime/AsyncOperation.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"

#include <memory>
#include <string>

namespace platform {

enum class WebRequestError { None, Connection, Http };

// A download that timed routines await: a picture, an MPEG audio clip, raw bytes (asset
// bundles) or the size of a file (HEAD). Progress runs from 0 to 1; it ends with the status,
// an error kind and, on failure, a text. The request lives until it finishes even when the
// caller lets go of it; results are read once it is done, on the main thread.
class WebRequest : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> GetPicture(const std::string& url);
    // A clip that cannot be fetched or decoded has length 0 and says why in ErrorText.
    static std::shared_ptr<WebRequest> GetAudioClip(const std::string& url);
    static std::shared_ptr<WebRequest> GetBytes(const std::string& url);
    // Asks for "Content-Length" only; ContentLength is -1 when the server did not say.
    static std::shared_ptr<WebRequest> HeadContentLength(const std::string& url);

    const std::string& Address() const { return _address; }
    int Status() const { return _status; }
    WebRequestError Error() const { return _error; }
    const std::string& ErrorText() const { return _errorText; }

    const Picture& PictureResult() const { return _picture; }
    const AudioClip& ClipResult() const { return *_clip; }
    // The clip itself, shared rather than copied (a clip is the largest thing the app holds).
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    const std::string& Bytes() const { return _bytes; }
    long long ContentLength() const { return _contentLength; }

private:
    enum class Kind { Picture, AudioClip, Bytes, Head };
    static std::shared_ptr<WebRequest> Start(Kind kind, const std::string& url);
    void Complete(int status, const std::string& body, long long contentLength, const std::string& errorText);

    Kind _kind = Kind::Bytes;
    std::string _address;
    int _status = 0;
    WebRequestError _error = WebRequestError::None;
    std::string _errorText;
    Picture _picture;
    std::shared_ptr<const AudioClip> _clip = std::make_shared<const AudioClip>();
    std::string _bytes;
    long long _contentLength = -1;
};

} // namespace platform
