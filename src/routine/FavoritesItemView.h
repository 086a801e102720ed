#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ListCellView.h"
#include "routine/model/FavoritesItem.h"

#include <functional>
#include <string>


// One row of the favourites list: the name, the date as received and the length in whole
// minutes, with a button to play the routine again and one to delete the favourite. The row
// keeps a copy of the item's values, so a reload of the list under it changes nothing it sends.
class FavoritesItemView : public platform::ListCellView {
public:
    inline static const std::string HeaderName = "Header";
    inline static const std::string DateName = "Date";
    inline static const std::string LengthName = "Length";
    inline static const std::string LoadName = "Load";
    inline static const std::string DeleteName = "Delete";

    using DeletedCallback = std::function<void(int favId)>;
    using LoadedCallback = std::function<void(int routineId, int routineLength, int sportId, int reducedAudio,
                                              int fastPaced, int posesCount, int bodyFiltersCount, int stopId,
                                              const std::string& sportDescription)>;

    // The cell template: its labels and buttons under a hidden object named name.
    static FavoritesItemView* BuildTemplate(const std::string& name, platform::GameObject* parent);
    // Whole minutes of a length in seconds, truncated toward zero.
    static int Minutes(int routineLengthSeconds) { return routineLengthSeconds / 60; }

    void Set(const FavoritesItem& item);
    void Load();
    void Delete();

    void OnEnable() override;
    void OnDisable() override;

    DeletedCallback Deleted;
    LoadedCallback Loaded;

    platform::Text* HeaderLabel() const { return _headerLabel.Get(); }
    platform::Text* DateLabel() const { return _dateLabel.Get(); }
    platform::Text* LengthLabel() const { return _lengthLabel.Get(); }
    platform::Button* LoadButton() const { return _loadButton.Get(); }
    platform::Button* DeleteButton() const { return _deleteButton.Get(); }
    int favId() const { return _favId; }

    std::shared_ptr<platform::Component> Clone() const override { return std::make_shared<FavoritesItemView>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Ref<platform::Text> _headerLabel;
    platform::Ref<platform::Text> _dateLabel;
    platform::Ref<platform::Text> _lengthLabel;
    platform::Ref<platform::Button> _loadButton;
    platform::Ref<platform::Button> _deleteButton;
    int _favId = 0;
    int _routineId = 0;
    int _routineLength = 0;
    int _stopId = 0;
    int _sportId = 0;
    int _reducedAudio = 0;
    int _fastPaced = 0;
    int _posesCount = 0;
    int _bodyFiltersCount = 0;
    std::string _sportDescriptionFilter;
};
