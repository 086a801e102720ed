#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <string>

// Tells the back end the user's interface language.
class LanguagesHandler : public ConnectorBase {
public:
    using LanguageCallback = std::function<void(bool success, const std::string& message)>;

    // POST "api/language/set_language"; languageIndex 1 English, 2 Spanish, 3 French.
    void SetLanguage(int languageIndex, const std::string& email);

    LanguageCallback OnSetLanguageResponse;
};
