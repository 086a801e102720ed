#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

// One streak range of the leaderboard popup: its name, its range of days and the share of users.
class LeaderboardCategoryItem : public platform::Component {
public:
    static platform::GameObject* BuildTemplate(const std::string& name, platform::GameObject* parent);

    void Set(const std::string& categoryName, const std::string& categoryDays, const std::string& categoryPercent,
             const glm::vec4& backgroundColor);
    // The translation of "Leaderboard/" and the key, or the key itself when there is none.
    static std::string CategoryText(const std::string& key);

    std::shared_ptr<Component> Clone() const override { return std::make_shared<LeaderboardCategoryItem>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Ref<platform::Text> _categoryName;
    platform::Ref<platform::Text> _categoryDays;
    platform::Ref<platform::Text> _categoryPercent;
    platform::Ref<platform::Image> _backgroundColor;
};
