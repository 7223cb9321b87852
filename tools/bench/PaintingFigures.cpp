/*
 * Measures painting by touch in a headless app: first the rate of dabs against the same triangles
 * drawn by `BareQuads`, then the allocations of a stroke and the time of a snapshot on a drawn
 * page. `Easel` builds the scene and plays touches through the app's input, so the timed path runs
 * from there to the canvas. `DabRecorder` hangs at the end of a brush's filter chain for one
 * stroke, to collect the vertices that the bare side replays. `MeasurePainting` owns the app that
 * the rest reaches through `App()`, so nothing else here works outside its lifetime.
 */
#include <cmath>

#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneTree.h"
#include "painting/Drawing/PaintingInputController.h"
#include "tools/bench/BareQuads.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measure.h"

namespace Bench {

namespace {

using namespace Kelvara::Games::Painting;
using namespace Tools;

/// Many short rounds, so that on a busy machine each side still meets a quiet moment.
constexpr int Rounds = 40;
// Serves both as the brush size and as the side of the bare picture, so that the two sides stay
// comparable.
constexpr int DabPixels = 48;
constexpr int StrokeFrames = 600;

/// Follows a brush's last filter, and keeps what the brush recorded.
class DabRecorder final : public Filters::IPaintingFilter {
public:
    std::vector<Vertex> _vertices;

    void Apply(PaintingBrushContext& context) override {
        // Appends, so that the vertices of a whole stroke add up over many calls.
        std::ranges::copy(context.Canvas.commandBuffer()->Vertices(), std::back_inserter(_vertices));
    }
    void Read(const FilterSettings&) override {}
};

/// One canvas that fills the view, painted by touch as in the colouring game.
class Easel final {
public:
    explicit Easel(PaintingPageCanvas page) : _scene(App().Scenes().CreateScene("Easel")) {
        Object& cameraObject = _scene.Create("Camera");
        _camera = cameraObject.Add<Camera>();
        // Half the height, as the size of an orthographic view is counted from its centre to its
        // edge. It is read before `page` is moved from below.
        _camera->_orthographicSize = page._outlineSprite->_bounds.Size().y / 2;
        _logic = _scene.Create("Painting").Add<PaintingLogic>();
        _logic->_screenCamera = cameraObject.Add<PaintingScreenCameraController>();
        _logic->_lineConfig->paintRegions = true;
        _logic->_lineConfig->pointColor->SetColor(Color::FromHex(0xe8172b));
        _logic->GetObject().Add<PaintingInputController>()._paintingLogic = _logic;
        _canvas = _scene.Create("Canvas").Add<PaintingCanvasController>();
        _canvas->_saveThumbnail = true;
        _canvas->Init(_logic, std::move(page), "bench", 0);
        _logic->_canvases = {_canvas};
        _scene.Activate();
    }
    ~Easel() { App().Scenes().Unload(_scene); }

    PaintingLogic& Logic() const { return *_logic; }

    PaintingBrush& Use(const std::string& brush) const {
        return *(_logic->_lineConfig->brush = App().Assets().LoadNow<PaintingBrush>("brushes/" + brush));
    }

