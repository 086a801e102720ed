#pragma once
#include "platform/ui/Canvas.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/Material.h"
#include "platform/runtime/Ref.h"

#include <glm/glm.hpp>

#include <memory>

// Draws straight lines on a canvas from pointer positions.
class LineDrawer : public platform::Component {
public:
    static constexpr float DrawnLineDepth = 89.0f;
    // Lines lie just in front of the canvas.
    static constexpr float InFrontOfCanvas = 0.01f;

    // The pointer's position on parentCanvas's rectangle, in world space.
    glm::vec3 GetMousePosition() const;
    void StartDrawingLine();
    void PreviewLine();
    void EndDrawingLine();
    // A line between the two points at a fixed depth; the drawer does not keep it.
    platform::GameObject* DrawLine(const glm::vec3& from, const glm::vec3& to);

    glm::vec3 startPosition{0.0f};
    platform::Ref<platform::GameObject> currentLineObject;
    platform::Ref<platform::LineRenderer> currentLineRenderer;
    std::shared_ptr<platform::Material> lineMaterial;
    float lineThickness = 1.0f;
    platform::Ref<platform::Canvas> parentCanvas;

private:
    platform::LineRenderer* NewLine(const glm::vec3& at);
};
