#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// One outfit item of a routine ("hair", "head_acc", "shirt", "pants", "shoes" or "mat").
struct Clothes {
    std::string Asset_Type;
    std::string Asset_Color;  // HTML colour notation
    std::string Asset_Trim;   // HTML colour notation
    int Asset_ID = 0;
    int Asset_Texture = 0;
    int Asset_TrimTex = 0;
};
JSON_RECORD(Clothes, Asset_Type, Asset_Color, Asset_Trim, Asset_ID, Asset_Texture, Asset_TrimTex)
