#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// Body of "api/log".
struct LogData {
    int user_id = 0;
    std::string device_info;
    std::string error_code;
    std::string os_version;
    std::string date;
};
JSON_RECORD(LogData, user_id, device_info, error_code, os_version, date)

// Body of "api/token/refresh".
struct RefreshTokenSend {
    std::string timezone;
};
JSON_RECORD(RefreshTokenSend, timezone)

// A generic answer shape; kept for the protocol's sake, nothing builds or reads it.
struct Response {
    std::string msg;
    std::string message;
    std::string error;
    std::string token;
};
JSON_RECORD(Response, msg, message, error, token)
