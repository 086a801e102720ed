#pragma once
#include <string>
#include <string_view>

namespace platform {

// A text field of a JSON record that tells a missing key from an empty text: "error": "" is present.
// Written as "" while absent, like any text that was never set.
class JsonText {
public:
    JsonText() = default;
    JsonText(std::string text) : _text(std::move(text)), _present(true) {}
    JsonText(const char* text) : _text(text), _present(true) {}

    bool IsPresent() const { return _present; }
    // The text, or "" when absent.
    const std::string& Text() const { return _text; }
    void Reset() {
        _text.clear();
        _present = false;
    }

    bool operator==(const JsonText&) const = default;

private:
    std::string _text;
    bool _present = false;
};

} // namespace platform
