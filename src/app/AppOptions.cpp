#include "app/AppOptions.h"

#include <stdexcept>

const char* AppOptions::Usage() {
    return "usage: stretchcoach [--demo | --demo-fixed | --api-url URL] [--script FILE] [--fast] [--frames N] [--verbose]";
}

AppOptions AppOptions::Parse(const std::vector<std::string>& arguments) {
    AppOptions options;
    bool demoAsked = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                throw std::invalid_argument(argument + " needs a value\n" + Usage());
            return arguments[++i];
        };
        if (argument == "--demo") {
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
    if (demoAsked && options.ApiUrl) throw std::invalid_argument(std::string("--demo and --api-url exclude each other\n") + Usage());
    options.Demo = !options.ApiUrl;
    return options;
}
