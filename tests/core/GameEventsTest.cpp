/*
 * Checks the order in which listeners on a channel hear an event, and what happens when the list
 * changes during a raise. Listeners add their names to one string, which Raise returns and clears,
 * so the string shows who heard and in what order.
 */
#include "core/GameEvents/Example/Examples.h"
#include "core/GameEvents/GameEvents.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Kelvara::Core::GameEvents;

class Channels : public EngineTest {
protected:
    /// A listener that notes its name, and then does `more`.
    Object& AddListener(
        const std::string& name, const std::function<void()>& more = [] {}) {
        Object& object = _scene->Create(name);
        Listen(object, _channel, *this, [this, name, more] {
            _heard += name;
            more();
        });
        return object;
    }

    std::string Raise() {
        _channel.Raise();
        return std::exchange(_heard, "");
    }

    GameEvent_Void& _channel = _app->Shared<GameEvent_Void>();
    std::string _heard;
};

TEST_F(Channels, TheLastRegisteredHearsFirstAndOnlyOnce) {
    Object& a = AddListener("a");
    AddListener("b");
    EXPECT_EQ(Raise(), "ba");
    a.SetActive(false);
    EXPECT_EQ(Raise(), "b");
    // Activating registers a again, now after b, so it hears before b.
    a.SetActive(true);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(Channels, AResponseMayRemoveAndAddListeners) {
    AddListener("a");
    Object& b = AddListener("b");
    AddListener("c");
    AddListener("d", [&] {
        b.SetActive(false);
        _scene->Root().Find("d")->SetActive(false);
        AddListener("e");
    });
    // The order is d, c, b, a. While d responds, b and d drop out and e joins, so this raise goes
    // on to c and a; e, now the last registered, is heard first in the next one.
    EXPECT_EQ(Raise(), "dca");
    EXPECT_EQ(Raise(), "eca");
}

TEST_F(Channels, ThePayloadReachesTheHandler) {
    Object& object = _scene->Create("Example");
    auto& dispatcher = object.Add<Example::ExampleDispatcher>();
    dispatcher._eventVector3 = &_app->Shared<GameEvent_Vector3>();
    using Response = Example::ExampleListenerResponse;
    Listen(*dispatcher._eventVector3, object.Add<Response>(), &Response::RespondToVector3);
    dispatcher.RaiseVector3({1, 2, 3});
    EXPECT_EQ(Logged("received a VECTOR event. (1.00, 2.00, 3.00)"), 1);
}

}  // namespace
}  // namespace Testing
