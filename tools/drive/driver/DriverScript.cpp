// The driver's commands as text.

#include <nlohmann/json.hpp>

#include <charconv>
#include <iomanip>
#include <sstream>

#include "tools/drive/driver/Driver.h"

namespace TL::Drive {
namespace {

/// The words of a command; double quotes keep a name with spaces together.
class Words final {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Skips blanks before it looks for the end. `Rest` relies on this to hand back a name without
    // leading spaces.
    bool AtEnd() { return (_stream >> std::ws).eof(); }

    std::string Next() {
        std::string word;
        if (AtEnd() || !(_stream >> std::quoted(word))) throw DriveError("the command is not complete");
        return word;
    }

    // Takes the remainder of the line, so `tap Play Button` needs no quotes. If the text opens
    // with a quote, the quoted part alone is read. At the end of the line `Next` is called for its
    // error.
    std::string Rest() {
        if (AtEnd() || _stream.peek() == '"') return Next();
        std::string rest;
        std::getline(_stream, rest);
        return rest;
    }

    template <class T>
    T Number() {
        const std::string word = Next();
        T number{};
        const char* end = word.data() + word.size();
        // The whole word must be used up: "3s" stops at the "s" and is refused, as is "1.5" where
        // a whole finger number is wanted.
        if (std::from_chars(word.data(), end, number).ptr != end) throw DriveError(word + " is not a number");
        return number;
    }

private:
    std::istringstream _stream;
};

void RunAwait(Driver& driver, Words& words) {
    const std::string kind = words.Next();
    if (kind == "scene") return driver.AwaitScene(words.Rest());
    if (kind == "object") return driver.AwaitObject(words.Rest());
    if (kind == "state") return driver.AwaitState(words.Rest());
    if (kind == "log") return driver.AwaitLog(words.Rest());
    throw DriveError("await takes scene, object, state or log");
}

// Each branch returns, so reaching the last line means that no command matched. A new command must
// return too, or it would run and then be reported as unknown.
void RunCommand(Driver& driver, const std::string& command, Words& words) {
    if (command == "wait") return driver.Wait(words.Number<float>());
    if (command == "await") return RunAwait(driver, words);
    if (command == "tap") return driver.Tap(words.Rest());
    if (command == "up") return driver.Up(words.Number<int>());
    if (command == "shot") return driver.Shot(words.Rest());
    if (command == "open") return driver.Open(words.Rest());
    if (command == "visit") return driver.Visit(words.Rest());
    if (command == "monkey") return driver.Monkey(words.Number<float>());
    if (command == "down" || command == "move") {
        // The finger has to be read before the target, since `Rest` takes all that is left.
        const int finger = words.Number<int>();
        return command == "down" ? driver.Down(finger, words.Rest()) : driver.Move(finger, words.Rest());
    }
    if (command == "drag") {
        // Targets are read word by word here, so unlike in `tap` a name with spaces needs quotes:
        // `drag "Paint Pot" Wheel/Red`.
        std::vector<std::string> targets;
        while (!words.AtEnd()) targets.push_back(words.Next());
        return driver.Drag(targets);
    }
    throw DriveError("there is no command " + command);
}

}  // namespace

// Blank lines, and lines whose first word starts with `#`, do nothing. `list` is the one command
// with an answer; the others return an empty string.
std::string Driver::Execute(const std::string& line) {
    Words words(line);
    if (words.AtEnd()) return {};
    const std::string command = words.Next();
    if (command == "list") return List();
    if (!command.starts_with('#')) RunCommand(*this, command, words);
    return {};
}

std::string Driver::List() const {
    using Json = nlohmann::ordered_json;
    // Works in double, so that 0.12345 is written as 0.123 and not with the long tail that a float
    // gets when widened.
    const auto rounded = [](float share) { return std::round(share * 1000.0) / 1000; };
    Json targets = Json::array();
    for (const Target& target : Targets()) {
        targets.push_back({{"name", target.object->_name},
                           {"x", rounded(target.centre.x)},
                           {"y", rounded(target.centre.y)},
                           {"w", rounded(target.size.x)},
                           {"h", rounded(target.size.y)}});
    }
    // `dump` without an indent keeps the answer on one line, and the ordered type keeps the keys
    // in the order given here.
    return Json{{"scenes", Scenes()}, {"states", States()}, {"targets", targets}}.dump();
}

}  // namespace TL::Drive
