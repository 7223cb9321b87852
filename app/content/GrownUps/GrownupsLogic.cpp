/*
 * Starts the grown-ups' area: records the current scene, fills in the version, raises the ready
 * event, starts voice and music, and schedules the menu state after a delay of 1.
 */
#include "app/content/GrownUps/GrownupsLogic.h"

#include "core/AppBuildData/AppBuildData.h"

namespace TL::World::Grownups {

// Uses _activityData and _versionText, so both must be set before this runs.
void GrownupsLogic::OnCreate() {
    m_stateMachine = GetObject().Get<StateMachine>();
    _activityData->SetCurrentSceneInfo(ContentType::Parents, {}, {}, CharacterType::None);
    UpdateVersionText();
}

void GrownupsLogic::OnEnable() {
    PlayVOGrownUps();
    CallAfter(1, &GrownupsLogic::GotoStateMenu);
}

void GrownupsLogic::OnStart() {
    _eventSceneReady->Raise();
    PlayMusic();
}

void GrownupsLogic::UpdateVersionText() {
    const auto* build = Kelvara::AppBuildData::activeConfig();
    _versionText->_text =
        build ? fmt::format("{} ({})", build->appVersion(), build->buildNumber) : App().Options().version;
}

}  // namespace TL::World::Grownups
