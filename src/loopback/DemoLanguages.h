#pragma once
#include "loopback/Server.h"

#include <filesystem>

namespace loopback {

// The demo back end speaks the user's language, as a real one does: demoFolder/languages.json
//   {"route": "POST /api/language/set_language", "key": "language", "texts": {"2": "es.json", "3": "fr.json"}}
// names the request by which the app reports the language and the body value that holds it; while
// the last one reported names a file of languages/ ({"English text": "its translation", ...}),
// every answer has each English text of its body replaced by the translation (the voice texts,
// the captions, the tour clips' voice folder).
class DemoLanguages {
public:
    // Without languages.json the answers stay as they are.
    static void Attach(Server& server, const std::filesystem::path& demoFolder);
};

} // namespace loopback
