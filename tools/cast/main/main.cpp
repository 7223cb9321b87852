// Draws sheets of Tintlings with the real engine, for the docs and for checking the rig by eye.

#include <CLI/CLI.hpp>

#include "app/core/Character/CharacterPropController.h"
#include "app/core/Character/Tintling.h"
#include "core/LipSync/LipSyncController.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Files.h"

namespace TL {
namespace {

using Direction = CharacterMoveDirection;
using Height = CharacterTouchHeight;
using Action = std::function<void(TintlingCharacter&)>;
using Kelvara::LipSync::LipSyncPhonetic;

/// One Tintling of a sheet, frozen `time` seconds into an action.
struct Cell {
    CharacterType colour;
    Action action;
    // Counted from the moment the sheet's actions start. Zero freezes the character on the first
    // frame after that.
    float time = 0;
    // Reward ids. If there are none, the character is built without an outfit.
    std::vector<std::string> props;
};

struct Clip {
    Action action;
    // In seconds. DrawClips spreads its frames over this span.
    float length;
    /// The moment that shows it best.
    float highlight;
};

/// Overrules the random choice between a state's clips.
struct FixedVariant final : StateBehaviour {
    float variant = 0;
    void OnStateEnter(Animator& animator) override { animator.SetFloat("Variant", variant); }
};

// The behaviour is added before the trigger is set, so it is there when the state is entered.
// `state` names both the state and its trigger.
Action Variant(const std::string& state, float variant) {
    return [=](TintlingCharacter& character) {
        character.animator()->AddBehaviour<FixedVariant>(state).variant = variant;
        character.animator()->SetTrigger(state);
    };
}

Action Trigger(const std::string& name) {
    return [=](TintlingCharacter& character) { character.animator()->SetTrigger(name); };
}

Action Walk(Direction direction) {
    return [=](TintlingCharacter& character) { character.PlayMove(direction, 1); };
}

Action Touch(Direction direction, Height height) {
    return [=](TintlingCharacter& character) { character.PlayTouch(direction, height); };
}

Action React(Direction direction) {
    return [=](TintlingCharacter& character) { character.PlayReactionSuccess(direction); };
}

// Speaking is switched on first, then the mouth is set to one shape.
Action Say(LipSyncPhonetic shape) {
    return [=](TintlingCharacter& character) {
        character.SetSpeaking(true);
        character.lipSyncController()->SetFrame(shape);
    };
}

// The order matters. DrawCast gives the clip at index i to colour i and so needs at least twenty,
// with highlights worth showing. DrawClips cuts the list into fives, so inserting a clip moves the
// later ones to other places or sheets.
std::vector<Clip> Clips() {
    return {
        {Variant("Wave", 0), 1.5f, 0.55f},
        {Walk(Direction::Right), 0.56f, 0.3f},
        {Variant("Celebrate", 0), 1.8f, 0.32f},
        {Touch(Direction::Right, Height::Mid), 1, 0.4f},
        {Variant("Celebrate", 1), 1.8f, 0.24f},
        {Say(LipSyncPhonetic::AI), 1.8f, 0.4f},
        {Trigger("BoredStretch"), 2.4f, 1},
        {Touch(Direction::Left, Height::Low), 1, 0.4f},
        {Variant("Wave", 1), 1.5f, 0.55f},
        {&TintlingCharacter::PlayShape, 1.6f, 0.8f},
        {Trigger("BoredLook"), 2.8f, 0.8f},
        {Walk(Direction::Left), 0.56f, 0.3f},
        {&TintlingCharacter::PlayReactionFail, 1.3f, 0.5f},
        {React(Direction::None), 1, 0.3f},
        {Trigger("BoredTap"), 2.2f, 0.75f},
        {Touch(Direction::Right, Height::High), 1, 0.38f},
        {&TintlingCharacter::PlayPopIn, 0.85f, 0.4f},
        {&TintlingCharacter::PlayIdle, 2, 0.5f},
        {Trigger("BoredWobble"), 1.7f, 0.96f},
        {React(Direction::Left), 1, 0.56f},
        {&TintlingCharacter::PlayPopOut, 0.5f, 0},
        {Touch(Direction::Left, Height::High), 1, 0},
        {Touch(Direction::Left, Height::Mid), 1, 0},
        {Touch(Direction::Right, Height::Low), 1, 0},
        {React(Direction::Right), 1, 0},
    };
}

/// For the save file, which is kept away from any real one.
std::filesystem::path ScratchFolder() {
    return std::filesystem::temp_directory_path() / "tintlings-cast";
}

CharacterType NthColour(std::size_t index) {
    // Runs through the values 1 to 20 and starts again: index 0 gives 1, index 19 gives 20 and
    // index 20 gives 1. Value 0 is left out.
    return static_cast<CharacterType>(1 + index % 20);
}

TintlingCharacter& AddCell(Scene& scene, const Cell& cell, Vec2 position) {
    auto& character = BuildTintling(scene.Create("Tintling", position), cell.colour, {.outfit = !cell.props.empty()});
    // A blink could otherwise fall on the frozen moment and show closed eyes.
    character._enableBlinking = false;
    return character;
}

// Looks the reward up by id, loads the prop that it refers to and puts it in the location the prop
// names. An unknown id throws, which ends the run before the sheet is written.
void Dress(TintlingCharacter& character, const std::string& id) {
    auto* reward = App().Shared<RewardData>().FindReward(id);
    if (!reward) throw DataError("The reward catalogue has no " + id);
    const auto prop = App().Assets().LoadNow<World::CharacterPropData>(reward->assetReference().Address());
    character.GetObject().Get<World::CharacterPropController>()->SetProp(prop->propLocation(), reward, false);
}

// Builds an application of its own, lays the cells out row by row, starts their actions together
// and freezes each character at its own time. One screenshot then shows them all.
void DrawSheet(const std::filesystem::path& file, int columns, float pixelsPerUnit, const std::vector<Cell>& cells) {
    const Vec2 cellSize{4.3f, 4.6f};
    // Rounds up, so a last row that is not full still counts: 23 cells in 10 columns give 32 / 10
    // = 3 rows.
    const int rows = (int(cells.size()) + columns - 1) / columns;
    const Vec2 sheet = cellSize * Vec2(columns, rows);

    Application app({.name = "Tintlings",
                     .dataFolder = ScratchFolder(),
                     .size = sheet * pixelsPerUnit,
                     .headless = true,
                     .seed = 1});
    RegisterTintlings(app.Assets());
    Scene& scene = app.Scenes().CreateScene("Sheet");
    // The sheet's top left corner is the origin and rows go down into negative y, so the camera
    // looks at the middle from there.
    scene.Create("Camera", {sheet.x / 2, -sheet.y / 2}).Add<Camera>()._orthographicSize = sheet.y / 2;

    std::vector<TintlingCharacter*> characters;
    for (int i = 0; i < int(cells.size()); ++i) {
        // A character stands half way across its cell and 92% of the way down. In 10 columns, cell
        // 12 is in column 2 of row 1, at x = 2.5 * 4.3 = 10.75 and y = -1.92 * 4.6 = -8.832.
        characters.push_back(
            &AddCell(scene, cells[i], cellSize * (Vec2(i % columns, -(i / columns)) + Vec2(0.5f, -0.92f))));
    }
    scene.Activate();
    // Props go on after the scene is active, and the half second that follows lets the characters
    // settle before they act.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (const std::string& prop : cells[i].props) Dress(*characters[i], prop);
    }
    while (app.Time() < 0.5) app.RunFrame();

    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].action(*characters[i]);
    // The span must be longer than the latest freeze, or a character would still be moving in the
    // picture. The latest now is the last frame of the 2.8 s clip, at 2.66 s.
    for (const double start = app.Time(); app.Time() < start + 3.5;) {
        app.RunFrame();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Stops the animator on the first frame at or after the cell's time. Setting the speed
            // again on later frames changes nothing.
            if (app.Time() - start >= cells[i].time) characters[i]->animator()->_speed = 0;
        }
    }
    if (WriteFile(file, app.GetGraphics().Screenshot().EncodePng()) != WriteResult::Done) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

