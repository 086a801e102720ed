#pragma once
#include <string>

// The remote A/B switches (one shared instance); false and empty until the home screen copies them
// from the remote configuration.
struct ABTestingData {
    bool Test_favorite_button = false; // "favorite_button"
    std::string Test_string;           // "test"
    bool Ob_screen_order = false;      // "ob_screen_order"
    bool Signup_text = false;          // "signup_text"
};
