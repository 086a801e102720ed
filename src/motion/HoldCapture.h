#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <filesystem>
#include <string>
#include <vector>

class ProgressionManager;

// A development aid: one screen picture of every hold, written as PNG into an output folder, named
// after the pose (pose id, pose name, anchor, variant: "101-Sidebend-Standing-5_0.png"). Names from
// the routine record never leave the folder: characters other than letters, digits, "-", "_" and
// "." become "_", and the name cannot start with a dot.
class HoldCapture : public platform::Component {
public:
    // Put it on the playback component's object.
    void Awake() override;
    void LateUpdate() override;

    std::filesystem::path outputFolder;
    // The picture's size as a multiple of the screen's.
    int fileSize = 2;
    // Keep earlier pictures of the same pose: "_1", "_2", ... instead of overwriting "_0".
    bool incrementalCapture = false;

    const std::vector<std::filesystem::path>& Written() const { return _written; }

    // The file for the status slots of the pose on hold, inside the output folder.
    std::filesystem::path FileFor(const std::string& poseId, const std::string& poseName, const std::string& anchor,
                                  const std::string& variant) const;
    static std::string SafeName(const std::string& name);

private:
    void Capture();

    platform::Ref<ProgressionManager> _manager;
    bool capt = false;
    std::vector<std::filesystem::path> _written;
};
