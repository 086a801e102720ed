#pragma once
#include "backend/MultipartForm.h"

#include <string>

// What the profile edit screen saves; only its non-empty texts become parts.
struct ProfileForm {
    std::string firstName;
    std::string lastName;
    std::string username;
    std::string email;
    std::string birthDate;
    std::string height;
    std::string weight;
    std::string gender;
    std::string image; // JPEG bytes
    std::string imageName;
    std::string unitType;

    // The parts in the order the back end expects; the picture goes as "profilepic" when it has a name.
    MultipartForm ToMultipart() const;
};
