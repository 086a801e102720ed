/*
 * Plain data carriers for the JSON bodies of the account endpoints: a caller fills a struct and
 * the JSON_RECORD line beneath it makes it serialisable. The records share no base type or state
 * and check nothing they hold. Numbers and flags start at zero or false, so a partly filled record
 * holds no indeterminate value. Key spelling differs between records, so a field can't be carried
 * over from one to another unchecked.
 */
#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// Request bodies of the account connector; each serialises its fields in this order.

// "api/login" and "api/guest_login".
struct LoginSend {
    std::string email;
    std::string password;
    std::string token_firebase;
    std::string device_id;
    int device_type = 0;
    std::string timezone;
    bool signup = false;
    int language_id = 0;
};
// A new field must be added here as well as in the struct, because the macro knows only the names
// it is given.
JSON_RECORD(LoginSend, email, password, token_firebase, device_id, device_type, timezone, signup, language_id)

// "api/signup" and "api/guest_update".
struct SignupSend {
    std::string email;
    std::string password;
    std::string token_firebase;
    std::string device_id;
    int device_type = 0;
    int keepmeup = 0;
    std::string timezone;
    std::string firstname;
    std::string lastname;
    // The key is language here but language_id in LoginSend, although the two records share most
    // of their other fields.
    int language = 0;
};
JSON_RECORD(SignupSend, email, password, token_firebase, device_id, device_type, keepmeup, timezone, firstname, lastname,
            language)

// "api/login/provider_id" (the Facebook sign-in).
struct ProviderData {
    std::string provider;
    std::string provider_id;
    std::string provider_token;
    std::string token_firebase;
    std::string device_id;
    int device_type = 0;
    std::string firstname;
    std::string lastname;
    std::string email;
    std::string timezone;
};
JSON_RECORD(ProviderData, provider, provider_id, provider_token, token_firebase, device_id, device_type, firstname,
            lastname, email, timezone)

// "api/apple".
struct AppleSignInData {
    std::string id_token;
    // One text for the whole name, where ProviderData splits it into firstname and lastname.
    std::string name;
    std::string email;
    // Spelled the other way round from the token_firebase of the other records.
    std::string firebase_token;
    std::string timezone;
};
JSON_RECORD(AppleSignInData, id_token, name, email, firebase_token, timezone)

// "api/merge_email": the guest account of this device joins the account with this e-mail.
struct GuestMerge {
    // AccountHandler has a method of the same name, which hides this type inside its member
    // functions; there it has to be written ::GuestMerge or struct GuestMerge. SendDeviceId and
    // ResendVerifyEmail below need the same.
    std::string email;
    std::string device_id;
};
JSON_RECORD(GuestMerge, email, device_id)

// "api/users/setUserDevice".
struct UserDeviceData {
    int device_type = 0;
};
JSON_RECORD(UserDeviceData, device_type)

// "api/users/update_firebase_token".
struct UpdateTokenSend {
    std::string token_firebase;
};
JSON_RECORD(UpdateTokenSend, token_firebase)

// "api/abtest".
struct SendDeviceId {
    // Text here, as in the userId parameter of AccountHandler::SendDeviceId, while DeleteAccount
    // carries the user id as a number.
    std::string user_id;
    std::string version;
    std::string variant;
    std::string message;
    std::string device_id;
    int device_type = 0;
};
JSON_RECORD(SendDeviceId, user_id, version, variant, message, device_id, device_type)

// "api/forgot".
struct ForgotPasswordSend {
    std::string email;
};
JSON_RECORD(ForgotPasswordSend, email)

// "api/securecode".
struct VerifyCodeData {
    std::string email;
    // The same code goes out again in ResetPasswordSend, so the caller has to keep it and the
    // e-mail between the two steps.
    std::string securecode;
};
JSON_RECORD(VerifyCodeData, email, securecode)

// "api/reset".
struct ResetPasswordSend {
    std::string email;
    std::string password;
    // Carried beside password without being compared to it here.
    std::string confirmpassword;
    std::string securecode;
};
JSON_RECORD(ResetPasswordSend, email, password, confirmpassword, securecode)

// "api/users/changepassword".
struct ChangePasswordSend {
    // The body names no account: neither an e-mail nor a user id goes with the two passwords.
    std::string old_password;
    std::string new_password;
};
JSON_RECORD(ChangePasswordSend, old_password, new_password)

// "api/logout"; the device id goes empty.
struct LogoutSend {
    std::string device_id;
};
JSON_RECORD(LogoutSend, device_id)

// "api/delete_logout_user".
struct DeleteAccount {
    std::string email;
    int user_id = 0;
};
JSON_RECORD(DeleteAccount, email, user_id)

// "api/resend_verify_email".
struct ResendVerifyEmail {
    std::string email;
};
JSON_RECORD(ResendVerifyEmail, email)

// Records of the same protocol that no request sends.
struct GoogleData {
    std::string client_id;
    std::string id_token;
    std::string firstname;
    std::string email;
    std::string timezone;
};
JSON_RECORD(GoogleData, client_id, id_token, firstname, email, timezone)

struct GoogleProvider {
    std::string provider;
};
JSON_RECORD(GoogleProvider, provider)

struct ProviderIdSend {
    // These fields are a subset of ProviderData's, without the provider token, device type, names,
    // e-mail and timezone.
    std::string provider;
    std::string provider_id;
    std::string token_firebase;
    std::string device_id;
};
JSON_RECORD(ProviderIdSend, provider, provider_id, token_firebase, device_id)

struct ValidateEmailData {
    std::string email;
};
JSON_RECORD(ValidateEmailData, email)
