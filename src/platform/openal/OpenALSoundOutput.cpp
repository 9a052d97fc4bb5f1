/*
 * Plays each sound on its own AL source, fed by AL buffers cached per PCM object. play() uploads
 * or finds the buffer, takes a free voice and either loops it natively or queues a counted number
 * of plays. update() must then run regularly: it tops up those queues, frees ended voices and
 * drops buffers nobody uses. The voice list and buffer cache are shared by all of this, and a
 * voice's id is what callers hold as a channel. AL calls act on the current context, so public
 * entry points that reach AL select their own first.
 */
#include "platform/openal/OpenALSoundOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
// The browser's OpenAL has none of OpenAL Soft's extensions.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Debug.h"

namespace hc {
namespace {

constexpr std::string_view kTrace = "sound";
// A counted loop keeps this much queued ahead, so a frame hitch shorter than
// this leaves no gap between plays.
constexpr double kQueueAheadMs = 250;
// Also the size of the id arrays in queueMore() and refill(), so a voice's depth must not exceed
// it.
constexpr uint32_t kMaxQueued = 64;
// Counting the plays of anything longer than this buys nothing: it is looped
// natively and treated as endless.
constexpr double kEndlessMs = 24.0 * 3600 * 1000;

ALCdevice* dev(void* p) {
  return static_cast<ALCdevice*>(p);
}
ALCcontext* ctx(void* p) {
  return static_cast<ALCcontext*>(p);
}

// Infinity gives 1. The negated test matters because every comparison with NaN is false.
float clampVolume(double v) {
  if (!(v > 0)) return 0;  // also NaN
  return v >= 1 ? 1.0f : static_cast<float>(v);
}

// The preset value stands if the query fails, so such a source reads as stopped.
ALint sourceState(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

// --- Creation ------------------------------------------------------------------

std::unique_ptr<OpenALSoundOutput> OpenALSoundOutput::open(const char* deviceName,
                                                           const OpenALSoundOutputDef& def) {
  ALCdevice* device = alcOpenDevice(deviceName);
  if (!device) {
    debug::trace(kTrace, "no audio device", deviceName ? " named " : "",
                 deviceName ? deviceName : "");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // The context has to be current before the constructor runs, since that asks the AL for its
  // extensions.
  if (!context || !alcMakeContextCurrent(context)) {
    // The name is read while the device is still open, so this trace comes before the close.
    debug::trace(kTrace, "no audio context on ", alcGetString(device, ALC_DEVICE_SPECIFIER));
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  debug::trace(kTrace, "audio device ", alcGetString(device, ALC_DEVICE_SPECIFIER));
  return std::unique_ptr<OpenALSoundOutput>(new OpenALSoundOutput(device, context, false, def));
}

std::unique_ptr<OpenALSoundOutput> OpenALSoundOutput::openLoopback(
    const OpenALSoundOutputDef& def) {
#if !defined(ALC_SOFT_loopback)
  return nullptr;
#else
  // A null device asks about the library itself, as no device exists yet. The functions are
  // fetched at run time because the headers can know the extension when the installed library does
  // not.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto openFn = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto renderFn =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openFn || !renderFn) return nullptr;
  ALCdevice* device = openFn(nullptr);
  if (!device) return nullptr;
  // Pairs of attribute and value, ended by a zero.
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_FREQUENCY,
                          def.loopbackRate,
                          0};
  ALCcontext* context = alcCreateContext(device, attrs);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  auto out = std::unique_ptr<OpenALSoundOutput>(new OpenALSoundOutput(device, context, true, def));
  // Kept as void* so that the header needs no AL types; render() casts it back.
  out->renderFn_ = reinterpret_cast<void*>(renderFn);
  return out;
#endif
}

OpenALSoundOutput::OpenALSoundOutput(void* device, void* context, bool loopback,
                                     const OpenALSoundOutputDef& def)
    : device_(device),
      context_(context),
      loopback_(loopback),
      maxSources_(std::max(1, def.maxSources)) {
  // Reserved so that play() never reallocates once the pool has grown.
  voices_.reserve(static_cast<size_t>(maxSources_));
#if defined(ALC_CONNECTED)
  canDetectLoss_ = alcIsExtensionPresent(dev(device_), "ALC_EXT_disconnect") == ALC_TRUE;
#endif
#if defined(AL_SOFT_deferred_updates)
  if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
    deferFn_ = alGetProcAddress("alDeferUpdatesSOFT");
    processFn_ = alGetProcAddress("alProcessUpdatesSOFT");
    // Both or neither: deferring without a way to process would leave the changes pending.
    if (!deferFn_ || !processFn_) deferFn_ = processFn_ = nullptr;
  }
#endif
}

// The order matters. Sources go before buffers, because AL refuses to delete a buffer still
// attached to a source; the context is made non-current before it is destroyed, and the device
// closes last.
OpenALSoundOutput::~OpenALSoundOutput() {
  makeCurrent();
  for (Voice& v : voices_) {
    release(v);
    alDeleteSources(1, &v.source);
  }
  for (auto& [key, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(ctx(context_));
  alcCloseDevice(dev(device_));
}

// Two outputs may live in one process (tests); AL calls go to the current context.
void OpenALSoundOutput::makeCurrent() const {
  if (alcGetCurrentContext() != ctx(context_)) alcMakeContextCurrent(ctx(context_));
}

// --- Buffers -------------------------------------------------------------------

OpenALSoundOutput::CachedBuffer* OpenALSoundOutput::upload(
    const std::shared_ptr<const PcmBuffer>& pcm) {
  // The key is the PcmBuffer's address, so equal samples in two objects are uploaded twice.
  auto it = buffers_.find(pcm.get());
  if (it != buffers_.end()) return &it->second;
  // The size limit keeps the byte count within ALsizei: 1073741823 samples of two bytes make
  // 2147483646, just under INT_MAX.
  if (pcm->samples.empty() || pcm->sampleRate <= 0 ||
      pcm->samples.size() > static_cast<size_t>(INT_MAX / 2)) {
    return nullptr;
  }
  // AL holds an error until it is read, so an older one is cleared here lest it be blamed on this
  // upload.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) {
    debug::trace(kTrace, "no AL buffer for ", pcm->samples.size(), " samples");
    return nullptr;
  }
  alBufferData(buffer, AL_FORMAT_MONO16, pcm->samples.data(),
               static_cast<ALsizei>(pcm->samples.size() * sizeof(int16_t)), pcm->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    debug::trace(kTrace, "upload of ", pcm->samples.size(), " samples at ", pcm->sampleRate,
                 " Hz failed");
    alDeleteBuffers(1, &buffer);
    return nullptr;
  }
  // Voices keep pointers to this entry. Elements of an unordered_map stay in place when it
  // rehashes, so they hold until the entry is erased.
  return &buffers_.emplace(pcm.get(), CachedBuffer{pcm, buffer, 0}).first->second;
}

bool OpenALSoundOutput::preload(const std::shared_ptr<const PcmBuffer>& pcm) {
  if (!pcm) return false;
  makeCurrent();
  return upload(pcm) != nullptr;
}

// --- Voices --------------------------------------------------------------------

OpenALSoundOutput::Voice* OpenALSoundOutput::find(uint32_t id) {
  if (id == 0) return nullptr;
  for (Voice& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

const OpenALSoundOutput::Voice* OpenALSoundOutput::find(uint32_t id) const {
  return const_cast<OpenALSoundOutput*>(this)->find(id);
}

// A stopped source with plays still unqueued has only run dry, so it does not count as finished.
// An endless voice has nothing unqueued and its looping source does not stop by itself.
bool OpenALSoundOutput::finished(const Voice& v) const {
  return v.id != 0 && v.unqueued == 0 && sourceState(v.source) == AL_STOPPED;
}

// Tries a free voice first, then a new source, then the finished voice with the lowest id. Returns
// null when every source is still in use; a playing sound is not cut off for a new one. The
// returned voice has id 0 until play() succeeds.
OpenALSoundOutput::Voice* OpenALSoundOutput::acquireVoice() {
  for (Voice& v : voices_) {
    if (v.id == 0) return &v;
  }
  if (static_cast<int>(voices_.size()) < maxSources_ && !sourceLimitReached_) {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() == AL_NO_ERROR) {
      // Sounds are heard as they are, not placed in space.
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(source, AL_POSITION, 0, 0, 0);
      alSourcef(source, AL_ROLLOFF_FACTOR, 0);
      voices_.push_back(Voice{.source = source});
      return &voices_.back();
    }
    debug::trace(kTrace, "the device gives no more than ", voices_.size(), " sources");
    // Remembered so that later calls go straight to recycling instead of asking the device again.
    sourceLimitReached_ = true;
  }
  // Sounds that ended since the last update() still hold their sources.
  Voice* oldest = nullptr;
  for (Voice& v : voices_) {
    if (finished(v) && (!oldest || v.id < oldest->id)) oldest = &v;
  }
  if (oldest) release(*oldest);
  return oldest;
}

// Queues the same buffer once per play, up to the voice's depth. With depth 3, one buffer queued
// and five plays left, room is 2, so two are queued and three remain.
void OpenALSoundOutput::queueMore(Voice& v) {
  ALint queued = 0;
  alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
  // The comparison comes first because the subtraction is unsigned and would wrap if the queue
  // were longer than depth.
  uint32_t room = v.depth > static_cast<uint32_t>(queued) ? v.depth - queued : 0;
  uint32_t count = std::min(room, v.unqueued);
  if (count == 0) return;
  ALuint ids[kMaxQueued];
  std::fill_n(ids, count, v.buffer->buffer);
  alSourceQueueBuffers(v.source, static_cast<ALsizei>(count), ids);
  v.unqueued -= count;
}

// The state is read before the processed count: a stopped source is stable, so
// a starved queue (a frame hitch longer than the queue) refills exactly and
// resumes. One that runs dry during these few calls may repeat a play.
void OpenALSoundOutput::refill(Voice& v) {
  ALint state = sourceState(v.source);
  ALint processed = 0;
  alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
  if (processed <= 0) return;
  ALuint ids[kMaxQueued];
  ALint n = std::min<ALint>(processed, static_cast<ALint>(kMaxQueued));
  // Played buffers still count as queued until removed, so this must precede queueMore() or it
  // would find no room.
  alSourceUnqueueBuffers(v.source, n, ids);
  queueMore(v);
  // The state is read again to catch a source that ran dry during the calls above. It is tested at
  // all because playing a source that is already playing restarts it from the front of its queue.
  if (state == AL_STOPPED || sourceState(v.source) == AL_STOPPED) alSourcePlay(v.source);
}

void OpenALSoundOutput::release(Voice& v) {
  // Both fields are tested because a play() that fails midway has set the buffer but not yet the
  // id, and still needs cleaning up.
  if (v.id == 0 && !v.buffer) return;
  // AL accepts a change of AL_BUFFER only on a source that is not playing or paused, so the stop
  // comes first.
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, 0);  // also empties the queue
  alSourcei(v.source, AL_LOOPING, AL_FALSE);
  if (v.buffer) --v.buffer->users;
  // Everything but the source returns to its default, and id 0 marks the voice free for
  // acquireVoice().
  v = Voice{.source = v.source};
}

// --- SoundOutput ---------------------------------------------------------------

uint32_t OpenALSoundOutput::play(std::shared_ptr<const PcmBuffer> pcm, const std::string& name,
                                 double startMs, uint32_t loops, double volume) {
  if (!pcm || lost_) return 0;
  makeCurrent();
  CachedBuffer* buffer = upload(pcm);
  if (!buffer) return 0;

  const double samples = static_cast<double>(pcm->samples.size());
  const uint32_t plays = std::max<uint32_t>(loops, 1);
  // For example, 25 plays of a one-hour sound last 90,000,000 ms, over the 86,400,000 ms limit, so
  // they loop natively.
  const bool endless = loops == UINT32_MAX || pcm->durationMs() * plays > kEndlessMs;
  // The offset runs through the plays: past the first it starts in a later one.
  double offset = startMs > 0 ? startMs * pcm->sampleRate / 1000.0 : 0;
  uint32_t skipped = 0;
  if (endless) {
    offset = std::fmod(offset, samples);
  } else {
    if (offset >= samples * plays) return 0;
    // With 44100 samples at 44100 Hz, four plays and startMs 2500, offset is 110250: two plays are
    // skipped, offset becomes 22050, and two plays are left to queue.
    skipped = static_cast<uint32_t>(offset / samples);
    offset -= skipped * samples;
  }

  Voice* v = acquireVoice();
  if (!v) {
    debug::trace(kTrace, "all ", voices_.size(), " sources busy; ", name, " dropped");
    return 0;
  }
  alGetError();
  v->buffer = buffer;
  // Counted before anything can fail, so that release() on the error path takes back exactly this
  // use.
  ++buffer->users;
  v->endless = endless;
  alSourcef(v->source, AL_GAIN, clampVolume(volume));
  if (endless) {
    alSourcei(v->source, AL_LOOPING, AL_TRUE);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer->buffer));
  } else {
    // Looping must be off here: AL reports no buffer of a looping source as processed, so refill()
    // would never advance.
    alSourcei(v->source, AL_LOOPING, AL_FALSE);
    v->unqueued = plays - skipped;
    // A 100 ms sound needs ceil(2.5) = 3 plays ahead. A one-second sound needs 1, raised to 2 so
    // that one play follows another without a gap; a 1 ms sound needs 250, cut to 64.
    double ahead = std::ceil(kQueueAheadMs / std::max(pcm->durationMs(), 1e-3));
    v->depth = static_cast<uint32_t>(std::clamp(ahead, 2.0, static_cast<double>(kMaxQueued)));
    queueMore(*v);
  }
  // OpenAL Soft 1.19 misplaces an offset set before play, so it is set just
  // after, in one batch where the library can batch.
#if defined(AL_SOFT_deferred_updates)
  if (deferFn_) reinterpret_cast<LPALDEFERUPDATESSOFT>(deferFn_)();
#endif
  alSourcePlay(v->source);
  // The offset counts from the front of the queue. Skipped plays were not queued, so it falls
  // within the first one; under one sample it would truncate to zero anyway.
  if (offset >= 1) alSourcei(v->source, AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
#if defined(AL_SOFT_deferred_updates)
  if (processFn_) reinterpret_cast<LPALPROCESSUPDATESSOFT>(processFn_)();
#endif
  // Covers every AL call since the error was cleared above, the queueing included.
  if (alGetError() != AL_NO_ERROR) {
    debug::trace(kTrace, "could not start ", name);
    release(*v);
    return 0;
  }
  v->id = nextId_++;
  // Zero means both a free voice and a failed play, so the counter steps over it when it wraps.
  if (nextId_ == 0) nextId_ = 1;
  return v->id;
}

void OpenALSoundOutput::setVolume(uint32_t channel, double volume) {
  makeCurrent();
  if (Voice* v = find(channel)) alSourcef(v->source, AL_GAIN, clampVolume(volume));
}

void OpenALSoundOutput::stop(uint32_t channel) {
  makeCurrent();
  if (Voice* v = find(channel)) release(*v);
}

bool OpenALSoundOutput::isPlaying(uint32_t channel) const {
  makeCurrent();
  const Voice* v = find(channel);
  if (!v) return false;
  // A starved counted loop is still playing: the next update() resumes it.
  return v->unqueued > 0 || sourceState(v->source) == AL_PLAYING;
}

// The order matters: refilling comes before the finished test, and voices are released before the
// buffer sweep, so a buffer can go in the same call as its last voice.
void OpenALSoundOutput::update() {
  makeCurrent();
  checkDevice();
  for (Voice& v : voices_) {
    if (v.id == 0) continue;
    if (v.unqueued > 0) refill(v);
    if (finished(v)) release(v);
  }
  // Buffers nobody else holds any more (a sound dropped from the library).
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    // A use count of 1 is the cache's own reference. The users test is needed too, since a playing
    // voice holds only a pointer to the entry, not a share of the PCM.
    if (it->second.users == 0 && it->second.pcm.use_count() == 1) {
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

void OpenALSoundOutput::checkDevice() {
#if defined(ALC_CONNECTED)
  if (!canDetectLoss_ || lost_) return;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(dev(device_), ALC_CONNECTED, 1, &connected);
  if (connected) return;
  // Set once and not cleared, so the voices are released a single time and play() returns 0 from
  // then on.
  lost_ = true;
  debug::trace(kTrace, "audio device lost; sound is off");
  for (Voice& v : voices_) release(v);
#endif
}

// --- Extras --------------------------------------------------------------------

bool OpenALSoundOutput::render(float* out, int frames) {
  if (!loopback_ || !renderFn_ || frames <= 0) return false;
#if defined(ALC_SOFT_loopback)
  makeCurrent();
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderFn_)(dev(device_), out, frames);
  return true;
#else
  return false;
#endif
}

OpenALChannelState OpenALSoundOutput::channelState(uint32_t channel) const {
  makeCurrent();
  const Voice* v = find(channel);
  if (!v) return {};
  OpenALChannelState s{.known = true};
  s.playing = isPlaying(channel);
  ALint looping = AL_FALSE;
  alGetSourcei(v->source, AL_LOOPING, &looping);
  s.looping = looping == AL_TRUE;
  // This includes buffers already played but not yet removed by refill().
  alGetSourcei(v->source, AL_BUFFERS_QUEUED, &s.queuedBuffers);
  alGetSourcef(v->source, AL_GAIN, &s.gain);
  return s;
}

// Counts voices that hold an id, so a sound that has ended is included until its voice is
// released.
int OpenALSoundOutput::activeCount() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

}  // namespace hc
