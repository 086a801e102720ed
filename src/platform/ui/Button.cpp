/*
 * Runs the click listeners while the button is interactable, and reports whether it did.
 */
#include "platform/ui/Button.h"

namespace platform {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

} // namespace platform
