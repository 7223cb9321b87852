/*
 * Builds the paint and ink vat sets and wires them to the game's channels. AddVatSets first
 * connects the shared animations to the channels, then makes one tank show, and then two sets that
 * differ in their name and art prefix. Both centre vats get references to the same show, and
 * `logic` gets its renderers so that it can colour them. The parts of a set mostly meet through
 * channels: one raises an event, and vats, levers, button and effects react to it in their own
 * listeners.
 */
#include "app/content/Game-ColourMixing/Controls/ColourMixingButton.h"
#include "app/content/Game-ColourMixing/Scene/Workshop.h"
#include "app/content/Game-ColourMixing/Vats/ColourMixing_ColourMagicController.h"
#include "app/core/UI/Particles.h"
#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

namespace {

constexpr Color Glass = Color::FromHex(0xf1f9fd);
constexpr Color Empty = Color::FromHex(0xe4e1ea);

// Within a set, whose origin is the middle of its deck.
constexpr float SideVatX = 3.3f;
// Heights of the tank floors. The paint levels have their pivots here, so scaling a pivot in y
// makes paint rise from the floor.
constexpr float SideTankFoot = 1.8f;
constexpr float CentreTankFoot = 1.85f;
constexpr float CentreTankMiddle = 3.2f;

/// The animations that are seen through the centre tank's window, whichever set is up.
struct TankShow {
    Ref<Object> mixPivot;
    Ref<Object> addMorePivot;
    Ref<Animator> magic;
};

Object& AddMasked(Object& parent, std::string name, const std::string& shape) {
    Object& object = parent.Create(std::move(name));
    // The mask takes the outline of `shape`, so children that are added to the returned object are
    // cut off at that outline.
    object.Add<SpriteMask>()._sprite = LoadSprite(shape);
    return object;
}

/// Paint whose surface ripples, one wave of `waveLength` at a time.
SpriteRenderer& AddLiquid(Object& pivot, const std::string& drawing, float waveLength) {
    // Travels from half a wave left to half a wave right, exactly one wave in all, so the jump
    // back is invisible. With a wave of 0.8 that is -0.4 to 0.4. The waves in the drawing must
    // repeat at this length, or the surface jerks on each loop.
    auto& liquid = AddSprite(pivot, "Liquid", drawing, {-waveLength / 2, 0}, Order::Paint);
    TweenMoveX(liquid.GetObject(), waveLength / 2, 1.8f).Loop();
    return liquid;
}

// --- What the centre tank shows

/// A pivot for a strip of paint. Its far end lies 9.1 units to the left, and so fills the window when the pivot has
/// made its long move.
Object& AddStripPivot(Object& window, std::string name) {
    // The pivot moves in its own units up to MIX_ANIMATION_END_POSITION, and the track's scale
    // stretches that into 9.1 units. Were the end position 7, the gearing would be 1.3, and 7 *
    // 1.3 = 9.1.
    constexpr float gearing = 9.1f / ColourMixingVat_Animation::MIX_ANIMATION_END_POSITION;
    Object& track = window.Create(std::move(name), {0, CentreTankFoot});
    track._scale = Vec2(gearing);
    Object& pivot = track.CreateInactive("Pivot");
    // Undoes the track's scale, so that the drawings keep their own size while their travel is
    // stretched.
    pivot.Create("Strip")._scale = Vec2(1 / gearing);
    return pivot;
}

SpriteRenderer& AddStripPart(Object& pivot, const std::string& drawing) {
    // Relies on the child named "Strip", so `pivot` must come from AddStripPivot.
    return AddSprite(*pivot.Find("Strip"), drawing, "mixing/" + drawing, {0, 0}, Order::Swirl);
}

/// Two arms that wind round each other.
std::array<Ref<SpriteRenderer>, 2> AddWhirl(Object& pivot) {
    // Measured from the tank floor: 1.85 + 1.32 = 3.17, close to the middle of the tank. Both arms
    // hang on this object, so one endless turn moves them together.
    Object& whirl = pivot.Find("Strip")->Create("Whirl", {0, 1.32f});
    TweenRotate(whirl, -360, 0.9f).Loop();
    auto& first = AddSprite(whirl, "Arm", "mixing/swirl", {0, 0}, Order::Swirl);
    auto& second = AddSprite(whirl, "OtherArm", "mixing/swirl", {0, 0}, Order::Swirl);
    second.GetObject()._rotation = 180;
    return {first, second};
}

Object& AddMixStrip(Object& window, ColourMixing_Logic& logic) {
    Object& pivot = AddStripPivot(window, "Mix");
    // Starts with no height, unlike the pour strip, and so stays invisible until it is scaled up,
    // even once the pivot is active.
    pivot._scale.y = 0;
    auto& left = AddStripPart(pivot, "mix-base");
    auto& right = AddStripPart(pivot, "mix-half");
    const auto arms = AddWhirl(pivot);
    // Filled by position: the two base halves, the two arms, the ribbons and the result. Changing
    // the order would hand colours to the wrong parts.
    logic._mixAnimationColours = {
        left, right, arms[0], arms[1], AddStripPart(pivot, "mix-ribbons"), AddStripPart(pivot, "mix-result")};
    return pivot;
}

Object& AddPourStrip(Object& window, ColourMixing_Logic& logic) {
    Object& pivot = AddStripPivot(window, "AddMore");
    auto& centre = AddStripPart(pivot, "mix-base");
    const auto arms = AddWhirl(pivot);
    logic._addMoreAnimationColours = {centre, arms[0], arms[1], AddStripPart(pivot, "mix-ribbons"),
                                      AddStripPart(pivot, "mix-result")};

    // AddWhirl returns just the arms, so the object that carries them is reached through their
    // parent.
    Object& whirl = *arms[0]->GetObject().Parent();
    // Each pour opens the whirl from nothing to full size. The scale is reset first, because the
    // previous pour left it at 1 and the tween would then have nothing to show. The listener is
    // registered with the window, which is created active, while the pivot starts inactive.
    Listen(window, Channels().playAddMoreAnimation, whirl, [&whirl] {
        whirl._scale = {0, 0};
        TweenScale(whirl, 1, 0.45f).SetEase(Ease::OutCubic);
    });
    return pivot;
}

Animator& AddColourMagic(Object& show, ColourMixing_Logic& logic) {
    // The bloom is clipped by a mask of its own, the shape of the paint rather than of the whole
    // tank, and stays inactive until the magic is wanted.
    Object& magic =
        AddMasked(show, "PaintLevel", "mixing/tank-centre-paint").CreateInactive("ColourMagic", {0, CentreTankMiddle});
    logic._colourMagicColour = AddSprite(magic, "Bloom", "mixing/magic", {0, 0}, Order::Swirl);
    auto& controller = magic.Add<ColourMixing_ColourMagicController>();
    controller._colourMagicCompleteEvent = &Channels().colourMagicComplete;
    auto& animator = magic.Add<Animator>("animations/mixing-colour-magic");
    // The name must match the event in the animation. It calls the controller, which has been
    // given the channel that the centre vat listens to for the end of the magic.
    animator.BindEvent("OnColourMagicComplete", controller, &ColourMixing_ColourMagicController::OnColourMagicComplete);
    return animator;
}

TankShow AddTankShow(Scene& scene, ColourMixing_Logic& logic) {
    // Placed at the same height as a set that is up, so the show lines up with its centre tank. It
    // belongs to no set, so moving a set does not carry it along.
    Object& show = scene.Create("TankShow", {0, VatSets::VAT_SHOWN_YPOSITION});
    Object& window = AddMasked(show, "Window", "mixing/tank-centre");
    auto& sparkles = AddSparkles(show, {0, CentreTankMiddle});
    auto& channels = Channels();
    for (auto* moment :
         {&channels.mixAnimationComplete, &channels.addMoreAnimationComplete, &channels.playColourMagicAnimation}) {
        Listen(*moment, sparkles, &ParticleSystem::Play);
    }
    // The braces run from left to right and follow the order of the fields in TankShow.
    return {AddMixStrip(window, logic), AddPourStrip(window, logic), AddColourMagic(show, logic)};
}

// --- The vats

void WireVat(ColourMixingVat& vat, ColourMixingVatName name) {
    // The name comes first because Outwards reads it later to decide on which side the pipe and
    // the lever go.
    vat._vatName = name;
    vat._animator = &App().Shared<ColourMixingVat_Animation>();
    vat._updateMixButtonColour01Event = &Channels().updateMixButtonColour01;
    vat._updateMixButtonColour02Event = &Channels().updateMixButtonColour02;
}

/// Returns the inside of the tank, which clips what is put there.
Object& AddTank(Object& vat, const std::string& shape) {
    // Glass and mask use the same shape, so the paint inside ends exactly at the edge of the
    // glass.
    AddSprite(vat, "Glass", shape, {0, 0}, Order::Tank)._color = Glass;
    return AddMasked(vat, "Tank", shape);
}

void AddPipe(ColourMixingVat_Side& vat, const std::string& art) {
    // Outwards is negative for the left vat, so there the pipe sits at +0.9 and is drawn as it is;
    // for the right vat it sits at -0.9 and is flipped.
    const float inwards = -Outwards(vat._vatName);
    Object& pipe = vat.GetObject().Create("Pipe", {inwards * 0.9f, 2.25f});
    const auto addFacingInwards = [&](Object & parent, const char* name, const std::string& drawing) -> auto& {
        auto& part = AddSprite(parent, name, drawing, {0, 0}, Order::Pipe);
        part._flipX = inwards < 0;
        return part;
    };
    addFacingInwards(pipe, "Glass", "mixing/pipe-paint")._color = Glass;
    Object& pivot = pipe.Create("Pivot");
    // Without width the paint and its flow are both hidden, since both are children of this pivot.
    // Widening it lets paint run along the pipe.
    pivot._scale.x = 0;
    vat._pipeColourPivot = pivot;
    vat._pipeColour = addFacingInwards(pivot, "Paint", "mixing/pipe-paint");
    TweenMoveX(addFacingInwards(pivot, "Flow", "mixing/pipe-flow").GetObject(), inwards * 0.4f, 0.6f).Loop();
    addFacingInwards(pipe, "Casing", art + "-pipe");
}

/// A new colour streams in from the top, splashes, and puts its shape on the badge.
void AddPouring(ColourMixingVat_Side& vat, Object& tank) {
    auto& stream = AddSprite(tank, "Stream", "mixing/stream", {0, 3.9f}, Order::Paint);
    stream.GetObject()._scale.x = 0;
    auto& splash = AddPaintDrops(vat.GetObject(), Empty, {0, 4.6f});
    splash.GetObject()._scale = Vec2(0.7f);

    Listen(Channels().vatFilled, vat, [&vat, &stream, &splash](const std::string& colourName) {
        // The channel reaches both side vats and carries just a colour name, so each vat compares
        // it with its own colour to tell whether the fill concerns it. The vat must therefore hold
        // its new colour before the event is raised.
        if (colourName != EnumName(vat.VatColour().ColourName)) return;
        stream._color = vat._colourShape->_color = vat.VatColour().Colour;
        // A refill may come while the last stream is still thinning out over its 1.2 seconds.
        // Without this, the old tween would go on working against the new one.
        CancelTweens(stream.GetObject());
        stream.GetObject()._scale.x = 1.3f;
        TweenScale(stream.GetObject(), {0, 1}, 1.2f).SetEase(Ease::InCubic);
        splash.SetStartColor(vat.VatColour().Colour);
        splash.Play();
        // The badge shrinks to nothing at once and springs back, so a refill is seen even when the
        // badge was already there.
        vat._colourShape->GetObject()._scale = {0, 0};
        TweenScale(vat._colourShape->GetObject(), 1, 0.4f).SetEase(Ease::OutBack);
    });
}

ColourMixingVat_Side& AddSideVat(Object& set, const std::string& art, ColourMixingVatName name) {
    auto& channels = Channels();
    Object& object = set.Create(NameOf(name), {Outwards(name) * SideVatX, 0});
    auto& vat = object.Add<ColourMixingVat_Side>();
    // Has to precede AddPipe, and AddLever later on, which both read the vat's name.
    WireVat(vat, name);
    vat._interactionIsEnabled = &channels.interactionIsEnabled;
    vat._vatClickedEvent = &channels.vatClicked;
    vat._vatFilledEvent = &channels.vatFilled;
    vat._enableColourOptionEvent = &channels.enableColourOption;
    Listen(channels.highlightVat, vat, &ColourMixingVat_Side::OnHighlightVat);
    Listen(channels.playMixAnimation, vat, &ColourMixingVat_Side::OnPlayMixAnimation);

    auto& collider = object.Add<BoxCollider2D>();
    collider._size = {2.4f, 4.8f};
    collider._offset = {0, 2.3f};
    vat._collider = collider;

    auto& highlight = AddSprite(object, "Highlight", "mixing/highlight", {0, 0}, Order::Deck);
    // The pulse is set up once and left endless; showing or hiding the highlight is then just a
    // matter of switching its object.
    TweenAlpha(highlight, 0.6f, 0.6f).SetEase(Ease::InOutSine).PingPong();
    vat._highlight = highlight.GetObject();
    vat._highlight->SetActive(false);

    Object& tank = AddTank(object, "mixing/tank-side");
    vat._tankColourPivot = tank.Create("Level", {0, SideTankFoot});
    // An empty tank is a level of zero height, not a missing one.
    vat._tankColourPivot->_scale.y = 0;
    vat._tankColour = AddLiquid(*vat._tankColourPivot, "mixing/liquid-side", 0.8f);
    AddSprite(object, "Body", art + "-side", {0, 0}, Order::VatBody);
    vat._colourShapes = {LoadSprite("mixing/shape-heart"), LoadSprite("mixing/shape-star"),
                         LoadSprite("mixing/shape-diamond")};
    vat._colourShape = object.Create("Shape", {0, 0.78f}).Add<SpriteRenderer>();
    vat._colourShape->_sortingOrder = Order::VatBody;
    AddPipe(vat, art);
    AddPouring(vat, tank);
    return vat;
}

ColourMixingVat_Lever& AddLever(Object& set, const std::string& art, ColourMixingVat_Side& vat) {
    auto& channels = Channels();
    const float outwards = Outwards(vat._vatName);
    Object& object = set.Create(outwards < 0 ? "Lever-Left" : "Lever-Right", {outwards * SideVatX, 0.95f});
    auto& lever = object.Add<ColourMixingVat_Lever>();
    lever._vat = vat;
    lever._animator = &App().Shared<Lever_Animation>();
    lever._interactionIsEnabled = &channels.interactionIsEnabled;
    lever._leverPulledEvent = &channels.leverPulled;
    Listen(channels.showLevers, lever, &ColourMixingVat_Lever::OnShowLevers);
    Listen(channels.showLever, lever, &ColourMixingVat_Lever::OnShowLever);
    Listen(channels.hideLever, lever, &ColourMixingVat_Lever::OnHideLever);

    auto& box =
        AddSprite(object, "Box", art + "-lever-box", {outwards * Lever_Animation::BOX_IN_POSITION, 0}, Order::Lever);
    box._flipX = outwards < 0;
    lever._box = box.GetObject();
    Object& mount = lever._box->Create("Mount", {outwards * 0.35f, 0});
    // The stick is built to come out to the right, so the left lever mirrors it: its mount gets
    // (-0.88, 0.88), the right one (0.88, 0.88).
    mount._scale = Vec2(outwards, 1) * 0.88f;
    lever._stick = AddLeverStick(mount, Empty, Order::Lever);
    // Needs a child named "Knob" with a SpriteRenderer in what AddLeverStick returns; both are
    // used without a check.
    auto& knob = *lever._stick->Find("Knob")->Get<SpriteRenderer>();
    // Runs after a fill of either vat and ignores the name, because it simply copies the present
    // colour of the lever's own vat.
    Listen(channels.vatFilled, lever, [&knob, &vat] { knob._color = vat.VatColour().Colour; });

    auto& collider = object.Add<BoxCollider2D>();
    collider._size = {1.9f, 2.8f};
    collider._offset = {outwards * 1.6f, 0.6f};
    // Off at first, so the lever takes no input while it is tucked away.
    collider.SetEnabled(false);
    lever._collider = collider;
    return lever;
}

// A child of the paint level, so the bubbles vanish with it, and _playOnEnable starts them again
// whenever the level is switched on.
void AddBubbles(Object& level) {
    auto& bubbles = level.Create("Bubbles", {0, 0.2f}).Add<ParticleSystem>();
    bubbles._sprites = {LoadSprite("mixing/bubble")};
    bubbles.SetStartColor(Color::White().WithAlpha(0.55f));
    bubbles._sortingOrder = Order::Swirl + 1;
    bubbles._burst = 0;
    // Three a second living at most 2.5 seconds keeps about seven or eight in view. Without
    // gravity or drag, they rise between 0.6 * 1.8 = 1.08 and 0.9 * 2.5 = 2.25 units.
    bubbles._rate = 3;
    bubbles._loop = bubbles._playOnEnable = true;
    bubbles._area = {2.2f, 0.3f};
    bubbles._direction = {85, 95};
    bubbles._speed = {0.6f, 0.9f};
    bubbles._lifetime = {1.8f, 2.5f};
    bubbles._size = {0.12f, 0.26f};
    bubbles._spin = {0, 0};
    bubbles._gravity = {0, 0};
    bubbles._drag = 0;
    bubbles._endScale = 1.5f;
}

/// The gauge's needle swings, and the whisk turns, while paint is on the move.
void AddChurning(Object& vat, Object& tank) {
    Object& whisk = AddSprite(tank, "Whisk", "mixing/whisk", {0, 4.9f}, Order::Tank).GetObject();
    Object& needle = AddSprite(vat, "Needle", "mixing/needle", {0, 5.5f}, Order::VatBody).GetObject();
    needle._rotation = 65;
    // Makes a handler for a given number of swings. `swings` is copied into the inner lambda,
    // since the outer call is long over when the event comes; the whisk and needle are scene
    // objects and are captured by reference.
    const auto churn = [&whisk, &needle](int swings) {
        return [&whisk, &needle, swings] {
            TweenRotate(needle, -65, 0.25f).SetEase(Ease::InOutSine).PingPong(swings);
            // Half the time and twice the count keep whisk and needle in step: 7 * 0.25 and 14 *
            // 0.125 are both 1.75. Narrowing the whisk to a quarter of its width makes it seem to
            // turn.
            TweenScale(whisk, {0.25f, 1}, 0.125f).SetEase(Ease::InOutSine).PingPong(2 * swings);
        };
    };
    Listen(vat, Channels().playMixAnimation, vat, churn(7));
    Listen(vat, Channels().playAddMoreAnimation, vat, churn(3));
}

ColourMixingVat_Centre& AddCentreVat(Object& set, const std::string& art, const TankShow& show) {
    auto& channels = Channels();
    Object& object = set.Create(NameOf(ColourMixingVatName::CentreVat));
    auto& vat = object.Add<ColourMixingVat_Centre>();
    WireVat(vat, ColourMixingVatName::CentreVat);
    // The references are copied out of `show`, so the vat does not depend on that struct, which is
    // a local of AddVatSets.
    vat._mixAnimationPivot = show.mixPivot;
    vat._addMoreAnimationPivot = show.addMorePivot;
    vat._colourMagic = show.magic->GetObject();
    vat._colourMagicAnimator = show.magic;
    // Each play event has a matching complete event. For the mix and the pour, the shared vat
    // animation holds the complete channels, which it gets from WireRecipes.
    Listen(channels.playMixAnimation, vat, &ColourMixingVat_Centre::OnPlayMixAnimation);
    Listen(channels.mixAnimationComplete, vat, &ColourMixingVat_Centre::OnMixAnimationComplete);
    Listen(channels.playAddMoreAnimation, vat, &ColourMixingVat_Centre::OnPlayAddMoreAnimation);
    Listen(channels.addMoreAnimationComplete, vat, &ColourMixingVat_Centre::OnAddMoreAnimationComplete);
    Listen(channels.playColourMagicAnimation, vat, &ColourMixingVat_Centre::OnPlayColourMagicAnimation);
    Listen(channels.colourMagicComplete, vat, &ColourMixingVat_Centre::OnColourMagicAnimationComplete);

    Object& tank = AddTank(object, "mixing/tank-centre");
    // Inactive rather than flat, unlike the side tanks: the strip of the show fills the window
    // first, and the level takes over later.
    Object& level = tank.CreateInactive("Level", {0, CentreTankFoot});
    vat._tankColourPivot = level;
    vat._tankColour = AddLiquid(level, "mixing/liquid-centre", 1.2f);
    AddBubbles(level);
    // The tank takes its new colour as the pour begins, which must not show above the strip's waves.
    Listen(channels.playAddMoreAnimation, vat, [&level] { level.SetActive(false); });

    AddSprite(object, "Body", art + "-centre", {0, 0}, Order::VatBody);
    AddChurning(object, tank);
    return vat;
}

Object& AddMixButton(Object& set, const ColourMixing_Logic& logic) {
    auto& channels = Channels();
    Object& object = set.Create("Button-Mix", {0, 0.82f});
    object.Add<CircleCollider2D>()._radius = 0.95f;
    // The drawings sit on a child, while the collider stays on the button itself.
    Object& icon = object.Create("Icon");
    const auto addLayer = [&](const std::string& layer) -> SpriteRenderer& {
        return AddSprite(icon, layer, "mixing/mix-button/" + layer, {0, 0}, Order::VatBody + 1);
    };
    auto& button = object.Add<ColourMixingButton>();
    WireButton(button, icon);
    button._colours = logic._namesAndCodes;
    button._mixButtonClickedEvent = &channels.mixButtonClicked;
    addLayer("ring");
    button._colour01 = addLayer("left");
    button._colour02 = addLayer("right");
    // Both halves look empty until a colour event for their side arrives.
    button._colour01->_color = button._colour02->_color = Empty;
    addLayer("overlay");
    Listen(channels.updateMixButtonColour01, button, &ColourMixingButton::OnUpdateColour01);
    Listen(channels.updateMixButtonColour02, button, &ColourMixingButton::OnUpdateColour02);

    // Its work done, the arrows spin away and leave a lamp that shows the mix.
    Object& arrows = addLayer("arrows").GetObject();
    Listen(channels.playMixAnimation, button, [&arrows] {
        // Four full turns in 3.5 seconds. The shrinking waits for 3 seconds and takes 0.5, so both
        // end at the same moment.
        TweenRotate(arrows, -1440, 3.5f).SetEase(Ease::InOutSine);
        TweenScale(arrows, 0, 0.5f).SetDelay(3).SetEase(Ease::InBack);
    });
    return object;
}

struct VatSet {
    Ref<Object> object;
    SideVatPair sideVats;
    Ref<ColourMixingVat_Centre> centreVat;
    LeverPair levers;
    Ref<Object> mixButton;
};

/// `art` is how the addresses of the set's drawings begin.
VatSet AddVatSet(Scene& scene, std::string name, const std::string& art, const TankShow& show,
                 const ColourMixing_Logic& logic) {
    // Created inactive but already at its shown height, in line with the tank show.
    Object& set = scene.Root().CreateInactive(std::move(name), {0, VatSets::VAT_SHOWN_YPOSITION});
    AddSprite(set, "Deck", "mixing/deck", {0, 0}, Order::Deck);
    // The side vats have to exist before the levers, since each lever keeps a reference to its vat
    // and takes its side from it.
    auto& left = AddSideVat(set, art, ColourMixingVatName::LeftVat);
    auto& right = AddSideVat(set, art, ColourMixingVatName::RightVat);
    return {.object = set,
            .sideVats = {left, right},
            .centreVat = AddCentreVat(set, art, show),
            .levers = {AddLever(set, art, left), AddLever(set, art, right)},
            .mixButton = AddMixButton(set, logic)};
}

void WireRecipes() {
    auto& channels = Channels();
    // Both sets use these same shared animations, so wiring them once serves paint and ink alike.
    auto& vats = App().Shared<ColourMixingVat_Animation>();
    vats._mixAnimationCompleteEvent = &channels.mixAnimationComplete;
    vats._addMoreAnimationCompleteEvent = &channels.addMoreAnimationComplete;
    auto& levers = App().Shared<Lever_Animation>();
    WireLever(levers);
    levers._leverRevealedEvent = &channels.leverRevealed;
    levers._leverHiddenEvent = &channels.leverHidden;
}

}  // namespace

VatSets AddVatSets(Scene& scene, ColourMixing_Logic& logic) {
    WireRecipes();
    const TankShow show = AddTankShow(scene, logic);
    const VatSet paint = AddVatSet(scene, "Vats-Paint", "mixing/paint", show, logic);
    const VatSet ink = AddVatSet(scene, "Vats-Ink", "mixing/ink", show, logic);
    // Filled by position, paint first and then ink. The two halves have the same types, so
    // swapping them would still compile.
    return {paint.object, paint.sideVats, paint.centreVat, paint.levers, paint.mixButton,
            ink.object,   ink.sideVats,   ink.centreVat,   ink.levers,   ink.mixButton};
}

}  // namespace TL::World::Game::ColourMixing
