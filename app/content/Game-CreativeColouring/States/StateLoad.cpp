/*
 * Loads an activity record, then the page it refers to, and builds the canvases once the page's
 * pictures are up. A missing or failed record leads to the debug one, and if that fails too the
 * scene is given up. The load callbacks leave their results in `_activityConfig` and
 * `_pageConfig`, which the handlers and Initalise read. The intro starts only when the loading
 * transition reports its end and a page is there.
 */
#include "app/content/Game-CreativeColouring/States/StateLoad.h"

#include "app/core/UI/Buttons.h"
#include "characters/TintlingColours.h"
#include "engine/render/Graphics.h"

namespace TL::World::CreativeColoring {

void StateLoad::OnCreate() {
    _logic = GetObject().GetInParents<CreativeColoringLogic>();
    _gameConfigAssetReference = ActiveConfigFor(*_activityData, ContentType::GameCreativeColouring);
    if (!_gameConfigAssetReference.IsValid()) return LoadDebugConfig();
    Log::Info("[StateLoad] Loading Data Config (Has Logic: {})", Log::Text(bool(_logic)));
    LoadPage(_gameConfigAssetReference, &StateLoad::HandleConfigLoaded);
}

void StateLoad::LoadDebugConfig() {
    Log::Info("[StateLoad] Loading Debug Config (Has Logic: {})", Log::Text(bool(_logic)));
    LoadPage(_debugPageConfigAssetReference, &StateLoad::HandleDebugConfigLoaded);
}

void StateLoad::LoadPage(const AssetReference& record, void (StateLoad::*handler)(bool)) {
    const auto pageLoaded = [this, handler](std::shared_ptr<PageConfig> page) {
        // Set before the handler runs, and null on failure, so a failed attempt leaves no earlier
        // page behind.
        _pageConfig = std::move(page);
        (this->*handler)(_pageConfig != nullptr);
    };
    LoadActivityRecord<DataConfigGameCreativeColouring>(
        record, *this, [this, pageLoaded](std::shared_ptr<DataConfigGameCreativeColouring> loaded) {
            _activityConfig = std::move(loaded);
            if (!_activityConfig) return pageLoaded(nullptr);
            _pageAssetReference = _activityConfig->config();
            // Read before the page is asked for, so that pictures requested by its load count as
            // later than `since`. Read afterwards, the wait could miss them.
            const std::uint64_t since = App().GetGraphics().TexturesPrepared();
            LoadActivityRecord<PageConfig>(_pageAssetReference, *this,
                                           [this, since, pageLoaded](std::shared_ptr<PageConfig> page) {
                                               // A failed page has no pictures to wait for, and
                                               // when nothing is drawn no frame can be held up, so
                                               // both go straight on.
                                               if (!page || !App().IsDrawing()) return pageLoaded(std::move(page));
                                               StartRoutine(AwaitPictures(since, std::move(page), pageLoaded));
                                           });
        });
}

// Takes `page` and `then` by value because the routine outlives the callback that starts it;
// references would dangle after the first wait.
Routine StateLoad::AwaitPictures(std::uint64_t since, std::shared_ptr<PageConfig> page,
                                 std::function<void(std::shared_ptr<PageConfig>)> then) {
    // The page's pictures are large, and the first frame that drew them before they were decoded and up would stop
    // for them. The loading overlay still covers the scene meanwhile.
    while (!App().GetGraphics().AwaitTextures(since)) co_await NextFrame();
    then(std::move(page));
}

void StateLoad::HandleConfigLoaded(bool succeeded) {
    if (!succeeded) {
        Log::Error("[StateLoad] Game Config failed to load!");
        return LoadDebugConfig();
    }
    Log::Info("[StateLoad] Game Config has Loaded!");
    RecordActivityScene(*_activityData, *_activityConfig);
    Initalise();
}

void StateLoad::HandleDebugConfigLoaded(bool succeeded) {
    if (!succeeded) {
        Log::Error("[StateLoad] Debug Page Config failed to load!");
        return GiveUpScene();
    }
    Log::Info("[StateLoad] Debug Page Config has Loaded!");
    // Standing in for a page that a launcher asked for, it must lead back to that launcher.
    if (_gameConfigAssetReference.IsValid()) RecordActivityScene(*_activityData, *_activityConfig);
    Initalise();
}

void StateLoad::Initalise() {
    // A borrowed pointer: `_activityConfig` keeps the record alive, and StateSave later reads the
    // label through it.
    _data->activityConfig = _activityConfig.get();
    ClearCanvases();
    SetDefaults();
    Log::Info("[StateLoad] Initalising {} | {}", EnumName(_pageConfig->characterType()), _pageConfig->id());

    std::vector<Ref<PaintingCanvasController>> canvases;
    for (const PaintingPageCanvas& entry : _pageConfig->canvases()) {
        // The size before the new canvas is added, so a page named "Cat" with two canvases gives
        // "Cat-0" and "Cat-1".
        const int index = int(canvases.size());
        auto& canvas = *_canvasTemplate->Instantiate(*_paintingContainer).Get<PaintingCanvasController>();
        canvas.Init(_logic, entry, fmt::format("{}-{}", _pageConfig->name(), index), index);
        canvases.emplace_back(canvas);
    }
    _logic->LoadingComplete(_pageConfig, canvases, {canvases.begin(), canvases.end()});
    // Raised last, when the logic already has the page and its canvases, so a listener that acts
    // at once finds them.
    _eventSceneReady->Raise();
}

void StateLoad::ClearCanvases() const {
    for (const auto& child : _paintingContainer->Children()) child->Destroy();
}

void StateLoad::SetDefaults() const {
    RecolourRoundButton(*_backButton, TintlingColours::CharacterTypeToColor(_pageConfig->characterType()));
    _data->SetDefaults(*_defaultBrush, _pageConfig->characterType());
}

void StateLoad::UE_TransitionAnimationComplete() {
    // The channel is shared, so the event can come while this state is inactive or has no page;
    // either way it is ignored.
    if (GetObject().IsActive() && _pageConfig) Continue();
}

}  // namespace TL::World::CreativeColoring
