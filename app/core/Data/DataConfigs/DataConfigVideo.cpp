/*
 * Reads a video's record and picks which of its two ids applies in the device's region.
 */
#include "app/core/Data/DataConfigs/DataConfigVideo.h"

#include "core/General/LowerCase.h"

namespace TL::World {

const std::string& DataConfigVideo::videoID() const {
    const std::string region = LowerCase(App().Region());
    // Region "GB" is lowered to "gb" and takes the UK id; if that id is empty, the international
    // one is returned there too.
    return (region == "gb" || region == "uk") && !_videoIdUK.empty() ? _videoIdUK : _videoIdInternational;
}

void DataConfigVideo::Read(const JsonNode& json) {
    DataConfigActivity::Read(json);
    _title = json["title"].Or("");
    _videoIdInternational = json["videoIdInternational"].Or("");
    _videoIdUK = json["videoIdUK"].Or("");
    _isLocal = json["isLocal"].Or(false);
    _fileName = json["fileName"].Or("");
    _rewardUnlock = json["rewardUnlock"].Or(ProfileProgressRewards::None);
    _videoType = json["videoType"].Or("");
}

}  // namespace TL::World
