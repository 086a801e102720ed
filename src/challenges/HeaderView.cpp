/*
 * Builds a hidden row with a label and a line, and fills a row with its header text. Both children
 * are looked up by name on each call, so a copy of the row holds no references that would need
 * remapping.
 */
#include "challenges/HeaderView.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

HeaderView* HeaderView::Build(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* row = ViewBuilder::View(name, parent);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(row->transform())) rect->SetSizeDelta({1000.0f, 30.0f});
    ViewBuilder::Label(HeaderTextName, row);
    ViewBuilder::Picture(SeparatorName, row);
    auto* view = row->AddComponent<HeaderView>();
    view->SetCellIdentifier(name);
    row->SetActive(false);
    return view;
}

void HeaderView::Set(const std::string& header) {
    if (auto* label = gameObject()->FindChild(HeaderTextName)) label->GetComponent<platform::Text>()->SetText(header);
    if (auto* separator = gameObject()->FindChild(SeparatorName)) separator->SetActive(!header.empty());
}

const std::string& HeaderView::HeaderText() const {
    // The result is a reference, so the fallback for a row without a label must outlive the call.
    static const std::string none;
    auto* label = gameObject()->FindChild(HeaderTextName);
    return label ? label->GetComponent<platform::Text>()->text() : none;
}
