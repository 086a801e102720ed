/*
 * Turns a link into its raw query and a map of decoded pairs. Parse cuts out the query, splits it
 * at '&' and '=', and only then decodes each piece, so an escaped "%26" or "%3D" stays part of its
 * key or value.
 */
#include "platform/services/IDeepLinks.h"

namespace platform {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Outside the range of a digit, so Decode can test for a valid escape with >= 0.
    return -1;
}

std::string Decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, which is '+'. An incomplete or non-hex escape such as
            // "%zz" is copied unchanged.
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

DeepLink IDeepLinks::Parse(const std::string& url) {
    DeepLink link;
    link.Url = url;
    const size_t question = url.find('?');
    if (question == std::string::npos) return link;
    const size_t hash = url.find('#', question);
    link.RawQuery = url.substr(question + 1, hash == std::string::npos ? std::string::npos : hash - question - 1);
    size_t start = 0;
    while (start <= link.RawQuery.size()) {
        size_t end = link.RawQuery.find('&', start);
        if (end == std::string::npos) end = link.RawQuery.size();
        const std::string pair = link.RawQuery.substr(start, end - start);
        if (!pair.empty()) {
            const size_t equals = pair.find('=');
            const std::string key = Decode(pair.substr(0, equals));
            // "a" and "a=" both give an empty value; "a=b=c" gives "b=c", since only the first '='
            // splits.
            const std::string value = equals == std::string::npos ? std::string() : Decode(pair.substr(equals + 1));
            // emplace leaves an existing key alone, which keeps the first value.
            link.Query.emplace(key, value);
        }
        start = end + 1;
    }
    return link;
}

} // namespace platform
