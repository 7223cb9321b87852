/*
 * Sets up a scene with a camera and the registered Tintlings, and builds characters in it for the
 * tests. The constructor calls Prepare once; a test that restarts the app has to call it again
 * before Make.
 */
#pragma once

#include "app/core/Character/Tintling.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace TL;

/// Real Tintlings in an empty scene.
class TintlingFixture : public EngineTest {
protected:
    TintlingFixture() { Prepare(); }

    void Prepare() {
        RegisterTintlings(_app->Assets());
        _scene->Create("Camera").Add<Camera>();
    }

    TintlingCharacter& Make(const TintlingOptions& options = {}, CharacterType colour = CharacterType::Red) {
        // The object stays inactive until it is built, so the options are in place when it is
        // activated.
        Object& object = _scene->Root().CreateInactive("Tintling");
        auto& character = BuildTintling(object, colour, options);
        object.SetActive(true);
        RunFrames();
        return character;
    }

    /// How large a part is drawn: 0 when it cannot be seen.
    static float ShownSize(const TintlingCharacter& character, std::string_view part = "Rig/Body") {
        const Object& object = *character.GetObject().Find(part);
        // Column 1 is the transformed y axis, so this measures the height and does not notice a
        // change in width alone.
        return object.IsActive() ? glm::length(Vec2(object.WorldMatrix()[1])) : 0;
    }
};

}  // namespace Testing
