#pragma once

#include <string>
#include <unordered_map>

#include "core/Core.h"

namespace Kelvara::Audio {

/// How often each configuration has started to play in this run, which is how its clips take turns.
class AudioPlayCounter final {
public:
    static int GetCount(const std::string& key) { return App().Shared<AudioPlayCounter>()._counter[key]; }
    static void IncreaseCount(const std::string& key) { ++App().Shared<AudioPlayCounter>()._counter[key]; }

private:
    std::unordered_map<std::string, int> _counter;
};

}  // namespace Kelvara::Audio
