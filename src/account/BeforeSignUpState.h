#pragma once

// The questionnaire's pages; the value is the page number (page 3 does not exist).
enum class BeforeSignUpState {
    WhatsYourWhy = 0,
    HowOftenStretch = 1,
    HaveFullControl = 2,
    ExploreBeforeSignUp = 4,
    EndState = 5,
};
