#pragma once

#include "core/Core.h"

namespace Kelvara::Core::Characters {

/// Shows a character's closed eyes for a moment, every few seconds.
class CharacterBlinkController final : public Component {
public:
    /// Takes the object that shows the closed eyes, which may be null, and starts blinking.
    void Setup(Object* eyes);
    void StartBlinking();
    /// Leaves the eyes open.
    void StopBlinking();

protected:
    void OnEnable() override { StartBlinking(); }
    void OnDisable() override { StopBlinking(); }

private:
    void CloseEyes();
    void OpenEyes();

    Ref<Object> _closedEyes;
};

}  // namespace Kelvara::Core::Characters
