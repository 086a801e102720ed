/*
 * Hands out settings as references to static strings, each read from the settings file at its
 * first request and kept until Reset.
 */
#pragma once
#include "shell/model/SettingsFile.h"

#include <optional>
#include <string>

// The sign-in screens' configuration values (content/settings/AccountSettings.json), read once.
struct AccountSettings {
    static const std::string& TermsPageAddress() { return Cached(_terms, "TermsPageAddress"); }
    static const std::string& PrivacyPageAddress() { return Cached(_privacy, "PrivacyPageAddress"); }
    // The mail domain that marks a Google account, without "@".
    static const std::string& GoogleMailDomain() { return Cached(_googleDomain, "GoogleMailDomain"); }
    // The two help videos, opened in the system browser.
    static const std::string& HelpVideoAddress() { return Cached(_helpVideo, "HelpVideoAddress"); }
    static const std::string& HelpVideoAddress2() { return Cached(_helpVideo2, "HelpVideoAddress2"); }

    // Empties the slots so that the next request reads the file again. References handed out
    // earlier are dead after this.
    static void Reset() {
        _terms.reset();
        _privacy.reset();
        _googleDomain.reset();
        _helpVideo.reset();
        _helpVideo2.reset();
    }

private:
    // Tests whether the slot is filled, not whether its text is empty, so an empty value is kept
    // too. Each getter needs its own slot.
    static const std::string& Cached(std::optional<std::string>& slot, const char* key) {
        if (!slot) slot = SettingsFile::Text(SettingsFile::Load("AccountSettings"), key);
        return *slot;
    }
    inline static std::optional<std::string> _terms;
    inline static std::optional<std::string> _privacy;
    inline static std::optional<std::string> _googleDomain;
    inline static std::optional<std::string> _helpVideo;
    inline static std::optional<std::string> _helpVideo2;
};
