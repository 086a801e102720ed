/*
 * Reads the build number once at construction and appends it to the localized text at each
 * showing; without PlatformSettings the number stays empty and the text ends in a space.
 */
#include "account/AboutUs.h"

#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/model/PlatformSettings.h"
#include "shell/model/Strings.h"

void AboutUs::Construct(platform::DiContainer& container) {
    InfoPage::Construct(container);
    if (!_buildNumber.empty()) return;
    if (auto settings = container.TryResolve<PlatformSettings>())
        _buildNumber = platform::Localization::Get("AboutUs/Version", settings->BuildVersion);
}

void AboutUs::OnShown() {
    if (_text) _text->SetText(platform::Localization::Get(Strings::AboutUs_Text) + " " + _buildNumber);
}
