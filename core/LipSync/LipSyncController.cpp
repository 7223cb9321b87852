/*
 * Plays voice lines in stages and moves the mouth with the one being heard. `PlayVO` loads the
 * sound's configuration, `HandleConfigLoaded` looks for mouth shapes by its key, and `DoPlay`
 * hands the line to the audio bus with or without them. Each stage passes on the same shared
 * `Line`, which is pending until `DoPlay` and becomes current in `HandleStart` if it has shapes.
 * While it is current, `OnUpdate` matches the channel's time to a span, and `HandleEnd` puts the
 * mouth to rest.
 */
#include "core/LipSync/LipSyncController.h"

#include "core/AudioManager/AudioChannel.h"
#include "core/LipSync/LipSyncLocalizationHelper.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"

namespace Kelvara::LipSync {

using namespace Audio;

// Each line keeps its own callbacks, since the audio manager may refuse a new line and let the old one finish.
struct LipSyncController::Line {
    AudioConfigAssetReference audioConfig;
    float delay = 0;
    Callback<> completeCallback;
    Callback<AudioChannel&> startCallback;
    LoadHandle configHandle;
    LoadHandle dataHandle;
    std::shared_ptr<const LipSyncConfig> lipSyncConfig;
    // Set by `HandleEnd`. `HandleStart` reads it to ignore a start that arrives after the line is
    // over.
    bool ended = false;
};

void LipSyncController::Initialise() {
    // Only the first call does the work. `DoPlay` calls this too, in case a line is played before
    // `OnCreate` has run.
    if (std::exchange(_initalised, true)) return;
    if (!_animator) _animator = GetObject().Get<Animator>();
    Rest();
}

void LipSyncController::PlayVO(const AudioConfigAssetReference& asset, float delay, Callback<> completeCallback,
                               Callback<AudioChannel&> startCallback) {
    // Else whichever line is looked up last would be heard, and would cut the other.
    DropPendingLine();
    if (!asset.IsValid()) {
        completeCallback();
        return;
    }
    if (!App().Assets().Contains(asset.Address())) {
        Log::Warning("[LipSyncController] Audio Config is not valid: {}", asset.Address());
        completeCallback();
        return;
    }
    const auto line = _pendingLine = std::make_shared<Line>();
    line->audioConfig = asset;
    line->delay = delay;
    line->completeCallback = std::move(completeCallback);
    line->startCallback = std::move(startCallback);
    line->configHandle = App().Assets().Load(asset.Address());
    // The line is captured weakly because it holds this very handle; a strong capture could keep
    // both alive. If the line has been dropped by then, the call does nothing.
    line->configHandle.OnCompleted({*this, [this, weak = std::weak_ptr(line)] {
                                        if (const auto pending = weak.lock()) HandleConfigLoaded(pending);
                                    }});
}

void LipSyncController::DropPendingLine() {
    if (!_pendingLine) return;
    // Releasing cancels the calls of their completion.
    _pendingLine->configHandle.Release();
    _pendingLine->dataHandle.Release();
    _pendingLine = nullptr;
}

void LipSyncController::PlayVO(const std::vector<AudioConfigAssetReference>& configReferences, float delay,
                               Callback<> completeCallback, Callback<AudioChannel&> startCallback) {
    const int count = static_cast<int>(configReferences.size());
    // An empty list passes on a default reference, which goes through the same checks as any
    // other.
    PlayVO(count > 0 ? configReferences[App().Random().Int(0, count)] : AudioConfigAssetReference(), delay,
           std::move(completeCallback), std::move(startCallback));
}

void LipSyncController::HandleConfigLoaded(const LinePtr& line) {
    const auto config = line->configHandle.Result<AudioConfig>();
    // A configuration with several clips gets no shapes, as the lookup goes by a single key. Its
    // data handle stays invalid, so the line is still played below, as plain voice-over.
    if (config && config->totalReferences() > 1) {
        Log::Warning("[LipSyncController] AudioConfig contains multiple clips, this is unsupported for LipSync");
    } else if (config) {
        line->dataHandle = LipSyncLocalizationHelper::GetLipSyncAssetReference(config->GetAssetKey());
    }
    if (line->dataHandle.IsValid()) {
        line->dataHandle.OnCompleted({*this, [this, weak = std::weak_ptr(line)] {
                                          if (const auto pending = weak.lock()) HandleDataLoaded(pending);
                                      }});
    } else {
        DoPlay(line);
    }
}

void LipSyncController::HandleDataLoaded(const LinePtr& line) {
    line->lipSyncConfig = line->dataHandle.Result<LipSyncConfig>();
    // Neither failure stops the line: it goes on to `DoPlay` without shapes, so the voice is still
    // heard.
    if (!line->dataHandle.Succeeded()) {
        Log::Warning("[LipSyncController] Unable To Load Lip Sync Config: Failed {}", line->audioConfig.Address());
    } else if (!line->lipSyncConfig) {
        Log::Warning("[LipSyncController] Something has gone wrong loading the LipSync Config");
    }
    DoPlay(line);
}

void LipSyncController::DoPlay(const LinePtr& line) {
    Initialise();
    // Cleared before the dispatch, so that a `PlayVO` made from one of the callbacks does not drop
    // this line as still pending.
    _pendingLine = nullptr;
    const auto complete = [this, line] {
        // The mouth is put to rest before the caller is told, so a new line begun in the callback
        // is not silenced by the end of this one.
        HandleEnd(line);
        line->completeCallback();
    };
    const auto start = [this, line](AudioChannel& channel) { HandleStart(line, channel); };
    _audioBus->DispatchPlay(line->audioConfig, line->delay, {*this, complete}, {*this, start});
    // Held until the bus has been given the line. The data handle is not released here, as the
    // shapes are needed during playback.
    line->configHandle.Release();
}

void LipSyncController::HandleStart(const LinePtr& line, AudioChannel& channel) {
    if (line->ended) return;  // It was refused, and the channel is another line's.
    if (line->lipSyncConfig) {
        _currentLine = line;
        _audioChannel = channel;
        // A stop calls no completion callback, but the mouth must close all the same.
        channel.eventComplete.Bind(*this, [this, line] { HandleEnd(line); });
        ShowSpan(0);
        if (_animator) {
            _animator->SetBool(ANIMATOR_IS_SPEAKING, true);
            _animator->SetTrigger(ANIMATOR_LIPSYNC_SPEAK);
        }
    }
    line->startCallback(channel);
}

void LipSyncController::HandleEnd(const LinePtr& line) {
    line->ended = true;
    // A line can end twice, through the channel's event and through the bus, and an old line can
    // end after a new one has taken over. In both cases the mouth is left alone.
    if (line != _currentLine) return;
    _currentLine = nullptr;
    _audioChannel = nullptr;
    Rest();
}

void LipSyncController::OnUpdate() {
    if (!_currentLine || !_audioChannel || !_audioChannel->isPlaying()) return;
    const LipSyncConfig& config = *_currentLine->lipSyncConfig;
    const float time = _audioChannel->time();
    // The search starts at the current span and goes forward only. With spans 0 to 0.5 and 0.5 to
    // 1, time 0.5 keeps the first, since both ends count, and 0.6 moves to the second. In a gap
    // between spans the last shape stays.
    for (int id = _currentFrameID; id < config.totalFrames(); ++id) {
        if (!config.GetFrame(id).Covers(time)) continue;
        if (id != _currentFrameID) ShowSpan(id);
        return;
    }
}

void LipSyncController::ShowSpan(int id) {
    // Needs a current line with shapes, and at least one span, which `FromJson` guarantees for
    // what it loads.
    _currentFrameID = id;
    SetFrame(_currentLine->lipSyncConfig->GetFrame(id).Phonetic());
}

void LipSyncController::Rest() {
    SetFrame(LipSyncPhonetic::Rest);
    if (!_animator) return;
    _animator->SetBool(ANIMATOR_IS_SPEAKING, false);
    // Clears a trigger the animator has not yet used, which could otherwise start the speaking
    // animation after the line is over.
    _animator->ResetTrigger(ANIMATOR_LIPSYNC_SPEAK);
}

void LipSyncController::SetFrame(LipSyncPhonetic phonetic) {
    for (const auto& renderer : _lipSyncRenderers) {
        if (renderer) renderer->SetFrame(phonetic);
    }
    if (_linkedController) _linkedController->SetFrame(phonetic);
}

}  // namespace Kelvara::LipSync
