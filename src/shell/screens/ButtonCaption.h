#pragma once
#include "platform/runtime/Component.h"

#include <string>

// A button's caption from the localisation table, by the button's name without its number
// ("Buttons/Back" for Back, "Buttons/Load" for Load3), for buttons whose screen gives their label
// no text of its own. Drawn again when the language changes, while the label still shows it: a
// text the screen set later is the screen's.
class ButtonCaption : public platform::Component {
public:
    static std::string KeyFor(const std::string& buttonName);
    // The number a button's name ends in ("2" for Page2), empty for none.
    static std::string NumberOf(const std::string& buttonName);
    // The caption of a button so named in the current language, its number in place of "{0}"
    // ("Page {0}" reads "Page 2" for Page2); empty when the table has none.
    static std::string CaptionFor(const std::string& buttonName);
    // Shows key's text on the label of this object when the table holds key; number fills "{0}".
    void SetKey(const std::string& key, const std::string& number = "");

    void OnDestroy() override;

private:
    void Refresh();

    std::string _key;
    std::string _number;
    std::string _shown;
    int _listener = 0;
};
