/*
 * Turns the rows of a pathway record into tappable places along the path. `AddPlaces` sorts the
 * rows and works out where each one stands, `AddPlace` fills in its `ItemLocation`, and
 * `AddDisplayFor` picks the builder that draws it. The house, signpost and plinth are built on the
 * spot and share the helpers for hit area and layered drawing. A favourite thing comes from a
 * template instead, so `RegisterThingTemplates` has to run before `AddPlaces` reaches a row whose
 * record names one of its templates.
 */
#include "app/content/Pathway/Scene/Places.h"

#include <algorithm>

#include "app/content/Pathway/Data/PathwayData.h"
#include "app/content/Pathway/Events/PathwayChannels.h"
#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayFavouriteThing.h"
#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayPlinth.h"
#include "app/content/Pathway/Items/DisplayObjects/ItemDisplaySignpost.h"
#include "app/content/Pathway/Scene/HubLayout.h"
#include "app/content/Pathway/Scene/Scenery.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/UI/Particles.h"
#include "characters/TintlingColours.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/input/Collider2D.h"

namespace TL::World::Pathway {

namespace {

// The signpost back stands before the house; the places after it are spread evenly up to the end.
constexpr float BackSignpostX = 3.9f;
constexpr float HouseX = 9.9f;
constexpr float RoomAfterHouse = 1.2f;
constexpr float LastPlaceX = 41.6f;

// The first name is a state of the plinth's `StateMachine`, the second the folder of its drawings:
// "Icon-VideoSong" shows "hub/icons/video-song/grey" and "hub/icons/video-song/colour".
constexpr std::pair<const char*, const char*> PlinthIcons[] = {
    {"Icon-GameOrderOfHue-1", "hues-1"},
    {"Icon-GameOrderOfHue-2", "hues-2"},
    {"Icon-GameCreativeColouring-red", "colouring-red"},
    {"Icon-GameCreativeColouring-blue", "colouring-blue"},
    {"Icon-GameCreativeColouring-yellow", "colouring-yellow"},
    {"Icon-GameCreativeColouring-all", "colouring-all"},
    {"Icon-GameSortingExpress", "sorting"},
    {"Icon-GameColourMixing", "mixing"},
    {"Icon-Video", "video"},
    {"Icon-VideoMake", "video-make"},
    {"Icon-VideoSong", "video-song"},
    {"Icon-VideoEpisode", "video-episode"},
    {"Icon-VideoClip", "video-clip"},
    {"Icon-VideoLearnToDraw", "video-draw"},
};

/// The hit area is on the display, so that a hidden place takes no taps. It stops short of the path.
template <class Display>
Display& AddDisplay(Object& object, ContentType content, CharacterType colour, Vec2 hitSize) {
    auto& box = object.Add<BoxCollider2D>();
    box._size = hitSize;
    // Raises the box by half its height less 0.35, so that its lower edge stays at -0.35 whatever
    // the height: 4.7 gives an offset of 2.0 and a box from -0.35 to 4.35.
    box._offset = {0, hitSize.y / 2 - 0.35f};

    auto& display = object.Add<Display>();
    display._contentType = content;
    display._character = colour;
    display._color = TintlingColours::CharacterTypeToColor(colour);
    return display;
}

/// Adds a drawing's layers "base", "tint" and "overlay", and returns the tint.
SpriteRenderer& AddTintedDrawing(Object& parent, const std::string& drawing) {
    AddSprite(parent, "Base", drawing + "/base");
    auto& tint = AddSprite(parent, "Tint", drawing + "/tint");
    // Only this layer takes a colour, and the caller decides when: a signpost at once, a house on
    // the meeting, a plinth by its colour magic.
    tint._color = Uncoloured;
    AddSprite(parent, "Overlay", drawing + "/overlay");
    return tint;
}

Object& AddStar(Object& display, Vec2 position) {
    Object& star = AddSprite(display, "Star", "hub/star", position).GetObject();
    AddMotion(star, Motion::twinkle);
    return star;
}

/// A drop of paint falls on `centre` and splashes over the place, which comes out of it coloured.
ItemColourMagic& AddColourMagic(ItemDisplayBase& display, SpriteRenderer& tint, Vec2 centre) {
    Object& object = display.GetObject();
    auto& magic = object.Add<ItemColourMagic>();
    magic._spriteRenderers = {tint};
    magic._transitionDuration = 0.95f;
    magic._audioBus = &App().Shared<AudioBus>();
    magic._sfxColourMagic = "sfx/colour-magic";
    for (const std::string part : {"drop", "splash"}) {
        Object& transition = AddSprite(object, "Magic-" + part, "hub/magic-" + part, centre).GetObject();
        magic._transitionAnimators.emplace_back(transition.Add<Animator>("animations/hub-magic-" + part));
    }
    // The drops take their colour now, so `AddDisplay` must have set `_color` before this.
    magic.Event_Complete.Bind(AddPaintDrops(object, display._color, centre), &ParticleSystem::Play);
    magic.Event_Complete.Bind(AddSparkles(object, centre), &ParticleSystem::Play);
    return magic;
}

ItemDisplayBase& AddHouse(Object& place, CharacterType colour) {
    // Off centre, so that the character's hand lands on the door.
    Object& object = place.Create("Display", {0.45f, 0});
    auto& house = AddDisplay<ItemDisplayDressingUp>(object, ContentType::GameDressingUp, colour, {3.8f, 4.7f});
    auto& paint = AddTintedDrawing(object, "hub/house");
    ColourOnMeeting(paint, colour, house._color);
    house._door = paint.GetObject();
    house._newContentStar = AddStar(object, {1.6f, 3.6f});
    house._animationDuration = 0.4f;
    return house;
}

ItemDisplayBase& AddSignpost(Object& place, CharacterType from, CharacterType to) {
    Object& object = place.Create("Display");
    auto& signpost = AddDisplay<ItemDisplaySignpost>(object, ContentType::Pathway, to, {2.9f, 3.5f});
    // Mirrored when the target comes earlier in `CharacterType`, so that the way back points the
    // other way. The hit box is centred on x, so its reach stays the same.
    if (to < from) object._scale.x = -1;
    signpost._signSpriteRenderer = AddTintedDrawing(object, "hub/signpost");
    signpost._signSpriteRenderer->_color = signpost._color;
    signpost._profileData = &App().Shared<ProfileData>();
    signpost._animationDuration = 0.4f;
    return signpost;
}

ItemDisplayBase& AddPlinth(Object& place, ContentType content, CharacterType colour) {
    Object& object = place.Create("Display");
    auto& plinth = AddDisplay<ItemDisplayPlinth>(object, content, colour, {2.9f, 3.6f});
    auto& drum = AddTintedDrawing(object, "hub/plinth");

    // The colour magic switches this mask off, which uncovers the icon's own colours.
    auto& cover = drum.GetObject().Add<SpriteMask>();
    cover._masksChildren = false;
    plinth._icons = object.Create("Icons", {0, 0.6f}).Add<StateMachine>();
    for (const auto& [state, drawing] : PlinthIcons) {
        Object& icon = plinth._icons->AddState(state);
        AddMotion(icon, Motion::sway);
        AddSprite(icon, "Grey", fmt::format("hub/icons/{}/grey", drawing));
        auto& coloured = AddSprite(icon, "Coloured", fmt::format("hub/icons/{}/colour", drawing));
        // Only the coloured drawing is bound to the mask. Its grey twin is drawn either way, so
        // the plinth shows an icon before it is coloured.
        coloured._mask = cover;
        plinth._iconColorOverlays.emplace_back(coloured);
    }

    plinth._newContentStar = AddStar(object, {-1.12f, 2.55f});
    AddColourMagic(plinth, drum, {0, 1.45f});
    return plinth;
}

// Run by the template on the object that it is given. The layers are added one by one and not by
// `AddTintedDrawing`, since that asks for a "base", while a thing has none but comes with two
// states, asleep and awake.
void BuildThing(Object& object, const std::string& name, CharacterType colour, bool isSilly) {
    auto& thing = AddDisplay<ItemDisplayFavouriteThing>(object, ContentType::FavouriteThing, colour, {2.9f, 3});
    thing._isSilly = isSilly;
    thing._profileData = &App().Shared<ProfileData>();

    AddSprite(object, "Shadow", "hub/shadow");
    Object& rig = object.Create("Rig");
    Object& body = rig.Create("Body");
    const std::string drawing = "things/" + name;
    auto& tint = AddSprite(body, "Tint", drawing + "/tint");
    tint._color = Uncoloured;
    AddSprite(body, "Overlay", drawing + "/overlay");
    AddSprite(body, "Asleep", drawing + "/asleep");
    AddSprite(body, "Awake", drawing + "/awake").GetObject().SetActive(false);
    for (const char* snore : {"Snore-1", "Snore-2"}) {
        AddSprite(rig, snore, "hub/sleep", {0.85f, 2.05f}).GetObject().SetActive(false);
    }
    rig.Add<Animator>("animations/hub-thing");
    // The drop and the splash hang on the object beside the rig, so the rig's animation does not
    // carry them along.
    AddColourMagic(thing, tint, {0, 1});
}

ItemDisplayBase& AddThing(ItemLocation& place) {
    // Two steps: the place's address leads to the record, and the record names the template to
    // build. No colour is passed in, because `BuildThing` gets it from the thing's own row.
    const auto record = App().Assets().LoadNow<DataConfigFavouriteThing>(place._dataConfigAssetReference.Address());
    const auto recipe = App().Assets().LoadNow<Template>(record->favouritePathwayTemplate().Address());
    auto* thing = recipe->Instantiate(place.GetObject()).Get<ItemDisplayFavouriteThing>();
    if (!thing) throw DataError(record->_address + ": favouritePathwayTemplate is no favourite thing");
    // On the place, because a silly thing's own object is inactive until this very reward.
    Listen(place.GetObject(), App().Shared<ProfileChannels>().onProgressReward, *thing,
           &ItemDisplayFavouriteThing::UE_OnProgressReward);
    place.touchHeight = CharacterTouchHeight::Low;
    return *thing;
}

// Any type without a case of its own gets a plinth. Only the favourite thing and the signpost set
// `touchHeight`; the others keep the value that `ItemLocation` starts with.
ItemDisplayBase& AddDisplayFor(ItemLocation& place, CharacterType colour) {
    switch (place._contentType) {
        case ContentType::GameDressingUp: return AddHouse(place.GetObject(), colour);
        case ContentType::FavouriteThing: return AddThing(place);
        case ContentType::Pathway: {
            const auto target = App().Assets().LoadNow<DataConfigPathway>(place._dataConfigAssetReference.Address());
            place.touchHeight = CharacterTouchHeight::High;
            return AddSignpost(place.GetObject(), colour, CharacterOfPathway(target->_id));
        }
        default: return AddPlinth(place.GetObject(), place._contentType, colour);
    }
}

void AddPlace(Object& holder, const PathwayContentItem& row, float x, CharacterType colour) {
    Object& slot = holder.Create(row.assetReference().Address(), {x, PlaceGroundY});
    slot.Add<SortingGroup>()._sortingOrder = PlaceOrder;

    auto& place = slot.Create(fmt::format("Place-{}", EnumName(row.contentType))).Add<ItemLocation>();
    // `AddDisplayFor` reads the type and the address from the place, so they are filled in before
    // it is called.
    place._contentType = row.contentType;
    place._contentID = row.contentID;
    place._dataConfigAssetReference = row.assetReference();
    place.eventItemInteraction = &App().Shared<PathwayChannels>().placeTapped;
    place._audioBus = &App().Shared<AudioBus>();
    place._itemDisplay = AddDisplayFor(place, colour);
}

}  // namespace

Object& AddPlaces(Scene& scene, const DataConfigPathway& pathway) {
    std::vector<PathwayContentItem> rows = pathway.content();
    // Sorted first, because the row in front decides where the house stands. Rows with the same
    // slot keep the record's order.
    std::ranges::stable_sort(rows, {}, &PathwayContentItem::slotID);
    const int count = int(rows.size());
    // Index of the house: 1 behind a signpost back, otherwise 0. `count` is tested first, so that
    // `front` is not called on an empty record, which simply leaves "Places" empty.
    const int house = count > 1 && rows.front().contentType == ContentType::Pathway ? 1 : 0;
    // The last place lands on `LastPlaceX`. With 8 rows and a signpost in front, the spacing is
    // 30.5 / 6 = 5.08, so index 2 stands at 16.18 and index 7 at 41.6. The `max` keeps the divisor
    // at 1 or more when nothing follows the house.
    const float spacing = (LastPlaceX - HouseX - RoomAfterHouse) / float(std::max(count - house - 1, 1));

    Object& holder = scene.Create("Places");
    for (int i = 0; i < count; ++i) {
        const float x = i == house ? HouseX : HouseX + RoomAfterHouse + spacing * float(i - house);
        AddPlace(holder, rows[i], i < house ? BackSignpostX : x, CharacterOfPathway(pathway._id));
    }
    return holder;
}

void RegisterThingTemplates(AssetLibrary& library) {
    try {
        for (const JsonNode& row : JsonNode::FromFile(App().AssetFolder() / "data/things.json")["things"].Items()) {
            const auto name = row["name"].As<std::string>();
            // `name` and `row` are captured by value, because the builder runs after this loop has
            // moved on. The colour and the silly flag are read only then.
            library.RegisterTemplate("PathwayThing-" + name, [name, row](Object& object) {
                BuildThing(object, name, row["colour"].As<CharacterType>(), row["silly"].Or(false));
            });
        }
    } catch (const DataError& error) {
        // The error is logged and not passed on. It ends the loop, so the rows before it stay
        // registered and those after it are left out.
        Log::Error("[Pathway] {}", error.what());
    }
}

}  // namespace TL::World::Pathway
