/*
 * Answers a scene name with its row of a constant table, which is built once, on the first call.
 */
#include "motion/TourStopLimits.h"

#include <map>

std::optional<TourStopLimits> TourStopLimits::For(const std::string& sceneName) {
    // Each row is far bound, near bound, maximum pitch: in "Teepee" a distance of -20 clamps to
    // -16 and one of -1 to -3.
    static const std::map<std::string, TourStopLimits> table{
        {"Teepee", {-16, -3, 40}},       {"Sundial", {-30, -10, 20}}, {"Dinasaur", {-150, -50, 30}},
        {"Beaverlodge", {-30, -20, 30}}, {"Saussage", {-30, -8, 20}}, {"Pyrogy", {-40, -12, 30}},
        {"Bee", {-80, -10, 30}},         {"Egg", {-63, -7, 30}},      {"Pinto", {-30, -8, 30}},
        {"Three Sisters", {-60, -30, 30}}, {"Mushrooms", {-55, -5, 30}}, {"Vulcan", {-70, -11, 30}},
    };
    auto found = table.find(sceneName);
    if (found == table.end()) return std::nullopt;
    return found->second;
}
