// Draws a sheet of every brush with the painting engine: tintlings-brushes docs/brushes.png

#include <cmath>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "painting/Drawing/PaintingLogic.h"

namespace {

using namespace Kelvara::Games::Painting;

// Serves as the window's size, the canvas's and the camera's extent, which keeps one unit equal to
// one pixel. With the origin in the middle, x runs from -800 to 800 and y from -550 to 550.
constexpr Vec2i SheetSize(1600, 1100);

/// One canvas, a pixel to a pixel, on which strokes are drawn by name.
class Sheet final {
public:
    Sheet() : _scene(App().Scenes().CreateScene("Sheet")) {
        // The orthographic size is half the visible height: 550 units for 1100 pixels.
        _scene.Create("Camera").Add<Camera>()._orthographicSize = SheetSize.y / 2.f;
        _logic = _scene.Create("Painting").Add<PaintingLogic>();
        _canvas = _scene.Create("Canvas").Add<PaintingCanvasController>();
        const auto blank = Sprite::FromTexture(std::make_shared<Texture>(Bitmap(SheetSize)), 1);
        _canvas->Init(_logic, PaintingPageCanvas{._isTransparrent = false, ._outlineSprite = blank}, "sheet", 0);
        _logic->_canvases = {_canvas};
        // Comes last, once the logic and the canvas know each other.
        _scene.Activate();
    }

    // Changes the one line configuration that the strokes share and returns it, so a caller can
    // set a texture or scale on top. What is set that way stays until something overwrites it.
    Tools::PaintingLineConfig& Use(const std::string& brush, Color color = {}) const {
        _logic->_lineConfig->brush = App().Assets().LoadNow<Tools::PaintingBrush>("brushes/" + brush);
        _logic->_lineConfig->pointColor->SetColor(color);
        return *_logic->_lineConfig;
    }

    /// `path` gives the finger's place from 0 to 1.
    void Stroke(int frames, const std::function<Vec2(float)>& path) const {
        _canvas->BeginLine(0, path(0));
        // A frame runs between one point and the next, so the engine sees the finger move step by
        // step. With 2 frames the points are path(0), path(0.5) and path(1), and the line then
        // ends at path(1).
        for (int frame = 1; frame <= frames; ++frame) {
            App().RunFrame();
            _canvas->ContinueLine(0, path(float(frame) / float(frames)), true);
        }
        App().RunFrame();
        _canvas->EndLine(0, path(1));
        App().RunFrame();
    }

    /// Begins a line with a copy of the settings, and leaves it open.
    void Touch(int line, Vec2 position) const {
        // The copy lets the next Use() change the scale without altering lines that are still
        // open.
        _canvas->BeginLine(std::make_shared<Tools::PaintingLineConfig>(*_logic->_lineConfig), line, position);
    }

    void Wave(Vec2 from, float width, float height) const {
        // One frame for every 16 units of width, so a wave 480 wide takes 30 frames. A width below
        // 16 would give none.
        Stroke(int(width / 16), [=](float t) { return from + Vec2(t * width, std::sin(t * width / 42) * height); });
    }

    void Label(const std::string& words, Vec2 position) const {
        auto& text = _scene.Create(words, position).Add<Text>();
        text._text = words;
        text._fontSize = 30;
        text._color = Color::FromHex(0x33264d);
        text._sortingOrder = 100;
    }

private:
    Scene& _scene;
    Ref<PaintingLogic> _logic;
    Ref<PaintingCanvasController> _canvas;
};

void DrawBrushes(const Sheet& sheet) {
    const std::pair<const char*, std::uint32_t> brushes[] = {{"PaintBrush", 0xe8172b},   {"FeltPenBrush", 0x007bd9},
                                                             {"CrayonBrush", 0x22b816},  {"SprayBrush", 0xf58300},
                                                             {"GlitterBrush", 0xe83cc8}, {"RainbowBrush", 0xffffff}};
    // Two columns, 780 apart, and rows 220 apart. Brush 3 falls in column 1 of row 1 and starts at
    // (220, 200).
    for (int i = 0; const auto& [brush, color] : brushes) {
        const Vec2 start(-560 + i % 2 * 780, 420 - i / 2 * 220);
        sheet.Use(brush, Color::FromHex(color));
        // The path stands still, which leaves a single dab 140 to the left of the wave.
        sheet.Stroke(1, [=](float) { return start - Vec2(140, 0); });
        sheet.Wave(start, 480, 40);
        sheet.Label(brush, start + Vec2(-110, 90));
        ++i;
    }
}

void DrawPatterns(const Sheet& sheet) {
    sheet.Label("PatternBrush", {-670, -120});
    for (float x = -700; const char* pattern : {"spots", "stripes", "stars", "hearts", "waves", "flowers"}) {
        sheet.Use("PatternBrush").texture = LoadSprite(std::string("patterns/") + pattern)->_texture;
        sheet.Stroke(8, [=](float t) { return Vec2(x + t * 110, -215); });
        // Strokes are 110 long and start 258 apart, so the sixth runs from 590 to 700 and stays
        // within the sheet's edge at 800.
        x += 258;
    }
}

void DrawEraserAndFill(const Sheet& sheet) {
    sheet.Label("Eraser", {-710, -330});
    sheet.Use("PaintBrush", Color::FromHex(0x8f2be8));
    for (const float y : {-395, -440, -485}) sheet.Stroke(30, [=](float t) { return Vec2(-700 + t * 620, y); });
    sheet.Use("Eraser");
    // Drawn after the three lines, since it has to take paint away. Its centre swings between -470
    // and -410, across the middle line at -440.
    sheet.Wave({-600, -440}, 420, 30);

    // A line of the fill floods its region when it ends, so these are left open.
    sheet.Label("Fill, as it spreads", {160, -330});
    for (int step = 1; step <= 4; ++step) {
        // The scale grows from 0.09 to 0.36 over the four steps.
        sheet.Use("Fill", Color::FromHex(0xffdc29)).scale = 0.09f * float(step);
        // The quadratic term widens the gaps as the patches grow: x is 96, 224, 404 and 636. Each
        // line has its own number because all four are open at once.
        sheet.Touch(step, {20 + step * 50 + step * step * 26, -440});
    }
    App().RunFrame();
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "Usage: tintlings-brushes PNG\n");
        return 2;
    }
    Application app({.name = "Tintlings",
                     .dataFolder = std::filesystem::temp_directory_path(),
                     .size = SheetSize,
                     .headless = true,
                     .seed = 1});
    // The brushes are loaded by name, so their assets are registered before anything is drawn.
    RegisterPaintingAssets(app.Assets());
    const Sheet sheet;
    DrawBrushes(sheet);
    DrawPatterns(sheet);
    DrawEraserAndFill(sheet);
    // Taken while the fill lines are still open. The exit status is 1 if the file cannot be
    // written, and 2 above for wrong arguments.
    return WriteFile(arguments[1], app.GetGraphics().Screenshot().EncodePng()) == WriteResult::Done ? 0 : 1;
}
