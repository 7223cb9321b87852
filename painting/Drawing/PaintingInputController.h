#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "painting/Drawing/PaintingLogic.h"

namespace Kelvara::Games::Painting {

/// Turns the first touch into lines, while it is enabled. A press on the UI begins none. A line that paints regions
/// goes to the front canvas under the press; any other goes to all of the painting root's receivers.
class PaintingInputController : public Component {
public:
    Ref<PaintingLogic> _paintingLogic;
    int _lineID = 0;
    /// At every release, whether or not its press began a line.
    Event<> Event_End;

    const std::shared_ptr<Tools::PaintingLineConfig>& lineConfig() const { return _paintingLogic->lineConfig(); }
    const std::vector<Ref<PaintingInputReciever>>& allInputRecievers() const {
        return _paintingLogic->inputRecievers();
    }

protected:
    void OnUpdate() override { HandleTouch(); }
    /// Ends the stroke that is being drawn.
    void OnDisable() override;

    /// Positions are in the world.
    virtual void Begin(Vec2 position);
    virtual void Continue(Vec2 position);
    virtual void End(Vec2 position);
    virtual void HandleTouch();
    virtual void HandleMouseEvents();

    /// For `Begin`, `Continue` and `End`: whether the touch they are told of was pressed on a canvas.
    bool BeganOnCanvas() const { return _beganOnCanvas; }
    const std::vector<Ref<PaintingInputReciever>>& Targets() const { return _targetRecievers; }

private:
    void Press(Vec2 screenPoint);
    void Hold(Vec2 screenPoint);
    void Release(Vec2 position);

    std::vector<Ref<PaintingInputReciever>> _targetRecievers;
    bool _beganOnCanvas = false;
    /// Where the stroke that is being drawn has got to.
    std::optional<Vec2> _strokePosition;
};

}  // namespace Kelvara::Games::Painting
