/*
 * Keeps a volume and a mute flag per named stream. The interface calls go through Find or check
 * the throw switch themselves, while the setup and inspection methods go straight to the map, so a
 * test can still read state while calls are failing.
 */
#include "platform/services/HeadlessMusicVolume.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

HeadlessMusicVolume::HeadlessMusicVolume() { SetStreams({MusicStream, "RING", "ALARM"}); }

// Throws runtime_error when told to fail, before looking at the name, and invalid_argument for an
// unknown stream; it never adds one.
HeadlessMusicVolume::Stream& HeadlessMusicVolume::Find(const std::string& stream) {
    if (_throws) throw std::runtime_error("volume control unavailable");
    auto it = _streams.find(stream);
    if (it == _streams.end()) throw std::invalid_argument("unsupported stream " + stream);
    return it->second;
}

std::vector<std::string> HeadlessMusicVolume::SupportedStreams() {
    if (_throws) throw std::runtime_error("volume control unavailable");
    std::vector<std::string> names;
    // The map yields names in sorted order, not in the order given to SetStreams.
    for (const auto& [name, stream] : _streams) names.push_back(name);
    return names;
}

float HeadlessMusicVolume::GetVolume(const std::string& stream) { return Find(stream).Volume; }
bool HeadlessMusicVolume::IsMuted(const std::string& stream) { return Find(stream).Muted; }
void HeadlessMusicVolume::SetVolume(const std::string& stream, float volume) {
    // Kept within 0 to 1: 1.4 is stored as 1 and -0.2 as 0.
    Find(stream).Volume = std::clamp(volume, 0.0f, 1.0f);
}
void HeadlessMusicVolume::Mute(const std::string& stream) { Find(stream).Muted = true; }
void HeadlessMusicVolume::Unmute(const std::string& stream) { Find(stream).Muted = false; }

void HeadlessMusicVolume::SetStreams(const std::vector<std::string>& streams) {
    _streams.clear();
    // Each stream starts again at volume 1, unmuted; a repeated name gives one entry.
    for (const auto& name : streams) _streams[name] = {};
}

float HeadlessMusicVolume::VolumeOf(const std::string& stream) const {
    auto it = _streams.find(stream);
    // An unknown stream reads as 0, the same as one turned all the way down.
    return it == _streams.end() ? 0.0f : it->second.Volume;
}

bool HeadlessMusicVolume::MutedOf(const std::string& stream) const {
    auto it = _streams.find(stream);
    return it != _streams.end() && it->second.Muted;
}

} // namespace platform
