/*
 * Reads a named settings resource as JSON and turns the strings of its colors array, in order,
 * into 8-bit colours. A string that does not parse costs one warning and takes no slot, so the
 * colours after it move up one index.
 */
#include "motion/ActorColorSettings.h"

#include "platform/base/Color.h"
#include "platform/base/ColorUtility.h"
#include "platform/base/JsonNode.h"
#include "platform/base/Log.h"
#include "platform/assets/Resources.h"

std::optional<ActorColorSettings> ActorColorSettings::Load(const std::string& name) {
    return platform::Resources::LoadSettings<ActorColorSettings>(name, [&name](const std::string& text) {
        ActorColorSettings settings;
        platform::JsonNode root = platform::JsonNode::Parse(text);
        for (const platform::JsonNode& entry : root["colors"].Elements()) {
            auto color = platform::ColorUtility::ParseHtmlString(entry.AsString());
            if (color)
                settings.colors.emplace_back(*color);
            else
                platform::Log::Warning("Colour \"" + entry.AsString() + "\" of " + name + " is not a colour");
        }
        return settings;
    });
}
