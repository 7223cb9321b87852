#pragma once

#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/ui/Image.h"

namespace TL::World::ArchiveMenu {

/// Shows a tab's part of the screen while its state is current, and holds the row's pictures in memory only that long.
/// It goes before the tab's own component on the state object, which so finds its buttons and its tile awake.
class TabPage final : public Component {
public:
    struct Picture {
        Ref<Image> image;
        std::string sprite;
    };

    std::vector<Ref<Object>> _parts;
    std::vector<Picture> _pictures;

protected:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

private:
    void SetShown(bool shown) const {
        for (const auto& [image, sprite] : _pictures) {
            if (image) image->_sprite = shown ? LoadSprite(sprite) : nullptr;
        }
        for (const auto& part : _parts) {
            if (part) part->SetActive(shown);
        }
    }
};

}  // namespace TL::World::ArchiveMenu
