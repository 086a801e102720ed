/*
 * Keeps named point series and derives what a line graph shows from them: curve samples, axis
 * labels, positions and hover events. Category edits end in Changed, which raises onDataChanged at
 * once or leaves it to the outermost EndBatch. Positions go through View, which scans the points
 * again on each call for an automatic axis, so one new point can move the place of the others.
 */
#include "platform/ui/LineChart.h"

#include "platform/runtime/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace platform {
namespace {
// Lets Points return a reference for an unknown name without creating the category.
const std::vector<glm::dvec2> NoPoints;

std::string Number(double value, int fractionDigits) {
    std::ostringstream out;
    // The classic locale writes '.' as the decimal point, which the trimming below searches for.
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed);
    out.precision(fractionDigits);
    out << value;
    std::string text = out.str();
    // Zeros are trimmed only after a decimal point: 2.50 becomes "2.5" and 3.00 becomes "3", while
    // 100 with no fraction digits stays whole.
    if (fractionDigits > 0 && text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative such as -0.001 at two digits rounds to "-0.00" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}
} // namespace

void LineChart::EndBatch() {
    // Batches nest, and an EndBatch without a StartBatch does nothing. The flag is cleared before
    // the event, so a listener that opens a batch of its own starts clean.
    if (_batch > 0 && --_batch == 0 && _changedInBatch) {
        _changedInBatch = false;
        onDataChanged.Invoke();
    }
}

void LineChart::Changed() {
    if (_batch > 0) _changedInBatch = true;
    else onDataChanged.Invoke();
}

void LineChart::AddCategory(const std::string& name) {
    // Creates the category when new; an existing one keeps its points and smoothing.
    _categories[name];
    Changed();
}

void LineChart::ClearCategory(const std::string& name) {
    _categories[name].points.clear();
    Changed();
}

void LineChart::SetCurveInitialPoint(const std::string& name, double x, double y) {
    auto& points = _categories[name].points;
    points.clear();
    points.push_back({x, y});
    Changed();
}

void LineChart::AddPointToCategory(const std::string& name, double x, double y) {
    _categories[name].points.push_back({x, y});
    Changed();
}

void LineChart::MakeCurveCategorySmooth(const std::string& name, bool smooth) {
    _categories[name].smooth = smooth;
    Changed();
}

bool LineChart::IsSmooth(const std::string& name) const {
    auto found = _categories.find(name);
    return found != _categories.end() && found->second.smooth;
}

const std::vector<glm::dvec2>& LineChart::Points(const std::string& name) const {
    auto found = _categories.find(name);
    return found == _categories.end() ? NoPoints : found->second.points;
}

std::vector<glm::dvec2> LineChart::CurvePoints(const std::string& name, int samplesPerSegment) const {
    const auto& points = Points(name);
    // Two points give a straight line anyway, so smoothing starts at three.
    if (!IsSmooth(name) || points.size() < 3) return points;
    std::vector<glm::dvec2> curve;
    const int samples = std::max(1, samplesPerSegment);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Each segment runs from p1 to p2, with p0 and p3 shaping its tangents; at the ends of the
        // line the missing neighbour is replaced by the end point itself.
        const glm::dvec2 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        const glm::dvec2 p3 = points[std::min(i + 2, points.size() - 1)];
        for (int s = 0; s < samples; ++s) {
            const double t = static_cast<double>(s) / samples, t2 = t * t, t3 = t2 * t;
            curve.push_back(0.5 * ((2.0 * p1) + (-p0 + p2) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2 +
                                   (-p0 + 3.0 * p1 - 3.0 * p2 + p3) * t3));
        }
    }
    // t stays below 1 in each segment, so the last point is added here: 4 points at 8 samples give
    // 3 * 8 + 1 = 25.
    curve.push_back(points.back());
    return curve;
}

glm::dvec2 LineChart::View(const Axis& axis, bool horizontal) const {
    if (!axis.automatic) return {axis.origin, axis.size};
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    for (const auto& [name, category] : _categories)
        for (const auto& point : category.points) {
            const double v = horizontal ? point.x : point.y;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    // Still inverted when there are no points at all; the axis's own values then serve.
    if (low > high) return {axis.origin, axis.size};
    // The floor keeps the size above zero when the values are all equal, as ValueToLocal divides
    // by it.
    return {low, std::max(high - low, 1e-9)};
}

std::string LineChart::FormatX(double x) const {
    // Matched with a tolerance, because label positions are computed and may miss the map's key by
    // a rounding error.
    for (const auto& [value, text] : _xLabels)
        if (std::abs(value - x) < 1e-9) return text;
    return Number(x, 2);
}

std::string LineChart::FormatY(double y, int fractionDigits) const { return Number(y, fractionDigits); }

std::vector<std::string> LineChart::HorizontalLabels() const {
    std::vector<std::string> labels;
    const double origin = HorizontalViewOrigin(), size = HorizontalViewSize();
    const int divisions = std::max(1, _horizontal.mainDivisions);
    // Both ends get a label: a view from 0 to 10 with 2 divisions gives 0, 5 and 10.
    for (int i = 0; i <= divisions; ++i) labels.push_back(FormatX(origin + size * i / divisions));
    return labels;
}

glm::vec2 LineChart::ValueToLocal(double x, double y) const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    const Rect r = rect ? rect->rect() : Rect{};
    const double hs = HorizontalViewSize(), vs = VerticalViewSize();
    // The fraction is not clamped, so values outside the view land outside the rectangle. With
    // origin 10 and size 20, x = 15 gives 0.25, a quarter of the width from the left edge.
    const double fx = hs != 0.0 ? (x - HorizontalViewOrigin()) / hs : 0.0;
    const double fy = vs != 0.0 ? (y - VerticalViewOrigin()) / vs : 0.0;
    return {r.x + static_cast<float>(fx) * r.width, r.y + static_cast<float>(fy) * r.height};
}

bool LineChart::PointToWorldSpace(double x, double y, glm::vec3& world) const {
    const Transform* own = transform();
    // On failure world is left untouched.
    if (!own) return false;
    world = own->TransformPoint(glm::vec3(ValueToLocal(x, y), 0.0f));
    return true;
}

bool LineChart::HoverAt(const glm::vec2& localPosition, float radius) {
    Hover best;
    float bestDistance = radius;
    for (const auto& [name, category] : _categories)
        for (size_t i = 0; i < category.points.size(); ++i) {
            const glm::vec2 at = ValueToLocal(category.points[i].x, category.points[i].y);
            const float distance = glm::length(at - localPosition);
            // A point exactly at the radius counts, and of equally near points the later one wins,
            // categories being visited in name order.
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = {name, static_cast<int>(i), category.points[i], at};
            }
        }
    if (best.index < 0) {
        onNonHovered.Invoke();
        return false;
    }
    onPointHovered.Invoke(best);
    return true;
}

void LineChart::HoverPoint(const std::string& category, int index) {
    const auto& points = Points(category);
    if (index < 0 || index >= static_cast<int>(points.size())) {
        onNonHovered.Invoke();
        return;
    }
    onPointHovered.Invoke({category, index, points[index], ValueToLocal(points[index].x, points[index].y)});
}

} // namespace platform
