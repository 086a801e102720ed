/*
 * Supplies OnboardingPage with the options, labels and event names of the language page, and maps
 * each option to a language table index. The services it holds report the choice and then load the
 * pre-routine audio.
 */
#pragma once
#include "account/OnboardingPage.h"

#include <array>

class LanguagesHandler;
class RoutineHandler;
struct RoutineData;

// Onboarding page 0: the app language. The options read English, French, Spanish.
class LanguageSelection : public OnboardingPage {
public:
    // Language table index of each option.
    static constexpr std::array<int, 3> OptionLanguages = {0, 2, 1};

    void Construct(platform::DiContainer& container) override;
    void NextScreen() override;
    int PageIndex() const override { return 0; }

    // A language table index, not an option number; it stays 0, English, until StoreChoice runs.
    int _lastSelectedIndex = 0;

protected:
    // Follows the array, so an added option needs only its language index there, provided the
    // language dictionary has that key.
    int OptionCount() const override { return static_cast<int>(OptionLanguages.size()); }
    std::string OptionLabel(int option) const override;
    void StoreChoice(int option) override;
    std::string ScreenEvent() const override { return "language_selection_screen"; }
    std::string RecordingEvent() const override { return "language selection screen"; }
    // StretchingStyle is the page NextScreen opens, so arriving from it means the user went back.
    bool ComesFromNextPage(ScreenName previous) const override { return previous == ScreenName::StretchingStyle; }
    void OnPageShown() override;

private:
    void ReportLanguage();

    std::shared_ptr<LanguagesHandler> _languagesHandler;
    std::shared_ptr<RoutineHandler> _routineHandler;
    std::shared_ptr<RoutineData> _routineData;
};
