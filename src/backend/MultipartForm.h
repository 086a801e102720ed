#pragma once
#include <string>
#include <string_view>
#include <vector>

// A multipart/form-data body built in memory: text parts and file parts in the order added.
class MultipartForm {
public:
    void AddField(std::string name, std::string value);
    // An empty file name falls back to the part name, an empty content type to "application/octet-stream".
    // Only the file name's last path segment is kept, without quotes, CR or LF, so it cannot break
    // out of its header line.
    void AddFile(std::string name, std::string bytes, std::string_view fileName, std::string contentType);

    bool Empty() const { return _parts.empty(); }
    std::size_t PartCount() const { return _parts.size(); }

    // The parts separated by CR LF, then CR LF and the closing delimiter.
    std::string Body(const std::string& boundary) const;

    // Ten hyphens and a new random GUID as 32 lower-case hexadecimal digits.
    static std::string NewBoundary();
    static std::string ContentType(const std::string& boundary) { return "multipart/form-data; boundary=" + boundary; }
    static std::string SafeFileName(std::string_view fileName);

private:
    struct Part {
        std::string Name;
        std::string Content;
        bool IsFile = false;
        std::string FileName;
        std::string ContentType;
    };
    std::vector<Part> _parts;
};
