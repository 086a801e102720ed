#pragma once
#include "platform/assets/AssetBundle.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"

#include <memory>
#include <string>

// Downloads an asset bundle by address when it starts and places one asset from it. The bundle's
// version is the 128-bit hash kept in the preference "bundleHash" (the zero hash until something
// stores another).
class LoadAssetBundles : public platform::Component {
public:
    std::string path;
    std::string bgName;

    void Start() override;

    platform::Coroutine InstantiateObject(std::string bundleURL, std::string asset);
    // From a local file.
    void LoadAsset(const std::string& bundleURL);
    void InstantiateObjectFromBundle(const std::string& asset);

    std::shared_ptr<platform::AssetBundle> tourAssets() const { return _tourAssets; }

private:
    void Place(const std::string& asset);

    std::shared_ptr<platform::AssetBundle> _tourAssets;
};
