/*
 * Builds the tiles and dialogs of the grown-ups' screens out of plain objects, images and labels.
 * Tile buttons and dialog buttons both start from AddBoxButton, and both kinds of tile share
 * FillTile, so a change to either helper shows in several places. AddDialog makes an inactive
 * window with empty texts, and its result is then passed to AddDialogButton for each answer. The
 * references returned point into the object tree that was passed in.
 */
#include "app/content/GrownUps/GrownupsWidgets.h"

namespace TL::World::Grownups {

namespace {

// The start option is overwritten here, so whatever a caller sets for it has no effect.
GeneralUIButton& AddBoxButton(Object& parent, std::string name, ButtonOptions options, Vec2 size, Color fill) {
    auto& button = parent.Create(std::move(name)).Add<GeneralUIButton>();
    options.start = ButtonStart::Shown;
    Object& face = DressPlainButton(button, options, size);
    // The shadow is the fill mixed with a fifth of ink and set 3 lower, which leaves a darker edge
    // showing under the box.
    const Color shade = Mix(fill, Palette::Ink, 0.2f);
    Object& shadow = AddRect(face, "Shadow", Layout::Fill());
    AddRoundedBox(shadow, "Box", Layout::Fill(), shade, {0, -3});
    button._shadowTransform = shadow;
    AddRoundedBox(face, "Box", Layout::Fill(), fill);
    return button;
}

// Everything scales with the height: at 90 the disc is 63 across and the font size 30. From a
// height of 99 upwards the font stays at 33. The two text offsets add up to the height and differ
// by 8 at any height.
void FillTile(Object& face, const Tile& tile, float height) {
    const float disc = height * 0.7f;
    AddIconDisc(face, tile.icon, tile.colour, Layout::At(Anchor::Left, Vec2(disc)), {height / 2, 0});
    AddCopy(face, tile.copyKey,
            {.layout = Layout::Fill({height / 2 + 4, 0}),
             .position = {height / 2 - 4, 0},
             .fontSize = std::min(33.f, height / 3),
             .bold = true,
             .alignment = Anchor::Left});
}

}  // namespace

// The icon's size is taken from the layout, so the layout must carry a real size: a disc of 100
// gets an icon of 90.
Object& AddIconDisc(Object& parent, const std::string& icon, Color colour, const Layout& layout, Vec2 position) {
    Image& disc = AddImage(parent, "Disc", "ui/circle", position);
    disc.GetObject()._layout = layout;
    disc._color = colour;
    AddImage(disc.GetObject(), "Icon", icon, {0, 0}, layout.size * 0.9f);
    return disc.GetObject();
}

GeneralUIButton& AddTileButton(Object& row, const Tile& tile, Vec2 size) {
    auto& button = AddBoxButton(row, tile.name, {.colour = tile.colour}, size, Palette::Sand);
    // Tiles lie close together, so their hit areas must not reach over each other.
    button.GetObject()._layout.size = size;
    FillTile(*button._innerTransform, tile, size.y);
    return button;
}

Toggle& AddTileToggle(Object& row, const Tile& tile, Vec2 size) {
    Image& box = AddRoundedBox(row, tile.name, Layout::At(Anchor::Centre, size), Palette::Sand);
    // The toggle sits on the box and not on the track, so the whole tile has to receive touches.
    box._raycastTarget = true;
    FillTile(box.GetObject(), tile, size.y);

    // Laid out at the height of the drawing and scaled down, which keeps the ends of the pill round.
    Image& track = AddPill(box.GetObject(), "Track", Layout::At(Anchor::Right, {250, 136}), Palette::Grey, {-104, 0});
    // Scaled by 0.58, the track of 250 by 136 takes up about 145 by 79 in the tile.
    track.GetObject()._scale = Vec2(0.58f);
    auto& toggle = box.GetObject().Add<Toggle>();
    toggle._track = track;
    toggle._knob = AddImage(track.GetObject(), "Knob", "ui/circle", {0, 0}, Vec2(112)).GetObject();
    // The knob of 112 leaves 12 above and below in a track of 136. Moved 57 from the centre, its
    // edge is at 57 + 56 = 113 of 125, which leaves the same 12 at the end.
    toggle._travel = 57;
    toggle._onColor = Palette::Green;
    toggle._offColor = Palette::Grey;
    return toggle;
}

Dialog AddDialog(Object& canvas, std::string name, const std::string& icon, Color colour) {
    // Inactive from the start, so the dialog stays out of sight while it is put together and until
    // its window is turned on.
    Object& object = canvas.CreateInactive(std::move(name));
    object._layout = Layout::Fill();
    AddCover(object, "Overlay", OverlayColour);
    Object& panel = AddPanel(object, "Panel", Layout::At(Anchor::Centre, {1160, 620}), {0, -30}).GetObject();
    auto& window = object.Add<UIWindow>();
    window._panel = panel;

    // The cream ring is 184 across and the disc on it 156, so a rim of 14 shows all round. Both
    // need the same anchor and position to stay concentric.
    Image& ring = AddImage(panel, "Ring", "ui/circle", {0, -10});
    ring.GetObject()._layout = Layout::At(Anchor::Top, Vec2(184));
    ring._color = Palette::Cream;
    AddIconDisc(panel, icon, colour, Layout::At(Anchor::Top, Vec2(156)), {0, -10});
    return {
        window, panel,
        AddLabel(panel, "Title", "",
                 {.layout = Layout::At(Anchor::Top, {1000, 80}), .position = {0, -155}, .fontSize = 60, .bold = true}),
        AddLabel(panel, "Message", "",
                 {.layout = Layout::At(Anchor::Top, {980, 200}), .position = {0, -300}, .fontSize = 38})};
}

// A button is 316 wide, so neighbours need their x values further apart than that; steps of 350
// leave gaps of 34.
GeneralUIButton& AddDialogButton(const Dialog& dialog, std::string name, std::string label, float x, Color colour) {
    auto& button = AddBoxButton(dialog.panel, std::move(name),
                                {.anchor = Anchor::Bottom, .position = {x, 128}, .colour = colour}, {316, 116}, colour);
    AddLabel(*button._innerTransform, "Label", std::move(label),
             {.fontSize = 42, .bold = true, .colour = Color::White()});
    return button;
}

}  // namespace TL::World::Grownups
