#pragma once
#include "platform/base/JsonRecord.h"

#include <string>
#include <vector>

// Body of "api/chibi/user_seen".
struct ChibiRuviDataSend {
    std::vector<int> chibi_flow_id;
};
JSON_RECORD(ChibiRuviDataSend, chibi_flow_id)

// Part of the protocol; no request sends it.
struct GetChibiRuviData {
    int type = 0;
    std::string version;
};
JSON_RECORD(GetChibiRuviData, type, version)
