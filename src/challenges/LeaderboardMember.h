#pragma once
#include "challenges/LeaderboardRows.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace platform

// One drawn leaderboard row: rank (a medal for the first three), picture, name and value; the
// user's own row is framed in red. The row with "..." everywhere stands for the ranks left out.
class LeaderboardMember : public platform::Component {
public:
    static constexpr float RowHeight = 60.0f;
    // The user's own row lies this much deeper, so it is drawn over its neighbours.
    static constexpr float SelfDepth = 5.0f;
    inline static const std::array<std::string, 3> MedalSprites = {"Medal1", "Medal2", "Medal3"};
    inline static const std::string BoldFont = "Bold";
    inline static const std::string RegularFont = "Regular";

    // A hidden row template under parent, for screens to copy.
    static platform::GameObject* BuildTemplate(const std::string& name, platform::GameObject* parent);
    // A shown copy of the template under parent, named after the member and filled with row.
    static LeaderboardMember* Draw(const platform::GameObject& prefab, platform::GameObject* parent,
                                   const LeaderboardRows::Row& row);

    void Set(const std::string& name, const std::string& days, const std::string& url, bool isSelf, int position,
             int placement, int index);
    void SetPlacement(int placement);
    int GetPlacement() const { return _placement; }
    // The value, -1 for the gap row.
    int GetPoints() const;
    float GetYPosition() const;
    void BoldName();
    void RegularName();
    platform::Coroutine DownloadUserImage(std::string url);

    void OnEnable() override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LeaderboardMember>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Ref<platform::Image> _rankImage;
    platform::Ref<platform::Text> _rankText;
    platform::Ref<platform::RawImage> _iconImage;
    platform::Ref<platform::Image> _mask;
    platform::Ref<platform::Text> _nameText;
    platform::Ref<platform::Text> _daysText;
    platform::Ref<platform::Image> _redFrame;
    platform::Ref<platform::GameObject> _loader;

    const std::string& IconUrl() const { return _iconUrl; }

private:
    void ShowMedal(int placement);
    void SetFonts(const std::string& font, bool bold);

    std::string _iconUrl;
    int _placement = 0;
    bool _placed = false;
};
