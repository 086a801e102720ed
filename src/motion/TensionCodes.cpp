/*
 * Translates the numeric tension codes into names and kinds through one table. Known checks a code
 * first, and Name and KindOf use its result to pick the row.
 */
#include "motion/TensionCodes.h"

#include <array>
#include <cmath>

namespace {

struct Code {
    const char* name;
    TensionCodes::Kind kind;
};

using K = TensionCodes::Kind;
// Position is the code: code n is element n - 1, so "Child", code 15, sits at index 14. Inserting
// or reordering rows renumbers the codes and breaks the constants in the header.
constexpr std::array<Code, 38> Codes{{
    {"Head", K::HandIK},          {"Shoulder_Right", K::HandIK},    {"Elbow", K::HandIK},
    {"Wrist", K::HandIK},         {"Chest", K::HandIK},             {"Hip_Right", K::HandIK},
    {"Ankle_Right", K::HandIK},   {"Knee_Right", K::HandIK},        {"Special", K::HandIK},
    {"Shoulder_Left", K::HandIK}, {"Hip_Left", K::HandIK},          {"Ankle_Left", K::HandIK},
    {"Knee_Left", K::HandIK},     {"Body", K::HandIK},              {"Child", K::Posture},
    {"Squat", K::Posture},        {"Lunge", K::Layer},              {"KneeSitUp", K::Posture},
    {"CatLean", K::Posture},      {"PlankLean", K::Posture},        {"CatCat", K::Posture},
    {"CatCow", K::Posture},       {"KneeSitPushHipUp", K::Posture}, {"DiamondPushHipUp", K::Posture},
    {"StraddleSitPushHipUp", K::Posture}, {"CobraUp", K::Posture},  {"LSitPushHipUpBent", K::Posture},
    {"StraddleSitPushHipUpBent", K::Posture}, {"LSitPushHipUp", K::Posture}, {"Waist", K::Layer},
    {"Sports", K::Layer},         {"OnFloorMoves", K::Layer},       {"StandingMoves", K::Layer},
    {"DiamondPoses", K::Layer},   {"DeadManPoses", K::Layer},       {"StraddleSitPoses", K::Layer},
    {"MaskedAll", K::Layer},      {"CatPoses", K::Layer},
}};

} // namespace

// Fractions, numbers out of range and NaN all give 0: 17.5 differs from its floor of 17, and 39
// exceeds the table's 38 rows.
int TensionCodes::Known(float code) {
    if (code != std::floor(code) || code < 1 || code > static_cast<float>(Codes.size())) return 0;
    return static_cast<int>(code);
}

std::string TensionCodes::Name(float code) {
    const int known = Known(code);
    return known ? Codes[known - 1].name : "";
}

TensionCodes::Kind TensionCodes::KindOf(float code) {
    // Tested first because Known returns 0 both for code 0 and for unknown codes, which must
    // become HandIK.
    if (code == 0) return Kind::None;
    const int known = Known(code);
    return known ? Codes[known - 1].kind : Kind::HandIK;
}
