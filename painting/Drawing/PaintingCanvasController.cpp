/*
 * Runs one painting canvas from input to saved file. Input opens lines that gather points, Render
 * paints them into the drawing layer's texture and drops those that have ended, and a snapshot
 * reads that texture back and hands it to the writer. Init has to come first, since it makes the
 * layers, the sizes and the collider. Writing can outlast the frame that started it, so
 * FinishSnapshot collects the result before the next write, a new Init or disabling.
 */
#include "painting/Drawing/PaintingCanvasController.h"

#include <cmath>

#include "engine/base/Reversed.h"
#include "engine/storage/Files.h"
#include "painting/Drawing/PaintingLogic.h"

namespace Kelvara::Games::Painting {

using namespace Tools;

namespace {

std::filesystem::path MakeDataFolder(const char* name) {
    auto folder = App().DataFolder() / name;
    MakeFolder(folder);
    return folder;
}

/// The object's `Wanted` collider, in place of any `Other`.
template <class Wanted, class Other>
Wanted& UseCollider(Object& object) {
    if (auto* other = object.Get<Other>()) other->Destroy();
    return object.GetOrAdd<Wanted>();
}

}  // namespace

void PaintingCanvasController::Init() {
    // Keeps OnStart from repeating a setup that was already done through the other overload, and
    // from logging an error for a canvas without a config.
    if (!_initalised && _config) Init(_paintingLogic, _config, _id, _index);
}

void PaintingCanvasController::Init(Ref<PaintingLogic> paintingLogic, std::optional<PaintingPageCanvas> config,
                                    std::string id, int index) {
    // Must come before _id changes: the result of a write is reported under saveFilePath(), which
    // is built from the current _id.
    FinishSnapshot();
    _paintingLogic = paintingLogic;
    _config = std::move(config);
    _id = std::move(id);
    _index = index;
    if (!_config) {
        Log::Error("[PaintingCanvasController] Config is Null");
        return;
    }
    // Only logged, because the picture can still be loaded and shown. Without the logic, BeginLine
    // without a line config ignores its input, and both command buffer getters return null.
    if (!_paintingLogic) Log::Error("[PaintingCanvasController] Painting Logic is Null");

    _defaultBGColor = _config->_isTransparrent ? Color::Clear() : Color::White();
    _initalised = true;
    Object& object = GetObject();
    object._name = "Canvas - " + _config->name();

    if (!_layerOutline) _layerOutline = object.Create("Layer - Outline").Add<PaintingLayerOutline>();
    _layerOutline->Init(*_config, _outlineMaterial, _outlineSortingOrder);
    if (!_layerOutline->sprite()) {
        Log::Error("[PaintingCanvasController] An outline texture hasnt been set");
        return;
    }
    _canvasSize = _layerOutline->sprite()->_bounds.Size() * _layerOutline->scale();
    // Halves go to the even neighbour: a side of 512.5 units gives 512 pixels, and one of 513.5
    // gives 514.
    _renderTextureSize = glm::roundEven(_canvasSize);

    if (!_layerDrawing) _layerDrawing = object.Create("Layer - Drawing").Add<PaintingLayerDrawing>();
    _layerDrawing->Init(_canvasSize, _renderTextureSize, _defaultBGColor, _drawingMaterial, _drawingSortingOrder);
    SetUpCollider();
    LoadSavedPicture();
    OrderLayers();
    UpdateArea();
}

// Init can run again with a config of the other kind, so each branch removes the collider that the
// other would have left.
void PaintingCanvasController::SetUpCollider() {
    const SpritePtr& mask = _config->_maskSprite;
    if (mask && !mask->_outline.empty()) {
        auto& polygon = UseCollider<PolygonCollider2D, BoxCollider2D>(GetObject());
        polygon._points = mask->_outline;
        _collider = polygon;
    } else {
        auto& box = UseCollider<BoxCollider2D, PolygonCollider2D>(GetObject());
        box._size = _canvasSize;
        _collider = box;
    }
}

void PaintingCanvasController::LoadSavedPicture() {
    // Stays empty for a canvas that is not saved, which is how CheckSnapshot knows to skip it.
    _tempTexture.reset();
    if (_config->_saveAndLoad) {
        const auto path = saveFilePath();
        // The maximum is taken for each side: a texture of 3000 by 1000 pixels allows pictures up
        // to 3000 by 2048.
        _tempTexture = Bitmap::LoadPng(path, glm::max(LargestPicture, _renderTextureSize));
        if (_tempTexture) return renderTexture()->CopyFrom(Texture(*_tempTexture));

        // Whatever stands in the picture's place, such as a folder or a pipe, would also stop the next snapshot.
        std::error_code ignored;
        // symlink_status looks at a link itself, so a link whose target is gone is set aside too.
        // A path with nothing there is left alone, as it is before the first save.
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) SetAsideCorruptFile(path);
        // A blank page stands in for the saved one, so savedTexture() has a picture even before
        // the first snapshot.
        _tempTexture.emplace(_renderTextureSize, _defaultBGColor);
    }
    renderTexture()->Clear(_defaultBGColor);
}

