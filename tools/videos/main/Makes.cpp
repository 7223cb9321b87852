/*
 * Stages the paint films from one routine, `MakePaint`, which a recipe drives. It sets out a host,
 * a thing to paint and a bowl, calls `Pour` once for each colour, stirs the two into one, and
 * brushes the mix onto the thing. Tweens are started and left to run, and the waits between them
 * line up the next step, so a changed duration usually needs its wait changed too.
 */
#include "app/content/Pathway/Scene/HubLayout.h"
#include "characters/TintlingColours.h"
#include "engine/animation/Tween.h"
#include "tools/videos/main/Films.h"

namespace TL::Videos {
namespace {

constexpr Vec2 BowlPlace{0, Studio::Ground - 0.3f};
constexpr Vec2 PaintPlace = BowlPlace + Vec2(0, 2);
constexpr Vec2 ThingPlace{6.2f, Studio::Ground};

// `result` picks the host, the mixed colour and the prefix of the spoken lines. `first` becomes
// the pool and `second` the swirl that is drawn over it.
struct Recipe {
    CharacterType result;
    CharacterType setting;
    Color first;
    Color second;
    std::string thing;
};

/// Tips a pot over the bowl from one side (-1 or 1), while `paint` spreads in it.
void Pour(Studio& studio, Color colour, float side, Object& paint, const std::string& line) {
    Object& pot = studio.Stage().Create("Pot", {side * 1.55f, 2});
    // The group sorts the pot's three sprites as one, in front of the stream at 7 and the paint at
    // 2 and 3.
    pot.Add<SortingGroup>()._sortingOrder = 8;
    AddSprite(pot, "Base", "videos/pot/base");
    AddSprite(pot, "Tint", "videos/pot/tint")._color = colour;
    AddSprite(pot, "Overlay", "videos/pot/overlay");
    Studio::PopIn(pot, 1.3f);
    Studio::Play("pop");
    studio.Say(line);

    TweenRotate(pot, side * 105, 0.5f).SetEase(Ease::InOutSine);
    // Slightly shorter than the tilt of 0.5 s, so the stream starts as the pot comes to rest.
    studio.Wait(0.45f);
    SpriteRenderer& stream = AddSprite(studio.Stage(), "Stream", "videos/stream", {side * 0.7f, 1}, 7);
    stream._color = colour;
    // Full width and no height, so the stream grows in length; at the end it thins to no width
    // instead.
    stream.GetObject()._scale = {1, 0};
    TweenScale(stream.GetObject(), 1, 0.25f);
    // Delay and growth come to 1.5 s, the same as the two waits below (1.2 and 0.3), so the paint
    // is fully spread when the pot goes.
    TweenScale(paint, 1, 1.3f).SetDelay(0.2f).SetEase(Ease::OutSine);
    Studio::Play("pour");
    studio.Wait(1.2f);
    studio.TakePoster();
    TweenScale(stream.GetObject(), {0, 1}, 0.3f);
    studio.Wait(0.3f);
    Studio::PopOut(pot);
}

void MakePaint(Studio& studio, const Recipe& recipe) {
    const std::string name = World::Pathway::AddressName(recipe.result);
    const Color mix = TintlingColours::CharacterTypeToColor(recipe.result);
    studio.Open(recipe.setting, "mixing");
    TintlingCharacter& host = studio.Cast(recipe.result, {-6, Studio::Ground}, 1.5f);
    const Thing thing = studio.AddThing(recipe.thing, ThingPlace, 2);
    AddSprite(studio.Stage(), "Bowl", "videos/bowl", BowlPlace, 1);

    // The paint is a disc seen at a slant, so that it can turn.
    Object& surface = studio.Stage().Create("Surface", PaintPlace);
    // The squash sits on the parent, so the swirl turns inside it and the outline stays a flat
    // ellipse.
    surface._scale = {1, 0.4f};
    SpriteRenderer& pool = AddSprite(surface, "Pool", "videos/paint/pool", {0, 0}, 2);
    SpriteRenderer& swirl = AddSprite(surface, "Swirl", "videos/paint/swirl", {0, 0}, 3);
    pool._color = recipe.first;
    swirl._color = recipe.second;
    // Both stay hidden at zero size until `Pour` scales them up.
    pool.GetObject()._scale = swirl.GetObject()._scale = {0, 0};

    studio.Wait(0.8f);
    studio.Say(name + "-start", &host);
    Pour(studio, recipe.first, -1, pool.GetObject(), name + "-first");
    Pour(studio, recipe.second, 1, swirl.GetObject(), name + "-second");

    Object& brush = studio.Stage().Create("Brush", PaintPlace + Vec2(1.2f, 0));
    brush._rotation = -18;
    SpriteRenderer& bristles = AddSprite(brush, "Tint", "videos/brush/tint", {0, 0}, 8);
    AddSprite(brush, "Overlay", "videos/brush/overlay", {0, 0}, 9);
    Studio::PopIn(brush, 1.3f);
    constexpr float stirring = 3.6f;
    // 1080 degrees in 3.6 s is three turns of 1.2 s each. At 0 degrees the offset is (1.2, 0),
    // where the brush was put, so it starts without a jump.
    TweenValue(brush, 0, 1080, stirring, {brush, [&](float degrees) {
                                              swirl.GetObject()._rotation = degrees;
                                              const float angle = glm::radians(degrees);
                                              const Vec2 offset{1.2f * std::cos(angle), 0.45f * std::sin(angle)};
                                              brush._position = {PaintPlace + offset, 0};
                                          }});
    // Pool, swirl and bristles reach the mix together, just as the stirring ends.
    for (auto* paint : {&pool, &swirl, &bristles}) TweenColor(*paint, mix, stirring).SetEase(Ease::InSine);
    Studio::Play("mixing");
    // However long the line is, the loop below holds until the orbit is over. The orbit keeps
    // setting the brush's position and would fight the moves that follow.
    studio.Say("stir");
    while (IsTweening(brush)) studio.Wait(0.1f);
    studio.Sparkle(PaintPlace);
    host.PlayReactionSuccess(CharacterMoveDirection::Right);
    studio.Say(name + "-made", &host);

    TweenMove(brush, ThingPlace + Vec2(-1, 1), 0.8f).SetDelay(1).SetEase(Ease::InOutSine);
    studio.Say("paint");
    TweenMove(brush, ThingPlace + Vec2(1, 2), 0.25f).SetEase(Ease::InOutSine).PingPong(3);
    // Takes as long as the wait below, so the thing has its full colour before the brush leaves
    // and it wakes.
    TweenColor(thing.tint, mix, 1.5f);
    Studio::Play("brush");
    studio.Wait(1.5f);
    Studio::PopOut(brush);
    studio.Wake(thing, mix);
    studio.Say(name + "-end", &host);
    host.PlayCelebration();
    studio.Wait(1);
}

}  // namespace

void MakeOrange(Studio& studio) {
    MakePaint(studio,
              {CharacterType::Orange, CharacterType::Brown, TintlingColours::Yellow, TintlingColours::Red, "pumpkin"});
}

void MakePink(Studio& studio) {
    // White goes in first, so it forms the pool and the red is the swirl on top.
    MakePaint(studio, {CharacterType::Pink, CharacterType::SkyBlue, Color::White(), TintlingColours::Red, "pig"});
}

}  // namespace TL::Videos
