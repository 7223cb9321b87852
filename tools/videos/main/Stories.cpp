/*
 * Plays out two short stories as straight-line scripts. Tweens, sounds and gestures only set
 * things going; film time passes inside the studio's `Wait` and `Say`, so the order of calls is
 * the timeline. `Open` comes first in both, because the stage and the light that the helpers and
 * tweens use are made there. Both stories swap the scenery's sun for one they can move, and use
 * the light's colour and alpha for gloom or night.
 */
#include "app/content/Pathway/Scene/HubLayout.h"
#include "characters/TintlingColours.h"
#include "engine/animation/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "tools/videos/main/Films.h"

namespace TL::Videos {
namespace {

using enum CharacterType;

// Sets the rain up without starting it; the caller plays and stops it. At a steady speed a drop
// covers between 5 × 1.4 = 7 and 6 × 1.6 = 9.6 units in its lifetime.
ParticleSystem& AddRain(Object& stage) {
    auto& rain = stage.Create("Rain", {0, 5.6f}).Add<ParticleSystem>();
    rain._sprites = {LoadSprite("ui/drop")};
    rain.SetStartColor(TintlingColours::SkyBlue);
    rain._sortingOrder = 15;
    rain._burst = 0;
    rain._rate = 16;
    rain._loop = true;
    rain._area = {19, 0};
    rain._direction = {270, 270};
    rain._speed = {5, 6};
    rain._lifetime = {1.4f, 1.6f};
    rain._size = {0.35f, 0.5f};
    rain._spin = {0, 0};
    rain._endScale = 1;
    return rain;
}

/// The sun that a story moves about, in place of the scenery's own.
Object& TakeOverTheSun(Studio& studio, Vec2 position) {
    // The scenery's sun is known only by its sprite address. Just the renderer is switched off,
    // and renderers without a sprite are passed over.
    for (auto* piece : studio.Stage().GetScene().Root().GetAllInChildren<SpriteRenderer>()) {
        if (piece->_sprite && piece->_sprite->_address == "scenery/common/sun") piece->SetEnabled(false);
    }
    return AddSprite(studio.Stage(), "Sun", "scenery/common/sun", position, World::Pathway::SkyOrder + 1).GetObject();
}

}  // namespace

void StoryOfTheRainbow(Studio& studio) {
    constexpr CharacterType order[] = {Red, Orange, Yellow, Green, Blue, Indigo, Violet};
    constexpr float spacing = 2.6f, scale = 0.8f;
    constexpr Color gloom = Color::FromHex(0x6f7080).WithAlpha(0.5f);

    studio.Open(Yellow, "title");
    Object& sun = TakeOverTheSun(studio, {7.6f, -2});
    // Set outright rather than tweened, so the gloom is already there when the curtain lifts.
    studio.Light()._color = gloom;
    ParticleSystem& rain = AddRain(studio.Stage());
    rain.Play();
    // Yellow's later place in the row, (2 - 3) × 2.6 = -2.6, so it need not move when the others
    // join.
    TintlingCharacter& yellow = studio.Cast(Yellow, {-spacing, Studio::Ground}, scale);
    studio.Wait(0.6f);
    studio.Say("rainbow-rain");
    yellow.PlayReactionFail();
    studio.Say("rainbow-sad", &yellow);

    TweenMoveY(sun, 3.7f, 2).SetEase(Ease::OutSine);
    TweenAlpha(studio.Light(), 0, 2);
    studio.Say("rainbow-sun");
    rain.Stop();

    std::vector<TintlingCharacter*> row;
    for (const CharacterType colour : order) {
        // The size is read before this actor is added: Red gets (0 - 3) × 2.6 = -7.8, Green 0 and
        // Violet 7.8.
        const Vec2 place{(float(row.size()) - 3) * spacing, Studio::Ground};
        TintlingCharacter& actor = *row.emplace_back(colour == Yellow ? &yellow : &studio.Cast(colour, place, scale));
        // The row now counts this actor, so the band pictures run from 1 for Red to 7 for Violet.
        auto& band = AddSprite(studio.Stage(), "Band", fmt::format("videos/rainbow/{}", row.size()), {0, -2.4f}, -1);
        Studio::PopIn(band.GetObject(), 1);
        studio.Wait(0.25f);
        studio.Say("rainbow-" + World::Pathway::AddressName(colour), &actor);
    }

    Studio::Play("fanfare");
    for (auto* actor : row) actor->PlayCelebration();
    studio.Wait(0.5f);
    // Taken half a second into the celebration and before the two silly things are added, so they
    // are not on the poster.
    studio.TakePoster();
    for (const auto& [name, colour, x] :
         {std::tuple{"banana-in-boots", Yellow, -2.2f}, {"teapot-on-skates", Cyan, 2.2f}}) {
        const Thing thing = studio.AddThing(name, {x, -0.9f}, 1.4f);
        studio.Wake(thing, TintlingColours::CharacterTypeToColor(colour));
        // The tween starts from the present angle, so this makes the thing rock evenly between -8
        // and 8.
        thing.object._rotation = -8;
        TweenRotate(thing.object, 8, 0.4f).SetEase(Ease::InOutSine).PingPong();
    }
    studio.Say("rainbow-silly");
}

void StoryOfTheNight(Studio& studio) {
    constexpr Color night = Color::FromHex(0x17123a).WithAlpha(0.66f);
    constexpr Color inTheDark = Color::FromHex(0x77777f);

    studio.Open(Cyan, "colouring");
    Object& sun = TakeOverTheSun(studio, {6, 3.4f});
    // Night's own colour, but clear, so nightfall changes only the alpha and passes through no
    // other hue.
    studio.Light()._color = night.WithAlpha(0);
    TintlingCharacter& cyan = studio.Cast(Cyan, {-6.8f, Studio::Ground});
    const std::pair<Thing, Color> friends[] = {
        {studio.AddThing("strawberry", {-3.1f, Studio::Ground}, 1.5f), TintlingColours::Red},
        {studio.AddThing("duck", {0, Studio::Ground}, 1.5f), TintlingColours::Yellow},
        {studio.AddThing("frog", {3.2f, Studio::Ground}, 1.5f), TintlingColours::Green}};
    for (const auto& [thing, colour] : friends) studio.Wake(thing, colour);
    studio.Wait(0.6f);
    studio.Say("night-start");

    TweenMoveY(sun, -3, 2.5f).SetEase(Ease::InSine);
    TweenColor(studio.Light(), night, 2.5f);
    Object& moon = AddSprite(studio.Stage(), "Moon", "scenery/indigo/moon", {-4, 8}, 2000).GetObject();
    // The moon sets off a second late and arrives at 1 + 2 = 3 seconds, half a second after the
    // sun is down.
    TweenMoveY(moon, 3.2f, 2).SetDelay(1).SetEase(Ease::OutSine);
    for (const auto& [thing, colour] : friends) {
        TweenColor(thing.tint, inTheDark, 2.5f);
        // The face changes at once, while the tint takes 2.5 seconds to darken.
        thing.face._sprite = LoadSprite("things/" + thing.name + "/asleep");
    }
    studio.Say("night-falls");
    cyan.PlayReactionFail();
    studio.Say("night-worry", &cyan);
    TintlingCharacter& indigo = studio.Cast(Indigo, {7, Studio::Ground});
    studio.Wait(0.6f);
    studio.Say("night-calm", &indigo);

    TweenMoveY(sun, 3.4f, 2).SetEase(Ease::OutSine);
    TweenMoveY(moon, 8, 2).SetEase(Ease::InSine);
    TweenAlpha(studio.Light(), 0, 2);
    for (const auto& [thing, colour] : friends) TweenColor(thing.tint, colour, 2);
    studio.Wait(0.9f);
    // Caught 0.9 seconds into the 2 second dawn, with the sun and moon both on the move and the
    // friends still asleep.
    studio.TakePoster();
    studio.Say("night-dawn");
    for (const auto& [thing, colour] : friends) studio.Wake(thing, colour);
    studio.Say("night-joy", &cyan);
    cyan.PlayCelebration();
    indigo.PlayWave();
    studio.Say("night-end");
}

}  // namespace TL::Videos
