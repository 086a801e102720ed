/*
 * Holds the points, widths and material of a line as plain data for others to read.
 */
#pragma once
#include "platform/runtime/Component.h"
#include "platform/world/Material.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace platform {

// A line through a list of world points, drawn with one material and a width at each end.
class LineRenderer : public Component {
public:
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    float startWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // A negative count empties the list; a smaller one drops points from the end.
    void SetPositionCount(int count) { _positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    // Throws std::out_of_range past the end, and for a negative index too, since the cast makes it
    // huge.
    glm::vec3 GetPosition(int index) const { return _positions.at(static_cast<size_t>(index)); }
    // Grows the list when index lies past its end.
    void SetPosition(int index, const glm::vec3& position) {
        if (index < 0) return;
        // Setting index 4 in a list of 2 makes it 5 long, with default points at 2 and 3.
        if (static_cast<size_t>(index) >= _positions.size()) _positions.resize(static_cast<size_t>(index) + 1);
        _positions[static_cast<size_t>(index)] = position;
    }
    const std::vector<glm::vec3>& positions() const { return _positions; }

    // The clone gets its own points but shares the material, so a change to that material shows in
    // both.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LineRenderer>(*this); }

private:
    std::shared_ptr<Material> _material;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    std::vector<glm::vec3> _positions;
};

} // namespace platform
