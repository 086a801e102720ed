#include "platform/assets/AssetBundleCache.h"

#include "platform/base/DataFolder.h"
#include "platform/runtime/FramePump.h"
#include "platform/base/Log.h"
#include "platform/base/SafeCall.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace platform {
namespace {

// Stable across runs, unlike std::hash.
std::string AddressKey(const std::string& url) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
}

std::filesystem::path CachePath(const std::string& url, const Hash128& hash, std::uint32_t version) {
    return AssetBundleCache::Folder() /
           (AddressKey(url) + "-" + hash.ToString() + "-" + std::to_string(version) + ".bundle");
}

std::string ReasonPhrase(int status) {
    switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

struct Transfer {
    std::shared_ptr<AssetBundleRequest> request;
    std::shared_ptr<WebRequest> download;
    std::filesystem::path cachePath; // empty: not cached
};

std::vector<Transfer> g_transfers;

} // namespace

class AssetBundleTransfers : public IFramePump {
public:
    static AssetBundleTransfers& Instance() {
        static AssetBundleTransfers pump;
        return pump;
    }
    void Add(Transfer transfer) {
        FramePumps::Add(this);
        g_transfers.push_back(std::move(transfer));
    }
    void Pump() override {
        auto transfers = g_transfers;
        for (auto& transfer : transfers) {
            if (!transfer.download) { // served from the cache
                std::erase_if(g_transfers, [&](const Transfer& t) { return t.request == transfer.request; });
                SafeCall("completion", "asset bundle " + transfer.request->Url(), [&] { transfer.request->Finish(); });
                continue;
            }
            transfer.request->SetProgress(std::min(transfer.download->Progress(), 0.99f));
            if (!transfer.download->IsDone()) continue;
            std::erase_if(g_transfers, [&](const Transfer& t) { return t.request == transfer.request; });
            Complete(transfer);
        }
    }
    void Wait(int) override {}
    bool HasPendingWork() const override { return false; }

private:
    static void Complete(const Transfer& transfer) {
        AssetBundleRequest& request = *transfer.request;
        const WebRequest& download = *transfer.download;
        request._error = download.Error();
        if (download.Error() == WebRequestError::Http) {
            request._errorText = "HTTP/1.1 " + std::to_string(download.Status()) + " " + ReasonPhrase(download.Status());
        } else if (download.Error() == WebRequestError::Connection) {
            request._errorText = download.ErrorText().empty() ? "Cannot connect to destination host" : download.ErrorText();
        } else {
            request._bundle = AssetBundle::LoadFromMemory(download.Bytes());
            if (!request._bundle) request._errorText = "Not an asset bundle: " + request.Url();
            else if (!transfer.cachePath.empty()) Store(transfer.cachePath, download.Bytes());
        }
        SafeCall("completion", "asset bundle " + request.Url(), [&] { request.Finish(); });
    }
    static void Store(const std::filesystem::path& path, const std::string& bytes) {
        if (!DataFolder::Ensure(path.parent_path())) return;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bytes;
        if (!file) Log::Warning("Asset bundle could not be cached at " + path.string());
    }
};

std::filesystem::path AssetBundleCache::Folder() { return DataFolder::Root() / "BundleCache"; }

bool AssetBundleCache::IsCached(const std::string& url, const Hash128& hash, std::uint32_t version) {
    std::error_code error;
    return hash.IsValid() && std::filesystem::exists(CachePath(url, hash, version), error);
}

std::shared_ptr<AssetBundleRequest> AssetBundleCache::GetAssetBundle(const std::string& url, const Hash128& hash,
                                                                     std::uint32_t version) {
    auto request = std::make_shared<AssetBundleRequest>(url);
    if (IsCached(url, hash, version)) {
        std::ifstream file(CachePath(url, hash, version), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (auto bundle = AssetBundle::LoadFromMemory(bytes.str())) {
            // Still finished in a later frame, like a download.
            request->_bundle = bundle;
            request->_fromCache = true;
            AssetBundleTransfers::Instance().Add({request, nullptr, {}});
            return request;
        }
    }
    Transfer transfer{request, WebRequest::GetBytes(url), hash.IsValid() ? CachePath(url, hash, version) : std::filesystem::path()};
    AssetBundleTransfers::Instance().Add(std::move(transfer));
    return request;
}

void AssetBundleCache::Reset() { g_transfers.clear(); }

bool AssetBundleCache::ClearCache() {
    std::error_code error;
    std::filesystem::remove_all(Folder(), error);
    return !error;
}

} // namespace platform
