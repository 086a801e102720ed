/*
 * Chooses the alignment from ForcePlatform, where every value but Android gives top left; without
 * a text nothing changes.
 */
#include "shell/effects/AlignmentSwitcher.h"

#include "platform/ui/Text.h"

void AlignmentSwitcher::Switch() {
    auto* text = GetComponent<platform::Text>();
    if (!text) return;
    text->SetAlignment(_settings.ForcePlatform == Android ? platform::TextAlignment::Center
                                                          : platform::TextAlignment::TopLeft);
}