    /// A scribble over most of the canvas, at about 2,400 pixels a second. `runFrame` stands for each frame in which
    /// the finger moves.
    void Scribble(
        int frames, const std::function<void()>& runFrame = [] { App().RunFrame(); }) const {
        Input& input = App().GetInput();
        const auto at = [this](int frame) {
            // Each share lies between -1 and 1, so the finger stays within 45% of the canvas size
            // from its centre. Frame 0 is at x = 0 and y = sin(1) * 0.45, or about 0.38 of the
            // height. The unequal speeds keep the path from running along one line.
            const Vec2 share(std::sin(float(frame) * 0.053f), std::sin(float(frame) * 0.041f + 1));
            return _camera->WorldToScreen(share * _canvas->canvasSize() * 0.45f);
        };
        // The press and the release each take a frame of their own, outside `runFrame`: 600 moves
        // make 602 frames in all.
        input.QueuePress(0, at(0));
        App().RunFrame();
        for (int frame = 1; frame <= frames; ++frame) {
            input.QueueMove(0, at(frame));
            runFrame();
        }
        input.QueueRelease(0);
        App().RunFrame();
        // Waits for the queued drawing, so that a timed stroke includes it and leaves none to the
        // next piece of work.
        glFinish();
    }

private:
    Scene& _scene;
    Ref<Camera> _camera;
    Ref<PaintingLogic> _logic;
    Ref<PaintingCanvasController> _canvas;
};

/// Blank, and all one region, so that every dab both consults the map and paints.
PaintingPageCanvas BlankPage(Vec2i size) {
    auto regions = std::make_shared<Texture>(Bitmap(size, Color::White()));
    regions->_filter = Texture::Filter::Point;
    return {._isTransparrent = false,
            ._outlineSprite = Sprite::FromTexture(std::make_shared<Texture>(Bitmap(size)), 1),
            ._regionTexture = std::move(regions)};
}

// Gives the filter whose `NextFilter` is null, ready to have another hung on it. The cast throws
// `std::bad_cast` on a filter that cannot have a next one, such as `DabRecorder`, so this must not
// be called while a recorder is attached.
Filters::PaintingFilterWithNextNode& LastFilter(const PaintingBrush& brush) {
    auto* filter = &dynamic_cast<Filters::PaintingFilterWithNextNode&>(*brush.StartFilter);
    while (filter->NextFilter) filter = &dynamic_cast<Filters::PaintingFilterWithNextNode&>(*filter->NextFilter);
    return *filter;
}

Figures MeasureDabs() {
    const Vec2i size(2048, 1536);
    const Easel easel(BlankPage(size));
    PaintingBrush& brush = easel.Use("PaintBrush");
    // With both sizes equal, there is no range in which the dabs could vary.
    brush.BaseSize = brush.MinSize = Vec2(DabPixels);

    DabRecorder recorder;
    auto& last = LastFilter(brush);
    last.NextFilter = &recorder;
    easel.Scribble(StrokeFrames);
    // The recorder is unhooked before the timing starts, so that its copying is not measured, and
    // before it goes out of scope while the brush still points to it.
    last.NextFilter = nullptr;

    const BareQuads bare(size, Bitmap(Vec2i(DabPixels), Color::White().WithAlpha(0.5f)));
    const auto best =
        BestOfInterleaved(Rounds, {[&] { easel.Scribble(StrokeFrames); }, [&] { bare.Draw(recorder._vertices); }});
    // Two triangles make a dab, so 12,000 vertices are 2,000 dabs. Each timed scribble repeats the
    // recorded touches, so one count serves both sides and cancels out in the ratio: 3 ms bare
    // against 4 ms painted gives 0.75.
    const double dabs = double(recorder._vertices.size()) / 6;
    return {{"dabs_per_second", dabs / best[0], "48 px paintbrush dabs, from touch to a 2048x1536 canvas"},
            {"bare_dabs_per_second", dabs / best[1], "the same dabs as one bare OpenGL batch"},
            {"dab_ratio", best[1] / best[0], "the first over the second", 0.6}};
}

Figures MeasurePage() {
    PaintingPageCanvas page = PaintingPageCanvas::FromDrawing("pages/red");
    page._isTransparrent = false;
    page._saveAndLoad = true;
    const Easel easel(page);
    easel.Logic()._lineConfig->texture = LoadSprite("patterns/stars")->_texture;

    // Every brush is measured, and leaves the page busier for the snapshot than most children would.
    std::size_t mostAllocations = 0;
    for (const char* brush : {"PatternBrush", "RainbowBrush", "PaintBrush", "Eraser", "FeltPenBrush", "CrayonBrush",
                              "SprayBrush", "GlitterBrush"}) {
        constexpr int frames = 100;
        easel.Use(brush);
        // This first stroke warms the brush up and is not counted.
        easel.Scribble(frames);
        int frame = 0;
        easel.Scribble(frames, [&] {
            // Frames 1 to 10 run with drawing on and the other 90 with it off. Counting starts at
            // frame 6, so the worst frame is sought in both modes.
            App().SetDrawing(++frame <= 10);
            const std::size_t before = AllocationCount();
            App().RunFrame();
            // Holds the worst single frame over all the brushes, not a sum. The limit is 0, so one
            // allocation on this thread in a counted frame is enough to miss it.
            if (frame > 5) mostAllocations = std::max(mostAllocations, AllocationCount() - before);
        });
    }

    // The frame belongs to the timed work, so what the snapshot leaves for the next frame is
    // counted too. This comes after the brushes because it needs the page they painted.
    const auto snapshot = [&] {
        easel.Logic().CreateSnapshot(true);
        App().RunFrame();
    };
    return {
        {"stroke_allocations", double(mostAllocations), "most in a frame of a warmed-up stroke, of any brush", {}, 0},
        {"snapshot_ms",
         BestOfInterleaved(Rounds / 4, {snapshot})[0] * 1000,
         "saving a painted 1536x1024 page and its thumbnail",
         {},
         60}};
}

}  // namespace

Figures MeasurePainting() {
    // Declared before the app, so that the folder is removed only after the app has ended.
    const ScratchFolder data;
    Application app({.name = "Tintlings", .dataFolder = data.Path(), .headless = true, .seed = 1});
    RegisterPaintingAssets(app.Assets());
    Figures figures = MeasureDabs();
    app.RunFrame();
    std::ranges::move(MeasurePage(), std::back_inserter(figures));
    return figures;
}

}  // namespace Bench