void PaintingCanvasController::OrderLayers() {
    // A higher index lies nearer the front: index 3 gets z = -3 and sorting order 30.
    GetObject()._position.z = float(-_index);
    GetObject().GetOrAdd<SortingGroup>()._sortingOrder = _index * 10;

    Object& drawing = _layerDrawing->GetObject();
    Object& outline = _layerOutline->GetObject();
    (_moveDrawingToFront ? outline : drawing).SetSiblingIndex(0);
    (_moveDrawingToFront ? drawing : outline).SetSiblingIndex(GetObject().Children().size());
    _layerDrawing->SetSortingOrder(_moveDrawingToFront ? 2 : 1);
    _layerOutline->SetSortingOrder(_moveDrawingToFront ? 1 : 2);
}

void PaintingCanvasController::UpdateArea() {
    _area = Rect::Around(Vec2(GetObject().WorldPosition()), _canvasSize);
}

void PaintingCanvasController::BeginLine(int lineId, Vec2 inputPosition) {
    if (_paintingLogic) BeginLine(lineConfig(), lineId, inputPosition);
}

void PaintingCanvasController::BeginLine(std::shared_ptr<PaintingLineConfig> lineConfig, int lineId,
                                         Vec2 inputPosition) {
    // Init returns before it makes the drawing layer if the outline has no sprite, and then there
    // is nothing to paint on.
    if (_finalSnapshotInProgress || !_layerDrawing || !lineConfig->brush) return;
    if (OpenLine(lineId)) return EndLine(lineId, inputPosition);

    auto context = std::make_unique<PaintingBrushContext>(*this, std::move(lineConfig));
    context->ResetBrushContext();
    context->AddPoint(inputPosition, false);
    _contextByLineId.push_back({lineId, std::move(context)});
}

void PaintingCanvasController::ContinueLine(int lineId, Vec2 inputPosition, bool /*checkCoordInRect*/) {
    if (PaintingBrushContext* line = OpenLine(lineId)) line->AddPoint(inputPosition, false);
}

void PaintingCanvasController::EndLine(int lineId, Vec2 inputPosition) {
    PaintingBrushContext* line = OpenLine(lineId);
    if (!line) return;
    line->AddPoint(inputPosition, true);
    // This only asks for a snapshot. The ended line stays in the list until Render has painted its
    // last points, and CheckSnapshot waits for the list to empty.
    _createSnapshot = _autoSave && _config->_saveAndLoad;
}

PaintingBrushContext* PaintingCanvasController::OpenLine(int lineId) const {
    if (_finalSnapshotInProgress) return nullptr;
    for (const Line& line : _contextByLineId) {
        if (line.id == lineId && !line.context->IsLastPointInLine) return line.context.get();
    }
    return nullptr;
}

void PaintingCanvasController::Render(CommandBuffer& commandBuffer) {
    if (_contextByLineId.empty()) return;
    // The canvas may have moved since the last pass, and the view has to match where it lies now.
    UpdateArea();
    commandBuffer.SetRenderTarget(renderTexture());
    commandBuffer.SetView(_area);
    for (const Line& line : Reversed(_contextByLineId)) line.context->ApplyFilters();
    // Ended lines go only after their filters have run, or their last points would not be painted.
    std::erase_if(_contextByLineId, [](const Line& line) { return line.context->IsLastPointInLine; });
}

