/*
 * Checks how an attachment takes a new sprite: it copies blend weights from its default sprite,
 * stays hidden for a moment and then becomes active. The fixture gives the default sprite two
 * bones and two weights, and the tests drive the attachment through SetSprite.
 */
#include "characters/CharacterAttachment.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class CharacterAttachmentTest : public EngineTest {
protected:
    CharacterAttachmentTest() {
        _attachment._spriteRenderer = _object.Add<SpriteRenderer>();
        _attachment._defaultSprite = std::make_shared<Sprite>();
        _attachment._defaultSprite->_skin = {{"A", "B"}, {Matrix(1), Matrix(1)}, {{}, {.bones = {1, 0}}}};
    }

    Object& _object = _scene->Root().CreateInactive("Attachment");
    TL::Character::CharacterAttachment& _attachment = _object.Add<TL::Character::CharacterAttachment>();
    SpritePtr _hat = std::make_shared<Sprite>();
};

TEST_F(CharacterAttachmentTest, RepeatsTheDefaultWeightsOverANewSpriteAndAppearsShortlyAfter) {
    _attachment.SetSprite(_hat);
    std::vector<std::size_t> bones;
    for (const BlendWeight& weight : _hat->_skin.blendWeights) bones.push_back(weight.bones[0]);
    // The first bones of the default's two weights are 0 and 1; repeated over the four weights of
    // the new sprite they give 0, 1, 0, 1.
    EXPECT_EQ(bones, (std::vector<std::size_t>{0, 1, 0, 1}));

    RunSeconds(0.2f);
    EXPECT_FALSE(_object.IsActive());
    RunSeconds(0.1f);
    EXPECT_TRUE(_object.IsActive());
}

TEST_F(CharacterAttachmentTest, StaysHiddenWhenClearedBeforeItAppeared) {
    _attachment.SetSprite(_hat);
    _attachment.SetSprite(nullptr);
    RunSeconds(1);
    EXPECT_FALSE(_object.IsActive());
    // Clearing falls back to the default sprite and also cancels the pending appearance.
    EXPECT_EQ(_attachment.sprite(), _attachment._defaultSprite);
}

TEST_F(CharacterAttachmentTest, RefusesASpriteThatItCannotSkin) {
    // Bind poses go first, then bones, then the sprite. Each message is expected once, so the
    // missing bones have to be noticed before the bind poses, which are still empty in the second
    // call.
    _attachment._defaultSprite->_skin.bindPoses.clear();
    _attachment.SetSprite(_hat);
    _attachment._defaultSprite->_skin.bones.clear();
    _attachment.SetSprite(_hat);
    _attachment._defaultSprite = nullptr;
    _attachment.SetSprite(_hat);

    for (const char* text : {"any bind poses!", "any bone attachments!", "is Null!"})
        EXPECT_EQ(Logged(text), 1) << text;
    EXPECT_FALSE(_attachment.sprite());
}

}  // namespace
}  // namespace Testing
