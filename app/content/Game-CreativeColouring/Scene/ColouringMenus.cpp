/*
 * Builds the colouring game's menus in code: a colour wheel for each number of colours, a wheel of
 * patterns, a tray of brushes and the main menu. All of them share one data object, and the
 * controller is tied to each. Wheels and main buttons are also entered in the layout, which places
 * them on the screen. The controller has to exist first, since the veils and buttons bind their
 * presses to it.
 */
#include "app/content/Game-CreativeColouring/Scene/ColouringMenus.h"

#include <cmath>

#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "characters/TintlingColours.h"
#include "core/General/LowerCase.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::CreativeColoring {

namespace {

// The wheels cast the numbers from 1 up to this one to colours, so the colours must run without a
// gap and Lime must be the last.
constexpr int ColourCount = int(CharacterType::Lime);
constexpr float PaintSize = 140;
// From centre to centre, which leaves 26 between neighbouring paints.
constexpr float PaintPitch = 166;
// With 13 the ring's radius is about 347, and the plate with its rim comes to about 930 across,
// which just fits LargestWheel. With 14 it would be about 982.
constexpr int MostInOneRing = 13;

std::shared_ptr<PaintingBrush> LoadBrush(const std::string& name) {
    return App().Assets().LoadNow<PaintingBrush>("brushes/" + name);
}

UIToolInfo& AddToolInfo(Object& object, const std::string& brush) {
    auto& info = object.Add<UIToolInfo>();
    info._brushConfig = LoadBrush(brush);
    return info;
}

/// A menu on an object that fills the screen.
template <class Menu>
Menu& AddMenu(Object& ui, const char* name) {
    auto& menu = AddRect(ui, name, Layout::Fill()).Add<Menu>();
    // The same object for every menu, so what one menu writes the others see.
    menu._data = &App().Shared<CreativeColouringData>();
    menu._audioBus = &App().Shared<AudioBus>();
    return menu;
}

// --- The wheels

/// Gives a wheel its animator, particles and the veil that keeps presses from the page, and returns its middle.
Object& DressWheel(UIControllerWheel& wheel, UIController& controller, ColouringLayout& layout) {
    Object& object = wheel.GetObject();
    Object& panel = AddRect(object, "Panel", Layout::Fill());
    // Panel holds all that is shown or hidden, with the veil first and the wheel after it, and so
    // above it.
    panel.Add<CanvasGroup>();

    // A child who taps beside the wheel wants the page back.
    Object& veil = AddCover(panel, "Veil", Palette::Sand.WithAlpha(0.7f)).GetObject();
    auto& close = veil.Add<GeneralUIButton>();
    // The veil neither hides nor shows itself as other buttons do, but comes and goes with the
    // panel.
    close._hideOnAwake = close._showOnStart = false;
    // An empty object serves as the button's face, so whatever the button does to its face leaves
    // the veil as it is.
    close._innerTransform = veil.Create("Face");
    close._eventPressed.Bind(controller, [&wheel, &controller] {
        // A tap while the wheel is not showing, such as during its way out, does nothing.
        if (wheel.IsShowing()) controller.UE_SelectTools();
    });

    // The layout sets this object's position and scale in every frame. Any other movement of the
    // wheel belongs on the object inside it, or it would be overwritten.
    Object& place = panel.Create("Place");
    layout._wheels.emplace_back(place);
    Object& middle = place.Create("Wheel");
    // Only the panel is switched off. The menu, its particles and its animator sit on the object
    // above and stay active.
    panel.SetActive(false);

    wheel._particles = AddPaintDrops(object, Color::White());
    object.Add<Animator>("animations/colouring-wheel");
    return middle;
}

void DressSegment(UIWheelButton& segment, Object& selectedMark) {
    segment._audioBus = &App().Shared<AudioBus>();
    segment._sfxSelect = "sfx/splat";
    segment._selectedMark = selectedMark;
    selectedMark.SetActive(false);
}

void AddPlate(Object& wheel, float diameter) {
    // Drawn from back to front. The ink disc is 12 wider than the cream one, so a rim of 6 shows
    // all round, and the shadow lies 14 lower.
    AddImage(wheel, "Shadow", "colouring/plate", {0, -14}, Vec2(diameter + 12))._color = Palette::Ink.WithAlpha(0.25f);
    AddImage(wheel, "Rim", "colouring/plate", {0, 0}, Vec2(diameter + 12))._color = Palette::Ink;
    AddImage(wheel, "Plate", "colouring/plate", {0, 0}, Vec2(diameter))._color = Palette::Cream;
}

UIColorWheelButton& AddPaint(Object& wheel, CharacterType colour, Vec2 position) {
    Object& object = AddCover(wheel, std::string(EnumName(colour))).GetObject();
    // Takes the place of the cover's own layout, and is a little larger than the paint.
    object._layout = Layout::At(Anchor::Centre, Vec2(PaintSize + 8));
    object._position = Vec3(position, 0);

    auto& segment = object.Add<UIColorWheelButton>();
    segment._pointColor = std::make_shared<PaintingPointColor>(TintlingColours::CharacterTypeToColor(colour));
    // The enumerator's name gives the file, so Lime is spoken by "vo/colouring/colour-lime".
    segment._voColorName = "vo/colouring/colour-" + LowerCase(EnumName(colour));
    DressSegment(segment, AddImage(object, "Selected", "colouring/selected", {0, 0}, Vec2(PaintSize + 46)).GetObject());
    AddImage(object, "Paint", "colouring/paint/tint")._color = segment._pointColor->GetColor();
    AddImage(object, "Gloss", "colouring/paint/overlay");
    return segment;
}

float RingRadius(int count) {
    // Neighbours on a ring of n lie 2r sin(180/n) apart, and r is chosen to make that PaintPitch.
    // Six paints give 83 / sin 30 = 166, and two give 83. A single paint sits in the middle, which
    // also avoids a radius without meaning.
    return count < 2 ? 0 : PaintPitch / 2 / std::sin(glm::radians(180 / float(count)));
}

/// The first `count` colours in pathway order, clockwise from the top. What one ring cannot hold makes another inside.
void BuildColourWheel(Object& wheel, int count) {
    const int outer = std::min(count, MostInOneRing);
    // The ring's diameter, half a paint at either end, and 42 of bare plate beyond that. A single
    // paint gets a plate of 224.
    AddPlate(wheel, 2 * RingRadius(outer) + PaintSize + 84);
    // The hub needs the middle free, so there must be no inner ring and at least six paints. At
    // six it is 141 across, within the 192 that the paints leave open. From twelve on it stays at
    // 260.
    if (count == outer && count >= 6) {
        AddImage(wheel, "Hub", "colouring/hub", {0, 0}, Vec2(std::min(260.f, RingRadius(outer) * 0.85f)));
    }

    auto& group = wheel.Add<UIColorWheelGroup>();
    for (int i = 0; i < count; ++i) {
        const int inRing = i < outer ? outer : count - outer;
        // The remainder starts the inner ring at the top again. With 15 colours, i = 13 gives 0 of
        // 2 and stands at the top, and i = 14 gives 1 of 2 and stands at the bottom. This needs
        // the inner ring to hold no more than the outer.
        const float angle = glm::radians(360 * float(i % outer) / float(inRing));
        // Sine for x and cosine for y put angle 0 at the top and turn clockwise. The inner limit
        // of 186 keeps those centres about 161 from a full outer ring's, more than a paint's
        // width. The outer limit is not reached, as 13 paints need only 347.
        const Vec2 position =
            Vec2(std::sin(angle), std::cos(angle)) * std::min(RingRadius(inRing), i < outer ? 400.f : 186.f);
        // The segments stand in colour order, and i + 1 steps over the value that is no colour.
        group._segments.emplace_back(AddPaint(wheel, CharacterType(i + 1), position));
    }
}

UIControllerColors& AddColourMenu(Object& ui, UIController& controller, ColouringLayout& layout) {
    auto& menu = AddMenu<UIControllerColors>(ui, "Menu-Colours");
    menu._voHelp = "vo/colouring/help-colours";
    menu._profileData = &App().Shared<ProfileData>();
    menu._stateMachine = DressWheel(menu, controller, layout).Add<StateMachine>();
    // Every wheel is built now as a state named by its count, so the one for three colours is
    // state "3". Those names must stay plain numbers for a state to be found by its count.
    for (int count = 1; count <= ColourCount; ++count) {
        BuildColourWheel(menu._stateMachine->AddState(std::to_string(count)), count);
    }
    return menu;
}

/// A slice that points up from the wheel's middle, then turned.
UIPatternWheelButton& AddSlice(Object& wheel, const std::string& name, float degrees) {
    Object& object = wheel.Create(name);
    // The parts below are all set 230 up from the wheel's middle, so turning their parent carries
    // the whole slice round.
    object._rotation = degrees;
    auto& segment = object.Add<UIPatternWheelButton>();
    segment._voPatternName = "vo/colouring/pattern-" + LowerCase(name);
    segment._texture = App().Assets().LoadNow<Sprite>("patterns/" + LowerCase(name))->_texture;
    // Set on the loaded texture itself. Without it, a scale above 1 would not tile the pattern.
    segment._texture->_wrap = Texture::Wrap::Repeat;

    const Vec2 centre(0, 230);
    Image& shape = AddImage(object, "Slice", "colouring/slice/tint", centre);
    // The coloured shape is what takes the press, since the object itself is bare.
    shape._raycastTarget = true;
    Object& window = AddRect(object, "Window", shape.GetObject()._layout, centre);
    // The window has the slice's size and place, and its mask cuts the square pattern to the
    // slice's outline.
    window.Add<SpriteMask>()._sprite = shape._sprite;
    auto& pattern = AddRect(window, "Pattern", Layout::Fill()).Add<Image>();
    pattern._texture = segment._texture;
    // A material of its own, since the tiling set on it belongs to this slice's texture.
    pattern._material = std::make_shared<Material>();
    // Repeats the pattern at its own size: a window 400 wide and a texture of 100 give 4 repeats
    // across.
    pattern._material->Slot("_MainTex").scale = window._layout.size / Vec2(segment._texture->Size());

    DressSegment(segment, AddImage(object, "Selected", "colouring/slice/selected", centre).GetObject());
    // Added last, so that the outline covers the pattern's edge.
    AddImage(object, "Outline", "colouring/slice/overlay", centre);
    return segment;
}

UIControllerPatterns& AddPatternMenu(Object& ui, UIController& controller, ColouringLayout& layout) {
    // A name serves three times: Spots is the object's name, "patterns/spots" its texture and
    // "pattern-spots" its voice. The colours go to the segment along with it.
    const std::pair<const char*, std::vector<Color>> patterns[] = {
        {"Spots", {Palette::Red, Palette::Cream}},
        {"Stripes", {Palette::Yellow, Palette::Orange}},
        {"Flowers", {Palette::Green, Color::White(), Palette::Yellow}},
        {"Waves", {Palette::Blue, TintlingColours::SkyBlue, Color::White()}},
        {"Stars", {TintlingColours::Indigo, Palette::Yellow}},
        {"Hearts", {Palette::Pink, TintlingColours::Pink, Palette::Red}},
    };
    auto& menu = AddMenu<UIControllerPatterns>(ui, "Menu-Patterns");
    menu._voHelp = "vo/colouring/help-patterns";
    menu._patternBrush = LoadBrush("PatternBrush");
    Object& wheel = DressWheel(menu, controller, layout);
    AddPlate(wheel, 890);
    for (const auto& [name, colours] : patterns) {
        // The count is taken before this slice is added, so the turns run 0, -60 and on to -300.
        // Six slices close the circle, and a seventh would cover the first.
        auto& segment = AddSlice(wheel, name, -60 * float(menu._segments.size()));
        segment._colors = colours;
        menu._segments.emplace_back(segment);
    }
    return menu;
}

// --- The brushes

UIToolButton& AddTool(Object& tray, const std::string& name, const std::string& brush, float y) {
    Object& object = AddCover(tray, "Tool-" + name).GetObject();
    object._layout = Layout::At(Anchor::Right, {ColouringLayout::TrayWidth - 10, 136});
    // Half the width of 280 in from the right edge, so the button's right side meets the screen's.
    object._position = {-object._layout.size.x / 2, y, 0};
    AddToolInfo(object, brush);

    // Its handle runs off the screen, so that there is more of it to slide out.
    Object& inner = object.Create("Inner");
    const std::string drawing = "colouring/tools/" + LowerCase(name);
    const Vec2 place(128, 0);
    auto& tool = object.Add<UIToolButton>();
    // Only the inner object is handed over to be moved, so the button's own area stays where it
    // is.
    tool._transformInner = inner;
    tool._imageOverlay = AddImage(inner, "Tint", drawing + "/tint", place).GetObject();
    AddImage(inner, "Picture", drawing + "/overlay", place);
    tool._audioBus = &App().Shared<AudioBus>();
    tool._sfxSelect = "sfx/select";
    tool._voToolName = "vo/colouring/tool-" + LowerCase(name);
    return tool;
}

UIControllerTools& AddBrushMenu(Object& ui) {
    const std::pair<const char*, const char*> tools[] = {{"Paintbrush", "PaintBrush"}, {"FeltPen", "FeltPenBrush"},
                                                         {"Crayon", "CrayonBrush"},    {"Spray", "SprayBrush"},
                                                         {"Glitter", "GlitterBrush"},  {"Rainbow", "RainbowBrush"}};
    auto& menu = AddMenu<UIControllerTools>(ui, "Menu-Brushes");
    menu._voHelp = "vo/colouring/help-brushes";
    // Starts 320 to the right, farther than the 280 that a tool reaches in, so the tray is off the
    // screen until it is brought in.
    Object& tray = AddRect(menu.GetObject(), "Tray", Layout::Fill(), {ColouringLayout::TrayWidth + 30, 0});
    for (const auto& [name, brush] : tools) {
        // The step equals a tool's height of 136, so they stand edge to edge, at 262, 126 and so
        // on down to -418.
        menu._tools.emplace_back(AddTool(tray, name, brush, 262 - 136 * float(menu._tools.size())));
    }
    menu.GetObject().Add<Animator>("animations/colouring-tray");
    return menu;
}

// --- The main menu

void AddMainMenu(Object& ui, UIController& controller, ColouringLayout& layout) {
    auto& menu = AddMenu<UIControllerMenu>(ui, "Menu-Main");
    menu._profileData = &App().Shared<ProfileData>();
    // One name gives the icon and the voice, so "Eraser" uses "colouring/icons/eraser" and
    // "menu-eraser". The order of the calls below is also the order in which the layout sets the
    // buttons out.
    const auto add = [&](const std::string& name, Color colour, void (UIController::*handler)()) -> UIMenuButton& {
        auto& button = AddRoundButton<UIMenuButton>(menu.GetObject(), "Button-" + name,
                                                    {.icon = "colouring/icons/" + LowerCase(name),
                                                     .anchor = Anchor::TopLeft,
                                                     .colour = colour,
                                                     .start = ButtonStart::Hidden,
                                                     .voice = "vo/colouring/menu-" + LowerCase(name)});
        // Inside the button's inner transform, so the mark moves with its face.
        Object& mark =
            AddImage(*button._innerTransform, "Selected", "colouring/selected", {0, 0}, Vec2(174)).GetObject();
        // Moved to the front of the list, which puts it behind the icon that was there before it.
        mark.SetSiblingIndex(0);
        mark.SetActive(false);
        button._selectedTransforms = {mark};
        button._eventPressed.Bind(controller, handler);
        menu._buttons.emplace_back(button);
        layout._menuButtons.emplace_back(button.GetObject());
        return button;
    };
    menu._colorsButton = add("Colours", Palette::Red, &UIController::UE_SelectColors);
    menu._toolsButton = add("Brushes", Palette::Red, &UIController::UE_SelectTools);
    menu._patternsButton = add("Patterns", Palette::Purple, &UIController::UE_SelectPatterns);
    menu._colourMagicButton = add("Magic", Palette::Red, &UIController::UE_SelectFill);
    menu._eraserButton = add("Eraser", TintlingColours::SkyBlue, &UIController::UE_SelectEraser);

    controller._mainMenu = menu;
    // Fill and eraser have no place in the brush tray, so their brushes are kept on the main
    // menu's buttons, and the controller is given them directly.
    controller._fillToolInfo = AddToolInfo(menu._colourMagicButton->GetObject(), "Fill");
    controller._eraserToolInfo = AddToolInfo(menu._eraserButton->GetObject(), "Eraser");
}

}  // namespace

UIController& AddColouringMenus(Object& ui, ColouringLayout& layout) {
    auto& controller = ui.Add<UIController>();
    controller._data = &App().Shared<CreativeColouringData>();
    controller._colorMenu = AddColourMenu(ui, controller, layout);
    controller._patternMenu = AddPatternMenu(ui, controller, layout);
    controller._toolsMenu = AddBrushMenu(ui);
    // Added after the wheels, whose veils fill the screen, so that the main buttons lie above a
    // veil.
    AddMainMenu(ui, controller, layout);
    controller._continueButton = AddRoundButton(ui, "Button-Done",
                                                {.icon = "ui/tick",
                                                 .anchor = Anchor::TopRight,
                                                 .position = Vec2(-CornerInset),
                                                 .colour = Palette::Green,
                                                 .start = ButtonStart::Hidden});
    return controller;
}

}  // namespace TL::World::CreativeColoring
