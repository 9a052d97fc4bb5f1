#pragma once
// Sound output through OpenAL Soft: one source per playing sound, the source's
// gain as its volume, each PcmBuffer uploaded once as a mono 16-bit AL buffer.
// The header stays free of AL types so players include it without the AL headers.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Sound.h"

namespace hc {

struct OpenALSoundOutputDef {
  // Sources are made on demand up to this many; past it a new sound takes the
  // source of the oldest finished one, or is dropped.
  int maxSources = 128;
  // Mixing rate of a loopback output (Hz); real devices choose their own.
  int loopbackRate = 44100;
};

// What the AL source behind a channel reports, for tests and diagnostics.
struct OpenALChannelState {
  bool known = false;  // false: no such channel (finished and recycled, or never played)
  bool playing = false;
  bool looping = false;  // AL_LOOPING: endless
  int queuedBuffers = 0;
  float gain = 0;
};

// All calls from the frame-loop thread. No call waits on the device.
class OpenALSoundOutput : public SoundOutput {
 public:
  // --- Creation ---------------------------------------------------------------
  // Opens the named device (null: the default) and a context on it. Null when
  // neither can be opened; the caller then runs silent.
  static std::unique_ptr<OpenALSoundOutput> open(const char* deviceName = nullptr,
                                                 const OpenALSoundOutputDef& def = {});
  // A device that mixes only when render() is called (stereo float at
  // def.loopbackRate): exact, clock-free tests. Null without ALC_SOFT_loopback.
  static std::unique_ptr<OpenALSoundOutput> openLoopback(const OpenALSoundOutputDef& def = {});
  // Stops every sound and frees the sources, buffers, context and device.
  ~OpenALSoundOutput() override;
  OpenALSoundOutput(const OpenALSoundOutput&) = delete;
  OpenALSoundOutput& operator=(const OpenALSoundOutput&) = delete;

  // --- SoundOutput ------------------------------------------------------------
  // Returns a new id (never reused in a run), or 0 when nothing plays: no PCM,
  // an offset past the last play, no free source (a "sound" trace line), or a
  // lost device. A sound longer than a day in all, or loops 4294967295, loops
  // natively and never ends by itself.
  uint32_t play(std::shared_ptr<const PcmBuffer> pcm, const std::string& name, double startMs,
                uint32_t loops, double volume) override;
  // volume is clamped to 0..1. Unknown ids are ignored.
  void setVolume(uint32_t channel, double volume) override;
  // Stops that sound at once and frees its source. Unknown ids are ignored.
  void stop(uint32_t channel) override;
  bool isPlaying(uint32_t channel) const override;
  // Once a frame: tops up the queues of counted loops and frees the sources of
  // finished sounds.
  void update() override;

  // --- Extras -----------------------------------------------------------------
  // Uploads the buffer now rather than on its first play (start-up). The
  // output keeps it, and its AL buffer, while anyone else holds it.
  bool preload(const std::shared_ptr<const PcmBuffer>& pcm);
  // Loopback outputs only: mixes `frames` stereo frames into out[2 * frames].
  // False on a real device.
  bool render(float* out, int frames);
  OpenALChannelState channelState(uint32_t channel) const;
  int sourceCount() const { return static_cast<int>(voices_.size()); }
  int activeCount() const;
  int bufferCount() const { return static_cast<int>(buffers_.size()); }
  // True once the device has gone away (unplugged); every play then returns 0.
  bool deviceLost() const { return lost_; }

 private:
  struct CachedBuffer {
    std::shared_ptr<const PcmBuffer> pcm;  // keeps the key's address from being reused
    unsigned buffer = 0;
    int users = 0;  // voices playing it
  };
  struct Voice {
    unsigned source = 0;
    uint32_t id = 0;  // 0: free
    CachedBuffer* buffer = nullptr;
    uint32_t unqueued = 0;  // plays still to queue (counted loops)
    uint32_t depth = 0;     // plays kept queued ahead
    bool endless = false;
  };

  OpenALSoundOutput(void* device, void* context, bool loopback, const OpenALSoundOutputDef& def);
  void makeCurrent() const;
  CachedBuffer* upload(const std::shared_ptr<const PcmBuffer>& pcm);
  Voice* acquireVoice();
  Voice* find(uint32_t id);
  const Voice* find(uint32_t id) const;
  bool finished(const Voice& v) const;
  void queueMore(Voice& v);
  void refill(Voice& v);
  void release(Voice& v);
  void checkDevice();

  void* device_;              // ALCdevice*
  void* context_;             // ALCcontext*
  void* renderFn_ = nullptr;  // alcRenderSamplesSOFT, loopback only
  // Unused where the AL has no such extensions (the browser's).
  [[maybe_unused]] void* deferFn_ = nullptr;    // alDeferUpdatesSOFT
  [[maybe_unused]] void* processFn_ = nullptr;  // alProcessUpdatesSOFT
  bool loopback_;
  [[maybe_unused]] bool canDetectLoss_ = false;
  bool lost_ = false;
  bool sourceLimitReached_ = false;
  int maxSources_;
  uint32_t nextId_ = 1;
  std::vector<Voice> voices_;
  std::unordered_map<const PcmBuffer*, CachedBuffer> buffers_;
};

}  // namespace hc
