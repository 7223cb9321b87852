/*
 * Reads the host's JSON about a video into a `VimeoVideoMetadata` and picks playable addresses
 * from it. `Read` fills in defaults for what is absent; `AfterRead` then settles the id and the
 * manifests and sorts the files from the tallest down. The methods that choose a file depend on
 * that order, and give null or an empty string when there is none to offer.
 */
#include "app/core/Video/VimeoVideoMetadata.h"

#include <algorithm>
#include <charconv>

namespace TL::World::Video {

namespace {

/// A member that the client does not act on is never a reason to refuse a video.
std::string Remark(const JsonNode& json) {
    return json.IsText() ? json.As<std::string>() : "";
}

VimeoVideoFile ReadFile(const JsonNode& json) {
    // The quality, the link and the measurements go through `Or`, since playback depends on some
    // of them. What is merely carried along goes through `Remark`, which turns anything but text
    // into an empty string.
    return {.quality = json["quality"].Or(""),
            .type = Remark(json["type"]),
            .codec = Remark(json["codec"]),
            .name = Remark(json["name"]),
            .width = json["width"].Or(0),
            .height = json["height"].Or(0),
            .link = json["link"].Or(""),
            .link_expiration_time = Remark(json["link_expiration_time"]),
            .created_time = Remark(json["created_time"]),
            .fps = json["fps"].Or(0.0),
            .size = json["size"].Or(std::int64_t{0}),
            .md5 = Remark(json["md5"]),
            .log = Remark(json["log"])};
}

std::vector<VimeoVideoFile> ReadFiles(const JsonNode& json) {
    std::vector<VimeoVideoFile> files;
    for (const JsonNode& file : json.Items()) files.push_back(ReadFile(file));
    return files;
}

VimeoAdaptiveVideoFile ReadManifest(const JsonNode& json) {
    // Filled by position, so this must keep to the order of the fields in
    // `VimeoAdaptiveVideoFile`.
    return {Remark(json["link_expiration_time"]), json["link"].Or(""), Remark(json["log"])};
}

/// Works out the id, the manifests and the order of the files.
void AfterRead(VimeoVideoMetadata& video) {
    // The id is the last part of the uri: "/videos/12345" gives 12345. If that part is no number,
    // the id read from the JSON stays.
    if (const auto slash = video.uri.rfind('/'); slash != video.uri.npos) {
        video.id = ParseVideoId(video.uri.substr(slash + 1)).value_or(video.id);
    }
    // Copied out before `play` may be emptied below, so these manifests survive unless the list of
    // files names its own.
    video.hlsUrl = video.play.hls.link;
    video.dashUrl = video.play.dash.link;

    // A list of files, even an empty one, replaces the progressive files that came under `play`.
    if (video.files) {
        video.play = {};
        for (const VimeoVideoFile& file : *video.files) {
            // A file without a height cannot be matched to a resolution, so it stays out of the
            // list; its link can still serve as a manifest below.
            if (file.height > 0) video.play.progressiveFiles.push_back(file);
            if (file.quality == "hls") video.hlsUrl = file.link;
            if (file.quality == "dash") video.dashUrl = file.link;
        }
    }
    // Files of equal height keep the host's order, so the one it listed first is the one that gets
    // chosen.
    std::ranges::stable_sort(video.play.progressiveFiles, std::greater(), &VimeoVideoFile::height);
}

}  // namespace

std::string_view ResolutionName(StreamingResolution resolution) {
    switch (resolution) {
        case StreamingResolution::x2160p_4K: return "x2160p_4K";
        case StreamingResolution::x1440p_QHD: return "x1440p_QHD";
        case StreamingResolution::x1080p_FHD: return "x1080p_FHD";
        case StreamingResolution::x720p_HD: return "x720p_HD";
        case StreamingResolution::x540p: return "x540p";
        case StreamingResolution::x360p: return "x360p";
        case StreamingResolution::x240p: return "x240p";
        case StreamingResolution::Adaptive: return "Adaptive";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::optional<int> ParseVideoId(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be the number. "12a" stops before its end, an empty text or one too
    // large for an `int` gives an error, and "-5" parses but is refused.
    if (error != std::errc() || end != text.data() + text.size() || id < 0) return std::nullopt;
    return id;
}

VimeoVideoMetadata VimeoVideoMetadata::Read(const JsonNode& json) {
    const JsonNode play = json["play"];
    VimeoVideoMetadata video{.uri = json["uri"].Or(""),
                             .name = json["name"].Or(""),
                             .description = Remark(json["description"]),
                             .id = json["id"].Or(0),
                             .duration = json["duration"].Or(0),
                             .width = json["width"].Or(0),
                             .height = json["height"].Or(0),
                             .error = json["error"].Or(""),
                             .user = {Remark(json["user"]["account"])},
                             .play = {ReadFiles(play["progressiveFiles"]), ReadManifest(play["hls"]),
                                      ReadManifest(play["dash"]), Remark(play["status"])}};
    // Left unset when the member is absent, which `AfterRead` and the warning about rights tell
    // apart from an empty list.
    if (json["files"]) video.files = ReadFiles(json["files"]);
    // An answer without a name stays as it was read: its files are not sorted, and `hlsUrl` and
    // `dashUrl` are not filled in from it.
    if (json["name"]) AfterRead(video);
    return video;
}

// The result may be empty when the video has no fitting manifest, so a caller has to check it
// before playing.
std::string VimeoVideoMetadata::GetAdaptiveVideoFileURL() const {
    if (isHLSPlatform()) return hlsUrl;
    if (!dashUrl.empty()) return dashUrl;
    Log::Warning("[Vimeo] No DASH manfiest found. Defaulting to HLS.");
    return hlsUrl;
}

// The pointer leads into this object's own list and is valid only while that list is unchanged.
// `Adaptive` names no single file and gives null.
const VimeoVideoFile* VimeoVideoMetadata::GetVideoFileByResolution(StreamingResolution resolution) const {
    if (resolution == StreamingResolution::Adaptive) return nullptr;
    const auto& all = play.progressiveFiles;
    if (all.empty()) {
        Log::Info(
            "[Vimeo] This video does not have a {} resolution and there is no fallback - Check uploaded video content.",
            ResolutionName(resolution));
        return nullptr;
    }

    // The enumerator's value is used as a height in lines.
    const int wanted = static_cast<int>(resolution);
    // With the tallest first, the first file that is not too tall is the best fit. From 1080, 720
    // and 360, a wish for 540 finds 360; a wish for 240 finds none and takes the last, again 360.
    const auto fitting = std::ranges::find_if(all, [&](const VimeoVideoFile& file) { return file.height <= wanted; });
    const VimeoVideoFile& file = fitting == all.end() ? all.back() : *fitting;
    if (file.height != wanted) {
        Log::Info("[Vimeo] This video does not have a {} resolution. Defaulting to {}p.", ResolutionName(resolution),
                  file.height);
    }
    return &file;
}

std::string VimeoVideoMetadata::GetVideoFileUrlByResolution(StreamingResolution resolution) const {
    const VimeoVideoFile* file = GetVideoFileByResolution(resolution);
    return file ? file->link : "";
}

// The front is the tallest only because `AfterRead` has sorted the list.
std::string VimeoVideoMetadata::GetHighestResolutionVideoFileURL() const {
    return play.progressiveFiles.empty() ? "" : play.progressiveFiles.front().link;
}

float VimeoVideoMetadata::GetHeightByWidth(float forWidth) const {
    // For 1920 by 1080, a width of 640 gives 360. The casts matter, as 1080 / 1920 in integers is
    // 0, and an unknown width gives 0 instead of a division by zero.
    return width > 0 ? float(height) / float(width) * forWidth : 0;
}

// Settled when the program is built, so a given build always prefers the same kind of manifest.
bool VimeoVideoMetadata::isHLSPlatform() {
#ifdef __APPLE__
    return true;
#else
    return false;
#endif
}

}  // namespace TL::World::Video
