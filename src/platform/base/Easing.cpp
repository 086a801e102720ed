/*
 * Maps a progress value through a chosen curve, and turns a curve's name into the enum value that
 * selects it. Both functions are pure, so they can be called in any order; a name is normalised to
 * lower case without its prefix before it is looked up.
 */
#include "platform/base/Easing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// Four parabolas of the same steepness, each shifted along t and raised so that it meets its
// neighbour. For t = 0.5 the second applies: t becomes about -0.0455, the square term 0.015625,
// and the result 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends return early because a formula may miss them: OutElastic at 1 would give about
    // 1.0005.
    if (t <= 0.0f || t >= 1.0f) return t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine: return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InBack: return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
    // With u running from -1 to 0, the curve peaks at about 1.1 near t = 0.58 and then settles
    // back to 1.
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = BackOvershoot * 1.525f;
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
    case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

Ease Easing::FromName(const std::string& name) {
    std::string key;
    for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "easeOutQuad" and "OutQuad" both become "outquad" here. The bare word "ease" leaves an empty
    // key, which matches no name and falls through to OutQuad.
    if (key.rfind("ease", 0) == 0) key = key.substr(4);
    static const std::pair<const char*, Ease> names[] = {
        {"linear", Ease::Linear},       {"inquad", Ease::InQuad},       {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad}, {"incubic", Ease::InCubic},     {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic}, {"insine", Ease::InSine},     {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine}, {"inback", Ease::InBack},       {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack}, {"outelastic", Ease::OutElastic}, {"outbounce", Ease::OutBounce},
    };
    for (const auto& [text, ease] : names)
        if (key == text) return ease;
    return Ease::OutQuad;
}

} // namespace platform
