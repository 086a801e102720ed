/*
 * Turns the profile's fields into multipart parts; an empty text sends no part at all, not an
 * empty value.
 */
#include "backend/ProfileForm.h"

MultipartForm ProfileForm::ToMultipart() const {
    MultipartForm form;
    auto add = [&form](const char* name, const std::string& value) {
        if (!value.empty()) form.AddField(name, value);
    };
    add("firstname", firstName);
    add("lastname", lastName);
    add("username", username);
    add("email", email);
    add("birthdate", birthDate);
    add("height", height);
    add("weight", weight);
    add("gender", gender);
    // The name decides, not the bytes: an image without a name is left out.
    if (!imageName.empty()) form.AddFile("profilepic", image, imageName, "image/jpeg");
    add("unit_type", unitType);
    return form;
}
