#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// Body of "api/language/set_language": the language index (1 English, 2 Spanish, 3 French) and the e-mail.
struct LanguagesData {
    int language = 0;
    std::string mail;
};
JSON_RECORD(LanguagesData, language, mail)
