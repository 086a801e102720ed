/*
 * Takes one screen picture per hold. LateUpdate watches the manager's onHold flag, and capt blocks
 * a second picture until that flag has dropped. Capture builds the path from the pose's status
 * slots, enlarges and encodes the picture, and lists the path in _written after a successful
 * write.
 */
#include "motion/HoldCapture.h"

#include "motion/ProgressionManager.h"
#include "platform/base/Log.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/PictureScaler.h"
#include "platform/ui/ScreenCapture.h"

#include <cctype>

void HoldCapture::Awake() { _manager = GetComponent<ProgressionManager>(); }

// "Side bend/2" becomes "Sidebend_2" and ".." becomes "_..", so a name cannot add a folder step.
std::string HoldCapture::SafeName(const std::string& name) {
    std::string safe;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isspace(u)) continue; // blanks are dropped
        safe += std::isalnum(u) || c == '-' || c == '_' || c == '.' ? c : '_';
    }
    if (safe.empty() || safe[0] == '.') safe.insert(safe.begin(), '_');
    return safe;
}

std::filesystem::path HoldCapture::FileFor(const std::string& poseId, const std::string& poseName,
                                           const std::string& anchor, const std::string& variant) const {
    const std::string stem = SafeName(poseId + "-" + poseName + "-" + anchor + "-" + variant);
    int number = 0;
    std::filesystem::path file = outputFolder / (stem + "_" + std::to_string(number) + ".png");
    // With "_0" and "_1" on disk the loop stops at "_2"; without incrementalCapture the number
    // stays 0.
    while (incrementalCapture && std::filesystem::exists(file))
        file = outputFolder / (stem + "_" + std::to_string(++number) + ".png");
    return file;
}

void HoldCapture::LateUpdate() {
    ProgressionManager* manager = _manager.Get();
    if (!manager) return;
    if (manager->state().onHold && !capt) {
        Capture();
        // Set even after a failed write, so a hold is not tried again.
        capt = true;
    }
    if (!manager->state().onHold) capt = false;
}

void HoldCapture::Capture() {
    auto& status = _manager->currentPose();
    const std::filesystem::path file = FileFor(status[7], status[3], status[2], status[1]);
    platform::Picture picture = platform::ScreenCapture::CaptureScreenshotAsPicture();
    if (fileSize > 1 && picture.IsValid())
        picture = platform::PictureScaler::Bilinear(picture, picture.Width * fileSize, picture.Height * fileSize);
    std::error_code error;
    // The error code keeps this call from throwing; a folder that could not be made shows as a
    // failed write below.
    std::filesystem::create_directories(outputFolder, error);
    if (platform::PictureCodec::WriteFile(file, platform::PictureCodec::EncodePng(picture))) {
        _written.push_back(file);
        platform::Log::Info("Captured " + file.string());
    } else {
        platform::Log::Warning("Could not write " + file.string());
    }
}
