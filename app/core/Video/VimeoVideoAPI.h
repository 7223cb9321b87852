#pragma once

#include <optional>
#include <string>

#include "app/core/Video/VimeoVideoMetadata.h"
#include "engine/media/MediaPlayer.h"

namespace Engine {
struct HttpResponse;
}

namespace TL::World::Video {

/// The video host's client. It asks for a video's metadata, chooses what to play and opens that in the media player.
/// One load runs at a time: a new one cancels the last. Only http and https addresses reach the player.
class VimeoVideoAPI final : public Component {
public:
    /// The setting "VIDEO_HOST_URL".
    static std::string API_URL();

    Event<> Event_Error;
    /// The address has been opened in the media player.
    Event<> Event_Ready;

    bool _debug = true;
    /// The id or address that `LoadVideo(preload)` loads.
    std::string _vimeoVideoId;
    /// Goes to `API_URL` alone, and only over https or to this machine; never into the log. Without it no request is
    /// made.
    std::string _vimeoToken;
    Ref<MediaPlayer> mediaPlayer;
    bool autoPlay = false;
    StreamingResolution _selectedResolution = StreamingResolution::Adaptive;
    /// Real seconds for each request.
    float _timeLimit = 15;

    /// Without `preload`, only the metadata is read.
    void LoadVideo(int vimeo_id, bool preload);
    /// Takes an id, or the address of the video's page.
    void LoadVideo(const std::string& vimeo_url, bool preload);
    void LoadVideo(bool preload);
    void GetVideoFileUrlByVimeoId(int video_id, const std::string& fields);
    /// Drops the load under way, without a word.
    void Cancel() { StopAllRoutines(); }

    bool IsVideoMetadataLoaded() const { return _vimeoVideo && !_vimeoVideo->uri.empty(); }
    void HandleReady() { Event_Ready.Raise(); }
    void Log(const std::string& message) const;

private:
    Routine Request(std::string api_path);
    void ResponseHandler(const HttpResponse& response);
    void HandleVideoMetadataLoad(const std::string& response);
    void Preload();
    Routine Unfurl(std::string url);
    void OpenChosenFile();
    void HandleError(const std::string& msg, const std::string& error = {});
    std::string WithoutToken(std::string text) const;

    std::optional<VimeoVideoMetadata> _vimeoVideo;
    std::string _file_url;
    bool _preload = true;
};

}  // namespace TL::World::Video
