/*
 * Posts the language index and e-mail, then tells the slot of success only if PayloadReady accepts
 * the answer; failures go to the callback from FailureOf.
 */
#include "backend/LanguagesHandler.h"

#include "backend/LanguagesData.h"
#include "platform/base/JsonRecord.h"

void LanguagesHandler::SetLanguage(int languageIndex, const std::string& email) {
    const LanguagesData data{languageIndex, email};
    SendPost("api/language/set_language", platform::ToJson(data), AuthorizedHeaders(), [this](const Answer& answer) {
        if (!PayloadReady(answer, FailureOf(OnSetLanguageResponse))) return;
        Tell(OnSetLanguageResponse, true, answer.Message());
    });
}
