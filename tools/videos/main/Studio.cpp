/*
 * Runs the app without a window, step by step, and turns what it shows and plays into a video.
 * `Open` starts an ffmpeg process and begins to collect the mixed sound in memory; `Frame` then
 * advances the app and pipes every second picture to ffmpeg. `Wait`, `WaitForBar` and `Say` all
 * pass time through `Frame`, so they need `Open` first. `Close` ends the picture stream and joins
 * it with the sound.
 */
#include "tools/videos/main/Studio.h"

#include "app/content/Content.h"
#include "app/content/Pathway/Scene/HubLayout.h"
#include "app/content/Pathway/Scene/Scenery.h"
#include "app/core/Character/Tintling.h"
#include "app/core/Profile/ProfileData.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioOutput.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"

namespace TL::Videos {
namespace {

constexpr Vec2i PictureSize{960, 540};
constexpr int StepsPerSecond = 60;
constexpr int StepsPerPicture = 2;
constexpr Color Cream = Color::FromHex(0xfffaf0);

AudioBus& Bus() {
    return App().Shared<AudioBus>();
}

}  // namespace

// The scratch folder is declared before the app, so it exists when its path is handed over and
// outlives the app on the way out.
Studio::Studio() : _app(StartApp({.dataFolder = _scratch.Path(), .size = PictureSize, .headless = true, .seed = 1})) {
    // Start-up brings the audio manager. The title that it ends on is not wanted.
    while (!_app->Scenes().FindScene("Title") || !_app->Scenes().FindScene("Title")->IsActive()) _app->RunFrame();
    _app->Scenes().Unload(*_app->Scenes().FindScene("Title"));
    // One second of unfilmed steps after the unloading, before every audio group is stopped.
    for (int step = 0; step < StepsPerSecond; ++step) _app->RunFrame();
    for (const auto group : EnumValues<AudioGroup>()) Bus().DispatchStopAll(group);

    auto& profile = _app->Shared<World::Core::Profiles::ProfileData>();
    for (const auto reward : EnumValues<World::Core::Profiles::ProfileProgressRewards>()) {
        profile.SaveProgressReward(reward);
    }
}

Studio::~Studio() {
    // Still set only if `Close` did not take it, as when a film throws. `pclose` waits for ffmpeg
    // to exit, before the members, and with them the scratch folder, are destroyed.
    if (_encoder) pclose(_encoder);
}

void Studio::Open(CharacterType setting, const std::string& music) {
    Scene& scene = _app->Scenes().CreateScene("Film");
    // Everything put on the stage is placed relative to this centre.
    _stage = scene.Create("Stage", World::Pathway::HubBounds.Centre());
    _stage->Create("Camera").Add<Camera>();
    World::Pathway::AddScenery(scene, setting);
    Object& canvas = UI::AddScreenCanvas(scene);
    _light = AddCover(canvas, "Light");
    _curtain = AddCover(canvas, "Curtain", Cream);
    scene.Activate();

    // Raw pictures carry no header, so the size, pixel format and rate given here must match what
    // `Frame` writes: 960 by 540, four bytes a pixel, 60 / 2 = 30 a second.
    const std::string command = fmt::format(
        "ffmpeg -v error -y -f rawvideo -pix_fmt rgba -s {}x{} -r {} -i - -vf scale=out_color_matrix=bt709 "
        "-colorspace bt709 -pix_fmt yuv420p -c:v libx264 -threads 2 -preset slow -tune animation -crf 27 -maxrate 230k "
        "-bufsize 900k -g 120 '{}'",
        PictureSize.x, PictureSize.y, StepsPerSecond / StepsPerPicture, (_scratch.Path() / "picture.mp4").string());
    _encoder = popen(command.c_str(), "w");
    if (!_encoder) throw std::runtime_error("ffmpeg could not be started.");
    // No step runs between here and the first `Frame`, so sound and picture begin together. The
    // samples stay in memory until `Close`, at 48000 × 2 × 4 = 384000 bytes a second.
    _app->Shared<AudioOutput>()._mixed.Bind(
        *this, [this](std::span<const float> samples) { _sound.insert(_sound.end(), samples.begin(), samples.end()); });

    // The tune is started while `_frames` is still 0, which is where `WaitForBar` counts from.
    Bus().DispatchPlay("music/" + music);
    TweenAlpha(*_curtain, 0, 0.4f);
}

void Studio::Close(const std::filesystem::path& folder, const std::string& name) {
    Bus().DispatchFadeOutAll(0.7f);
    TweenAlpha(*_curtain, 1, 0.6f);
    // Outlasts both fades, 0.7 and 0.6 seconds, so the film ends silent and covered.
    Wait(0.8f);

    // Views the samples as bytes without a copy, so `_sound` must not grow until they are written.
    const std::string_view sound(reinterpret_cast<const char*>(_sound.data()), _sound.size() * sizeof(float));
    const std::string join = fmt::format(
        "cd '{}' && ffmpeg -v error -y -i picture.mp4 -f f32le -ar 48000 -ac 2 -i sound.raw -c:v copy -c:a aac -ac 1 "
        "-b:a 56k -movflags +faststart -fflags +bitexact film.mp4",
        _scratch.Path().string());
    // The order matters: `pclose` waits until ffmpeg has finished picture.mp4, and the join needs
    // that file and sound.raw. The exchange leaves null behind, so the destructor does not close
    // the pipe again.
    const bool made = pclose(std::exchange(_encoder, nullptr)) == 0 &&
                      WriteFile(_scratch.Path() / "sound.raw", sound) == WriteResult::Done &&
                      std::system(join.c_str()) == 0;
    // The film is finished in the scratch folder first, so a failed encoding or join leaves the
    // target folder untouched.
    const auto film = made ? ReadFile(_scratch.Path() / "film.mp4") : std::nullopt;
    if (!film || WriteFile(folder / (name + ".mp4"), *film) != WriteResult::Done ||
        WriteFile(folder / (name + ".jpg"), _poster.EncodeJpg(85)) != WriteResult::Done) {
        throw std::runtime_error(name + " could not be written.");
    }
}

TintlingCharacter& Studio::Cast(CharacterType colour, Vec2 position, float scale) {
    // Kept inactive until the Tintling inside is fully built, then switched on as a whole.
    Object& holder = _stage->CreateInactive(std::string(EnumName(colour)), position);
    holder._scale = {scale, scale};
    auto& actor = BuildTintling(holder.Create("Tintling"), colour,
                                {.entrance = TintlingOptions::Entrance::PopIn, .popInDelay = 0});
    holder.SetActive(true);
    Play("pop");
    return actor;
}

Thing Studio::AddThing(const std::string& name, Vec2 position, float scale) {
    Object& object = _stage->Create(name, position);
    object.Add<SortingGroup>()._sortingOrder = 5;
    SpriteRenderer& tint = AddSprite(object, "Tint", "things/" + name + "/tint");
    tint._color = World::Pathway::Uncoloured;
    AddSprite(object, "Overlay", "things/" + name + "/overlay");
    PopIn(object, scale);
    // The face is added after the pop-in has begun but still grows with it, being a child of the
    // scaled object.
    return {object, tint, AddSprite(object, "Face", "things/" + name + "/asleep"), name};
}

void Studio::Wake(const Thing& thing, Color colour) {
    TweenColor(thing.tint, colour, 0.4f);
    thing.face._sprite = LoadSprite("things/" + thing.name + "/awake");
    // The hop is measured from where the thing is now, from -3.7 up to -3.1 on the ground, so wake
    // it when it is at rest.
    TweenMoveY(thing.object, thing.object._position.y + 0.6f, 0.25f).SetEase(Ease::OutQuad).PingPong(3);
    Sparkle(Vec2(thing.object._position) + Vec2(0, 1.6f));
}

void Studio::PopIn(Object& object, float scale) {
    object._scale = {0, 0};
    TweenScale(object, scale, 0.4f).SetEase(Ease::OutBack);
}

// Only shrinks the object to nothing; it stays in the scene.
void Studio::PopOut(Object& object) {
    TweenScale(object, 0, 0.3f).SetEase(Ease::InBack);
}

void Studio::Play(const std::string& effect) {
    Bus().DispatchPlay("sfx/" + effect);
}

void Studio::Sparkle(Vec2 position) const {
    UI::AddSparkles(*_stage, position).Play();
    Play("sparkle");
}

void Studio::Frame() {
    _app->RunFrame();
    // Steps 2, 4, 6 and so on are filmed; the odd ones only move the app on.
    if (++_frames % StepsPerPicture != 0) return;
    const Bitmap picture = _app->GetGraphics().Screenshot();
    std::fwrite(picture.Data(), 4, std::size_t(PictureSize.x) * PictureSize.y, _encoder);
}

// Rounds to whole steps, so 0.25 seconds is 15. Zero or less films nothing.
void Studio::Wait(float seconds) {
    for (long steps = std::lround(seconds * StepsPerSecond); steps > 0; --steps) Frame();
}

// With 2 seconds the bar is 120 steps: from step 250 it runs on to 360, and at exactly 240 it
// returns at once. `seconds` must come to at least one step, as it is the divisor.
void Studio::WaitForBar(float seconds) {
    while (_frames % std::lround(seconds * StepsPerSecond) != 0) Frame();
}

void Studio::Say(const std::string& line, TintlingCharacter* speaker) {
    // An idle Tintling soon yawns, which is not wanted on film.
    for (auto* actor : _stage->GetAllInChildren<TintlingCharacter>()) {
        // Restarts the idle state only for those already in it, so a celebration or other reaction
        // plays on.
        auto& animator = *actor->animator();
        if (animator.CurrentState() == "Idle") animator.Play("Idle");
    }
    bool ended = false;
    Referable listener;
    // Bound to a local listener, because the callback writes to a local variable of this call.
    const Callback<> onEnd(listener, [&] { ended = true; });
    if (speaker) {
        speaker->PlayVO(AudioConfigAssetReference("vo/videos/" + line), 0, onEnd);
    } else {
        Bus().DispatchPlay("vo/videos/" + line, 0, onEnd);
    }
    while (!ended) Frame();
}

// Runs no step of its own, and a later call replaces the poster.
void Studio::TakePoster() {
    _poster = _app->GetGraphics().Screenshot();
}

}  // namespace TL::Videos
