/*
 * Keeps pictures in the preference store as Base64 text of PNG bytes and fills it by download.
 * Read and Write are direct store accesses; the coroutine fetches, stores through Write and then
 * hands the picture to its callback. It does not look in the store first, so a caller wanting the
 * cached copy calls Read itself.
 */
#include "shell/helpers/PictureCache.h"

#include "platform/base/Base64.h"
#include "platform/base/Log.h"
#include "platform/media/PictureCodec.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/net/WebRequest.h"

// Reading and writing share this format; changing it would orphan the entries already stored.
std::string PictureCache::Key(int id, const std::string& url) { return std::to_string(id) + url; }

std::shared_ptr<platform::Picture> PictureCache::Read(int id, const std::string& url) {
    const std::string key = Key(id, url);
    if (!platform::PlayerPrefs::HasKey(key)) return nullptr;
    auto bytes = platform::Base64::Decode(platform::PlayerPrefs::GetString(key));
    std::optional<platform::Picture> picture;
    if (bytes) picture = platform::PictureCodec::Decode(*bytes);
    if (!picture || !picture->IsValid()) {
        // Read as a miss, so the next download writes a sound entry over it.
        platform::Log::Warning("Cached picture " + key + " does not decode");
        return nullptr;
    }
    return std::make_shared<platform::Picture>(std::move(*picture));
}

bool PictureCache::Write(int id, const std::string& url, const platform::Picture& picture) {
    const auto png = platform::PictureCodec::EncodePng(picture);
    // Tested before storing, so a failed encoding leaves an earlier entry untouched.
    if (png.empty()) return false;
    platform::PlayerPrefs::SetString(Key(id, url), platform::Base64::Encode(png));
    return true;
}

// The arguments are taken by value because they must live in the coroutine's frame across the
// wait.
platform::Coroutine PictureCache::Co_Download(int id, std::string url, Loaded loaded) {
    // Nothing to fetch for a badge without a picture.
    if (url.empty()) co_return;
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    if (request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid()) co_return;
    auto picture = std::make_shared<platform::Picture>(request->PictureResult());
    // The result is ignored: a picture that cannot be stored is still handed over. This must
    // precede the move below, which empties the pointer.
    Write(id, url, *picture);
    if (loaded) loaded(std::move(picture));
}
