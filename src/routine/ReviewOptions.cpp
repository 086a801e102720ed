#include "routine/ReviewOptions.h"

#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

// Bound as the scene binds them: yes, no and the close button of the speech view.
void ReviewOptions::Awake() {
    BookmarkPopup::Awake();
    if (_arrow) _arrow->SetActive(false);
    platform::Ref<ReviewOptions> self(this);
    auto bind = [&](platform::Button* button, void (BookmarkPopup::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(_yesButton.Get(), &BookmarkPopup::YesButtonCallback);
    bind(_noButton.Get(), &BookmarkPopup::NoButtonCallback);
    if (!gameObject()->FindChild(CancelName)) ViewBuilder::BouncyButton(CancelName, gameObject());
    bind(ViewParts::Part<platform::Button>(gameObject(), CancelName), &BookmarkPopup::OnCancelClicked);
}
