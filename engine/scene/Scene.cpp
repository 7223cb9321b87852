/*
 * Builds the scene's root object, which has no parent and starts inactive.
 */
#include "engine/scene/Scene.h"

namespace Engine {

Scene::Scene(std::string name) : _root(new Object(std::move(name), *this, nullptr)) {}

}  // namespace Engine
