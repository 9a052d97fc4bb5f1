#pragma once
// Sound: library sounds (PCM made ahead of use or on first use), channels as
// small value handles, and the output interface the players implement.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hc {

class Clock;

// Mono 16-bit PCM.
struct PcmBuffer {
  int sampleRate = 22050;
  std::vector<int16_t> samples;
  double durationMs() const {
    return sampleRate > 0 ? 1000.0 * static_cast<double>(samples.size()) / sampleRate : 0;
  }
};

// Where sounds are heard. Ids are > 0; 0 means "nothing plays".
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts the buffer from `startMs` (usually 0). It plays `loops` times in all
  // (0 and 1 both mean once; up to 4294967295). volume 0..1.
  virtual uint32_t play(std::shared_ptr<const PcmBuffer> pcm, const std::string& name,
                        double startMs, uint32_t loops, double volume) = 0;
  virtual void setVolume(uint32_t channel, double volume) = 0;
  // Stops that channel only; unknown or finished channels are ignored.
  virtual void stop(uint32_t channel) = 0;
  virtual bool isPlaying(uint32_t channel) const = 0;
  // Once a frame: recycles finished channels. Never blocks.
  virtual void update() {}
};

// A playing sound, as returned by Sound::play. Copying the handle does not copy
// the sound; a default handle is "unset" and ignores stop and volume.
class SoundChannel {
 public:
  SoundChannel() = default;
  SoundChannel(SoundOutput* out, uint32_t id, double volume)
      : out_(out), id_(id), volume_(volume) {}

  explicit operator bool() const { return out_ != nullptr; }
  uint32_t id() const { return id_; }
  void stop() const {
    if (out_) out_->stop(id_);
  }
  void setVolume(double volume) {
    volume_ = volume;
    if (out_) out_->setVolume(id_, volume);
  }
  double volume() const { return volume_; }
  bool isPlaying() const { return out_ && out_->isPlaying(id_); }

 private:
  SoundOutput* out_ = nullptr;
  uint32_t id_ = 0;
  double volume_ = 1;
};

// Samples made when first needed, exactly once: by whoever asks first (a
// frame playing the sound, or a worker preparing the library ahead of the
// game); anyone asking meanwhile waits for them. So the game hears the same
// samples at the same moments however far ahead the preparing has got.
class LazyPcm {
 public:
  explicit LazyPcm(std::function<std::shared_ptr<const PcmBuffer>()> make)
      : make_(std::move(make)) {}
  explicit LazyPcm(std::shared_ptr<const PcmBuffer> ready) : pcm_(std::move(ready)) {
    std::call_once(once_, [] {});
    ready_ = true;
  }
  LazyPcm(const LazyPcm&) = delete;
  LazyPcm& operator=(const LazyPcm&) = delete;

  // A maker that gives nothing gives empty samples.
  const std::shared_ptr<const PcmBuffer>& get() {
    std::call_once(once_, [this] {
      if (make_) pcm_ = make_();
      if (!pcm_) pcm_ = std::make_shared<const PcmBuffer>();
      make_ = nullptr;
      ready_ = true;
    });
    return pcm_;
  }
  bool ready() const { return ready_; }

 private:
  std::once_flag once_;
  std::function<std::shared_ptr<const PcmBuffer>()> make_;
  std::shared_ptr<const PcmBuffer> pcm_;
  std::atomic<bool> ready_ = false;
};

// A library sound. Playing it again gives a new channel; the old one plays on.
class Sound {
 public:
  Sound(std::string className, std::shared_ptr<const PcmBuffer> pcm, SoundOutput& out)
      : Sound(std::move(className), std::make_shared<LazyPcm>(std::move(pcm)), out) {}
  Sound(std::string className, std::shared_ptr<LazyPcm> pcm, SoundOutput& out)
      : className_(std::move(className)), pcm_(std::move(pcm)), out_(&out) {}

  // A channel is returned even where no device plays (it then reports not playing).
  SoundChannel play(double startMs = 0, uint32_t loops = 0, double volume = 1) const {
    return SoundChannel(out_, out_->play(pcm(), className_, startMs, loops, volume), volume);
  }
  double lengthMs() const { return pcm() ? pcm()->durationMs() : 0; }
  const std::string& className() const { return className_; }
  // The samples, made now if nobody has made them yet.
  const std::shared_ptr<const PcmBuffer>& pcm() const { return pcm_->get(); }

 private:
  std::string className_;
  std::shared_ptr<LazyPcm> pcm_;
  SoundOutput* out_;
};

// Hears nothing; remembers every call so tests can assert on them. With a clock,
// a channel ends when its length times its loop count has passed.
class RecordingSoundOutput : public SoundOutput {
 public:
  enum class Kind { Play, Volume, Stop };
  struct Call {
    Kind kind;
    uint32_t channel;
    std::string name;  // the sound's class name
    uint32_t loops = 0;
    double volume = 0;
  };

  explicit RecordingSoundOutput(const Clock* clock = nullptr) : clock_(clock) {}

  uint32_t play(std::shared_ptr<const PcmBuffer> pcm, const std::string& name, double startMs,
                uint32_t loops, double volume) override;
  void setVolume(uint32_t channel, double volume) override;
  void stop(uint32_t channel) override;
  bool isPlaying(uint32_t channel) const override;

  const std::vector<Call>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // Volume of a channel as last set, or -1 for an unknown channel.
  double volumeOf(uint32_t channel) const;
  const std::string& nameOf(uint32_t channel) const;

 private:
  struct Channel {
    std::string name;
    double volume;
    double endMs;  // clock time at which it ends; infinity without a clock
    bool stopped = false;
  };
  const Clock* clock_;
  std::vector<Channel> channels_;  // index = id - 1
  std::vector<Call> calls_;
};

}  // namespace hc
