#include "app/content/Title/TitleScene.h"

#include "app/core/SceneChannels.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace TL::World::Title {
namespace {

class TitleLogic final : public Component {
    void OnStart() override { App().Shared<SceneChannels>().sceneReady.Raise(); }
};

void BuildTitleScene(Scene& scene) {
    scene.Create("Camera").Add<Camera>()._background = Color::FromHex(0xa9defa);
    Object& ui = scene.Create("UI");
    ui.Add<Canvas>();
    AddImage(ui, "Logo", "title/logo", {0, 200});
    scene.Create("Title").Add<TitleLogic>();
}

}  // namespace

void RegisterTitle(AssetLibrary& library) {
    library.RegisterScene("Title", BuildTitleScene);
}

}  // namespace TL::World::Title
