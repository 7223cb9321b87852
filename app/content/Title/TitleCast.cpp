/*
 * Lines up Tintlings on both sides of the title's play button and lets them greet the child.
 * AddTitleCast works out the visible width, AddRow fills each side with as many as fit, and every
 * Tintling built is handed to one TitleCast. Its routine then picks one at random every few
 * seconds.
 */
#include "app/content/Title/TitleCast.h"

#include <span>

#include "app/core/Character/Tintling.h"
#include "app/core/UI/MeadowBackdrop.h"

namespace TL::World::Title {

namespace {

constexpr float TintlingScale = 0.78f;
constexpr float RoomForOne = 2.2f;
constexpr float RoomForPlayButton = 1.1f;
constexpr float RoomForTrain = 3.7f;
constexpr float EdgeMargin = 0.3f;

class TitleCast final : public Component {
public:
    std::vector<Ref<TintlingCharacter>> _tintlings;

protected:
    void OnEnable() override { StartRoutine(TakeTurns()); }

private:
    Routine TakeTurns() {
        RandomSource& random = App().Random();
        // Gives the pop-ins time to begin: a Tintling at x = 7 waits 0.25 + 0.06 * 7 = 0.67
        // seconds.
        co_await Seconds(1.5f);
        while (!_tintlings.empty()) {
            const auto& tintling = _tintlings[random.Int(0, int(_tintlings.size()))];
            // About seven turns in ten are waves. The same Tintling may be picked twice running.
            if (random.Float() < 0.7f) {
                tintling->PlayWave();
            } else {
                tintling->PlayCelebration();
            }
            co_await Seconds(random.Float(2, 3));
        }
    }
};

/// Spreads the first of `colours` evenly from the play button out to `farX`.
void AddRow(TitleCast& cast, std::span<const CharacterType> colours, float nearX, float farX) {
    // Rounds down, so nobody is squeezed in. From -1.1 to -6.9 there are 5.8 units, and 5.8 / 2.2
    // gives 2 Tintlings, at -2.55 and -5.45. With a count of 0 the loop, and its division, never
    // runs.
    const std::size_t count = std::min(colours.size(), std::size_t(std::abs(farX - nearX) / RoomForOne));
    for (std::size_t i = 0; i < count; ++i) {
        const float x = glm::mix(nearX, farX, (float(i) + 0.5f) / float(count));
        // Every second one stands higher and is drawn behind its neighbours, which gives the row
        // depth.
        const bool isBehind = i % 2 == 1;
        Object& object = cast.GetObject().Create(fmt::format("Tintling-{}", EnumName(colours[i])),
                                                 {x, UI::MeadowPathY + (isBehind ? 0.45f : 0)});
        object._scale = Vec2(TintlingScale);
        cast._tintlings.push_back(BuildTintling(object, colours[i],
                                                {.entrance = TintlingOptions::Entrance::PopIn,
                                                 .popInDelay = 0.25f + 0.06f * std::abs(x),
                                                 .sortingOrder = isBehind ? 9 : 10}));
    }
}

}  // namespace

void AddTitleCast(Scene& scene) {
    using enum CharacterType;
    const Vec2 screen = App().ScreenSize();
    // A 16:9 screen gives 5.4 * 16 / 9 = 9.6. At 4:3 or narrower the value stays at 7.2.
    const float halfWidth = std::max(7.2f, 5.4f * screen.x / screen.y);
    auto& cast = scene.Create("Cast").Add<TitleCast>();
    // Colours are placed from the button outwards, so the last ones named are dropped first when
    // room is short.
    AddRow(cast, std::array{Red, Yellow, Purple, Cyan}, -RoomForPlayButton, EdgeMargin - halfWidth);
    AddRow(cast, std::array{Blue, Orange, Magenta}, RoomForPlayButton, halfWidth - RoomForTrain);
}

}  // namespace TL::World::Title
