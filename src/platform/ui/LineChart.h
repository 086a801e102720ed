#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/UiEvent.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace platform {

// A line graph of named categories of points over a horizontal and a vertical view range, with
// main divisions, a map from x values to axis labels and hover events. Drawing is left out:
// what it would draw (the points, the smoothed curve, the labels) can be read.
class LineChart : public Component {
public:
    struct Hover {
        std::string category;
        int index = -1;
        glm::dvec2 value{0.0};
        glm::vec2 position{0.0f}; // local to the chart's rectangle
    };

    UiEvent<const Hover&> onPointHovered;
    UiEvent<> onNonHovered;

    // Changes between StartBatch and EndBatch count as one (dataChanged fires once).
    void StartBatch() { ++_batch; }
    void EndBatch();
    UiEvent<> onDataChanged;

    void AddCategory(const std::string& name);
    bool HasCategory(const std::string& name) const { return _categories.count(name) > 0; }
    void ClearCategory(const std::string& name);
    void SetCurveInitialPoint(const std::string& name, double x, double y);
    void AddPointToCategory(const std::string& name, double x, double y);
    void MakeCurveCategorySmooth(const std::string& name, bool smooth = true);
    bool IsSmooth(const std::string& name) const;
    const std::vector<glm::dvec2>& Points(const std::string& name) const;
    // The drawn line: the points, or for a smooth category a Catmull-Rom curve through them.
    std::vector<glm::dvec2> CurvePoints(const std::string& name, int samplesPerSegment = 8) const;

    struct Axis {
        bool automatic = true;
        double origin = 0.0;
        double size = 1.0;
        int mainDivisions = 2;
    };
    Axis& horizontal() { return _horizontal; }
    Axis& vertical() { return _vertical; }
    // The view of an automatic axis spans the data (origin at the smallest value).
    double HorizontalViewOrigin() const { return View(_horizontal, true).x; }
    double HorizontalViewSize() const { return View(_horizontal, true).y; }
    double VerticalViewOrigin() const { return View(_vertical, false).x; }
    double VerticalViewSize() const { return View(_vertical, false).y; }

    // Label text for an x value: the map's entry, else the number.
    std::map<double, std::string>& HorizontalValueToStringMap() { return _xLabels; }
    std::string FormatX(double x) const;
    std::string FormatY(double y, int fractionDigits = 0) const;
    // The labels under the horizontal axis, at each main division.
    std::vector<std::string> HorizontalLabels() const;

    // A value's place in the chart's rectangle, and in the world.
    glm::vec2 ValueToLocal(double x, double y) const;
    bool PointToWorldSpace(double x, double y, glm::vec3& world) const;
    // Hovers the nearest point within radius pixels of a local position (onNonHovered when none).
    bool HoverAt(const glm::vec2& localPosition, float radius = 20.0f);
    void HoverPoint(const std::string& category, int index);

private:
    struct Category {
        std::vector<glm::dvec2> points;
        bool smooth = false;
    };
    glm::dvec2 View(const Axis& axis, bool horizontal) const;
    void Changed();

    std::map<std::string, Category> _categories;
    Axis _horizontal, _vertical;
    std::map<double, std::string> _xLabels;
    int _batch = 0;
    bool _changedInBatch = false;
};

} // namespace platform
