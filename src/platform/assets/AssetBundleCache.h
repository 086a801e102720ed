#pragma once
#include "platform/assets/AssetBundleRequest.h"
#include "platform/base/Hash128.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Asset bundles by address, kept on disk by address, hash and version: a second request with
// the same three is served from the cache without a download. A zero hash is never cached,
// so it always downloads.
class AssetBundleCache {
public:
    static std::shared_ptr<AssetBundleRequest> GetAssetBundle(const std::string& url, const Hash128& hash,
                                                              std::uint32_t version = 0);
    static bool IsCached(const std::string& url, const Hash128& hash, std::uint32_t version = 0);
    // Removes every cached bundle; false when the folder could not be emptied.
    static bool ClearCache();
    // Under the data folder.
    static std::filesystem::path Folder();
    // Drops transfers in flight (the files on disk stay).
    static void Reset();
};

} // namespace platform
