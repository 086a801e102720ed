#pragma once
#include "platform/locale/Localization.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Text;

// Binds the label (Text) on its object to a localisation key: the label shows the key's text in
// the current language, and again whenever the language changes, until the binding is cleared or
// destroyed. Not copied with its object: a clone binds its own label. Once other code writes
// another text on the label, the binding lets go, so a language change never brings back a text
// the label no longer shows.
class LocalizedLabel : public Component {
public:
    // Follows key from now on (its "{0}", "{1}", ... replaced by args) and shows its text at once.
    void SetKey(const std::string& key, std::vector<std::string> args = {});
    // Follows a text made of translations (a number and a unit, say): made again at each change.
    void SetText(std::function<std::string()> make);
    // Stops following; the label keeps the text it shows.
    void ClearKey();
    // The key followed; empty for a made text.
    const std::string& Key() const { return _key; }
    const std::vector<std::string>& Arguments() const { return _args; }
    bool IsBound() const { return _listener != 0; }

    // Shows key's text on label and binds it there (adding the binding when the label has none).
    template <typename... Args>
    static void Bind(Text* label, const std::string& key, const Args&... args) {
        if (LocalizedLabel* binding = On(label)) binding->SetKey(key, Localization::Arguments(args...));
    }
    template <typename... Args>
    static void Bind(const Ref<Text>& label, const std::string& key, const Args&... args) {
        Bind(label.Get(), key, args...);
    }
    static void BindText(Text* label, std::function<std::string()> make) {
        if (LocalizedLabel* binding = On(label)) binding->SetText(std::move(make));
    }

    void OnDestroy() override { ClearKey(); }

private:
    static LocalizedLabel* On(Text* label);
    void Follow();
    void Refresh();

    std::string _key;
    std::vector<std::string> _args;
    std::function<std::string()> _make;
    std::string _shown; // the text this binding last wrote
    int _listener = 0;
};

} // namespace platform