/// All twenty, each in two poses.
void DrawCast(const std::filesystem::path& folder) {
    const auto clips = Clips();
    std::vector<Cell> cells;
    // Ten colours at a time: a row of them idle, then a row of the same ten in their clips. With
    // ten columns, both poses of a colour stand one above the other.
    for (std::size_t ten = 0; ten < 20; ten += 10) {
        for (std::size_t i = ten; i < ten + 10; ++i) cells.push_back({NthColour(i), &TintlingCharacter::PlayIdle});
        for (std::size_t i = ten; i < ten + 10; ++i)
            cells.push_back({NthColour(i), clips[i].action, clips[i].highlight});
    }
    DrawSheet(folder / "cast.png", 10, 48, cells);
}

/// A row of frames for each clip, five clips to a sheet.
void DrawClips(const std::filesystem::path& folder) {
    constexpr int Frames = 10;
    const auto clips = Clips();
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        for (int frame = 0; frame < Frames; ++frame) {
            // Takes the middle of each tenth, which avoids the very start and end. A clip of 1.5 s
            // is shown at 0.075 s, 0.225 s and so on to 1.425 s.
            cells.push_back({NthColour(i), clips[i].action, clips[i].length * (float(frame) + 0.5f) / Frames});
        }
        // Writes a sheet after every fifth clip and after the last, so a remainder is not lost.
        // Index 4 gives clips-1.png and index 9 gives clips-2.png. The exchange leaves `cells`
        // empty for the next sheet.
        if (i % 5 == 4 || i + 1 == clips.size()) {
            DrawSheet(folder / fmt::format("clips-{}.png", i / 5 + 1), Frames, 48, std::exchange(cells, {}));
        }
    }
}

