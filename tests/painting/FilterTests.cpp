/*
 * Runs brush filters in small chains and checks what they do to the points of a line. Line()
 * writes the chain as brush JSON, reads it with BrushReader and starts a fresh line on the open
 * canvas; points then enter either through Add(), straight into the list, or through Pass(), as
 * finger input. ApplyFilters sends them down the chain, and the tests read the result from the
 * points or from the swatches recorded in the command buffer.
 */
#include <cmath>

#include "painting/Tools/Filters/Interpolators/PaintingFilterLinearInterpolator.h"
#include "painting/Utils/MathUtil.h"
#include "tests/painting/PaintingTest.h"

namespace Testing {
namespace {

using enum PaintingPointStatus;
using Statuses = std::vector<PaintingPointStatus>;

// Line() has to come first in a test that uses Add(), All() or Pass(), as they all work on the
// line it creates. A new call replaces that line, so references into the earlier one end with it.
class BrushFilters : public PaintingTest {
protected:
    BrushFilters() { Open(); }

    /// A new line whose brush is a chain of these nodes, each given as its JSON members.
    PaintingBrushContext& Line(const std::vector<std::string>& nodes) {
        std::string filters;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Links each node to the one after it: two nodes become "0" with NextFilter "1", and
            // "1" with none. A node's text follows "Node": directly, so it brings its own quotes
            // and may go on with further members.
            const std::string next = i + 1 < nodes.size() ? fmt::format(R"(, "NextFilter": "{}"}},)", i + 1) : "}";
            filters += fmt::format(R"("{}": {{"Node": {}{})", i, nodes[i], next);
        }
        const auto json = JsonNode::FromText(R"({"StartFilter": "0", "Filters": {)" + filters + "}}", "test");
        // The brush is set before the context is made from the line's config, so that the new line
        // starts with this chain.
        _logic->_lineConfig->brush = BrushReader::Read(json, "test");
        _line.emplace(*_canvas, _logic->lineConfig());
        _line->ResetBrushContext();
        return *_line;
    }

    // The whole point is assigned over the pooled node, so nothing from an earlier use shows
    // through. The reference is to the stored point, which lets a test change it or read it after
    // the pass.
    PaintingPoint& Add(PaintingPoint point) { return _line->Points.AddLast(_line->PointPool.GetPointNode()) = point; }

    template <class T>
    std::vector<T> All(T PaintingPoint::*field) const {
        std::vector<T> values;
        for (const auto* node = _line->Points.First(); node; node = node->Next) values.push_back(node->Value.*field);
        return values;
    }

    /// Runs a pass of a chain that ends in the renderer, and gives the centres of what it recorded, oldest first.
    std::vector<Vec2> Pass(Vec2 input, bool last = false) {
        _line->AddPoint(input, last);
        _line->ApplyFilters();
        std::vector<Vec2> centres;
        const auto& vertices = _logic->commandBuffer()->Vertices();
        // A swatch takes six vertices, and the middle between its first and fifth, two opposite
        // corners, is its centre. Reading goes from the back: with 12 vertices, first those from 6
        // on, then those from 0 on.
        for (std::size_t i = vertices.size(); i > 0; i -= 6) {
            centres.push_back((vertices[i - 6].position + vertices[i - 2].position) / 2.f);
        }
        // Emptied so that the next pass reports only its own swatches.
        _logic->commandBuffer()->Clear();
        return centres;
    }

    // The input point is made ready, the interpolator fills in swatches, they get a material, and
    // the renderer records them where Pass() reads them.
    PaintingBrushContext& DrawingLine(const std::string& interpolator) {
        return Line({R"("ChangePoint/SetLastPointReadyToApply")", interpolator,
                     R"("Material/SetMaterial", "DefaultMaterial": {"Shader": "paint-plain"})",
                     R"("Renderer/Render-CommandBuffer")"});
    }

