/*
 * Registers a template for each kind of item, and the list that rounds choose from. A template's
 * builder runs for each item made, so two apples can differ in label and breathing. It ties the
 * item to the shared flags and events, through which the game's states and the carriages deal with
 * items they have no direct link to.
 */
#include "app/content/Game-SortingExpress/Items.h"

#include "app/content/Game-SortingExpress/Data/SortingExpressAssets.h"
#include "app/content/Game-SortingExpress/Data/SortingExpress_ItemList.h"
#include "app/content/Game-SortingExpress/Interaction/DraggableItem.h"
#include "app/content/Game-SortingExpress/Interaction/ItemOverlayRandomiser.h"
#include "app/core/UI/Decor.h"
#include "engine/input/Collider2D.h"

namespace TL::World::Game::SortingExpress {

namespace {

/// Things that look right in any colour, and show enough of it above the side of a carriage.
constexpr std::array Kinds{"aeroplane", "apple",    "balloon", "boat",       "butterfly",  "cat",     "cupcake",
                           "duck",      "elephant", "fish",    "frog",       "mouse",      "octopus", "owl",
                           "pear",      "pig",      "rabbit",  "strawberry", "teddy-bear", "whale"};

constexpr float PictureScale = 0.8f;
/// From the item's centre, which lies under the finger, down to its feet.
constexpr float FeetDepth = 0.8f;
constexpr float TouchRadius = 1;

std::string AddressOf(std::string_view kind) {
    return fmt::format("sorting-item/{}", kind);
}

/// The point of a picture's edge that is farthest right and a little down.
Vec2 LabelKnot(const SpritePtr& sprite) {
    // Without an outline there is no edge to search, so the label gets a fixed spot.
    if (!sprite || sprite->_outline.empty()) return {0.6f, 0.6f};
    // Distance from height 0.7 costs 0.6 of its size: (1, 0.7) scores 1, while (1.1, 0.2) scores
    // 1.1 - 0.3 = 0.8 and loses, though it lies farther right.
    const Vec2 edge =
        std::ranges::max(sprite->_outline, {}, [](Vec2 point) { return point.x - 0.6f * std::abs(point.y - 0.7f); });
    // Moved inwards, so that the label overlaps the picture and does not just touch its edge.
    return edge - Vec2(0.12f, 0);
}

SpriteRenderer& AddPicture(Object& item, const std::string& kind) {
    const std::string drawing = "things/" + kind;
    auto& tint = AddTintedSprite(item, "Picture", drawing, {0, -FeetDepth});
    Object& picture = tint.GetObject();
    picture._scale = Vec2(PictureScale);
    AddSprite(picture, "Face", drawing + "/awake");

    auto& randomiser = item.Add<ItemOverlayRandomiser>();
    for (const std::string label : {"star", "heart", "moon"}) {
        // A child of the picture, so it shares the picture's scale, breathing and sorting order.
        Object& overlay =
            AddSprite(picture, "Label-" + label, "sorting/labels/" + label, LabelKnot(tint._sprite)).GetObject();
        overlay.SetActive(false);
        randomiser._overlays.emplace_back(overlay);
    }

    // A random value for each item keeps neighbours from breathing in step.
    Breathe(picture, {0.98f, 1.04f}, App().Random().Float(0.8f, 1.2f));
    return tint;
}

void BuildItem(Object& object, const std::string& kind) {
    auto& shared = App().Shared<SortingExpressAssets>();
    object._scale = {0, 0};  // Until it is revealed.
    object.Add<CircleCollider2D>()._radius = TouchRadius;

    auto& item = object.Add<DraggableItem>();
    item._audioBus = &App().Shared<AudioBus>();
    item._revealSFX = "sfx/pop";
    item._pickUpSFX = "sfx/pick-up";
    // Hangs on the item and not on the picture, so it stays still while the picture breathes.
    item._shadow = AddSprite(object, "Shadow", "sorting/shadow", {0, -FeetDepth}).GetObject();
    item._sprite = AddPicture(object, kind);
    item._interactionIsEnabled = &shared.interactionEnabled;
    item._isDragging = &shared.isDragging;
    item._itemDropped = &shared.itemDropped;
    Listen(shared.putItemInCarriage, item, &DraggableItem::OnPutItemInCarriage);
    Listen(shared.putItemBack, item, &DraggableItem::OnPutItemBack);
    Listen(shared.destroyItems, item, &DraggableItem::OnDestroyItems);
}

}  // namespace

void RegisterItems(AssetLibrary& library) {
    for (const char* kind : Kinds) {
        // Capturing the bare pointer is enough, as the names are literals that last as long as the
        // program.
        library.RegisterTemplate(AddressOf(kind), [kind](Object& object) { BuildItem(object, kind); });
    }
    library.Register(ItemListAddress, [] {
        auto list = std::make_shared<SortingExpress_ItemList>();
        // Must stay first: `RandomItemsFor` skips the first entry, and the round check counts it
        // as the placeholder. No template is registered for it here, so a real item has to take
        // its place before anything is built.
        list->_items.emplace_back(AddressOf("random"));
        for (const char* kind : Kinds) list->_items.emplace_back(AddressOf(kind));
        return list;
    });
}

}  // namespace TL::World::Game::SortingExpress
