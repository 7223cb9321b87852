#pragma once

#include "app/content/Game-ColourMixing/ColourMixingChannels.h"
#include "app/content/Game-ColourMixing/Controls/ColourOptionsPanelController.h"
#include "app/content/Game-ColourMixing/Machine/RandomMachine_Controller.h"
#include "app/content/Game-ColourMixing/States/VatSets.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::Game::ColourMixing {

// The pieces that the scene is built from. The vats stand on a deck in a hole in the floor, through which they sink;
// behind them are the doors of the reveal, and in front of everything hangs the random machine.

/// Sorting orders, from back to front.
namespace Order {
constexpr int Room = -10;
constexpr int Deck = 0;
constexpr int Lever = 2;
constexpr int Pipe = 4;
constexpr int Tank = 6;
constexpr int Paint = 7;
constexpr int Swirl = 8;
constexpr int VatBody = 10;
constexpr int FrontFloor = 16;
constexpr int Platform = 20;
constexpr int Characters = 25;
constexpr int Dark = 30;
constexpr int Machine = 40;
}  // namespace Order

inline ColourMixingChannels& Channels() {
    return App().Shared<ColourMixingChannels>();
}

/// What the states move in the room.
struct Room {
    std::vector<Ref<Object>> screens;
    std::array<Ref<Object>, 2> doors;
    /// What the doors open on; inactive.
    Ref<Object> alcove;
    Ref<Object> emptyFloor;
    Ref<Object> platform;
    Ref<Object> itemParent;
    Ref<ParticleSystem> confetti;
    Ref<Renderer> darkOverlay;
};

/// The camera, the walls and the floor, and the stage of the reveal.
Room AddRoom(Scene& scene);
/// Both sets, inactive. Gives `logic` the renderers of the centre tank's animations, which the sets share.
VatSets AddVatSets(Scene& scene, ColourMixing_Logic& logic);
RandomMachine_Controller& AddRandomMachine(Scene& scene, GeneralUIButton& tick);
ColourOptionsPanelController& AddOptionPanel(Object& canvas);
void AddBlackAndWhite(Scene& scene);

/// A lever's stick, tucked away. It comes out to the right of `mount`.
Object& AddLeverStick(Object& mount, Color knob, int sortingOrder);
/// Gives a button the game's press animation and switch.
void WireButton(ColourMixing_GenericButton& button, Object& icon);
void WireLever(LeverMotion& lever);

}  // namespace TL::World::Game::ColourMixing
