#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/locale/Localization.h"

// The localisation table's languages and the language index the back end expects.
struct Languages {
    inline static const std::map<int, std::string> LanguageDictionary = {
        {0, "English"}, {1, "Spanish"}, {2, "French"}};

    // The index of the localisation table's current language.
    static int GetLanguageIndex() { return GetLanguageIndex(platform::Localization::CurrentLanguage()); }

    // 2 for Spanish, 3 for French, 1 for English and any language the table does not name.
    static int GetLanguageIndex(std::string_view currentLanguage) {
        if (currentLanguage == LanguageDictionary.at(1))
            return 2;
        if (currentLanguage == LanguageDictionary.at(2))
            return 3;
        return 1;
    }
};