void DrawMouths(const std::filesystem::path& folder) {
    std::vector<Cell> cells;
    for (const CharacterType colour : {CharacterType::Yellow, CharacterType::Purple, CharacterType::Black}) {
        // The time stays at zero, so the mouth is caught on the first frame after it is set.
        for (const LipSyncPhonetic shape : EnumValues<LipSyncPhonetic>()) cells.push_back({colour, Say(shape)});
    }
    DrawSheet(folder / "mouths.png", 10, 60, cells);
}

/// Every prop, worn walking left, standing and walking right; then a whole outfit through every clip.
void DrawProps(const std::filesystem::path& folder) {
    std::vector<std::string> ids;
    {
        // This application is needed just to find the asset folder. The block ends it before
        // DrawSheet starts another.
        Application app({.name = "Tintlings", .dataFolder = ScratchFolder(), .headless = true});
        for (const JsonNode& reward : JsonNode::FromFile(app.AssetFolder() / "data/rewards.json").Items()) {
            ids.push_back(reward["id"].As<std::string>());
        }
    }
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Three cells for a prop and twelve columns put four props in a row. The middle entry is
        // wrapped in Action because the elements of the list must share one type.
        for (const Action& action :
             {Walk(Direction::Left), Action(&TintlingCharacter::PlayIdle), Walk(Direction::Right)}) {
            cells.push_back({NthColour(i), action, 0.3f, {ids[i]}});
        }
    }
    const std::vector<std::string> outfit{"top-hat",  "round-glasses", "curly-moustache", "spotty-bow-tie",
                                          "bow-wand", "dancing-scarf", "armband",         "shoe-bow"};
    // The colour goes on from the number of cells so far, so neighbours differ.
    for (const Clip& clip : Clips()) cells.push_back({NthColour(cells.size()), clip.action, clip.highlight, outfit});
    DrawSheet(folder / "props.png", 12, 64, cells);
}

}  // namespace
}  // namespace TL

int main(int argc, char** argv) {
    // The keys are also the names that the command line accepts, so the lookup below cannot fail
    // for a name that has passed the check.
    const std::map<std::string, void (*)(const std::filesystem::path&)> sheets{
        {"cast", TL::DrawCast}, {"clips", TL::DrawClips}, {"mouths", TL::DrawMouths}, {"props", TL::DrawProps}};
    std::string sheet;
    std::string folder;
    CLI::App command("Draws sheets of Tintlings.");
    command.add_option("sheet", sheet, "What to draw")->required()->check(CLI::IsMember(sheets));
    command.add_option("folder", folder, "Where to write the PNG files")->required();
    CLI11_PARSE(command, argc, argv);

    try {
        sheets.at(sheet)(folder);
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        return 1;
    }
}
