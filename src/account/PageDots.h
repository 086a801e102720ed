#pragma once
#include "platform/runtime/Ref.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <vector>

// Page dots that only show the page: a tapped dot is switched off again at once (the pages light
// the dot of the page they reach) and says which page was asked for.
struct PageDots {
    // The index of the dot that is on, switched off without notifying; -1 when none is on.
    static int TakeTapped(const std::vector<platform::Ref<platform::Toggle>>& dots, platform::ToggleGroup* group) {
        int index = -1;
        for (int i = 0; i < static_cast<int>(dots.size()); ++i)
            if (dots[i] && dots[i]->isOn()) index = i;
        if (index < 0) return -1;
        platform::Toggle* dot = dots[index].Get();
        // Out of the group, or it would switch itself back on.
        dot->SetGroup(nullptr);
        dot->SetIsOnWithoutNotify(false);
        dot->SetGroup(group);
        return index;
    }
};
