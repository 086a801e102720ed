#pragma once
#include <functional>
#include <string>

// What the screen base asks of connectors and services wired in after it (one shared instance,
// filled by the start-up wiring): the coach-guide query and the answer of the push permission.
// An unset hook does nothing; an unset query finds no flow.
struct ScreenHooks {
    using ChibiAnswer = std::function<void(bool found, const std::string& screen, int flowId)>;

    // The coach-guide connector's pick for a screen, answered at once through answer.
    std::function<void(const std::string& screen, bool forced, ChibiAnswer answer)> GetChibiRuvi;
    // A flow is about to play: it joins the visited flows and is reported as seen.
    std::function<void(int flowId)> FlowPicked;
    // The system's notification setting: to the back end's profile and the app's switch.
    std::function<void(bool on)> NotificationsAnswered;
};
