/*
 * Reads a JSON manifest of asset names and builds the listed assets through Addressables; the
 * bundle holds names only, so a listed asset must also be registered there.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/Addressables.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::string& bytes) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in null below.
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object() || !json.contains("assets") || !json["assets"].is_array()) return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    if (json.contains("name") && json["name"].is_string()) bundle->_name = json["name"].get<std::string>();
    // Entries that are not strings are skipped, and an empty list still gives a valid bundle.
    for (const auto& asset : json["assets"])
        if (asset.is_string()) bundle->_assets.push_back(asset.get<std::string>());
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("No asset bundle at " + path.string());
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto bundle = LoadFromMemory(text.str());
    if (!bundle) Log::Error("Not an asset bundle: " + path.string());
    return bundle;
}

bool AssetBundle::Contains(const std::string& asset) const {
    return std::find(_assets.begin(), _assets.end(), asset) != _assets.end();
}

GameObject* AssetBundle::Instantiate(const std::string& asset, GameObject* parent) const {
    // Assets registered in Addressables but not listed in this bundle are refused.
    if (!Contains(asset)) return nullptr;
    return Addressables::BuildAsset(asset, parent);
}

} // namespace platform
