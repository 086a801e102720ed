#include "backend/LanguagesHandler.h"

#include "backend/LanguagesData.h"
#include "platform/JsonRecord.h"

void LanguagesHandler::SetLanguage(int languageIndex, const std::string& email) {
    const LanguagesData data{languageIndex, email};
    SendPost("api/language/set_language", platform::ToJson(data), AuthorizedHeaders(), [this](const Answer& answer) {
        auto tell = [this](bool success, const std::string& message) {
            if (OnSetLanguageResponse) OnSetLanguageResponse(success, message);
        };
        if (!PayloadReady(answer, [tell](const std::string& message, const std::string&) { tell(false, message); }))
            return;
        tell(true, answer.Message());
    });
}
