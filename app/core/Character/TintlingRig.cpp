/*
 * Builds the tree of bones and pictures that makes up one character. Look turns a character type
 * into colours and art names, and the Add functions hang the pictures on bones, with `side`
 * mirroring the left limbs. Clips, prop slots and lip sync reach these objects by name or
 * reference, so renaming or moving one here affects them too. Build makes parents before children,
 * and keeps the body and face at hand for the closed eyes, which live in a separate branch and
 * copy their movement.
 */
#include "app/core/Character/TintlingRig.h"

#include "app/core/Character/CharacterTransformFollower.h"
#include "characters/TintlingColours.h"
#include "core/LipSync/LipSyncRenderers.h"
#include "engine/render/Renderer.h"
#include "engine/storage/JsonNode.h"

namespace TL::TintlingRig {

using Kelvara::LipSync::LipSyncObjectRenderer;
using Kelvara::LipSync::LipSyncPhonetic;

namespace {

constexpr Color Ink = Color::FromHex(0x33264d);
constexpr Color LightInk = Color::FromHex(0xffe9e4);
constexpr float ArmAngle = 42;

// Fetched through App().Shared, so that the characters share one parsed table.
struct LookTable {
    JsonNode looks = JsonNode::FromFile(App().AssetFolder() / "data/tintling-looks.json");
};

/// What tells one Tintling from another.
struct Look {
    // Tuft, brows and cheeks are required for each character, while "dark" may be left out. A dark
    // one gets light lines and takes its smile from "tintling/mouths-light/Rest".
    explicit Look(CharacterType character) : colour(TintlingColours::CharacterTypeToColor(character)) {
        const JsonNode look = App().Shared<LookTable>().looks[EnumName(character)];
        tuft = "tufts/" + look["tuft"].As<std::string>();
        brows = "brows/" + look["brows"].As<std::string>();
        cheeks = "cheeks/" + look["cheeks"].As<std::string>();
        // Ink would be lost on a dark body.
        const bool dark = look["dark"].Or(false);
        lines = dark ? LightInk : Ink;
        mouths = dark ? "mouths-light/" : "mouths/";
    }

