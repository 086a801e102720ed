/*
 * Changes the video's address; setting the same one again leaves playback untouched.
 */
#include "platform/media/VideoPlayer.h"

namespace platform {

void VideoPlayer::SetUrl(const std::string& url) {
    if (url == _url) return;
    _url = url;
    Stop();
}

} // namespace platform
