/*
 * Turns pointer positions into world points and draws two-point lines between them. An interactive
 * line goes through StartDrawingLine, repeated PreviewLine calls and EndDrawingLine, sharing the
 * start point and current renderer. DrawLine makes a finished line without touching that state.
 */
#include "shell/controls/LineDrawer.h"

#include "platform/ui/Input.h"
#include "platform/runtime/RectTransform.h"

glm::vec3 LineDrawer::GetMousePosition() const {
    const glm::vec2 pointer = platform::Input::mousePosition();
    if (!parentCanvas) return {pointer.x, pointer.y, 0.0f};
    auto* rect = dynamic_cast<platform::RectTransform*>(parentCanvas->transform());
    glm::vec2 local{0.0f};
    // When the pointer can't be mapped onto the canvas rectangle, its raw screen coordinates are
    // returned with z 0, as they are without a canvas.
    if (!platform::RectTransform::ScreenPointToLocalPointInRectangle(rect, pointer, local))
        return {pointer.x, pointer.y, 0.0f};
    glm::vec3 world = rect->TransformPoint({local.x, local.y, 0.0f});
    // Smaller z is nearer the viewer here: a canvas at z 90 puts the point at 89.99.
    world.z = rect->position().z - InFrontOfCanvas;
    return world;
}

platform::LineRenderer* LineDrawer::NewLine(const glm::vec3& at) {
    platform::GameObject* object = platform::GameObject::Create("Line");
    object->transform()->SetPosition(at);
    auto* line = object->AddComponent<platform::LineRenderer>();
    line->SetMaterial(lineMaterial);
    line->SetStartWidth(lineThickness);
    line->SetEndWidth(lineThickness);
    return line;
}

void LineDrawer::StartDrawingLine() {
    startPosition = GetMousePosition();
    currentLineRenderer = NewLine(startPosition);
    currentLineObject = currentLineRenderer->gameObject();
}

void LineDrawer::PreviewLine() {
    // Without a started line there is nothing to preview, so calls before StartDrawingLine or
    // after EndDrawingLine do nothing.
    if (!currentLineRenderer) return;
    currentLineRenderer->SetPositionCount(2);
    currentLineRenderer->SetPosition(0, startPosition);
    currentLineRenderer->SetPosition(1, GetMousePosition());
}

void LineDrawer::EndDrawingLine() {
    // Only the references are cleared; the line's object is not destroyed here.
    currentLineObject = nullptr;
    currentLineRenderer = nullptr;
    startPosition = glm::vec3(0.0f);
}

platform::GameObject* LineDrawer::DrawLine(const glm::vec3& from, const glm::vec3& to) {
    platform::LineRenderer* line = NewLine(from);
    line->SetPositionCount(2);
    // The z of both points is replaced by DrawnLineDepth; only x and y come from the arguments.
    line->SetPosition(0, {from.x, from.y, DrawnLineDepth});
    line->SetPosition(1, {to.x, to.y, DrawnLineDepth});
    return line->gameObject();
}
