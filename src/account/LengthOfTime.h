#pragma once
#include "account/OnboardingPage.h"

#include <vector>

class MiscHandler;
struct RoutineData;

// Onboarding page 2: the length of the first routine; continuing shows the onboarding sheet, whose
// confirm opens the routine screen that builds the first routine from the three choices.
class LengthOfTime : public OnboardingPage {
public:
    void Construct(platform::DiContainer& container) override;
    void Start() override;
    void NextScreen() override;
    void PreviousScreen() override;
    int PageIndex() const override { return 2; }

    void GetStretching();
    void AfterSheet();

    // Minutes of each option.
    std::vector<int> _minutes = {5, 10, 15};

protected:
    int OptionCount() const override { return static_cast<int>(_minutes.size()); }
    std::string OptionLabel(int option) const override;
    void StoreChoice(int option) override;
    std::string ScreenEvent() const override { return "length_of_time_screen"; }
    std::string RecordingEvent() const override { return "length of time screen"; }
    // Always the right view.
    bool ComesFromNextPage(ScreenName) const override { return false; }

private:
    std::shared_ptr<MiscHandler> _miscHandler;
    std::shared_ptr<RoutineData> _routineData;
};
