#pragma once
#include "platform/assets/AssetBundle.h"
#include "platform/runtime/AsyncOperation.h"
#include "platform/net/WebRequest.h"

#include <memory>
#include <string>

namespace platform {

// A bundle fetched by address through the bundle cache. Done with a bundle, or with an error
// kind and a text ("HTTP/1.1 403 Forbidden", "not an asset bundle").
class AssetBundleRequest : public AsyncOperation {
public:
    explicit AssetBundleRequest(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    WebRequestError Error() const { return _error; }
    bool Failed() const { return IsDone() && !_bundle; }
    const std::string& ErrorText() const { return _errorText; }
    std::shared_ptr<AssetBundle> Bundle() const { return _bundle; }
    bool FromCache() const { return _fromCache; }

private:
    friend class AssetBundleCache;
    friend class AssetBundleTransfers;
    std::string _url;
    WebRequestError _error = WebRequestError::None;
    std::string _errorText;
    std::shared_ptr<AssetBundle> _bundle;
    bool _fromCache = false;
};

} // namespace platform
