#pragma once
#include <string>

// The signed-in user as the back end last described it (one shared instance).
struct ProfileData {
    int user_id = 0;
    std::string firstname;
    std::string lastname;
    std::string email;
    std::string phone;
    std::string username;
    int keepmeup = 0;
    int show_challenge_icons = 0;
    int notification = 0;
    std::string birthdate;
    bool birthdateToday = false;
    std::string profilepic;
    std::string height;
    std::string weight;
    std::string gender;
    std::string created_at;
    std::string updated_at;
    std::string birthdate_format; // never filled
    std::string unit_type;
};
