/*
 * Turns a JSON description of mouth shapes into timed spans that can be asked whether they cover a
 * moment. `FromJson` checks the frame rate first, then converts each span's frame numbers to
 * seconds and takes the total length from the last span.
 */
#include "core/LipSync/LipSyncConfig.h"

#include "engine/storage/JsonNode.h"

namespace Kelvara::LipSync {

LipSyncFrame::LipSyncFrame(int startFrame, int endFrame, float startTime, float endTime, LipSyncPhonetic phonetic,
                           std::string word)
    : _startFrame(startFrame),
      _endFrame(endFrame),
      _startTime(startTime),
      _endTime(endTime),
      _phonetic(phonetic),
      _word(std::move(word)) {}

void LipSyncFrame::Update(int endFrame, float endTime) {
    _endFrame = endFrame;
    _endTime = endTime;
}

bool LipSyncFrame::Covers(float time) const {
    // Ordering the two ends first lets a span whose end lies before its start still cover the time
    // between them.
    return time >= std::min(_startTime, _endTime) && time <= std::max(_startTime, _endTime);
}

std::shared_ptr<LipSyncConfig> LipSyncConfig::FromJson(const JsonNode& json) {
    auto config = std::make_shared<LipSyncConfig>();
    config->_copy = json["copy"].Or("");
    config->_fps = json["fps"].As<int>();
    // Checked before any span is read, since `seconds` divides by it. At 24 frames per second,
    // frame 12 becomes 0.5 seconds.
    if (config->_fps <= 0) json["fps"].Fail("must be above 0");

    const auto seconds = [&](int frame) { return static_cast<float>(frame) / static_cast<float>(config->_fps); };
    for (const JsonNode& span : json["frames"].Items()) {
        const std::vector<JsonNode> cells = span.Items();
        if (cells.size() != 4) span.Fail("must be [start frame, end frame, shape, word]");
        const int start = cells[0].As<int>();
        const int end = cells[1].As<int>();
        config->_frames.emplace_back(start, end, seconds(start), seconds(end), cells[2].As<LipSyncPhonetic>(),
                                     cells[3].As<std::string>());
        // Overwritten by each span, so the last one in the list decides the total, even if an
        // earlier one ends later.
        config->_totalFrames = end;
    }
    if (config->_frames.empty()) json["frames"].Fail("must hold at least one span");
    config->_duration = seconds(config->_totalFrames);
    return config;
}

}  // namespace Kelvara::LipSync
