#pragma once
#include <string>

// The events of the A/B report "api/abtest", sent by name, alone or followed by "=" and a value.
enum class ABTestMessage { opened = 0, sign_up = 1, logged_in = 3, popup = 4 };

inline std::string ToString(ABTestMessage message) {
    switch (message) {
    case ABTestMessage::opened: return "opened";
    case ABTestMessage::sign_up: return "sign_up";
    case ABTestMessage::logged_in: return "logged_in";
    case ABTestMessage::popup: return "popup";
    }
    return "opened";
}
