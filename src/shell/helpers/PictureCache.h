#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/media/Picture.h"

#include <functional>
#include <memory>
#include <string>

// Downloaded pictures that must survive a restart (badges, tour stops): the PNG bytes as Base64
// text in the preference store, under the item's id as decimal text followed directly by the
// picture's address. A new address for the same item is a new entry; nothing expires.
class PictureCache {
public:
    using Loaded = std::function<void(std::shared_ptr<platform::Picture>)>;

    static std::string Key(int id, const std::string& url);
    // The stored picture, or null when there is none or it no longer decodes.
    static std::shared_ptr<platform::Picture> Read(int id, const std::string& url);
    // False when the picture cannot be encoded (nothing is stored then).
    static bool Write(int id, const std::string& url, const platform::Picture& picture);

    // Downloads url and, when a picture arrives, stores it and hands it to loaded. A network or
    // protocol error, or a body that is no picture, ends it without a call. Started as a routine
    // of the component showing the picture, so it ends, storing nothing, with that component's object.
    static platform::Coroutine Co_Download(int id, std::string url, Loaded loaded);
};
