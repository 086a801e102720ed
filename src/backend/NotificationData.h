#pragma once
#include <optional>
#include <string>
#include <vector>

// One local reminder text from "api/notifications/get_local" (an element of "notifications").
struct NotificationReceived {
    int id = 0;
    std::string title;
    std::string body;
    std::string created_at;
    std::string updated_at;
    std::string deleted_at;
};

// The push token and the local reminder texts the back end offers. One shared instance.
class NotificationData {
public:
    // The push token; written on the main thread once the push provider's callback is handed over.
    std::string FirebaseToken;
    // Absent until the first answer with notification texts.
    std::optional<std::vector<NotificationReceived>> NotificationsReceived;
};
