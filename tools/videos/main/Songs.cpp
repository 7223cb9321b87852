/*
 * Stages the two songs, each as a loop over a table of verses. Singers are cast, lines are spoken
 * as a call and an answer, and `WaitForBar` brings the action back into step with the tune after
 * steps of uneven length. Movement and scaling are applied to an actor's parent, while gestures
 * are played on the actor itself. Both songs end with everyone kept in the list celebrating.
 */
#include "characters/TintlingColours.h"
#include "engine/animation/Tween.h"
#include "tools/videos/main/Films.h"

namespace TL::Videos {
namespace {

using enum CharacterType;

/// Both tunes have two seconds to the bar, and every line comes in on a pair of bars.
constexpr float TwoBars = 4;

// The parent is dereferenced unchecked, so the actor must have one.
Object& HolderOf(const TintlingCharacter& actor) {
    return *actor.GetObject().Parent();
}

void BobToTheBeat(const TintlingCharacter& actor) {
    // Multiplies the present scale instead of setting one, so the actor keeps its size: a holder
    // at 1.1 swings to 1.144 by 1.034. At 0.25 s each way, a bob fits the two-second bar four
    // times.
    TweenScale(HolderOf(actor), HolderOf(actor)._scale * Vec2(1.04f, 0.94f), 0.25f).SetEase(Ease::InOutSine).PingPong();
}

/// Two dancers whirl into the middle, faster and closer, until they vanish in each other.
void Whirl(Object& first, Object& second, float seconds) {
    // Squaring `t` speeds up the turning: 225 degrees at half time, 900 at the end, which is two
    // and a half turns. The cube holds the distance back until late: 3.4 at the start, 2.975 at
    // half time, then 0. The two offsets are opposite, and z follows y, so the dancers change
    // places in depth as they circle.
    TweenValue(first, 0, 1, seconds, {first, [&first, &second](float t) {
                                          const float angle = glm::radians(900 * t * t);
                                          const Vec2 reach =
                                              Vec2(std::cos(angle), 0.12f * std::sin(angle)) * 3.4f * (1 - t * t * t);
                                          first._position = {-reach.x, Studio::Ground - reach.y, -reach.y};
                                          second._position = {reach.x, Studio::Ground + reach.y, reach.y};
                                      }});
    // The shrinking fills the last quarter second and ends with the whirl.
    for (Object* dancer : {&first, &second}) TweenScale(*dancer, 0, 0.25f).SetDelay(seconds - 0.25f);
}

}  // namespace

void SongOfColours(Studio& studio) {
    struct Verse {
        CharacterType colour;
        std::string name, thing;
        float x;
    };
    const Verse verses[] = {
        {Red, "red", "apple", -7.4f}, {Blue, "blue", "bluebird", -1.4f}, {Yellow, "yellow", "duck", 4.6f}};

    studio.Open(Red, "video-colours");
    std::vector<TintlingCharacter*> singers;
    for (const Verse& verse : verses) {
        studio.Wait(0.25f);
        singers.push_back(&studio.Cast(verse.colour, {verse.x, Studio::Ground}, 1.1f));
    }
    studio.Say("colours-start");
    studio.WaitForBar(TwoBars);
    for (const auto* singer : singers) BobToTheBeat(*singer);

    for (std::size_t i = 0; i < singers.size(); ++i) {
        const Verse& verse = verses[i];
        // The thing stands to the singer's right, at -4.35 for the one at -7.4, which is why the
        // touch below goes right.
        const Thing thing = studio.AddThing(verse.thing, {verse.x + 3.05f, Studio::Ground}, 1.35f);
        singers[i]->PlayWave();
        studio.Say(verse.name + "-call");
        singers[i]->PlayTouch(CharacterMoveDirection::Right, CharacterTouchHeight::Mid);
        studio.Wait(0.4f);
        studio.Wake(thing, TintlingColours::CharacterTypeToColor(verse.colour));
        studio.WaitForBar(TwoBars / 2);
        studio.Say(verse.name + "-answer", singers[i]);
        studio.WaitForBar(TwoBars / 2);
    }

    for (auto* singer : singers) singer->PlayCelebration();
    studio.Wait(0.4f);
    studio.TakePoster();
    studio.Say("colours-end");
}

void SongOfMixing(Studio& studio) {
    struct Verse {
        CharacterType first, second, mix;
        std::string name;
        float restsAt;
    };
    // A `restsAt` of 0 marks the last verse: its mix stays in the middle and the loop ends there.
    const Verse verses[] = {
        {Red, Yellow, Orange, "orange", -7.3f}, {Yellow, Blue, Green, "green", 7.3f}, {Blue, Red, Purple, "purple", 0}};

    studio.Open(Magenta, "video-mixing");
    std::vector<TintlingCharacter*> mixes;
    for (const Verse& verse : verses) {
        // The places at -3.4 and 3.4 match the reach with which `Whirl` starts; other values would
        // make the pair jump.
        TintlingCharacter* pair[] = {&studio.Cast(verse.first, {-3.4f, Studio::Ground}),
                                     &studio.Cast(verse.second, {3.4f, Studio::Ground})};
        studio.Wait(0.5f);
        if (mixes.empty()) studio.Say("mixing-start");
        studio.WaitForBar(TwoBars / 2);
        // Two mixes are there in the third verse, so the poster shows them together with the last
        // pair.
        if (mixes.size() == 2) studio.TakePoster();

        for (auto* dancer : pair) dancer->PlayCelebration();
        // At 3.9 s the pair has vanished just before two bars are up.
        Whirl(HolderOf(*pair[0]), HolderOf(*pair[1]), TwoBars - 0.1f);
        studio.Say(verse.name + "-call");
        Studio::Play("spin");
        studio.WaitForBar(TwoBars / 2);

        TintlingCharacter& mix = *mixes.emplace_back(&studio.Cast(verse.mix, {0, Studio::Ground}));
        studio.Sparkle({0, -1.5f});
        studio.Say(verse.name + "-answer", &mix);
        if (verse.restsAt == 0) break;
        mix.PlayMove(verse.restsAt < 0 ? CharacterMoveDirection::Left : CharacterMoveDirection::Right, 1);
        // The slide outlasts the wait below by 0.2 s, so the callback runs once the next verse has
        // begun. `mix` refers to the actor and not to a slot in `mixes`, so it stays valid when
        // the vector grows.
        TweenMoveX(HolderOf(mix), verse.restsAt, 1.1f).OnComplete({mix, [&mix] { mix.PlayIdle(); }});
        studio.Wait(0.9f);
    }

    for (auto* mix : mixes) mix->PlayCelebration();
    studio.Say("mixing-end");
}

}  // namespace TL::Videos
