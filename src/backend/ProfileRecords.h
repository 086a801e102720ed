/*
 * JSON records for the account switches and for further profile updates. Each struct is followed
 * by a JSON_RECORD line that lists its members for the conversion to and from JSON. The member
 * names serve as the JSON keys, so renaming a member changes the protocol.
 */
#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// Body of "api/users/keepmeup".
struct KeepMeUpdatedSend {
    // ProfileHandler fills this by position, as KeepMeUpdatedSend{value}, so a member added in
    // front would take the value instead.
    int keepmeup = 0;
};
JSON_RECORD(KeepMeUpdatedSend, keepmeup)

// Body of "api/users/show_challenge_icons".
struct ShowChallengeIcons {
    int show_challenge_icons = 0;
};
JSON_RECORD(ShowChallengeIcons, show_challenge_icons)

// Body of "api/users/notification".
struct NotificationUpdateSend {
    int notification = 0;
};
JSON_RECORD(NotificationUpdateSend, notification)

// Records of the same protocol that no request of the app sends (the profile save sends form parts).
struct UsersUpdate {
    std::string firstname;
    std::string lastname;
    std::string username;
    std::string email;
    std::string birthdate;
    std::string height;
    std::string weight;
    std::string gender;
    std::string unit_type;
};
// A member added to the struct has to be added to this list too, or the conversion does not know
// of it.
JSON_RECORD(UsersUpdate, firstname, lastname, username, email, birthdate, height, weight, gender, unit_type)

struct UpdateProfileData {
    std::string firstname;
    std::string lastname;
    std::string email;
    std::string birthdate;
    std::string gender;
    std::string height;
    std::string weight;
    std::string phone;
};
// Compared with UsersUpdate this has a phone but no username or unit_type.
JSON_RECORD(UpdateProfileData, firstname, lastname, email, birthdate, gender, height, weight, phone)

struct UpdateProfileWithPicData {
    std::string firstname;
    std::string lastname;
    std::string email;
    std::string birthdate;
    std::string gender;
    std::string height;
    std::string weight;
    std::string phone;
    std::string profilepic;
};
// The fields of UpdateProfileData plus the picture as a text, whereas the form save sends it as a
// file part.
JSON_RECORD(UpdateProfileWithPicData, firstname, lastname, email, birthdate, gender, height, weight, phone, profilepic)

struct UpdateProfileFBData {
    std::string email;
    std::string firstname;
    std::string lastname;
    std::string birthdate;
    std::string provider_id;
};
JSON_RECORD(UpdateProfileFBData, email, firstname, lastname, birthdate, provider_id)

struct UpdateProfileProviderIdSend {
    std::string email;
    std::string firstname;
    std::string token_firebase;
    std::string device_id;
};
JSON_RECORD(UpdateProfileProviderIdSend, email, firstname, token_firebase, device_id)

struct UpdatePhoneSend {
    std::string phone;
    std::string code;
};
JSON_RECORD(UpdatePhoneSend, phone, code)
