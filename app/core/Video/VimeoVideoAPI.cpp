/*
 * Turns a video's id or page address into a media address and opens it in the player. `Request`
 * fetches the metadata with the token and `ResponseHandler` sorts answers from failures. `Preload`
 * then takes a file of the chosen resolution or sends the adaptive manifest through `Unfurl`, and
 * both ways meet in `OpenChosenFile`. A load that succeeds raises `Event_Ready`; `HandleError`
 * logs a failure with the token masked and raises `Event_Error`.
 */
#include "app/core/Video/VimeoVideoAPI.h"

#include <regex>

#include "core/General/LowerCase.h"
#include "engine/net/HttpClient.h"

namespace TL::World::Video {

namespace {

constexpr const char* Fields = "name,uri,duration,width,height,spatial,play,files,description";

// Only logs. The load goes on, and fails later if it yields no address to open.
void WarnOfMissingRights(const VimeoVideoMetadata& video) {
    const std::string upgradePage = App().Setting("VIDEO_HOST_UPGRADE_URL");
    if (video.user.account == "basic") {
        Log::Warning(
            "[VimeoPlayer] You do not have permission to stream videos. You must be a Vimeo Pro or Business customer. "
            "{}",
            upgradePage);
    }
    if (video.play.progressiveFiles.empty() && !video.files) {
        Log::Warning(
            "[VimeoPlayer] You do not have permission to access to this video. You must be a Vimeo Pro or Business "
            "customer and use videos from your own account. {}",
            upgradePage);
    }
}

/// The player refuses DASH segments over https, so such a video is played from its HLS manifest.
std::string PlayableManifest(const VimeoVideoMetadata& video) {
    const bool dashIsRefused = LowerCase(video.GetDashUrl()).starts_with("https://");
    // Without an HLS manifest the choice falls to `GetAdaptiveVideoFileURL`, which off Apple's
    // platforms still returns the DASH one.
    return dashIsRefused && !video.GetHlsUrl().empty() ? video.GetHlsUrl() : video.GetAdaptiveVideoFileURL();
}

/// Over plain http anyone on the way could read the token. Only a server on this machine, as in a test, is spared that.
bool MayCarryToken(const std::string& address) {
    // A scheme may be written in capitals, so the address is compared in lower case.
    return LowerCase(address).starts_with("https://") || IsLoopbackAddress(address);
}

}  // namespace

std::string VimeoVideoAPI::API_URL() {
    std::string address = App().Setting("VIDEO_HOST_URL");
    // The paths added to this begin with a slash, and a second one before it would double it.
    if (address.ends_with('/')) address.pop_back();
    return address;
}

void VimeoVideoAPI::LoadVideo(int vimeo_id, bool preload) {
    // Kept until the metadata arrives, when `HandleVideoMetadataLoad` uses it.
    _preload = preload;
    GetVideoFileUrlByVimeoId(vimeo_id, Fields);
}

void VimeoVideoAPI::LoadVideo(const std::string& vimeo_url, bool preload) {
    // An empty text leaves the load under way alone. Any other drops that load and the old
    // metadata, even if it then proves invalid.
    if (vimeo_url.empty()) return;
    Cancel();
    _vimeoVideo.reset();

    std::smatch match;
    // The parts before the digits are optional, so "/channels/abc/12345" and a bare "12345" both
    // put 12345 in group 3.
    const bool matches =
        std::regex_search(vimeo_url, match, std::regex(R"((vimeo\.com)?(/channels/[^/]+)?/?([0-9]+))"));
    // Digits alone are not enough: 9999999999 matches but does not fit an `int`, and is reported
    // as invalid.
    const auto id = matches ? ParseVideoId(match.str(3)) : std::nullopt;
    if (!id) {
        Log::Error("[VideoAPI] Invalid Vimeo URL: {}", vimeo_url);
        return Event_Error.Raise();
    }
    _vimeoVideoId = match.str(3);
    LoadVideo(*id, preload);
}

void VimeoVideoAPI::LoadVideo(bool preload) {
    if (_vimeoToken.empty()) return Log::Error("[Vimeo] No Token Set.");
    if (_vimeoVideoId.empty()) return Log::Error("[Vimeo] Can't load video. No video was specificed.");
    LoadVideo(_vimeoVideoId, preload);
}

void VimeoVideoAPI::GetVideoFileUrlByVimeoId(int video_id, const std::string& fields) {
    // The overload that takes a number does not cancel anything itself, so this is what keeps it
    // to one load at a time.
    Cancel();
    StartRoutine(Request(fmt::format("/videos/{}?fields={}", video_id, fields)));
}

void VimeoVideoAPI::Log(const std::string& message) const {
    if (_debug) Log::Info("[VimeoVimeoApi] {}", WithoutToken(message));
}

// The path is taken by value because the routine goes on over later frames, when a caller's string
// may be gone.
Routine VimeoVideoAPI::Request(std::string api_path) {
    if (_vimeoToken.empty()) co_return;
    const std::string url = API_URL() + api_path;
    // Checked on the finished address, before the header with the token is made.
    if (!MayCarryToken(url)) {
        HandleError("The token goes over https alone, or to this machine", url);
        co_return;
    }
    const HttpRequest request{
        .url = url,
        .headers = {{"Authorization", "bearer " + _vimeoToken}, {"Accept", "application/vnd.vimeo.*+json;version=3.4"}},
        .timeLimit = _timeLimit};
    const auto call = App().Shared<HttpClient>().Get(request);
    while (!call->isDone) co_await NextFrame();
    ResponseHandler(call->response);
}

void VimeoVideoAPI::ResponseHandler(const HttpResponse& response) {
    // 401 is tested ahead of the other failures, so that a refused token gets a message of its
    // own.
    if (response.result == HttpResponse::Result::Success) {
        HandleVideoMetadataLoad(response.body);
    } else if (response.status == 401) {
        HandleError("401 Unauthorized request. Are you using a valid token?", response.body);
    } else if (response.result == HttpResponse::Result::ConnectionError) {
        Log::Info("[VimeoApi] It seems like you are not connected to the internet or are having connection problems.");
        HandleError(response.error);
    } else {
        // After a protocol error the host has answered, and its body tells more than the client's
        // own error text.
        const std::string& text =
            response.result == HttpResponse::Result::ProtocolError ? response.body : response.error;
        HandleError(response.url + " - " + text, text);
    }
}

void VimeoVideoAPI::HandleVideoMetadataLoad(const std::string& response) {
    Log("Metadata Loaded: " + response);
    VimeoVideoMetadata video;
    // An answer that cannot be read ends as `Event_Error`, and the exception does not leave the
    // routine.
    try {
        video = VimeoVideoMetadata::Read(JsonNode::FromText(response, "the answer"));
    } catch (const DataError& fault) {
        return HandleError("The video's metadata cannot be read", fault.what());
    }
    // Tested before `_vimeoVideo` is set, so an answer that carries an error never becomes the
    // loaded video.
    if (!video.error.empty()) return HandleError("Video could not be found");

    // Has to come before the move, which empties `video`.
    WarnOfMissingRights(video);
    _vimeoVideo = std::move(video);
    Log(fmt::format("Checking Preload: {}", Log::Text(_preload)));
    // The wish is cleared as it is read, so it serves one load. A later direct call of
    // `GetVideoFileUrlByVimeoId` reads the metadata alone.
    if (std::exchange(_preload, false)) Preload();
}

void VimeoVideoAPI::Preload() {
    Log(fmt::format("Preloading - Target Resolution: {}", ResolutionName(_selectedResolution)));
    // A manifest is requested once to learn its final address; a file chosen by its height is
    // opened without a further request.
    if (_selectedResolution == StreamingResolution::Adaptive) {
        StartRoutine(Unfurl(PlayableManifest(*_vimeoVideo)));
    } else {
        _file_url = _vimeoVideo->GetVideoFileUrlByResolution(_selectedResolution);
        OpenChosenFile();
    }
}

Routine VimeoVideoAPI::Unfurl(std::string url) {
    // Carries no Authorization header, since the token is meant for the API alone.
    const HttpRequest request{.url = url, .timeLimit = _timeLimit};
    const auto call = App().Shared<HttpClient>().Get(request);
    while (!call->isDone) co_await NextFrame();

    Log(fmt::format("Unfur URL: {}", EnumName(call->response.result)));
    // After a redirect the answer's address differs from the one asked for. If the request fails,
    // the original address is still tried.
    _file_url = call->response.result == HttpResponse::Result::Success ? call->response.url : url;
    OpenChosenFile();
}

void VimeoVideoAPI::OpenChosenFile() {
    // The player would take anything else for a file on this device.
    if (!IsWebAddress(_file_url)) return HandleError("Video Not Found!");
    Log("Video ready: " + _file_url);
    mediaPlayer->OpenMedia(_file_url, autoPlay);
    // Raised after `OpenMedia`, so listeners find the player already at work on the address.
    Event_Ready.Raise();
}

void VimeoVideoAPI::HandleError(const std::string& msg, const std::string& error) {
    Log::Info("[VimeoVimeoApi] Error: {} - {}", WithoutToken(msg), WithoutToken(error));
    Event_Error.Raise();
}

/// Answers are logged, and a host may quote the token in them.
std::string VimeoVideoAPI::WithoutToken(std::string text) const {
    // An empty token would be found at every position, and the loop below would never move on.
    if (_vimeoToken.empty()) return text;
    // The mask is as long as the token, so the search can go on right behind it without skipping
    // any text.
    for (auto at = text.find(_vimeoToken); at != text.npos; at = text.find(_vimeoToken, at + _vimeoToken.size())) {
        text.replace(at, _vimeoToken.size(), _vimeoToken.size(), '*');
    }
    return text;
}

}  // namespace TL::World::Video
