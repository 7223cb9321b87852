/*
 * Holds what is known about one video: where it is found, what it is called and which reward goes
 * with it. Read fills the fields, and the accessors hand them out unchanged, except that videoID()
 * chooses between two ids.
 */
#pragma once

#include <string>

#include "app/core/Data/DataConfigs/DataConfigBase.h"
#include "app/core/Profile/ProfileProgressRewards.h"

namespace TL::World {

class DataConfigVideo final : public DataConfigActivity {
public:
    std::string _title;
    std::string _videoIdInternational;
    // Optional: when empty, videoID() falls back to the international id.
    std::string _videoIdUK;
    /// Shipped with the app, as `_fileName`.
    bool _isLocal = false;
    std::string _fileName;
    ProfileProgressRewards _rewardUnlock = ProfileProgressRewards::None;
    std::string _videoType;

    const std::string& title() const { return _title; }
    const std::string& fileName() const { return _fileName; }
    ProfileProgressRewards rewardUnlock() const { return _rewardUnlock; }
    bool isLocal() const { return _isLocal; }
    /// The video host's id for the device's region.
    const std::string& videoID() const;
    bool videosAreIdentical() const { return _videoIdInternational == _videoIdUK; }

    void Read(const JsonNode& json) override;
};

}  // namespace TL::World
