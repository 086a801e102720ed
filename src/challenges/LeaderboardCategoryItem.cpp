/*
 * Builds a hidden row template with three labels and a background, and fills the copies made from
 * it. Copies start with the template's references, so RemapReferences has to run before Set is
 * used on one.
 */
#include "challenges/LeaderboardCategoryItem.h"

#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

using platform::Localization;

platform::GameObject* LeaderboardCategoryItem::BuildTemplate(const std::string& name, platform::GameObject* parent) {
    auto* row = ViewBuilder::View(name, parent);
    auto* item = row->AddComponent<LeaderboardCategoryItem>();
    item->_backgroundColor = row->AddComponent<platform::Image>();
    item->_categoryName = ViewBuilder::Label("Name", row);
    item->_categoryDays = ViewBuilder::Label("Days", row);
    item->_categoryPercent = ViewBuilder::Label("Percent", row);
    row->SetActive(false);
    return row;
}

// Clone copies the fields as they are, still pointing at the template's labels. Mapping them to
// the copy's own children keeps Set from writing into the template; a newly added reference field
// needs a line here too.
void LeaderboardCategoryItem::RemapReferences(const platform::CloneMap& map) {
    _categoryName = map.Map(_categoryName);
    _categoryDays = map.Map(_categoryDays);
    _categoryPercent = map.Map(_categoryPercent);
    _backgroundColor = map.Map(_backgroundColor);
}

// Falling back to the bare key keeps a category without a translation readable.
std::string LeaderboardCategoryItem::CategoryText(const std::string& key) {
    const std::string full = "Leaderboard/" + key;
    return Localization::Has(full) ? Localization::Get(full) : key;
}

void LeaderboardCategoryItem::Set(const std::string& categoryName, const std::string& categoryDays,
                                  const std::string& categoryPercent, const glm::vec4& backgroundColor) {
    if (auto* text = _categoryName.Get()) text->SetText(CategoryText(categoryName));
    if (auto* text = _categoryDays.Get()) text->SetText(categoryDays);
    if (auto* text = _categoryPercent.Get()) text->SetText(categoryPercent);
    if (auto* image = _backgroundColor.Get()) image->SetColor(backgroundColor);
}
