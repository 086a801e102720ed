#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/model/Languages.h"
#include "shell/model/SettingsFile.h"
#include "shell/model/Strings.h"

// Remote folders of the voice clips and tour-stop pictures, each ending in "/". A clip's
// address is its folder followed by the clip's file name. Computed on first use and again by
// UpdateAudioLink after a change of language.
class CloudFolders {
public:
    // The voice folder of the current language.
    static std::string LanguagePrefix() { return LanguagePrefix(Languages::GetLanguageIndex()); }

    // The voice folder for a language index (see Languages::GetLanguageIndex).
    static std::string LanguagePrefix(int languageIndex) {
        switch (languageIndex) {
        case 2: return Strings::es_female;
        case 3: return Strings::fr_CA_female;
        default: return Strings::en_female;
        }
    }

    // The remote media's base address (ends in "/"): the configured one unless Configure replaced it.
    static const std::string& MediaBaseAddress() {
        LoadSettings();
        return *_mediaBaseAddress;
    }

    static const std::string& Instructions() { return Get()._instructions; }
    static const std::string& Greet() { return Get()._greet; }
    static const std::string& Intro() { return Get()._intro; }
    static const std::string& Countdown() { return Get()._countdown; }
    static const std::string& AnchorsName() { return Get()._anchorsName; }
    static const std::string& AudioCut() { return Get()._audioCut; }
    static const std::string& ChibiRuvi() { return Get()._chibiRuvi; }
    static const std::string& TourStops() { return Get()._tourStops; }
    static const std::string& AudioLink() { return Get()._audioLink; }

    // Recomputes every folder; called after the language was changed.
    static void UpdateAudioLink() { UpdateAudioLink(Languages::GetLanguageIndex()); }

    // Recomputes every folder for the given language.
    static void UpdateAudioLink(int languageIndex) { _folders = Build(languageIndex); }

    // The same clip in the second coach's voice: the voice folder's "female" becomes "male".
    // Only the voice folder changes, never the base address or the file name.
    static std::string ForSecondCoach(std::string_view address) {
        std::string result(address);
        auto audio = result.find("/Audio/");
        if (audio == std::string::npos)
            return result;
        auto folderEnd = result.find('/', audio + 7);
        if (folderEnd == std::string::npos)
            return result;
        auto female = result.rfind("female", folderEnd);
        if (female != std::string::npos && female > audio && female + 6 == folderEnd)
            result.replace(female, 6, "male");
        return result;
    }

    // Overrides the media base address (ends in "/") and the app version text; the folders are
    // recomputed on next use.
    static void Configure(std::string mediaBaseAddress, std::string appVersion) {
        _mediaBaseAddress = std::move(mediaBaseAddress);
        _appVersion = std::move(appVersion);
        _folders.reset();
    }

    static void Reset() {
        _mediaBaseAddress.reset();
        _appVersion.reset();
        _folders.reset();
    }

private:
    struct Folders {
        std::string _audioLink, _instructions, _greet, _intro, _countdown, _anchorsName, _audioCut, _chibiRuvi,
            _tourStops;
    };

    static const Folders& Get() {
        if (!_folders)
            _folders = Build(Languages::GetLanguageIndex());
        return *_folders;
    }

    static void LoadSettings() {
        if (_mediaBaseAddress && _appVersion)
            return;
        auto settings = SettingsFile::Load("MediaSettings");
        if (!_mediaBaseAddress)
            _mediaBaseAddress = SettingsFile::Text(settings, "MediaBaseAddress");
        if (!_appVersion)
            _appVersion = SettingsFile::Text(settings, "AppVersion");
    }

    static Folders Build(int languageIndex) {
        LoadSettings();
        Folders folders;
        folders._audioLink = *_mediaBaseAddress + *_appVersion + "/Audio/" + LanguagePrefix(languageIndex) + "/";
        folders._instructions = folders._audioLink + "Instructions/";
        folders._greet = folders._audioLink + "Greet/";
        folders._intro = folders._audioLink + "Intro/";
        folders._countdown = folders._audioLink + "Countdown/";
        folders._anchorsName = folders._audioLink + "AnchorsName/";
        folders._audioCut = folders._audioLink + "AudioCut/";
        folders._chibiRuvi = folders._audioLink + "ChibiRuvi/";
        folders._tourStops = *_mediaBaseAddress + "tour_stops/";
        return folders;
    }

    inline static std::optional<std::string> _mediaBaseAddress;
    inline static std::optional<std::string> _appVersion;
    inline static std::optional<Folders> _folders;
};
