#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/storage/JsonNode.h"

// What the video host says about a video. Fields are named as its keys are, and a missing text is empty.
namespace TL::World::Video {

/// The value is the picture's height.
enum class StreamingResolution {
    x2160p_4K = 2160,
    x1440p_QHD = 1440,
    x1080p_FHD = 1080,
    x720p_HD = 720,
    x540p = 540,
    x360p = 360,
    x240p = 240,
    Adaptive = 0
};

std::string_view ResolutionName(StreamingResolution resolution);
/// Nothing unless the text is a decimal number that fits.
std::optional<int> ParseVideoId(std::string_view text);

struct VimeoVideoUser {
    std::string account;
};

struct VimeoVideoFile {
    /// "hls" and "dash" mark manifests, which have no height.
    std::string quality;
    std::string type;
    std::string codec;
    std::string name;
    int width = 0;
    int height = 0;
    std::string link;
    std::string link_expiration_time;
    std::string created_time;
    double fps = 0;
    std::int64_t size = 0;
    std::string md5;
    std::string log;
};

struct VimeoAdaptiveVideoFile {
    std::string link_expiration_time;
    std::string link;
    std::string log;
};

struct VimeoPlayData {
    /// The highest first.
    std::vector<VimeoVideoFile> progressiveFiles;
    VimeoAdaptiveVideoFile hls;
    VimeoAdaptiveVideoFile dash;
    std::string status;
};

struct VimeoVideoMetadata {
    std::string uri;
    std::string name;
    std::string description;
    int id = 0;
    /// In seconds.
    int duration = 0;
    int width = 0;
    int height = 0;
    std::string error;
    VimeoVideoUser user;
    std::optional<std::vector<VimeoVideoFile>> files;
    VimeoPlayData play;
    std::string dashUrl;
    std::string hlsUrl;

    /// Throws `DataError`.
    static VimeoVideoMetadata Read(const JsonNode& json);

    /// The manifest that suits this platform; empty when there is none.
    std::string GetAdaptiveVideoFileURL() const;
    /// The file of that height, else the highest below it, else the lowest; null for `Adaptive` or without files.
    const VimeoVideoFile* GetVideoFileByResolution(StreamingResolution resolution) const;
    std::string GetVideoFileUrlByResolution(StreamingResolution resolution) const;
    std::string GetHighestResolutionVideoFileURL() const;
    float GetHeightByWidth(float forWidth) const;
    const std::string& GetDashUrl() const { return dashUrl; }
    const std::string& GetHlsUrl() const { return hlsUrl; }
    static bool isHLSPlatform();
    const std::string& ToString() const { return name; }
};

}  // namespace TL::World::Video
