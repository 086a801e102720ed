#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A downloaded set of assets. The file is JSON: {"name": "...", "assets": ["Teepee", ...]};
// the assets it names are built by our code (the addressable asset builders).
class AssetBundle {
public:
    // Null for text that is not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::string& bytes);
    // Null (logged) when the file is missing or not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& AssetNames() const { return _assets; }
    bool Contains(const std::string& asset) const;
    // Places a new copy of the named asset under parent; null when the bundle lacks it or
    // nothing builds it.
    GameObject* Instantiate(const std::string& asset, GameObject* parent = nullptr) const;

private:
    std::string _name;
    std::vector<std::string> _assets;
};

} // namespace platform
