#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "characters/CharacterType.h"
#include "characters/TintlingCharacter.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/storage/TemporaryFolder.h"

namespace TL::Videos {

/// A thing with a face, which sleeps until it has a colour.
struct Thing {
    Object& object;
    SpriteRenderer& tint;
    SpriteRenderer& face;
    std::string name;
};

/// Films the app's own scenery, characters and sounds on the virtual clock. A film is a plain function that sets things
/// going and lets time pass with `Wait` and `Say`.
class Studio final : public Referable {
public:
    /// Where actors and things stand.
    static constexpr float Ground = -3.7f;

    Studio();
    ~Studio() override;

    /// Opens on the middle of a pathway, with a tune.
    void Open(CharacterType setting, const std::string& music);
    /// Fades out and writes NAME.mp4 and its poster NAME.jpg. Throws `std::runtime_error`.
    void Close(const std::filesystem::path& folder, const std::string& name);

    /// The origin is the middle of the picture.
    Object& Stage() const { return *_stage; }
    /// Pops a Tintling in. Move or scale it through its object's parent.
    TintlingCharacter& Cast(CharacterType colour, Vec2 position, float scale = 1.3f);
    Thing AddThing(const std::string& name, Vec2 position, float scale = 1.7f);
    void Wake(const Thing& thing, Color colour);
    /// A wash of colour over the whole picture, clear at first.
    Renderer& Light() const { return *_light; }

    static void PopIn(Object& object, float scale);
    static void PopOut(Object& object);
    static void Play(const std::string& effect);
    void Sparkle(Vec2 position) const;

    void Wait(float seconds);
    /// Waits until the tune next reaches a multiple of `seconds`.
    void WaitForBar(float seconds);
    /// Speaks "vo/videos/`line`" to its end, through the speaker's mouth if there is one.
    void Say(const std::string& line, TintlingCharacter* speaker = nullptr);
    /// The picture as it is now becomes the poster.
    void TakePoster();

private:
    void Frame();

    TemporaryFolder _scratch;
    std::unique_ptr<Application> _app;
    Ref<Object> _stage;
    Ref<Renderer> _light;
    Ref<Renderer> _curtain;
    std::FILE* _encoder = nullptr;
    std::vector<float> _sound;
    Bitmap _poster;
    int _frames = 0;
};

}  // namespace TL::Videos