    std::optional<PaintingBrushContext> _line;
};

TEST_F(BrushFilters, VelocityCountsALongGapAsShortAndNoGapAsUnchanged) {
    auto& line = Line({R"("ChangePoint/DrawFirstPoint")"});
    line.AddPoint({100, -75}, false);
    // Shares of the 400 by 300 canvas from its middle: 0.5 + 100 / 400 and 0.5 - 75 / 300.
    EXPECT_EQ(line.FirstPointUVPosition, Vec2(0.75f, 0.25f));
    EXPECT_EQ(line.BasePoints.Last()->Value.Velocity, 0);
    RunSeconds(0.2f);
    line.AddPoint({110, -75}, false);
    // Ten units in the 0.2 seconds that passed would be 50; the expected 200 counts the gap as
    // 0.05 seconds.
    EXPECT_FLOAT_EQ(line.BasePoints.Last()->Value.Velocity, 200);
    line.AddPoint({190, -75}, true);
    // No frame has run since the last point, so there is no time to divide by, and the earlier
    // velocity stays.
    EXPECT_FLOAT_EQ(line.BasePoints.Last()->Value.Velocity, 200);
}

TEST_F(BrushFilters, LinearSpacingCarriesOverFromPassToPass) {
    // "Adjustable" leaves the spacing to the line's config, so the test can change it there while
    // the line goes on.
    DrawingLine(R"("Interpolators/LinearInterpolator", "Spacing": "Adjustable")").LineConfig->spacing = 10;
    const auto xs = [&](float x) {
        std::vector<long> places;
        for (const Vec2 centre : Pass({x, 0})) places.push_back(std::lround(centre.x));
        return places;
    };
    EXPECT_EQ(xs(0), std::vector<long>{0});
    // Swatches stand at 10 and 20, and the 5 units left over are kept. The same point again adds
    // nothing, and at 32 the next swatch falls at 30, not at 35.
    EXPECT_EQ(xs(25), (std::vector<long>{10, 20}));
    EXPECT_EQ(xs(25), std::vector<long>{});
    EXPECT_EQ(xs(32), std::vector<long>{30});
    EXPECT_FALSE(
        Filters::Interpolators::PaintingFilterLinearInterpolator::GetFirstPointAndStep(10, {0, 0}, {0, 20}, {10, 20}));

    _line->LineConfig->spacing = 0;
    // A spacing of 0 would never get along the line, so nothing is drawn and an error is logged.
    EXPECT_EQ(xs(90), std::vector<long>{});
    EXPECT_TRUE(TakeErrors("Spacing must be greater than 0"));
}

TEST_F(BrushFilters, ALongCurveKeepsItsSpacingToTheEnd) {
    DrawingLine(R"("Interpolators/SplineInterpolator", "Spacing": 5)");
    // Inputs lie 0.1 radians apart on a circle of radius 700, which is about 70 units or 14
    // swatches; 600 steps go round more than nine times.
    const auto onCircle = [](int step) { return Vec2(std::cos(step * 0.1f), std::sin(step * 0.1f)) * 700.f; };
    std::vector<Vec2> centres;
    for (int step = 0; step <= 600; ++step) {
        std::ranges::copy(Pass(onCircle(step), step == 600), std::back_inserter(centres));
        // Pass() empties only the other buffer, and this one would grow through all 601 passes.
        _logic->screenCommandBuffer()->Clear();
    }
    for (std::size_t i = 1; i < centres.size(); ++i) {
        // Neighbours are compared across passes as well, so a slip where one pass ends and the
        // next begins would show.
        ASSERT_NEAR(glm::distance(centres[i - 1], centres[i]), 5, 0.06f) << i;
        // Straight stretches would sag by 0.87; the two ends have no neighbour to bend them.
        if (i > 20 && i + 20 < centres.size()) {
            ASSERT_NEAR(glm::length(centres[i]), 700, 0.05f) << i;
        }
    }
    // The line must reach its end: the rest without a swatch is shorter than one spacing.
    EXPECT_LT(glm::distance(centres.back(), onCircle(600)), 5);
}

TEST_F(BrushFilters, ListsAreTrimmedAndSettled) {
    // Each case gives a node, the statuses before and those expected after one run. In the last
    // one the first point stays temporary and the copied one is left alone, while the two behind
    // it become ready.
    const std::tuple<const char*, Statuses, Statuses> cases[] = {
        {R"("ChangePoint/RemoveAppliedPointsExceptLast")",
         {CopiedToCanvas, CopiedToCanvas, CopiedToCanvas, ReadyToApply},
         {CopiedToCanvas, ReadyToApply}},
        {R"("ChangePoint/RemoveAllTempPoints")", {ReadyToApply, Temporary, Temporary}, {ReadyToApply}},
        {R"("ChangePoint/SetReadyAllPointsExceptLast")",
         {Temporary, CopiedToCanvas, Temporary, Temporary},
         {Temporary, CopiedToCanvas, ReadyToApply, ReadyToApply}},
    };
    for (const auto& [node, before, after] : cases) {
        Line({node});
        for (const auto status : before) Add({.Status = status});
        _line->ApplyFilters();
        EXPECT_EQ(All(&PaintingPoint::Status), after) << node;
    }
}

TEST_F(BrushFilters, InputPointsBecomeSwatchesAsTheChainSays) {
    const std::string clone = R"("ChangePoint/CloneLastBasePointToPoints")";
    // Four inputs arrive at 0, 5, 5 and 50. Dropping duplicates loses the second 5 and leaves
    // three points; a spacing of 10 drops both 5s and leaves two; the flood fill keeps a single
    // point however many inputs come.
    const std::pair<std::vector<std::string>, Statuses> cases[] = {
        {{R"("ChangePoint/DrawFirstPoint")", clone}, {Temporary, NotSet, NotSet, NotSet}},
        {{R"("ChangePoint/SetLastBasePointStatus", "PointState": ["FirstPoint", "LastPoint"])", clone},
         {ReadyToApply, NotSet, NotSet, ReadyToApply}},
        {{R"("ChangePoint/RemoveDuplicateLastInputPositions")", clone}, {NotSet, NotSet, NotSet}},
        {{clone, R"("ChangePoint/IgnorePositionsCloseThanSpacing", "Spacing": 10)"}, {NotSet, NotSet}},
        {{R"("Predefined Regions/FloodFillRegionAnimated")"}, {ReadyToApply}},
    };
    for (const auto& [nodes, expected] : cases) {
        Line(nodes);
        // Only the input at 50 is marked as the last of the line.
        for (const float x : {0, 5, 5, 50}) Pass({x, 0}, x == 50);
        EXPECT_EQ(All(&PaintingPoint::Status), expected) << nodes[0];
    }
}

TEST_F(BrushFilters, AFilterThatStopsTheChainStillFinalizes) {
    Line({R"("Interpolators/LinearInterpolator", "Spacing": 1)", R"("ChangePoint/SetFixedAlpha", "Alpha": 0.5)"});
    // No input was added, so the interpolator has nothing to work between and the chain stops
    // there.
    const PaintingPoint& kept = Add({.Status = ReadyToApply});
    Add({.Status = Temporary});
    _line->ApplyFilters();
    // The temporary point is cleared away even though the chain stopped early.
    EXPECT_EQ(_line->Points.Count(), 1);
    // An alpha of still 1 shows that SetFixedAlpha, the next node, was not reached.
    EXPECT_EQ(kept.PointColor.Alpha(), 1);
}

TEST_F(BrushFilters, SwatchesFaceAlongThePath) {
    Line({R"("Align/AlignAlongPath", "AngleAdd": 10)"});
    for (const Vec2 position : {Vec2(0, 0), Vec2(1, 1), Vec2(2, 1)}) Add({.Position = position});
    _line->ApplyFilters();
    // From (0, 0) to (1, 1) is 45 degrees, plus 10 gives 55; from (1, 1) to (2, 1) is 0, plus 10.
    // The last point has no successor and takes the angle of the one before.
    EXPECT_EQ(All(&PaintingPoint::Rotation), (std::vector<float>{55, 10, 10}));
}

TEST_F(BrushFilters, BindersFollowTheFingersSpeed) {
    _logic->_lineConfig->scale = 2;
    // The scales fit a straight fall from 2 at a speed of 500 to 0.2 at 10000: at 750 it is 2 -
    // 1.8 * 250 / 9500 = 1.9526. The hue gains up to 0.1, reached at 1000, and wraps past 1, so
    // 0.95 becomes 0.05.
    for (const auto& [velocity, scale, hue] :
         {std::tuple(400.f, 2.f, 0.95f), {750.f, 1.9526f, 1.f}, {1000.f, 1.9053f, 0.05f}, {20000.f, 0.2f, 0.05f}}) {
        Line({R"("PropertyBinders/BindScaleToVelocity")", R"("PropertyBinders/BindHueOffsetToVelocity")"});
        PaintingPoint& point = Add({.Velocity = velocity});
        point.PointColor.SetH(0.95f);
        _line->ApplyFilters();
        EXPECT_NEAR(point.Scale, scale, 1e-4f);
        EXPECT_NEAR(point.PointColor.H(), hue, 1e-4f);
    }
    // Wrapping goes both ways: -0.3 comes back in from the top as 0.7.
    for (const auto& [value, wrapped] : {std::pair(1.3f, 0.3f), {2.5f, 0.5f}, {-0.3f, 0.7f}}) {
        EXPECT_NEAR(Utils::MathUtil::LoopValue(value, 0, 1), wrapped, 1e-6f);
    }
}

TEST_F(BrushFilters, RandomizersSpreadOverTheirRangeAndNoFurther) {
    using Reading = float (*)(const PaintingPoint&);
    const Reading offset = [](const PaintingPoint& p) { return glm::length(p.Offset); };
    const Reading scale = [](const PaintingPoint& p) { return p.Scale; };
    _logic->_lineConfig->scale = 2;
    // Each case gives the lowest and highest value allowed. JitterScale works from the point's own
    // scale of 4, RandomScale from the line's 2, and the radius of 10 doubles with the line's
    // scale. Brightness is read from red, while saturation shows in green, which is 0 in pure red
    // and rises to 0.5 at half saturation.
    const std::tuple<const char*, Reading, float, float> cases[] = {
        {R"("Randomizers/JitterPosition")", offset, 0, 5},
        {R"("Randomizers/MoveToRandomOffset", "Radius": 10, "MultiplyToBrushSize": true)", offset, 0, 20},
        {R"("Randomizers/JitterScale", "ScaleMin": 0.5)", scale, 2, 4},
        {R"("Randomizers/RandomScale", "ScaleMin": 0.5)", scale, 1, 2},
        {R"("Randomizers/RandomRotation", "MaxAngle": 90)", [](const PaintingPoint& p) { return p.Rotation; }, 0, 90},
        {R"("Randomizers/RandomBrightness")", [](const PaintingPoint& p) { return p.PointColor.R(); }, 0.5f, 1},
        {R"("Randomizers/RandomSaturation")", [](const PaintingPoint& p) { return p.PointColor.G(); }, 0, 0.5f},
        {R"("Randomizers/RandomHue")", [](const PaintingPoint& p) { return p.PointColor.B(); }, 0, 1},
        {R"("Randomizers/RandomColor")", [](const PaintingPoint& p) { return p.PointColor.G(); }, 0, 1},
    };
    for (const auto& [node, read, lowest, highest] : cases) {
        Line({node});
        for (int i = 0; i < 300; ++i) Add({.Scale = 4, .PointColor = PaintingPointColor(Red)});
        _line->ApplyFilters();
        std::vector<float> values;
        _line->ForEachUncopiedToCanvasPoint(PaintingPointType::Both, [&](auto& p) { values.push_back(read(p)); });
        const auto [least, most] = std::ranges::minmax(values);
        // The extremes must come within a fifth of the range from each end, so a filter that
        // hardly varies fails too: for 0 to 5, the least must be below 1 and the most above 4.
        const float slack = (highest - lowest) * 0.2f;
        EXPECT_TRUE(least >= lowest && least < lowest + slack && most <= highest && most > highest - slack)
            << node << " gave " << least << " to " << most;
    }
}

TEST_F(BrushFilters, MaterialFiltersSetTexturesOnTheSharedCopy) {
    _logic->_lineConfig->texture = std::make_shared<Texture>(Bitmap({50, 20}));
    _logic->_lineConfig->scale = 2;
    Line(
        {R"("ChangePoint/CloneLastBasePointToPoints")", R"("Randomizers/RandomClippingMaskOffsetOnBegining")",
         R"("Material/SetMaterial", "DefaultMaterial": {"Shader": "paint-grainy", "_ClippingMask": "dabs/paper-grain"})",
         R"("Material/BindMainTexToLineConfig")", R"("Material/BindTileTexToLineConfig")",
         R"("Material/SyncTextureRatioWithLineConfig")",
         R"("Material/SyncTextureRatioWithCanvas", "TextureNameInShader": "Tile", "VerticalScale": 5)",
         R"("Material/RandomTileTexOffsetOnBegining")", R"("PropertyBinders/BindSizeToMainTexture")"});
    Pass({0, 0});
    const PaintingPoint& point = _line->Points.Last()->Value;
    Material& material = *point.Material;
    EXPECT_EQ(point.Size, Vec2(50, 20));
    // The canvas divided by the texture at brush scale 2: 400 / 100 and 300 / 40.
    EXPECT_EQ(material.Slot("_MainTex").scale, Vec2(4, 7.5f));
    // The tile leaves out the brush scale but stretches the height by 5: 400 / 50 and 300 / (20 *
    // 5).
    EXPECT_EQ(material.Slot("_TileTex").scale, Vec2(8, 3));

    // Copied before the second pass, because the material is shared and may change under the
    // reference.
    const Vec2 tile = material.Slot("_TileTex").offset, grain = material.Slot("_ClippingMask").offset;
    Pass({10, 0});
    EXPECT_NE(tile, Vec2(0));
    // The random tile offset is drawn once, when the line begins, while the grain of the clipping
    // mask moves on a little with the next pass.
    EXPECT_EQ(material.Slot("_TileTex").offset, tile);
    EXPECT_NEAR(material.Slot("_ClippingMask").offset.y - grain.y, 0.01f / 60, 1e-5f);
}

TEST_F(BrushFilters, ColoursKeepBothFormsInStep) {
    PaintingPointColor color(Color{0.2f, 0.4f, 0.8f, 0.5f});
    // Blue leads with 0.8 and the spread is 0.6, so the hue is 60 * (4 + (0.2 - 0.4) / 0.6) = 220
    // degrees.
    EXPECT_NEAR(color.H(), 220 / 360.f, 1e-5f);
    color.SetH(100 / 360.f);
    // Turning the hue keeps the largest part at 0.8, the smallest at 0.2 and the alpha; at 100
    // degrees green leads and red is 0.4.
    EXPECT_TRUE(Near(color.GetColor(), {0.4f, 0.8f, 0.2f, 0.5f}, 1e-5f));

    PaintingPointColor authored;
    authored.SetR(1);
    EXPECT_EQ(authored.H(), 0.5f) << "an equal value recomputes nothing";
}

TEST_F(BrushFilters, ABadBrushIsRefusedWithItsFileAndField) {
    // The third brush loops through the "No" branch of a condition, so the check has to follow
    // branches as well as NextFilter. The fourth lacks a member its node needs, and the message
    // must name it.
    const std::pair<const char*, const char*> cases[] = {
        {R"("a": {"Node": "Material/Sparkle"})", "is not a known filter"},
        {R"("a": {"Node": "Randomizers/RandomHue", "NextFilter": "z"})", "names no filter"},
        {R"("a": {"Node": "Conditions/IsDefaultColorOpaque", "No": "b"},
            "b": {"Node": "Randomizers/RandomHue", "NextFilter": "a"})",
         "makes the chain loop"},
        {R"("a": {"Node": "Interpolators/LinearInterpolator"})", "Spacing"},
    };
    for (const auto& [filters, complaint] : cases) {
        const auto json =
            JsonNode::FromText(fmt::format(R"({{"StartFilter": "a", "Filters": {{{}}}}})", filters), "bad.json");
        try {
            BrushReader::Read(json, "bad");
            ADD_FAILURE() << filters;
        } catch (const DataError& error) {
            const std::string message = error.what();
            // The message must start with the name given to the JSON text, "bad.json", and not
            // just the "bad" passed to Read.
            EXPECT_TRUE(message.starts_with("bad.json") && message.find(complaint) != message.npos) << message;
        }
    }
}

}  // namespace

}  // namespace Testing
