/*
 * Exercises the UI components the way a user would: objects are built under the fixture's canvas,
 * pointer input is sent through Input, and the outcome is read from state, geometry and listener
 * calls. Listeners append to local vectors or counters, so the order and number of notifications
 * are checked along with the final values. Objects that take pointer input are given an Image.
 * Animations, gliding and layout progress with frames, so those tests step the clock before they
 * look. Positions have y pointing up, which makes offsets below a top edge negative.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIView.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::test {
namespace {

using ViewsTest = UiFixture;

// Hide(true) skips the animation but still reports onHidden, which is why the event list begins
// with "hidden". It also uses no frame, so the 18 frames of Show end at frame count 18.
TEST_F(ViewsTest, ViewContainerAnimatesOrSwitchesAtOnceAndTakesTouchesOnlyWhenShown) {
    GameObject* object = MakeView("Panel", canvas, {400, 400});
    object->AddComponent<Image>();
    auto* view = object->AddComponent<UIView>();
    view->SetShowAnimation(UIView::Animation::SlideFromBottom);
    std::vector<std::string> events;
    view->onShown.AddListener([&] { events.push_back("shown@" + std::to_string(Time::frameCount())); });
    view->onHidden.AddListener([&] { events.push_back("hidden"); });

    view->Hide(true);
    EXPECT_TRUE(view->isHidden());
    EXPECT_FLOAT_EQ(view->canvasGroup()->alpha(), 0.0f);
    // A hidden view must let touches through, so the raycast finds nothing even though the object
    // still has its Image.
    EXPECT_EQ(Input::Raycast(Centre()), nullptr);

    view->Show();
    EXPECT_EQ(view->state(), UIView::State::Showing);
    // The slide starts one panel height, 400, below the resting place and ends at zero.
    EXPECT_FLOAT_EQ(RectOf(object)->anchoredPosition().y, -400.0f);
    RunFrames(18); // 0.3 s
    EXPECT_TRUE(view->isShown());
    EXPECT_FLOAT_EQ(view->canvasGroup()->alpha(), 1.0f);
    EXPECT_EQ(RectOf(object)->anchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(Input::Raycast(Centre()), object);

    view->Hide();
    EXPECT_EQ(Input::Raycast(Centre()), nullptr); // stops taking touches as it starts hiding
    RunFrames(18);
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "shown@18", "hidden"}));
}

TEST_F(ViewsTest, SliderDropdownAndFieldKeepTheirRules) {
    auto* slider = MakeView("Slider", canvas, {200, 50})->AddComponent<Slider>();
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->gameObject()->AddComponent<Image>();
    // The tap lands (100 + 52) / 200 = 0.76 along the slider, which is 7.6 out of 10; whole
    // numbers turn that into 8.
    Input::Tap(Centre() + glm::vec2(52, 0)); // 0.76 of the way
    slider->SetValueWithoutNotify(2.0f);
    // Clamped to the maximum before listeners hear of it, so 10 is reported, not 99. The silent
    // change to 2 leaves no entry between 8 and 10.
    slider->SetValue(99.0f);
    EXPECT_EQ(values, (std::vector<float>{8.0f, 10.0f}));

    auto* dropdown = MakeView("Dropdown", canvas)->AddComponent<Dropdown>();
    dropdown->SetCaptionText(MakeView("Caption", dropdown->gameObject())->AddComponent<Text>());
    dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch"});
    std::vector<int> picks;
    dropdown->onValueChanged.AddListener([&](int i) { picks.push_back(i); });
    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
    // Choosing does three things at once: it reports the index, closes the list and copies the
    // option's text to the caption.
    EXPECT_TRUE(dropdown->Choose(1));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->captionText()->text(), "Deutsch");
    dropdown->SetInteractable(false);
    // Option 0 differs from the current choice 1, so the missing second entry in picks comes from
    // the refusal and not from an unchanged value.
    EXPECT_FALSE(dropdown->Choose(0));
    EXPECT_EQ(picks, std::vector<int>{1});
}

// Typed characters are filtered first and counted against the limit afterwards. With limit 2,
// "1a23" becomes "12"; counting first would cut it to "1a" and leave only "1".
TEST_F(ViewsTest, InputFieldFiltersByContentTypeCutsAtTheLimitAndMasksSecrets) {
    struct Case {
        InputField::ContentType type;
        // Zero means no limit, as the nine characters of "Hello you" show.
        int limit;
        const char* typed;
        const char* text;
        // What the text component displays. It differs from the stored text only for Password and
        // Pin, where each character is drawn as an asterisk while text() keeps the real value.
        const char* shown;
    };
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Hello you", "Hello you", "Hello you"},
        {InputField::ContentType::IntegerNumber, 2, "1a23", "12", "12"},
        {InputField::ContentType::DecimalNumber, 0, "-1.5.2", "-1.52", "-1.52"},
        {InputField::ContentType::Password, 0, "secret", "secret", "******"},
        {InputField::ContentType::Pin, 4, "12x345", "1234", "****"},
        {InputField::ContentType::EmailAddress, 0, "a b@c.de", "ab@c.de", "ab@c.de"},
    };
    for (const Case& c : cases) {
        GameObject* object = MakeView("Field", canvas);
        auto* field = object->AddComponent<InputField>();
        field->SetTextComponent(MakeView("Text", object)->AddComponent<Text>());
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(field->textComponent()->text(), c.shown) << c.typed;
        // Removes the field and its child text before the next case, so fields do not pile up on
        // the canvas.
        Object::DestroyImmediate(object);
    }
}

// Leaving the field reports the end of the edit, with the final text, before the loss of
// selection. Listeners that save in onEndEdit can rely on that order.
TEST_F(ViewsTest, InputFieldReportsFocusAndEndOfEditAndIgnoresTypingWhenItCannotTakeInput) {
    GameObject* object = MakeView("Field", canvas, {300, 80});
    object->AddComponent<Image>();
    auto* field = object->AddComponent<InputField>();
    std::vector<std::string> events;
    field->onSelect.AddListener([&](const std::string&) { events.push_back("select"); });
    field->onEndEdit.AddListener([&](const std::string& t) { events.push_back("end:" + t); });
    field->onDeselect.AddListener([&](const std::string&) { events.push_back("deselect"); });
    Input::Tap(Centre());
    EXPECT_TRUE(field->isFocused());
    field->Type("ok");
    field->DeactivateInputField();
    field->SetInteractable(false);
    // It is SetInteractable(false) that blocks this, not the lost focus: the filter test types
    // into fields that were never tapped and is accepted.
    field->Type("more");
    EXPECT_EQ(field->text(), "ok");
    EXPECT_EQ(events, (std::vector<std::string>{"select", "end:ok", "deselect"}));
}

// The content is 1400 high in a 400 view, which leaves 1000 to scroll. Dragging up by 100 moves
// 100 / 1000 = 0.1 away from the top, from 1.0 to 0.9.
TEST_F(ViewsTest, ScrollViewFollowsDragsReportsThemAndGlidesAfterwards) {
    GameObject* viewport = MakeView("Scroll", canvas, {400, 400});
    viewport->AddComponent<Image>();
    auto* scroll = viewport->AddComponent<ScrollRect>();
    GameObject* content = MakeView("Content", viewport, {400, 1400});
    scroll->SetContent(RectOf(content));
    scroll->SetNormalizedPosition({0.0f, 1.0f});
    int begins = 0, ends = 0;
    scroll->onBeginDrag.AddListener([&](PointerEventData&) { ++begins; });
    scroll->onEndDrag.AddListener([&](PointerEventData&) { ++ends; });

    Input::Drag(Centre(), Centre() + glm::vec2(0, 100), 5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.9f, 1e-4f);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    RunFrames(30);
    // The speed left at release carries the content on in the same direction, so the position
    // falls further below 0.9 without new input.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.9f);
    // Stops the glide first, so that no leftover speed shifts the position set next. Normalized 0
    // is the bottom, where the content is raised by the full 1000.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, 1000.0f);
}

TEST_F(ViewsTest, LayoutsPlaceTheActiveChildrenFromTheTopLeft) {
    GameObject* row = MakeView("Row", canvas, {500, 100});
    auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
    horizontal->SetSpacing(10.0f);
    // The first value is the left padding: it is the 5 that shifts both children to the right.
    horizontal->SetPadding({5.0f, 0.0f, 0.0f, 0.0f});
    GameObject* a = MakeView("A", row, {100, 100});
    MakeView("Hidden", row, {100, 100})->SetActive(false);
    GameObject* b = MakeView("B", row, {50, 100});
    GameObject* grid = MakeView("Grid", canvas, {300, 300});
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->SetCellSize({100, 50});
    std::vector<GameObject*> items;
    for (int i = 0; i < 4; ++i) items.push_back(MakeView("Cell", grid));
    // Layout is applied during a frame, so positions are only valid after this step.
    Step();
    // Positions are those of the child's centre measured from the parent's top left corner: 5 +
    // 100 / 2 = 55 across and half the height of 100 down.
    EXPECT_EQ(RectOf(a)->anchoredPosition(), glm::vec2(55, -50));
    // The inactive child between A and B takes neither width nor spacing, so only one gap of 10 is
    // counted and B's centre is at 140.
    EXPECT_EQ(RectOf(b)->anchoredPosition(), glm::vec2(5 + 100 + 10 + 25, -50));
    // Item 3 starts the second row in the first column: x is 100 / 2 = 50 and y is -(50 + 25) =
    // -75.
    EXPECT_EQ(RectOf(items[3])->anchoredPosition(), glm::vec2(50, -75)); // three columns fit: second row
    EXPECT_EQ(RectOf(items[3])->sizeDelta(), glm::vec2(100, 50));
}

// Rows 100 high; the view shows four of them.
class Rows : public IListDataSource {
public:
    explicit Rows(ListCellView& cellTemplate, int count) : _template(cellTemplate), _count(count) {}
    int GetNumberOfCells(RecyclingListView&) override { return _count; }
    float GetCellViewSize(RecyclingListView&, int) override { return 100.0f; }
    // The list decides when a row is needed and calls this; the cell itself comes from the list's
    // own GetCellView, which can hand back one that has scrolled out of view instead of making
    // another.
    ListCellView* GetCellView(RecyclingListView& view, int dataIndex, int) override {
        asked.push_back(dataIndex);
        return view.GetCellView(_template);
    }
    std::vector<int> asked;

private:
    // Held by reference, so the template cell has to outlive this source.
    ListCellView& _template;
    int _count;
};

// Lists the data indices in the order of the active cells. The tests compare whole vectors, so
// that order matters as well as the set of rows.
std::vector<int> Shown(const RecyclingListView& list) {
    std::vector<int> rows;
    for (auto* cell : list.ActiveCellViews()) rows.push_back(cell->dataIndex());
    return rows;
}

TEST_F(ViewsTest, RecyclingListMakesOnlyTheRowsInViewAndReusesCells) {
    GameObject* cellTemplate = MakeView("Cell", nullptr);
    auto* templateCell = cellTemplate->AddComponent<ListCellView>();
    cellTemplate->SetActive(false);
    GameObject* object = MakeView("List", canvas, {300, 400});
    object->AddComponent<Image>();
    auto* list = object->AddComponent<RecyclingListView>();
    Rows rows(*templateCell, 20);
    list->SetDelegate(&rows);
    list->ReloadData();
    // Row 4 begins exactly at the lower edge, at 400, and is not made: touching the edge does not
    // count as being in view.
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3}));

    // Row 10 ends at 11 * 100 = 1100, and placing that at the bottom of a 400 view gives a scroll
    // position of 1100 - 400 = 700.
    list->JumpToDataIndex(10, 1.0f, 1.0f); // row 10's bottom at the view's bottom
    EXPECT_EQ(Shown(*list), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 700.0f);
    EXPECT_EQ(list->container()->childCount(), 4); // the first four cells came back for the new rows

    list->SetNormalizedScrollPosition(1.0f);
    EXPECT_EQ(Shown(*list), (std::vector<int>{16, 17, 18, 19}));
    // The furthest position is the total height less the view: 20 * 100 - 400 = 1600.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1600.0f);
}

TEST_F(ViewsTest, RecyclingListSnapsTheWatchedRowAndReportsTheEndOfADrag) {
    GameObject* cellTemplate = MakeView("Cell", nullptr);
    auto* templateCell = cellTemplate->AddComponent<ListCellView>();
    GameObject* object = MakeView("Picker", canvas, {300, 400});
    object->AddComponent<Image>();
    auto* list = object->AddComponent<RecyclingListView>();
    Rows rows(*templateCell, 20);
    list->SetDelegate(&rows);
    list->SetSnapping(true);
    // With all three offsets at zero, the row at the top edge of the view is the watched one, and
    // its own top is brought to that edge.
    list->SetSnapWatchOffset(0.0f);
    list->SetSnapJumpToOffset(0.0f);
    list->SetSnapCellCenterOffset(0.0f);
    list->ReloadData();
    int snapped = -1, drags = 0;
    list->onSnapped.AddListener([&](RecyclingListView&, int, int dataIndex, ListCellView*) { snapped = dataIndex; });
    list->onEndDrag.AddListener([&](PointerEventData&) { ++drags; });

    // One unit per step for 330 steps. The top edge then lies inside row 3, which covers 300 to
    // 400, so the list settles back to 300.
    Input::Drag(Centre(), Centre() + glm::vec2(0, 330), 330); // slow: snaps when released
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(snapped, 3);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 300.0f);

    // Sixty units per step leave enough speed to glide. The drag alone would end near 300 + 120 =
    // 420, inside row 4, so a snapped row above 4 proves that the list moved on after release.
    Input::Drag(Centre(), Centre() + glm::vec2(0, 120), 2); // fast: glides, snaps when slow
    EXPECT_GT(list->LinearVelocity(), 100.0f);
    // Waits for exactly zero speed, with a cap of 600 so that a list that never settles ends in a
    // failed check instead of a hang.
    RunUntil([&] { return list->LinearVelocity() == 0.0f; }, 600);
    EXPECT_EQ(list->ScrollPosition(), 100.0f * snapped);
    EXPECT_GT(snapped, 4);
}

TEST_F(ViewsTest, ChartLabelsSmoothsAndHovers) {
    GameObject* object = MakeView("Graph", canvas, {600, 300});
    auto* chart = object->AddComponent<LineChart>();
    int changes = 0;
    chart->onDataChanged.AddListener([&] { ++changes; });
    // Everything up to EndBatch counts as one change, so the listener runs once however many
    // points and axis settings are touched.
    chart->StartBatch();
    chart->ClearCategory("Points");
    chart->SetCurveInitialPoint("Points", 1, 10);
    chart->AddPointToCategory("Points", 2, 30);
    chart->AddPointToCategory("Points", 3, 20);
    chart->horizontal().automatic = false;
    chart->horizontal().origin = 1;
    chart->horizontal().size = 2;
    chart->horizontal().mainDivisions = 2;
    chart->vertical().automatic = false;
    chart->vertical().size = 40;
    // Replaces the text of the label at value 1. The other divisions, 2 and 3, keep their numbers.
    chart->HorizontalValueToStringMap()[1] = "SUN";
    chart->MakeCurveCategorySmooth("Points");
    chart->EndBatch();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(chart->HorizontalLabels(), (std::vector<std::string>{"SUN", "2", "3"}));
    const auto curve = chart->CurvePoints("Points", 4);
    // Three points make two segments of 4 steps each, plus the final point: 2 * 4 + 1 = 9. Index 4
    // is therefore the middle data point.
    EXPECT_EQ(curve.size(), 9u);
    EXPECT_EQ(curve[4], glm::dvec2(2, 30)); // the curve passes through the points

    std::vector<double> hovered;
    int left = 0;
    chart->onPointHovered.AddListener([&](const LineChart::Hover& h) { hovered.push_back(h.value.y); });
    chart->onNonHovered.AddListener([&] { ++left; });
    // Local coordinates have their origin in the middle of the 600 by 300 chart. Value 2 is
    // halfway along 1 to 3, so x is 0; 30 of 40 is 225 from the bottom, so y is 225 - 150 = 75.
    EXPECT_EQ(chart->ValueToLocal(2, 30), glm::vec2(0, 75));
    EXPECT_TRUE(chart->HoverAt({5, 70}));
    // The first position is about 7 away from the point at (0, 75) and hits it; this one is over
    // 160 away from it. Moving off a hovered point is what triggers onNonHovered, once.
    EXPECT_FALSE(chart->HoverAt({-150, 140}));
    EXPECT_EQ(hovered, std::vector<double>{30});
    EXPECT_EQ(left, 1);
}

} // namespace
} // namespace platform::test
