#pragma once
#include <optional>
#include <string>
#include <vector>

// The run command's options.
struct AppOptions {
    // Against the built-in demo back end; the default unless --api-url names another one.
    bool Demo = true;
    // The demo back end keeps the user's state in the data folder (--demo); with --demo-fixed it
    // answers from the fixed files of content/demo/ instead, the same figures on every run.
    bool DemoFixed = false;
    // The back end's base address (--api-url), ending in "/".
    std::optional<std::string> ApiUrl;
    // Commands to run from a file (--script); the app ends at its end.
    std::optional<std::string> Script;
    // Step game time without waiting for the clock.
    bool Fast = false;
    // The developer log on stderr too (--verbose); it always goes to the data folder's log file.
    bool Verbose = false;
    // Stop after this many frames (--frames N); negative runs until stopped.
    long Frames = -1;
    // Print the usage and end (--help, -h).
    bool ShowHelp = false;

    // Throws std::invalid_argument with a usage line for an unknown or incomplete option.
    static AppOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
    // The usage with what each option does, for --help.
    static std::string Help();
};
