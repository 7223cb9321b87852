#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Collider2D.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/PictureWriter.h"
#include "painting/Drawing/PaintingInputReciever.h"
#include "painting/Drawing/PaintingLayers.h"
#include "painting/Tools/PaintingBrushContext.h"

namespace Kelvara::Games::Painting {

/// One canvas of a page: line art over a texture that lines are painted into, saved and reloaded as a PNG. It has one
/// pixel to a world unit, so neither it nor its parents may be scaled or turned.
class PaintingCanvasController final : public PaintingInputReciever {
public:
    static constexpr int ICON_WIDTH = 440;
    /// No page is larger, so no picture that is saved from one is either. A saved picture that claims to be is not
    /// read.
    static constexpr Vec2i LargestPicture{2048, 2048};

    /// With the PNG's path, after every snapshot that was written.
    Event<PaintingCanvasController&, const std::filesystem::path&> Event_Saved;
    /// Asks for a snapshot whenever a line ends.
    bool _autoSave = false;
    bool _saveThumbnail = false;
    bool _moveDrawingToFront = false;
    /// Null draws plainly.
    std::shared_ptr<Material> _outlineMaterial;
    int _outlineSortingOrder = 2;
    std::shared_ptr<Material> _drawingMaterial;
    int _drawingSortingOrder = 1;
    /// A canvas that is authored with these sets itself up before its first frame.
    std::optional<PaintingPageCanvas> _config;
    /// Names the saved files.
    std::string _id;
    int _index = 0;

    /// Builds the layers and the collider, and reloads the saved picture.
    void Init(Ref<PaintingLogic> paintingLogic, std::optional<PaintingPageCanvas> config, std::string id, int index);
    void Init();

    void BeginLine(int lineId, Vec2 inputPosition) override;
    /// For an id whose line is still going, this ends that line instead.
    void BeginLine(std::shared_ptr<Tools::PaintingLineConfig> lineConfig, int lineId, Vec2 inputPosition) override;
    /// Input for an id without a line is ignored.
    void ContinueLine(int lineId, Vec2 inputPosition, bool checkCoordInRect) override;
    void EndLine(int lineId, Vec2 inputPosition) override;

    /// A line has begun, and its last pass is still to come.
    bool HasLines() const { return !_contextByLineId.empty(); }

    /// Runs each line's brush, which records its swatches, and drops the lines that have ended.
    void Render(CommandBuffer& commandBuffer);
    /// Saves at the end of the frame: if `force`, or if an automatic snapshot is due and no line is being drawn.
    /// An automatic one is encoded and written by another thread, so that the next stroke is not held up.
    void CheckSnapshot(bool force);
    /// Clears to the background once this frame has been drawn.
    void ClearCanvas(Callback<> onClearDone = {});

    Color defaultBGColor() const { return _defaultBGColor; }
    const std::shared_ptr<RenderTexture>& renderTexture() const { return _layerDrawing->renderTexture(); }
    /// The picture as last loaded or snapshot; null for a canvas that is not saved.
    const Bitmap* savedTexture() const { return _tempTexture ? &*_tempTexture : nullptr; }
    std::shared_ptr<Texture> regionTexture() const { return _config->_regionTexture; }
    std::shared_ptr<Texture> maskTexture() const;
    /// The painting root's buffers; null where there is none.
    CommandBuffer* commandBuffer() const;
    CommandBuffer* screenCommandBuffer() const;

    Vec2 canvasSize() const { return _canvasSize; }
    float canvasWidth() const { return _canvasSize.x; }
    float canvasHeight() const { return _canvasSize.y; }
    int renderWidth() const { return _renderTextureSize.x; }
    int renderHeight() const { return _renderTextureSize.y; }
    /// The part of the world that the canvas covers.
    const Rect& Area() const { return _area; }
    float TimeSinceCreated() const { return float(App().Time() - _createdAt); }

    /// Reserved for hosts that draw swatches with a camera of their own; command buffers need neither.
    static constexpr int brushLayerId() { return 9; }
    static constexpr int tempRenderLayerId() { return 10; }
    static constexpr float brushOffset() { return 50; }

    /// The folders are made when asked for.
    static std::filesystem::path saveDirectory();
    static std::filesystem::path iconSaveDirectory();
    std::filesystem::path saveFilePath() const { return saveDirectory() / (_id + ".png"); }
    std::filesystem::path iconSavePath() const { return iconSaveDirectory() / (_id + ".jpg"); }

protected:
    void OnStart() override { Init(); }
    void OnUpdate() override;
    void OnDisable() override { FinishSnapshot(); }

private:
    struct Line {
        int id;
        std::unique_ptr<Tools::PaintingBrushContext> context;
    };

    void SetUpCollider();
    void LoadSavedPicture();
    void OrderLayers();
    void UpdateArea();
    /// Null when the id has no line that takes input.
    Tools::PaintingBrushContext* OpenLine(int lineId) const;
    Routine MakeSnapshot(bool force);
    /// Waits for the snapshot that is being written, if any, and reports it.
    void FinishSnapshot();
    Routine ClearAfterRender();
    void ClearCanvasTexture();

    Color _defaultBGColor = Color::Clear();
    Ref<PaintingLayerOutline> _layerOutline;
    Ref<PaintingLayerDrawing> _layerDrawing;
    /// Oldest first. A line that has ended stays until its last pass, beside a new one with its id.
    std::vector<Line> _contextByLineId;
    std::optional<Bitmap> _tempTexture;
    Vec2i _renderTextureSize{0, 0};
    Vec2 _canvasSize{0, 0};
    Rect _area;
    double _createdAt = App().Time();
    bool _finalSnapshotInProgress = false;
    bool _initalised = false;
    bool _createSnapshot = false;
    PictureWriter _writer;
    RoutineId _snapshotRoutine{};
    Callback<> _clearDoneCallback;
    Ref<Collider2D> _collider;
};

}  // namespace Kelvara::Games::Painting
