#include "platform/base/Content.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef APP_DEFAULT_CONTENT_DIR
#define APP_DEFAULT_CONTENT_DIR "content"
#endif

namespace platform {
namespace {
std::filesystem::path g_override;
}

std::filesystem::path Content::Root() {
    if (!g_override.empty()) return g_override;
    if (const char* env = std::getenv("APP_CONTENT_DIR"); env && *env) return env;
    return APP_DEFAULT_CONTENT_DIR;
}

void Content::SetRoot(const std::filesystem::path& root) { g_override = root; }

std::filesystem::path Content::Path(const std::string& relative) { return Root() / relative; }

std::optional<std::string> Content::ReadText(const std::string& relative) { return ReadFile(Path(relative)); }

std::optional<std::string> Content::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace platform
