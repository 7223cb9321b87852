/*
 * Builds the offline alert as a scene that the asset library can load by its address. The window
 * starts inactive, and the AlertManager turns it on when enabled. Both buttons lead to the
 * manager, which reports the closing through the shared AlertChannels.
 */
#include "app/content/OfflineAlerts/OfflineAlertScene.h"

#include "app/content/OfflineAlerts/AlertManager.h"
#include "app/content/OfflineAlerts/AlertPanel.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::UI::Alerts {

namespace {

// With a size of 170, the choices at -140 and 140 have a gap of 110 between them.
GeneralUIButton& AddChoice(Object& panel, std::string name, const char* icon, float x, Color colour) {
    return AddRoundButton(
        panel, std::move(name),
        {.icon = icon, .position = {x, -235}, .size = 170, .colour = colour, .start = ButtonStart::Shown});
}

void BuildOfflineAlert(Scene& scene) {
    Object& ui = AddScreenCanvas(scene);
    // Lifts the alert above canvases whose order is less than 100 higher than this one's default.
    ui.Get<Canvas>()->_sortingOrder += 100;

    Object& object = ui.CreateInactive("Window");
    object._layout = Layout::Fill();
    auto& window = object.Add<UIWindow>();
    object.Add<AlertPanel>();
    AddCover(object, "Overlay", Palette::Ink.WithAlpha(0.6f));
    Object& panel = AddPanel(object, "Panel", {.size = {820, 780}}).GetObject();
    window._panel = panel;
    AddImage(panel, "Picture", "alert/no-signal", {20, 110});

    // The manager has an object of its own because the window's object is inactive, and the
    // manager must be enabled to open it.
    auto& manager = scene.Create("AlertManager").Add<AlertManager>();
    manager._window = window;
    manager._audioBus = &App().Shared<AudioBus>();
    manager._vo = "vo/hub/offline";
    manager._eventClosed = &App().Shared<AlertChannels>().closed;

    AddChoice(panel, "Button-Back", "ui/cross", -140, Palette::Red)
        ._eventPressed.Bind(manager, &AlertManager::E_OnClose);
    AddChoice(panel, "Button-TryAgain", "ui/replay", 140, Palette::Green)
        ._eventPressed.Bind(manager, &AlertManager::E_OnTryInternetAgain);
}

}  // namespace

void RegisterOfflineAlerts(AssetLibrary& library) {
    library.RegisterScene(SceneAddress, BuildOfflineAlert);
}

}  // namespace TL::UI::Alerts