    Color colour, lines;
    std::string tuft, brows, cheeks, mouths;
};

Object& AddPicture(Object& parent, std::string name, const std::string& art, Order order, Color colour = {}) {
    auto& renderer = AddSprite(parent, std::move(name), "tintling/" + art, {0, 0}, order);
    renderer._color = colour;
    return renderer.GetObject();
}

/// A part in the body's colour. `side` is -1 for the mirror image.
void AddTinted(Object& bone, const std::string& art, Order order, const Look& look, float side = 1) {
    Object& picture = AddPicture(bone, "Picture", art + "/tint", order, look.colour);
    // Mirrors the picture and the overlay beneath it, but not the bone, so other children of the
    // bone keep their own direction.
    picture._scale.x = side;
    AddPicture(picture, "Overlay", art + "/overlay", order);
}

void AddFoot(Object& rig, const std::string& sideName, float side, const Look& look) {
    // With side -1 the foot stands at x -0.38 and its instep a further 0.07 out, at -0.45.
    Object& foot = rig.Create("Foot" + sideName, {side * 0.38f, 0});
    AddTinted(foot, "foot", LimbOrder, look, side);
    foot.Create("Instep", {side * 0.07f, 0.22f});
}

void AddArm(Object& body, const std::string& sideName, float side, const Look& look) {
    Object& arm = body.Create("Arm" + sideName, {side * 1.02f, 0.94f});
    arm._rotation = side * ArmAngle;
    AddTinted(arm, "arm", LimbOrder, look, side);
    arm.Create("Wrist" + sideName, {0, -0.36f});
    // Undoes the arm's turn: on the left the arm has -42 degrees and the hand +42, so a held prop
    // rests upright. The wrist has no such turn and tilts with the arm.
    arm.Create("Hand" + sideName, {0, -0.61f})._rotation = -side * ArmAngle;
}

/// Hidden until a blink or a clip shows them.
void AddShutEyes(Object& parent, const std::string& art, const Look& look) {
    // The lids take the body's colour to cover the eyes, and their order puts them over the face
    // but under the brows.
    AddPicture(parent, "Lids", "eyes/lids", EyelidOrder, look.colour);
    AddPicture(parent, "Lashes", art, EyelidOrder, look.lines);
}

/// The clips choose the expression under "mouth"; lip sync swaps all of it for a shape under "lipsync".
void AddMouths(Object& face, LipSyncObjectRenderer& renderer, const Look& look) {
    const Vec2 upperLip{0, -0.44f};
    Object& resting = face.Create("mouth", upperLip);
    AddPicture(resting, "Smile", look.mouths + "Rest", FaceOrder);
    AddPicture(resting, "Grin", look.mouths + "grin", FaceOrder).SetActive(false);
    AddPicture(resting, "Oops", look.mouths + "oops", FaceOrder).SetActive(false);
    AddPicture(resting, "Yawn", look.mouths + "O", FaceOrder).SetActive(false);

    Object& speaking = face.CreateInactive("lipsync", upperLip);
    for (const LipSyncPhonetic shape : EnumValues<LipSyncPhonetic>()) {
        // Rest gets no entry among the renderer's objects; its art serves as the smile above.
        // Every other shape needs a picture named exactly as its enumerator.
        if (shape == LipSyncPhonetic::Rest) continue;
        const std::string name(EnumName(shape));
        renderer._objects[shape] = AddPicture(speaking, name, look.mouths + name, FaceOrder);
    }
    // A bone of its own, outside both mouth groups, so that a prop on the mouth stays put when lip
    // sync swaps them.
    face.Create("Lips", upperLip);
}

Object& AddFace(Object& body, const Look& look) {
    Object& face = body.Create("Face", {0, 1.26f});
    AddPicture(face, "Cheeks", look.cheeks, FaceOrder);
    AddPicture(face, "Eyes", "eyes/whites", FaceOrder);
    AddPicture(face, "Pupils", "eyes/pupils", FaceOrder);
    AddPicture(face, "Brows", look.brows, BrowOrder, look.lines);
    AddShutEyes(face.CreateInactive("Happy"), "eyes/happy", look);
    face.Create("Nose", {0, -0.34f});
    return face;
}

// Returns the follower, so that calls can be nested around the creation of the next child.
Object& Follow(Object& follower, Object& bone) {
    follower.Add<World::CharacterTransformFollower>()._transformToFollow = bone;
    return follower;
}

}  // namespace

void Build(Object& character, CharacterType colour) {
    const Look look(colour);
    AddPicture(character, "Shadow", "shadow", ShadowOrder);

    Object& rig = character.Create("Rig");
    AddFoot(rig, "Left", -1, look);
    AddFoot(rig, "Right", 1, look);

    Object& body = rig.Create("Body", {0, 0.24f});
    AddArm(body, "Left", -1, look);
    AddArm(body, "Right", 1, look);
    // The tuft and arms are drawn at LimbOrder, behind the body, which hides where they join it.
    AddTinted(body.Create("Tuft", {0, 2.38f}), look.tuft, LimbOrder, look);
    AddTinted(body, "body", BodyOrder, look);
    body.Create("Head", {0, 2});
    body.Create("Neck", {0, 0.38f});

    Object& face = AddFace(body, look);
    // The renderer goes on the character itself, where AddLipSync looks for it.
    AddMouths(face, character.Add<LipSyncObjectRenderer>(), look);

    // Blinking looks for the closed eyes right under the character, so they reach the face by a chain of followers.
    Object& closedEyes = Follow(character.CreateInactive("eyes - closed"), rig);
    // Each link copies the local transform of its counterpart, so the nested result matches the
    // real face: at rest 0.24 for the body plus 1.26 for the face, 1.5 above the ground.
    AddShutEyes(Follow(Follow(closedEyes.Create("Body"), body).Create("Face"), face), "eyes/closed", look);
}

}  // namespace TL::TintlingRig
