/*
 * Plays the tour and times every frame of it, sorted by stop. `PlayTour` names each stop through
 * `Arrive`, and the driver runs its frames through `Stopwatch::RunFrame`, which puts each into one
 * of three groups: frames around a scene change, whole frames paired with a bare one, and frames
 * without rasterising. The figures then come from the worst stop of each kind, and the table shows
 * them all.
 */
#include <numeric>

#include "engine/platform/Window.h"
#include "tools/bench/BareQuads.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Tour.h"

namespace Bench {

namespace {

using namespace Engine;
using TL::Drive::Driver;

/// Of the frames of play, one in so many is timed whole. The rest are timed without rasterising.
constexpr int WholeFrameEvery = 12;

/// Two full-screen layers and 150 sprites of 64 pixels, all blended, in one draw to the screen.
class BareFrame final {
public:
    // The picture is as large as the screen and serves the sprites too. Their texture coordinates
    // are scaled to match, one texel to a pixel: on a 1280x720 screen a sprite of 64 spans 0.05 of
    // the width.
    explicit BareFrame(Vec2 screen)
        : _quads(screen, Bitmap(screen, Color::White().WithAlpha(0.5f)), BareQuads::Target::Screen) {
        const auto add = [&](Vec2 corner, Vec2 size) {
            for (const Vec2 share : {Vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                // Corners count from the screen's edge and positions from its centre, so (0, 0) on
                // a 1280x720 screen becomes (-640, -360).
                _vertices.push_back({corner + share * size - screen / 2.f, share * size / screen});
            }
        };
        for (int layer = 0; layer < 2; ++layer) add({0, 0}, screen);
        // A fixed seed puts the sprites in the same places on every run, so that results can be
        // compared.
        RandomSource random(1);
        const Vec2 sprite(64);
        for (int i = 0; i < 150; ++i) add(Vec2{random.Float(), random.Float()} * (screen - sprite), sprite);
    }

    void Draw() const { _quads.Draw(_vertices); }

private:
    BareQuads _quads;
    std::vector<Vertex> _vertices;
};

// An empty list gives NaN, so a stop needs at least one whole frame for its mean and its ratio.
double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / double(values.size());
}

/// What was timed at one stop of the tour, in milliseconds.
struct Stop {
    std::string name;
    /// Each whole frame is followed by a bare one, so that other load on the machine falls on both alike.
    std::vector<double> frames, bareFrames, updates;
    double longestLoadFrame = 0;

    double Frame() const { return Mean(frames); }
    double Bare() const { return Mean(bareFrames); }
    double Ratio() const { return Frame() / Bare(); }
    double UpdateP99() const {
        std::vector<double> sorted = updates;
        std::ranges::sort(sorted);
        // Of 200 values this takes index 198, the second largest; up to 100 values it is the
        // largest. With none, `at` throws.
        return sorted.at(sorted.size() * 99 / 100);
    }
};

/// Runs and times the driver's frames.
class Stopwatch final {
public:
    // The first bare draw happens here, so that its one-time costs stay out of the timings. A
    // current OpenGL context is needed by then.
    explicit Stopwatch(const Driver& driver) : _driver(driver), _bare(App().ScreenSize()) { _bare.Draw(); }

    void Arrive(const std::string& name) {
        // A stop that is visited again goes on with its earlier timings. An index is kept rather
        // than a reference, because adding a stop may move the others.
        _current = std::size_t(std::ranges::find(_stops, name, &Stop::name) - _stops.begin());
        if (_current == _stops.size()) _stops.push_back({name});
    }

    void RunFrame() {
        // Needs an earlier `Arrive`, as there is no stop to index before it.
        Stop& stop = _stops[_current];
        const bool wasLoading = _driver.IsLoading();
        const bool isWhole = wasLoading || _followsLoading || App().FrameNumber() % WholeFrameEvery == 0;
        double busy = 0;
        // One run gives both times: the wall clock outside, in milliseconds, and this thread's CPU
        // time inside, still in seconds.
        const double taken =
            1000 * SecondsFor([&] { busy = BusySecondsFor(isWhole ? RunWholeFrame : RunFrameWithoutRasterising); });

        // A change runs from the frame that asks for it to the first one after it.
        if (std::exchange(_followsLoading, wasLoading) || wasLoading || _driver.IsLoading()) {
            // The exchange stands first in the condition because it must happen on every frame,
            // and `||` would skip it further on. If loading begins during frame 5 and ends during
            // frame 7, frames 5 to 8 land here and frame 9 is ordinary again.
            stop.longestLoadFrame = std::max(stop.longestLoadFrame, taken);
        } else if (isWhole) {
            stop.frames.push_back(taken);
            stop.bareFrames.push_back(1000 * SecondsFor([this] { _bare.Draw(); }));
        } else {
            // CPU time rather than `taken`, so that waiting for a core does not count as work.
            stop.updates.push_back(1000 * busy);
        }
    }

    const std::vector<Stop>& Stops() const { return _stops; }

private:
    const Driver& _driver;
    BareFrame _bare;
    std::vector<Stop> _stops;
    std::size_t _current = 0;
    bool _followsLoading = false;
};

void PrintDetail(const std::vector<Stop>& stops) {
    fmt::print("{:<24} {:>7} {:>9} {:>8} {:>6} {:>14} {:>14}\n", "scene", "frames", "frame_ms", "bare_ms", "ratio",
               "update_ms_p99", "load_ms_worst");
    for (const Stop& stop : stops) {
        // The frame count leaves out the frames around a scene change, which show only in the last
        // column.
        fmt::print("{:<24} {:>7} {:>9.2f} {:>8.2f} {:>6.2f} {:>14.2f} {:>14.1f}\n", stop.name,
                   stop.frames.size() + stop.updates.size(), stop.Frame(), stop.Bare(), stop.Ratio(), stop.UpdateP99(),
                   stop.longestLoadFrame);
    }
    fmt::print("\n");
}

}  // namespace

Figures MeasureScenes() {
    const ScratchFolder data;
    Driver driver(TourOptions(data.Path()));
    // Must come before the stopwatch, whose bare frame creates OpenGL objects at once.
    App().GetWindow().RequireContext();
    App().SetDrawing(true);
    Stopwatch stopwatch(driver);
    driver._runFrame = [&] { stopwatch.RunFrame(); };
    PlayTour(driver, [&](const std::string& name) { stopwatch.Arrive(name); });

    const std::vector<Stop>& stops = stopwatch.Stops();
    PrintDetail(stops);
    // Chosen by ratio and not by time, so that the first three figures describe one scene and the
    // third is the quotient of the other two. The tour must have made at least one stop.
    const Stop& slowest = *std::ranges::max_element(stops, {}, &Stop::Ratio);
    const Stop& busiest = *std::ranges::max_element(stops, {}, &Stop::UpdateP99);
    const Stop& jerkiest = *std::ranges::max_element(stops, {}, &Stop::longestLoadFrame);
    return {
        {"frame_ms", slowest.Frame(), "the slowest scene's mean frame: " + slowest.name},
        {"bare_frame_ms", slowest.Bare(), "two full-screen layers and 150 sprites in bare OpenGL"},
        {"frame_ratio", slowest.Ratio(), "the first over the second", {}, 2.5},
        {"update_ms_p99", busiest.UpdateP99(), "the main thread's work without rasterising: " + busiest.name, {}, 2},
        {"load_ms_worst", jerkiest.longestLoadFrame, "the longest frame of a scene change: " + jerkiest.name, {}, 100}};
}

}  // namespace Bench
