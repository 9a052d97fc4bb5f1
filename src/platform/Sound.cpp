/*
 * Simulates sound output by logging calls and working out when each channel would end. Channels
 * are appended and not removed, so an id stays valid as index plus one, even after clearCalls.
 * Playing state is computed on request from the stop flag and the clock.
 */
#include "platform/Sound.h"

#include <limits>

#include "platform/Clock.h"

namespace hc {

uint32_t RecordingSoundOutput::play(std::shared_ptr<const PcmBuffer> pcm, const std::string& name,
                                    double startMs, uint32_t loops, double volume) {
  // Without a clock this stays, and the channel plays until stopped.
  double end = std::numeric_limits<double>::infinity();
  if (clock_ && !pcm) end = static_cast<double>(clock_->nowMs());  // nothing to hear
  if (clock_ && pcm) {
    double plays = loops == 0 ? 1.0 : static_cast<double>(loops);
    // The start offset is taken off once, not per loop: 1000 ms played 3 times from 200 at clock
    // 5000 ends at 7800.
    end = static_cast<double>(clock_->nowMs()) + pcm->durationMs() * plays - startMs;
  }
  channels_.push_back({name, volume, end});
  // Taken after the push, so the first id is 1 and 0 stays free for "nothing plays".
  auto id = static_cast<uint32_t>(channels_.size());
  calls_.push_back({Kind::Play, id, name, loops, volume});
  return id;
}

void RecordingSoundOutput::setVolume(uint32_t channel, double volume) {
  // Unknown ids leave no entry in the log; testing 0 first also keeps channel - 1 from wrapping.
  if (channel == 0 || channel > channels_.size()) return;
  channels_[channel - 1].volume = volume;
  calls_.push_back({Kind::Volume, channel, channels_[channel - 1].name, 0, volume});
}

void RecordingSoundOutput::stop(uint32_t channel) {
  if (channel == 0 || channel > channels_.size()) return;
  channels_[channel - 1].stopped = true;
  calls_.push_back({Kind::Stop, channel, channels_[channel - 1].name, 0, 0});
}

bool RecordingSoundOutput::isPlaying(uint32_t channel) const {
  if (channel == 0 || channel > channels_.size()) return false;
  const Channel& c = channels_[channel - 1];
  if (c.stopped) return false;
  // The end time itself counts as finished.
  return !clock_ || static_cast<double>(clock_->nowMs()) < c.endMs;
}

double RecordingSoundOutput::volumeOf(uint32_t channel) const {
  if (channel == 0 || channel > channels_.size()) return -1;
  return channels_[channel - 1].volume;
}

const std::string& RecordingSoundOutput::nameOf(uint32_t channel) const {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  if (channel == 0 || channel > channels_.size()) return none;
  return channels_[channel - 1].name;
}

}  // namespace hc
