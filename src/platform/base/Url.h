#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Address hygiene for everything put into a request address.
class Url {
public:
    // Percent-encodes every byte except the RFC 3986 unreserved characters (A-Z a-z 0-9 - . _ ~).
    static std::string Encode(std::string_view text);
    // Encodes a path ("en_female/Lunge Left.mp3"): keeps "/", the characters a path segment may
    // hold and "%XX" escapes already present; encodes blanks, "?", "#", non-ASCII bytes and the rest.
    static std::string EncodePath(std::string_view path);
    // Turns "%XX" escapes back into bytes; anything else stays as it is.
    static std::string Decode(std::string_view text);
    // The address without query and fragment, for log lines (a query may carry personal data).
    static std::string WithoutQuery(const std::string& url);

    // Builds "?name=value&..." with every name and value encoded.
    class Query {
    public:
        Query& Add(std::string_view name, std::string_view value);
        Query& Add(std::string_view name, long long value);
        bool Empty() const { return _parts.empty(); }
        // "" when empty, else "?" followed by the pairs in the order added.
        std::string ToString() const;

    private:
        std::vector<std::pair<std::string, std::string>> _parts;
    };
};

} // namespace platform
