/*
 * Turns the command line into an AppOptions value, reading the words once from left to right, and
 * holds the usage and help texts. Wrong input ends in std::invalid_argument whose message carries
 * the usage line. Asking for help only sets a flag, so a wrong option after it still throws.
 */
#include "app/AppOptions.h"

#include <stdexcept>

const char* AppOptions::Usage() {
    return "usage: stretchcoach [--demo | --demo-fixed | --api-url URL] [--script FILE] [--fast] [--frames N] [--verbose]";
}

std::string AppOptions::Help() {
    return std::string(Usage()) +
           "\n\n"
           "  --demo          run on the built-in demo back end, which keeps the user's state (the default)\n"
           "  --demo-fixed    run on the demo back end answering the same fixed figures every time\n"
           "  --api-url URL   run against the back end at URL\n"
           "  --script FILE   run the commands of FILE, ending with status 1 at the first that fails\n"
           "  --fast          step game time without waiting for the clock (typed at a terminal: only\n"
           "                  while a wait or expect runs)\n"
           "  --frames N      stop after N frames\n"
           "  --verbose       also write the developer log (stretchcoach.log in the data folder) to stderr\n"
           "  --help, -h      print this and end\n"
           "\n"
           "Without --script, commands are read from standard input; type help for the list.\n";
}

AppOptions AppOptions::Parse(const std::vector<std::string>& arguments) {
    AppOptions options;
    bool demoAsked = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the word after the option and moves i past it, so the loop does not read it as an
        // option. It never returns an empty string, which the call to url.back() below relies on.
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                throw std::invalid_argument(argument + " needs a value\n" + Usage());
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.ShowHelp = true;
        } else if (argument == "--demo") {
            demoAsked = true;
        } else if (argument == "--demo-fixed") {
            demoAsked = true;
            options.DemoFixed = true;
        } else if (argument == "--api-url") {
            std::string url = value();
            if (url.back() != '/') url += '/';
            options.ApiUrl = url;
        } else if (argument == "--script") {
            options.Script = value();
        } else if (argument == "--frames") {
            // The whole word must be a number: "12x" reads as 12 with 2 of 3 characters used and
            // is refused, and so is "-5" for being negative. Letters alone or a number too large
            // for long make stol throw, which sets used to 0, and that cannot equal the size of a
            // word that is not empty.
            const std::string count = value();
            std::size_t used = 0;
            long frames = -1;
            try {
                frames = std::stol(count, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != count.size() || frames < 0)
                throw std::invalid_argument("--frames needs a whole number\n" + std::string(Usage()));
            options.Frames = frames;
        } else if (argument == "--fast") {
            options.Fast = true;
        } else if (argument == "--verbose") {
            options.Verbose = true;
        } else {
            throw std::invalid_argument("unknown option " + argument + "\n" + Usage());
        }
    }
    // Tested after the loop so that the order of the two options does not matter. Naming --demo
    // has no other effect, since Demo follows from the absence of an address.
    if (demoAsked && options.ApiUrl) throw std::invalid_argument(std::string("--demo and --api-url exclude each other\n") + Usage());
    options.Demo = !options.ApiUrl;
    return options;
}
