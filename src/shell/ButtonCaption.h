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
    // Shows key's text on the label of this object when the table holds key.
    void SetKey(const std::string& key);

    void OnDestroy() override;

private:
    void Refresh();

    std::string _key;
    std::string _shown;
    int _listener = 0;
};
