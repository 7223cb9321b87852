// What the driver can see of the running app.

#include <cstdio>

#include "core/SceneLoadManager/SceneLoadManager.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/StateMachine.h"
#include "engine/ui/Image.h"
#include "tools/drive/driver/Driver.h"

namespace TL::Drive {
namespace {

// Walks depth first, each parent before its children, and an inactive object hides everything
// below it. This order, scene after scene, decides which match counts as the first in `Find` and
// `Locate`.
void CollectActive(Object& object, std::vector<Object*>& all) {
    if (!object.IsActive()) return;
    all.push_back(&object);
    for (const auto& child : object.Children()) CollectActive(*child, all);
}

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> all;
    for (const auto& scene : App().Scenes().Loaded()) CollectActive(scene->Root(), all);
    return all;
}

// Finds active objects by whole path segments. "Wheel/Red" matches "Hub/Wheel/Red" but not
// "Hub/BigWheel/Red", because the slash put before both strings makes the match begin where a
// segment begins.
std::vector<Object*> Matching(const std::string& target) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole target is the
    // name.
    const std::string name = target.substr(target.rfind('/') + 1);
    std::vector<Object*> found = ActiveObjects();
    std::erase_if(found, [&](const Object* object) {
        // The name is compared first, as it spares building the path of nearly every object. It
        // lets "BigRed" through for "Red"; the path test then drops it.
        return !object->_name.ends_with(name) || !("/" + object->Path()).ends_with("/" + target);
    });
    return found;
}

// Looks at the object's own components, not at those below it. The cast lets `T` be an interface,
// such as `IPointerHandler`.
template <class T>
bool HasRunning(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const T*>(component.get());
    });
}

/// The world box of the first collider or raycast target on the object or below it.
std::optional<Rect> HitArea(Object& object) {
    for (Component* component : object.GetAllInChildren<Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* collider = dynamic_cast<Collider2D*>(component)) return collider->Bounds();
        if (const auto* image = dynamic_cast<Image*>(component); image && image->_raycastTarget) {
            return image->GetObject().LocalRect().Transformed(image->GetObject().WorldMatrix());
        }
    }
    return std::nullopt;
}

/// In pixels.
Vec2 OnScreen(Vec2 worldPoint) {
    // The view's lower left corner becomes 0,0, and y grows upwards as in the world. With a view
    // from -5 to 5 on a screen 1000 pixels wide, x = 2.5 is a share of 0.75, so pixel 750. Nothing
    // is clamped: a point out of view lands off the screen.
    const Rect view = Camera::MainView();
    return (worldPoint - view.min) / view.Size() * App().ScreenSize();
}

// Climbs the parents until it meets the ancestor. A null object gives false, which also covers a
// press that hits nothing.
bool IsWithin(const Object* object, const Object& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

/// A screen point at which a press reaches the object, as near its middle as can be found.
std::optional<Vec2> TapPoint(Object& object) {
    const auto area = HitArea(object);
    if (!area) return std::nullopt;
    // The order matters: the middle comes first, then its row, then the other rows, up to 25
    // points in all.
    constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : shares) {
        for (const float x : shares) {
            const Vec2 world = area->At({x, y}), point = OnScreen(world);
            // Points out of view are passed over one by one, so an object that is partly on screen
            // can still be pressed.
            if (!Camera::MainView().Contains(world)) continue;
            const PointerEvents& pointers = App().Pointers();
            // What is hit must lie in the object's own subtree. One that something else covers at
            // all the points tried gets no point.
            if (pointers.HandlerAt(point) && IsWithin(pointers.ObjectAt(point), object)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> Driver::Scenes() const {
    std::vector<std::string> names;
    for (const auto& scene : _app->Scenes().Loaded()) {
        if (scene->IsActive()) names.push_back(scene->Name());
    }
    return names;
}

std::vector<std::string> Driver::States() const {
    std::vector<std::string> names;
    for (const StateMachine* machine : _app->Scenes().FindAll<StateMachine>()) {
        if (machine->IsActiveAndEnabled() && machine->CurrentState()) names.push_back(machine->CurrentState()->_name);
    }
    return names;
}

// A running collider is listed even where no press would reach it, while a pointer handler without
// one must have a tap point. That test comes last because it may probe 25 points.
std::vector<Target> Driver::Targets() const {
    const Rect view = Camera::MainView();
    std::vector<Target> targets;
    for (Object* object : ActiveObjects()) {
        const bool hasCollider = HasRunning<Collider2D>(*object);
        if (!hasCollider && !HasRunning<IPointerHandler>(*object)) continue;
        const auto area = HitArea(*object);
        if (!area || !area->Intersects(view) || area->Size().x <= 0 || (!hasCollider && !TapPoint(*object))) continue;
        // Targets count y from the top and the world counts it from the bottom, hence the flip: a
        // centre a quarter of the way up is given as 0.75.
        const Vec2 centre = (area->Centre() - view.min) / view.Size();
        targets.push_back({object, {centre.x, 1 - centre.y}, area->Size() / view.Size()});
    }
    return targets;
}

bool Driver::InScene(const std::string& name) const {
    return std::ranges::count(Scenes(), name) > 0;
}

bool Driver::InState(const std::string& name) const {
    return std::ranges::count(States(), name) > 0;
}

// The first manager found answers for all scenes. With none there yet the app counts as loading,
// so a wait does not pass too early.
bool Driver::IsLoading() const {
    for (const auto& scene : _app->Scenes().Loaded()) {
        if (auto* manager = scene->Root().GetInChildren<Kelvara::Core::Loading::SceneLoadManager>()) {
            return manager->IsBusy();
        }
    }
    return true;
}

Object* Driver::Find(const std::string& target) const {
    const std::vector<Object*> found = Matching(target);
    return found.empty() ? nullptr : found.front();
}

// Any match will do here, so the object that takes the tap need not be the one that `Find`
// returns.
bool Driver::TakesTaps(const std::string& target) const {
    return std::ranges::any_of(Matching(target), [](Object* object) { return TapPoint(*object).has_value(); });
}

// The inverse of the number branch in `Locate`: both flip y, so the text leads back to the same
// pixel.
std::string Driver::At(Vec2 worldPoint) {
    const Vec2 share = OnScreen(worldPoint) / App().ScreenSize();
    return fmt::format("{},{}", share.x, 1 - share.y);
}

Vec2 Driver::Locate(const std::string& target) const {
    Vec2 share;
    // The extra `%c` catches anything after the second number. "0.5,0.5" reads two values and is a
    // place; "0.5,0.5x" reads three and is looked up as a name.
    if (char surplus = 0; std::sscanf(target.c_str(), "%f,%f%c", &share.x, &share.y, &surplus) == 2) {
        return Vec2(share.x, 1 - share.y) * _app->ScreenSize();
    }
    const std::vector<Object*> found = Matching(target);
    if (found.empty()) throw DriveError("there is no active object " + target);
    for (Object* object : found) {
        if (const auto point = TapPoint(*object)) return *point;
    }
    // No match can be pressed, so the first one's middle serves, or its position if it has no hit
    // area. It must be in view, or the command fails.
    const auto area = HitArea(*found.front());
    const Vec2 centre = area ? area->Centre() : Vec2(found.front()->WorldPosition());
    if (!Camera::MainView().Contains(centre)) throw DriveError(target + " is not on screen");
    return OnScreen(centre);
}

}  // namespace TL::Drive
