#pragma once
#include "challenges/ContactView.h"

#include <memory>
#include <string>

namespace platform {
class GameObject;
}

// A section header of the contact picker, or the spacer between the sections (no text, no line).
class HeaderView : public ContactView {
public:
    inline static const std::string HeaderTextName = "HeaderText";
    inline static const std::string SeparatorName = "Separator";

    // The cell template, hidden, under parent.
    static HeaderView* Build(const std::string& name, platform::GameObject* parent);

    // Writes the text; the line under it shows only for a text.
    void Set(const std::string& header);

    const std::string& HeaderText() const;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<HeaderView>(*this); }
};
