/*
 * Loads an asset bundle and instantiates one asset from it. Start runs the download route as a
 * coroutine, which ends in Place. LoadAsset and InstantiateObjectFromBundle split the same work
 * into two calls for a local file, and the load must come first, because both routes place from
 * the shared _tourAssets.
 */
#include "motion/LoadAssetBundles.h"

#include "platform/assets/AssetBundleCache.h"
#include "platform/base/Hash128.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/net/WebRequest.h"
#include "shell/model/Strings.h"

#include <cmath>

void LoadAssetBundles::Start() { StartCoroutine(InstantiateObject(path, bgName)); }

// The strings are taken by value because the coroutine still needs them after the call that
// started it has returned.
platform::Coroutine LoadAssetBundles::InstantiateObject(std::string bundleURL, std::string asset) {
    platform::AssetBundleCache::ClearCache();

    platform::Hash128 hash;
    const std::string stored = platform::PlayerPrefs::GetString(Strings::BundleHash);
    if (stored.empty())
        platform::PlayerPrefs::SetString(Strings::BundleHash, hash.ToString());
    else
        hash = platform::Hash128::Parse(stored);

    auto head = platform::WebRequest::HeadContentLength(bundleURL);
    co_await head;
    // Integer division rounds down, so 7900000 bytes is logged as 7 MB.
    platform::Log::Info("Bundle size: " + std::to_string(head->ContentLength() / 1000000) + " MB");

    // The hash is the bundle's version; no checksum is checked.
    auto request = platform::AssetBundleCache::GetAssetBundle(bundleURL, hash);
    while (!request->IsDone()) {
        platform::Log::Info("Bundle download: " + std::to_string(static_cast<int>(std::lround(request->Progress() * 100))) + "%");
        co_await platform::NextFrame();
    }
    _tourAssets = request->Bundle();
    if (!_tourAssets) {
        platform::Log::Error("Load error");
        co_return;
    }
    platform::Log::Info("Load OK!");
    Place(asset);
}

void LoadAssetBundles::LoadAsset(const std::string& bundleURL) {
    _tourAssets = platform::AssetBundle::LoadFromFile(bundleURL);
    if (_tourAssets)
        platform::Log::Info("Load OK!");
    else
        platform::Log::Error("Load error");
}

void LoadAssetBundles::InstantiateObjectFromBundle(const std::string& asset) { Place(asset); }

void LoadAssetBundles::Place(const std::string& asset) {
    // The null test comes first, so a request made before a bundle is loaded ends in the same log
    // line as an unknown asset name.
    if (!_tourAssets || !_tourAssets->Instantiate(asset)) platform::Log::Error("ASSET DOES NOT EXIST");
}
