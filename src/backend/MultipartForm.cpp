/*
 * Collects form fields and files and joins them into one multipart/form-data body. The add calls
 * only append to _parts, and Body writes the parts in that order without changing them. The
 * boundary passed to Body must also be the one named in the request's Content-Type header, or the
 * receiver cannot split the parts.
 */
#include "backend/MultipartForm.h"

#include <cstdint>
#include <random>

namespace {

const char* const CrLf = "\r\n";

} // namespace

void MultipartForm::AddField(std::string name, std::string value) {
    _parts.push_back(Part{std::move(name), std::move(value), false, {}, {}});
}

void MultipartForm::AddFile(std::string name, std::string bytes, std::string_view fileName, std::string contentType) {
    std::string safeName = SafeFileName(fileName);
    // Has to come before name is moved into the part below. A path ending in a slash, such as
    // "photos/", leaves no file name and takes this fallback.
    if (safeName.empty()) safeName = name;
    if (contentType.empty()) contentType = "application/octet-stream";
    _parts.push_back(Part{std::move(name), std::move(bytes), true, std::move(safeName), std::move(contentType)});
}

std::string MultipartForm::Body(const std::string& boundary) const {
    std::string body;
    // Only an estimate that spares reallocations; a longer body still grows as needed.
    std::size_t size = boundary.size() + 8;
    for (const Part& part : _parts) size += part.Content.size() + part.Name.size() + part.FileName.size() + 128;
    body.reserve(size);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Part& part = _parts[i];
        // This line break belongs to the delimiter, not to the content before it, so the first
        // part goes without.
        if (i > 0) body += CrLf;
        body += "--" + boundary + CrLf;
        body += "Content-Disposition: form-data; name=\"" + part.Name + "\"";
        if (part.IsFile) {
            body += "; filename=\"" + part.FileName + "\";";
            body += CrLf;
            body += "Content-Type: " + part.ContentType;
        }
        body += CrLf;
        // The second break gives the blank line that ends the part's headers.
        body += CrLf;
        body += part.Content;
    }
    body += CrLf;
    body += "--" + boundary + "--" + CrLf;
    return body;
}

std::string MultipartForm::NewBoundary() {
    static const char* const Hex = "0123456789abcdef";
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // A version 4 GUID: the version nibble 4 and the variant bits 10.
    high = (high & ~0xF000ull) | 0x4000ull;
    low = (low & ~(0xC000000000000000ull)) | 0x8000000000000000ull;
    // Ten dashes and 32 hex digits make 42 characters, within the 70 that multipart allows.
    std::string boundary = "----------";
    for (int shift = 60; shift >= 0; shift -= 4) boundary += Hex[(high >> shift) & 0xF];
    for (int shift = 60; shift >= 0; shift -= 4) boundary += Hex[(low >> shift) & 0xF];
    return boundary;
}

std::string MultipartForm::SafeFileName(std::string_view fileName) {
    // Both kinds of slash count, so "C:\pics\a.png" becomes "a.png". Quotes and line breaks are
    // dropped below because the name is written inside a quoted header value.
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    std::string safe;
    safe.reserve(fileName.size());
    for (char c : fileName)
        if (c != '"' && c != '\r' && c != '\n') safe += c;
    return safe;
}
