/*
 * Supplies what OnboardingPage asks of a question page: the options, the event names, the page's
 * place in the order and where a choice goes. One option index runs through both arrays and
 * StoreChoice. OptionCount follows the size of the first array alone.
 */
#pragma once
#include "account/OnboardingPage.h"

#include <array>

struct CustomizeRoutineData;

// Onboarding page 1: what the user stretches for, stored as the sport of the first routine.
class StretchingStyle : public OnboardingPage {
public:
    // Option i is sport i + 1.
    inline static const std::array<std::string, 4> OptionKeys = {
        "StretchingStyle/PainRelief", "StretchingStyle/SportImprovement", "StretchingStyle/StretchingForFitness",
        "StretchingStyle/CoolDown"};
    // Read with the same index as OptionKeys, so a new option needs its entry at the same place in
    // both.
    inline static const std::array<std::string, 4> OptionEvents = {"pain_releif", "sport_improvement",
                                                                   "stretching_for_fitness", "cool_down"};

    void Construct(platform::DiContainer& container) override;
    void Start() override;
    void NextScreen() override;
    void PreviousScreen() override;
    int PageIndex() const override { return 1; }

protected:
    int OptionCount() const override { return static_cast<int>(OptionKeys.size()); }
    std::string OptionLabel(int option) const override;
    void StoreChoice(int option) override;
    std::string ScreenEvent() const override { return "stretching_style_screen"; }
    std::string RecordingEvent() const override { return "stretching style screen"; }
    bool ComesFromNextPage(ScreenName previous) const override { return previous == ScreenName::LengthOfTime; }

private:
    // Null when the container has none; StoreChoice then only logs.
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
};
