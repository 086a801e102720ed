#pragma once
#include "account/InfoPage.h"

// Who makes the app, with the build number.
class AboutUs : public InfoPage {
public:
    void Construct(platform::DiContainer& container) override;

    // The build number, read once when the screen is made.
    std::string _buildNumber;

protected:
    std::string ShowEvent() const override { return "aboutUs_screen"; }
    bool ScrollsToTop() const override { return true; }
    // The text is rebuilt from the kept number at each showing, so it never grows.
    void OnShown() override;
};
