/*
 * Assembles a whole character on an object that is not active yet, and registers templates that do
 * the same for each colour. BuildTintling lays down the rig first, because the later steps find
 * bones, the shadow and the lip sync renderer on what it made. The animator, lip sync and
 * character component follow, and the optional outfit comes last because it reads the info record.
 * An outfit is a row of slots, one for each entry of Places, whose attachments stay inactive until
 * something is worn. Bone paths here must match the names that TintlingRig.cpp gives.
 */
#include "app/core/Character/Tintling.h"

#include "app/core/Character/CharacterPropController.h"
#include "app/core/Character/TintlingRig.h"
#include "characters/TintlingAnimationEventListener.h"
#include "characters/TintlingCharacterData.h"
#include "characters/TintlingColours.h"
#include "core/Characters/CharacterAnimatorBehaviours.h"
#include "core/LipSync/LipSyncController.h"
#include "core/LipSync/LipSyncRenderers.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/SkinnedSpriteRenderer.h"

namespace TL {

using namespace Kelvara::Core::Characters;
using namespace TL::World;

namespace {

struct Place {
    CharacterPropLocation location;
    /// Under "Rig". No place's bone lies below another's, or they would share a touch area.
    const char* bone;
};

/// Back to front.
constexpr Place Places[] = {
    {CharacterPropLocation::FootLeft, "FootLeft/Instep"},
    {CharacterPropLocation::FootRight, "FootRight/Instep"},
    {CharacterPropLocation::Neck, "Body/Neck"},
    {CharacterPropLocation::Mouth, "Body/Face/Lips"},
    {CharacterPropLocation::Head, "Body/Head"},
    {CharacterPropLocation::Eyes, "Body/Face/Eyes"},
    {CharacterPropLocation::Nose, "Body/Face/Nose"},
    {CharacterPropLocation::WristLeft, "Body/ArmLeft/WristLeft"},
    {CharacterPropLocation::WristRight, "Body/ArmRight/WristRight"},
    {CharacterPropLocation::HandLeft, "Body/ArmLeft/HandLeft"},
    {CharacterPropLocation::HandRight, "Body/ArmRight/HandRight"},
};

/// Tucks the tuft away while something is worn on the head.
class TuftCover final : public Component {
public:
    // OnEnable uses this without a check, so it has to be set before the attachment is first
    // activated.
    Ref<Object> _tuft;

protected:
    void OnEnable() override { _tuft->SetActive(false); }
    // This also runs when a parent is switched off. The attachment then still counts as active
    // itself, so the tuft stays tucked away and does not show beside the prop when the character
    // returns.
    void OnDisable() override {
        if (_tuft && !GetObject().IsActiveSelf()) _tuft->SetActive(true);
    }
};

Animator& AddAnimator(Object& object) {
    auto& animator = object.Add<Animator>("animations/tintling");
    animator.AddBehaviour<CharacterAnimatorIdleController>("Idle")._boredTriggers = {"BoredLook", "BoredStretch",
                                                                                     "BoredTap", "BoredWobble"};
    for (const char* state : {"Wave", "Celebrate"}) {
        auto& pick = animator.AddBehaviour<CharacterAnimatorRandomClip>(state);
        pick._animationTarget = "Variant";
        pick._totalAnimations = 2;
    }
    // Two behaviours on the same state: the first writes true on entering, the second carries
    // false and leaves the entry alone, so the flag holds just while the shape lasts.
    for (const bool entering : {true, false}) {
        auto& flag = animator.AddBehaviour<CharacterAnimatorSetBoolParameter>("Shape");
        flag._propertyName = TintlingCharacter::ANIMATOR_IS_SHAPE;
        flag._updateOnEnter = flag._value = entering;
    }

    auto& sounds = object.Add<TintlingAnimationEventListener>();
    sounds._audioBus = &App().Shared<AudioBus>();
    sounds._sfxFootstep = "sfx/footstep";
    sounds._sfxTouch = "sfx/touch";
    return animator;
}

// Needs the LipSyncObjectRenderer that TintlingRig::Build puts on the same object, so the rig must
// be built first.
Kelvara::LipSync::LipSyncController& AddLipSync(Object& object, Animator& animator) {
    auto& lipSync = object.Add<Kelvara::LipSync::LipSyncController>();
    lipSync._animator = animator;
    lipSync._audioBus = &App().Shared<AudioBus>();
    lipSync._lipSyncRenderers = {object.Get<Kelvara::LipSync::LipSyncObjectRenderer>()};
    return lipSync;
}

SkinnedSpriteRenderer& AddSkinnedRenderer(Object& object, Object& bone) {
    auto& renderer = object.Add<SkinnedSpriteRenderer>();
    renderer._bones = {bone};
    renderer._sortingOrder = TintlingRig::PropOrder;
    return renderer;
}

/// Where `bone` rests within `character`, whatever the scale of what holds them.
Vec2 RestPosition(const Object& bone, const Object& character) {
    // Starts at the bone's own origin and applies each local matrix on the way up, leaving out
    // that of `character` itself. The neck lies 0.38 up the body and the body 0.24 up the rig,
    // which gives (0, 0.62). `character` must be an ancestor of `bone`, or the walk runs past the
    // root.
    Vec2 point{0, 0};
    for (const Object* at = &bone; at != &character; at = at->Parent())
        point = TransformPoint(at->LocalMatrix(), point);
    return point;
}

CharacterPropSlot& AddSlot(Object& character, const Place& place, Color colour) {
    // The result is used unchecked, so every path in Places has to exist in the rig.
    Object& bone = *character.Find(std::string("Rig/") + place.bone);
    Object& object = character.Create(fmt::format("Slot-{}", EnumName(place.location)), RestPosition(bone, character));
    // Inactive while it is being filled in, so that its components have their fields before they
    // are first enabled.
    Object& worn = object.CreateInactive("Attachment");

    auto& attachment = worn.Add<Character::CharacterAttachment>();
    attachment._targetBoneTransform = bone;
    attachment._spriteRenderer = AddSkinnedRenderer(worn, bone);
    attachment._trimRenderer = AddSkinnedRenderer(worn.Create("Trim"), bone);
    attachment.SetColor(Mix(colour, Color::White(), PropPaleness));
    // It shows nothing. Props are drawn around their bone, so the bind pose is the identity.
    attachment._defaultSprite = std::make_shared<Sprite>();
    attachment._defaultSprite->_skin = {.bones = {bone._name}, .bindPoses = {Matrix(1)}, .blendWeights = {{}}};
    // The cover sits on the attachment, so it follows that object being switched on and off. It
    // hides the picture alone and leaves the tuft's bone to the clips.
    if (place.location == CharacterPropLocation::Head)
        worn.Add<TuftCover>()._tuft = character.Find("Rig/Body/Tuft/Picture");

    auto& slot = object.Add<CharacterPropSlot>();
    slot._propLocation = place.location;
    slot._characterAttachment = attachment;
    return slot;
}

void AddOutfit(Object& object, CharacterType colour) {
    // It only measures: switched on, it would swallow taps meant for what the character stands in front of.
    auto& box = object.Add<BoxCollider2D>();
    // Spans 1.9 to either side and from 0.3 below the feet to 3.7 above them, which leaves a
    // margin around a character 3.3 wide and 3.2 tall.
    box._size = {3.8f, 4};
    box._offset = {0, 1.7f};
    box.SetEnabled(false);

    auto& props = object.Add<CharacterPropController>();
    props._rewardData = &App().Shared<Rewards::RewardData>();
    // BuildTintling has to add the CharacterInfo and load its data before this.
    props._characterInfoData = object.Get<CharacterInfo>()->data;
    for (const Place& place : Places) {
        props._propSlots.emplace_back(AddSlot(object, place, TintlingColours::CharacterTypeToColor(colour)));
    }
}

}  // namespace

TintlingCharacter& BuildTintling(Object& object, CharacterType colour, const TintlingOptions& options) {
    object.Add<SortingGroup>()._sortingOrder = options.sortingOrder;
    TintlingRig::Build(object, colour);

    auto& label = object.Add<Character::TintlingCharacterData>();
    label._characterType = colour;
    label.UpdateID();
    // The address resolves only once RegisterTintlings has registered the "characters/" folder.
    object.Add<CharacterInfo>().data = App().Assets().LoadNow<CharacterInfoData>(CharacterInfoData::AddressOf(colour));

    // Before the character, so that it takes its rest pose before a hidden character scales the shadow away.
    Animator& animator = AddAnimator(object);

    auto& character = object.Add<TintlingCharacter>();
    character._character = object.Find("Rig");
    character._animator = animator;
    character._audioBus = &App().Shared<AudioBus>();
    character._lipSyncController = AddLipSync(object, animator);
    character._shadow = object.Find("Shadow");
    character._showShadow = options.shadow;
    // Standing sets neither flag and PopIn sets both. Hidden sets this one alone, so the character
    // waits for an action to show it.
    character._hideAtStart = options.entrance != TintlingOptions::Entrance::Standing;
    character._popinAtStart = options.entrance == TintlingOptions::Entrance::PopIn;
    character._popinDelay = options.popInDelay;

    if (options.outfit) AddOutfit(object, colour);
    return character;
}

std::string TintlingTemplateAddress(CharacterType colour) {
    return fmt::format("Tintling-{}", EnumName(colour));
}

void RegisterTintlings(AssetLibrary& library) {
    library.RegisterFolder("data/characters", ".json", "characters/", [](const std::filesystem::path& file) {
        return CharacterInfoData::Read(JsonNode::FromFile(file));
    });
    library.RegisterFolder("data/props", ".json", "props/", [](const std::filesystem::path& file) {
        return CharacterPropData::Read(JsonNode::FromFile(file));
    });
    for (const CharacterType colour : TintlingColours::ColorOrder) {
        // The colour is captured by value, since the template outlives the loop.
        library.RegisterTemplate(TintlingTemplateAddress(colour), [colour](Object& object) {
            BuildTintling(object, colour, {.entrance = TintlingOptions::Entrance::Hidden, .outfit = true});
        });
    }
}

}  // namespace TL
