#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/media/Picture.h"
#include "platform/runtime/Ref.h"
#include "shell/pickers/CalendarDate.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class Calendar;
class PickerCell;

// Base of the picker's grids: a columns by rows grid of cells copied from one template button.
class DatePickerLayout : public platform::Component {
public:
    // Fills the cells for the selected date now.
    virtual void setupCells(const CalendarDate& now, bool disablePreviousDates) {
        (void)now;
        (void)disablePreviousDates;
    }
    virtual void cellClicked(PickerCell& cell) { (void)cell; }
    // The navigation title while this grid is shown.
    virtual std::string getInfo(const CalendarDate& selected) const {
        (void)selected;
        return {};
    }

    // Makes columns x rows copies of the template named name and sizes the grid's cells.
    void createCells(const std::string& name);
    // Collects the buttons under the grid when no cells are known yet.
    void getCells();
    void setSpacing(int horizontal, int vertical, const glm::vec4& color);

    int columns = 1;
    int rows = 1;
    int horizSpacing = 0;
    int vertSpacing = 0;
    platform::Ref<platform::GameObject> button;
    std::shared_ptr<platform::Picture> otherEntryImg;
    std::shared_ptr<platform::Picture> currentEntryImg;
    std::shared_ptr<platform::Picture> actualEntryImg;
    glm::vec4 fontActiveColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 fontDeactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Ref<Calendar> calendar;
    std::vector<platform::Ref<platform::Button>> CalendarCells;

protected:
    int CellCount() const { return static_cast<int>(CalendarCells.size()); }
    platform::Button* Cell(int index) const;
    // Text, colour and picture of one cell and whether it takes taps.
    void ShowCell(int index, const std::string& text, bool active, const std::shared_ptr<platform::Picture>& picture,
                  bool tappable);
};
