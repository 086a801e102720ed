#pragma once
#include "platform/anim/Animator.h"

#include <initializer_list>
#include <string>
#include <vector>

// Clearing a group of the coach's flags: false by name also cancels a trigger not yet taken.
struct AnimatorFlags {
    static void Clear(platform::Animator& animator, const std::vector<std::string>& flags) {
        for (const std::string& flag : flags) animator.SetBool(flag, false);
    }
    static bool AnySet(const platform::Animator& animator, const std::vector<std::string>& flags) {
        for (const std::string& flag : flags)
            if (animator.GetBool(flag)) return true;
        return false;
    }
};