void PaintingCanvasController::CheckSnapshot(bool force) {
    if (!GetObject().IsActive() || !_tempTexture) return;
    if (!force && !(_createSnapshot && _contextByLineId.empty())) return;
    // Replaces a routine that is still waiting, so at most one is pending however often this is
    // called.
    StopRoutine(_snapshotRoutine);
    _snapshotRoutine = StartRoutine(MakeSnapshot(force));
}

Routine PaintingCanvasController::MakeSnapshot(bool force) {
    co_await EndOfFrame();
    // Only the last snapshot waits for the one before it to be written; the others wait for it a frame at a time.
    while (!force && _writer.IsWriting() && !_writer.IsFinished()) co_await EndOfFrame();
    // Collects the previous picture before the writer's pixels are filled again.
    FinishSnapshot();
    _finalSnapshotInProgress = true;
    _writer.Pixels().ReadFrom(*renderTexture());
    const Vec2i size = _writer.Pixels().size;
    const std::filesystem::path thumbnail = _saveThumbnail ? iconSavePath() : std::filesystem::path();
    MakeRoomForFile(saveFilePath());
    if (!thumbnail.empty()) MakeRoomForFile(thumbnail);
    // The height keeps the picture's proportions, rounded down: 1320 by 880 pixels become 440 by
    // 880 * 440 / 1320 = 293.
    _writer.Start(saveFilePath(), thumbnail, {ICON_WIDTH, size.y * ICON_WIDTH / size.x});
    _finalSnapshotInProgress = false;
    // Cleared only once the write has started, so a request whose routine was stopped while it
    // waited is still due.
    _createSnapshot = false;
    if (force) FinishSnapshot();
}

void PaintingCanvasController::OnUpdate() {
    // When a frame waits for other threads, a snapshot takes one frame.
    if (_writer.IsWriting() && (App().AwaitsWorkers() || _writer.IsFinished())) FinishSnapshot();
}

void PaintingCanvasController::FinishSnapshot() {
    if (!_writer.IsWriting()) return;
    PictureWriter::Outcome outcome = _writer.Finish();
    // Letting go of a whole page's memory would hold up the frame.
    if (_tempTexture) _writer.Recycle(std::move(*_tempTexture));
    _tempTexture = std::move(outcome.picture);
    if (!outcome.failed.empty()) {
        Log::Error("[PaintingCanvasController] The snapshot could not be written to {}", outcome.failed.string());
    }
    // Only a failure at the PNG's own path holds the event back. A thumbnail that could not be
    // written is logged, and the save is still announced.
    if (outcome.failed != saveFilePath()) Event_Saved.Raise(*this, saveFilePath());
}

void PaintingCanvasController::ClearCanvas(Callback<> onClearDone) {
    _clearDoneCallback = std::move(onClearDone);
    StartRoutine(ClearAfterRender());
}

Routine PaintingCanvasController::ClearAfterRender() {
    co_await EndOfFrame();
    ClearCanvasTexture();
}

void PaintingCanvasController::ClearCanvasTexture() {
    if (_layerDrawing) renderTexture()->Clear(_defaultBGColor);
    // Taken out of the member before the call, so a callback that asks for another clear does not
    // have its new callback wiped.
    std::exchange(_clearDoneCallback, {})();
}

std::shared_ptr<Texture> PaintingCanvasController::maskTexture() const {
    return _config->_maskSprite ? _config->_maskSprite->_texture : nullptr;
}

CommandBuffer* PaintingCanvasController::commandBuffer() const {
    return _paintingLogic ? _paintingLogic->commandBuffer() : nullptr;
}

CommandBuffer* PaintingCanvasController::screenCommandBuffer() const {
    return _paintingLogic ? _paintingLogic->screenCommandBuffer() : nullptr;
}

std::filesystem::path PaintingCanvasController::saveDirectory() {
    return MakeDataFolder("Store");
}

std::filesystem::path PaintingCanvasController::iconSaveDirectory() {
    return MakeDataFolder("Icons");
}

}  // namespace Kelvara::Games::Painting
