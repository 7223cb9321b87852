/*
 * Works out the world rectangle on screen from a camera's position and half height. Both point
 * conversions derive it afresh on each call, so they follow the object and the screen's size.
 */
#include "engine/render/Camera.h"

#include "engine/render/Running.h"

namespace Engine {

namespace {

constexpr float NarrowestAspect = 4.f / 3;

Vec2 ScreenSize() {
    // At least 1 each way, since a size of zero would end up as a divisor below.
    return glm::max(App().ScreenSize(), 1.f);
}

Rect ViewAround(Vec2 centre, float halfHeight) {
    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    // On a square screen the factor is 4/3, so a half height of 5.4 gives 14.4 by 14.4, as wide as
    // at 4:3.
    const float height = 2 * halfHeight * std::max(1.f, NarrowestAspect / aspect);
    return Rect::Around(centre, {height * aspect, height});
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Running<Camera>::All();
    return cameras.empty() ? nullptr : cameras.front().Get();
}

Rect Camera::MainView() {
    const Camera* main = Main();
    return main ? main->View() : ViewAround({0, 0}, Camera()._orthographicSize);
}

Rect Camera::View() const {
    return ViewAround(Vec2(GetObject().WorldPosition()), _orthographicSize);
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return View().At(screenPoint / ScreenSize());
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    const Rect view = View();
    return (worldPoint - view.min) / view.Size() * ScreenSize();
}

void Camera::OnEnable() {
    Running<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Running<Camera>::Remove(*this);
}

}  // namespace Engine
