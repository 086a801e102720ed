#pragma once
#include <string>

// An account as the protocol describes it. Nothing writes or reads it: the signed-in profile
// lives in ProfileData.
struct AccountData {
    int user_id = 0;
    std::string firstname;
    std::string lastname;
    std::string email;
    std::string phone;
    std::string username;
    int keepmeup = 0;
    std::string birthdate;
    std::string profilepic;
    std::string height;
    std::string weight;
    std::string gender;
    std::string created_at;
    std::string updated_at;
    std::string birthdate_format;
};
