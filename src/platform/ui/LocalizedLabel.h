#pragma once
#include "platform/runtime/Component.h"

#include <string>

namespace platform {

// Binds the label (Text) on its object to a localisation key: the label shows the key's text in
// the current language, and again whenever the language changes, until the binding is cleared or
// destroyed. Not copied with its object: a clone binds its own label.
class LocalizedLabel : public Component {
public:
    // Follows key from now on and shows its text at once.
    void SetKey(const std::string& key);
    // Stops following; the label keeps the text it shows.
    void ClearKey();
    const std::string& Key() const { return _key; }
    bool IsBound() const { return _listener != 0; }

    void OnDestroy() override { ClearKey(); }

private:
    void Refresh();

    std::string _key;
    int _listener = 0;
};

} // namespace platform
