// The music: a small tracker over a chord per bar. Bass, stabs and drums follow
// written patterns; the lead follows a written rhythm per motif, its pitches
// picked from the bar's chord and scale by a seeded walk, so a motif played
// again over the same chord repeats exactly.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/sounds/SoundDefiners.h"
#include "assets/sounds/Synth.h"

namespace hc::assets {

namespace {

using namespace synth;

using Scale = std::array<int, 7>;
// Semitones above the tonic for the seven degrees. Dorian is the minor scale with a raised sixth
// (9, not 8), Mixolydian the major scale with a lowered seventh (10, not 11).
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};

// Four steps make a beat. Pattern readers stop at this many characters, and a shorter line simply
// rests for the remainder of the bar.
constexpr int kSteps = 16;  // sixteenth notes in a bar

// The views own no text. The songs fill them from string literals, which live as long as the
// program; a view of a temporary string would dangle by the time the bar is rendered.
struct Drums {
  // One character a step: 'x' hit ('o' an open hat on the hat line), else nothing.
  std::string_view kick, snare, hat;
};

// One tune as plain data. `motifs` needs an entry for each entry of `chords`, since both are read
// with the same bar index, and `rhythms` must not be empty, since motif numbers wrap round its
// size. The initialisers below must name the fields in this order.
struct Song {
  double bpm;
  int tonic;  // MIDI note of the key
  Scale scale;
  std::vector<int> chords;                // per bar: the chord's root as a scale degree
  std::vector<int> motifs;                // per bar: the lead's motif, -1 for a bar of rest
  std::vector<std::string_view> rhythms;  // 'x' a new note, '-' held, '.' rest
  // Chord-relative scale steps ('0' root, '2' third, '4' fifth, '7' octave),
  // '-' held, '.' rest; on the stab line 'c' is the whole triad.
  std::string_view bass, stabs;
  // An empty kick line in `fill` turns fills off, whatever the other two lines hold.
  Drums drums, fill;  // the fill plays in every fourth bar
  Wave lead = Wave::Pulse25;
  Wave stabWave = Wave::Pulse12;
  int leadOctave = 0;  // semitones added to the lead
  float leadGain = 0.22f;
  float vibratoCents = 0;
  bool pad = false;  // a soft held chord under each bar
  // Feeds both the lead's random walk and the drum noise, so another seed means another melody.
  uint32_t seed = 1;
  bool loops = true;  // false: a closing chord rings out after the last bar
};

// Accepts a degree of any sign and counts octaves by rounding down, where plain C++ division would
// round towards zero. In major, degree 9 is octave 1, index 2, so 12 + 4 = 16; degree -1 is octave
// -1, index 6, so -12 + 11 = -1.
int semitones(const Scale& scale, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  return 12 * octave + scale[static_cast<size_t>(degree - 7 * octave)];
}

// Works in scale degrees: a chord tone lies 0, 2 or 4 degrees above the root in some octave.
// Degrees are tried upwards and only a strictly closer one wins, so a tie goes to the lower: with
// root 0, target 8 lies between 7 and 9 and gives 7.
int nearestChordTone(int root, int target) {
  int best = root, bestDistance = 1000;
  for (int d = root - 14; d <= root + 21; ++d) {
    // The added 7 keeps the remainder positive for degrees below the root.
    const int rel = ((d - root) % 7 + 7) % 7;
    if (rel != 0 && rel != 2 && rel != 4) continue;
    const int distance = std::abs(d - target);
    if (distance < bestDistance) best = d, bestDistance = distance;
  }
  return best;
}

// Steps a note at `at` holds: itself plus the '-' after it, never past the bar.
int heldSteps(std::string_view line, size_t at) {
  // In "x---x" the note at 0 holds 4 steps and the note at 4 holds 1.
  int n = 1;
  while (at + static_cast<size_t>(n) < line.size() && line[at + static_cast<size_t>(n)] == '-') ++n;
  return n;
}

// Renders a song bar by bar. A bar's accompaniment depends only on its chord
// and on whether it is a fill bar, and its lead only on the chord and the motif,
// so each distinct bar is made once and added wherever it comes again; songs
// repeat a lot, and this keeps the library's synthesis fast.
class Renderer {
 public:
  // The step is rounded to whole samples once and all positions are multiples of it, so bars meet
  // exactly and timing does not drift. Each initialiser uses the members before it, so their
  // declaration order matters. A tune that plays once gets two more bars for its closing chord.
  explicit Renderer(Song song)
      : song_(std::move(song)),
        step_(static_cast<size_t>(std::lround(kRate * 60.0 / song_.bpm / 4.0))),
        bar_(step_ * kSteps),
        tail_(static_cast<size_t>(0.25 * kRate)),
        mix_(bar_ * (song_.chords.size() + (song_.loops ? 0 : 2))) {}

  // Adds into the member mix without clearing it, so one Renderer is good for one call.
  PcmBuffer render() {
    std::map<std::tuple<int, bool, bool>, Mix> accompaniments;
    std::map<std::pair<int, int>, Mix> leads;
    const size_t bars = song_.chords.size();
    for (size_t b = 0; b < bars; ++b) {
      const int root = song_.chords[b];
      // Bars count from 0, so fills fall on bars 3, 7, 11 and so on.
      const bool fill = b % 4 == 3 && !song_.fill.kick.empty();
      // The last bar of a loop may not ring past the end: it is made apart,
      // with every hit ending inside it, so the loop ends at rest.
      const bool last = song_.loops && b + 1 == bars;
      // `last` belongs in the key: the same chord and drums earlier in the song make a longer
      // buffer, whose tail would not fit at the end.
      const auto key = std::make_tuple(root, fill, last);
      auto acc = accompaniments.find(key);
      if (acc == accompaniments.end())
        acc =
            accompaniments.emplace(key, accompaniment(root, fill ? song_.fill : song_.drums, last))
                .first;
      // The buffer may be longer than a bar; its tail then adds onto the start of the next one,
      // which lets late drum hits ring across the bar line.
      mix_.add(acc->second, b * bar_);
      // A resting lead skips only the melody; the accompaniment is already in.
      if (song_.motifs[b] < 0) continue;
      const auto leadKey = std::make_pair(root, song_.motifs[b]);
      auto lead = leads.find(leadKey);
      if (lead == leads.end()) lead = leads.emplace(leadKey, motif(root, song_.motifs[b])).first;
      mix_.add(lead->second, b * bar_);
    }
    if (!song_.loops) playClosingChord(bars);
    return mix_.toPcm(0.72f);
  }

 private:
  // Multiplies in whole samples before dividing, so a note's start agrees with the sample
  // positions used in gateFor.
  double at(size_t step) const { return static_cast<double>(step * step_) / kRate; }

  // Longest gate for a note of `steps` that still ends, release and all, inside
  // its slot and inside the buffer.
  double gateFor(const Mix& into, size_t step, int steps, float legato, float release) const {
    // `step` must start inside the buffer, as these sizes are unsigned. At 150 bpm a step is 0.1
    // s, so a one-step stab with legato 0.5 and release 0.02 gets 0.05 - 0.02 - 0.002 = 0.028 s.
    // The 4 ms floor keeps the gate positive when the release is longer than the slot.
    const size_t begin = step * step_;
    const size_t slot = std::min(static_cast<size_t>(steps) * step_, into.size() - begin);
    return std::max(0.004, legato * static_cast<double>(slot) / kRate - release - 0.002);
  }

  void note(Mix& into, size_t step, int steps, double midi, Wave wave, float gain, float legato,
            Envelope env, float vibrato = 0) const {
    // The gate is worked out from the envelope's own release, so lengthening a release shortens
    // the held part and the note still ends in time.
    into.add(Tone{.start = at(step),
                  .gate = gateFor(into, step, steps, legato, env.release),
                  .hz = noteHz(midi),
                  .wave = wave,
                  .env = env,
                  .gain = gain,
                  .vibratoHz = vibrato > 0 ? 5.5f : 0,
                  .vibratoCents = vibrato});
  }

  Mix accompaniment(int root, const Drums& drums, bool last) const {
    // Only drum hits use the tail, as pitched notes are held to their slots. Without it, in a
    // loop's last bar, playDrums shortens the late hits.
    Mix bar(bar_ + (last ? 0 : tail_));
    playDrums(bar, drums);
    // The bass lies two octaves below the tonic and the stabs one: for a tonic of 60 they count
    // from 36 and 48.
    playLine(bar, song_.bass, root, song_.tonic - 24, Wave::Triangle, 0.42f, 0.9f);
    playLine(bar, song_.stabs, root, song_.tonic - 12, song_.stabWave, 0.10f, 0.5f);
    if (song_.pad) playPad(bar, root);
    return bar;
  }

  void playLine(Mix& into, std::string_view line, int root, int base, Wave wave, float gain,
                float legato) const {
    const Envelope env{.attack = 0.003f, .decay = 0.08f, .sustain = 0.55f, .release = 0.02f};
    for (size_t k = 0; k < line.size() && k < kSteps; ++k) {
      const char c = line[k];
      // A '-' was already counted by heldSteps when its note was placed, so here it is passed over
      // like a rest.
      if (c == '.' || c == '-' || c == ' ') continue;
      const int steps = heldSteps(line, k);
      // Three notes sound at once, so each gets 70% of the line's gain.
      if (c == 'c') {
        for (int t : {0, 2, 4})
          note(into, k, steps, base + semitones(song_.scale, root + t), wave, gain * 0.7f, legato,
               env);
      } else {
        // The digit is added to the chord's root before the scale lookup, so the line follows the
        // key. With root 4 in major, '0' is degree 4 (7 semitones) and '7' is degree 11 (19
        // semitones).
        note(into, k, steps, base + semitones(song_.scale, root + (c - '0')), wave, gain, legato,
             env);
      }
    }
  }

  void playPad(Mix& into, int root) const {
    const Envelope env{.attack = 0.25f, .decay = 0.3f, .sustain = 0.8f, .release = 0.2f};
    for (int t : {0, 2, 4})
      note(into, 0, kSteps, song_.tonic + semitones(song_.scale, root + t), Wave::Triangle, 0.07f,
           1.0f, env);
  }

  // Builds one bar of lead. The buffer has no tail, because gateFor ends each note within the bar.
  Mix motif(int root, int motif) const {
    Mix bar(bar_);
    // More motifs than rhythms is fine: with the title's five rhythms, motif 7 borrows rhythm 2.
    // It still gets its own pitches, since the seed below uses the full motif number.
    const std::string_view rhythm =
        song_.rhythms[static_cast<size_t>(motif) % song_.rhythms.size()];
    // Unsigned arithmetic wraps by rule, so the large product is well defined and gives the same
    // seed everywhere.
    Noise rng(song_.seed * 2654435761u + static_cast<uint32_t>(motif) * 40503u +
              static_cast<uint32_t>(root + 7) * 977u);
    // The target is degree 8 to 11, so the melody starts near an octave above the tonic, on a note
    // of the chord.
    int cur = nearestChordTone(root, 8 + rng.below(4));
    int dir = rng.below(2) ? 1 : -1;
    bool first = true;
    const Envelope env{.attack = 0.004f, .decay = 0.09f, .sustain = 0.6f, .release = 0.03f};
    for (size_t k = 0; k < rhythm.size() && k < kSteps; ++k) {
      if (rhythm[k] != 'x') continue;
      const int steps = heldSteps(rhythm, k);
      if (!first) {
        // These turns keep the lead roughly between degrees 6 and 13. They come before the
        // one-in-four reversal, so now and then a note still steps past a limit.
        if (cur >= 13) dir = -1;
        if (cur <= 6) dir = 1;
        if (rng.below(4) == 0) dir = -dir;
        // Notes on a beat or held for three steps or more land on chord tones; short ones in
        // between move by scale steps. As ties go down, a strong note can repeat: from 7 over root
        // 0, a move up by 1 aims at 8 and returns to 7.
        if (k % 4 == 0 || steps >= 3)
          cur = nearestChordTone(root, cur + dir * (1 + rng.below(2)));
        else
          cur += dir * (rng.below(3) == 0 ? 2 : 1);
      }
      first = false;
      note(bar, k, steps, song_.tonic + song_.leadOctave + semitones(song_.scale, cur), song_.lead,
           song_.leadGain, 0.92f, env, song_.vibratoCents);
    }
    return bar;
  }

  void playDrums(Mix& into, const Drums& d) const {
    for (size_t k = 0; k < kSteps; ++k) {
      // Time left from this step to the end of the buffer. In a loop's last bar at 150 bpm, step
      // 15 has 0.1 s left, so a 0.16 s kick is cut to 0.096 s. Elsewhere the quarter-second tail
      // leaves all hits whole.
      const double room = static_cast<double>(into.size() - k * step_) / kRate;
      const auto fits = [&](double length) { return std::min(length, room - 0.004); };
      const uint32_t seed = static_cast<uint32_t>(k + 1) * 7919u + song_.seed;
      // The gate takes 0.2 of the length and the release 0.8, so the two together fill exactly
      // what `fits` allowed.
      if (k < d.kick.size() && d.kick[k] == 'x') {
        const double len = fits(0.16);
        into.add(Tone{.start = at(k),
                      .gate = len * 0.2,
                      .hz = 150,
                      .hzEnd = 42,
                      .wave = Wave::Sine,
                      .env = {.attack = 0.001f,
                              .decay = 0.03f,
                              .sustain = 0.8f,
                              .release = static_cast<float>(len * 0.8),
                              .squared = true},
                      .gain = 0.55f});
      }
      if (k < d.snare.size() && d.snare[k] == 'x') {
        const double len = fits(0.14);
        const Envelope env{.attack = 0.001f,
                           .decay = 0.02f,
                           .sustain = 0.6f,
                           .release = static_cast<float>(len * 0.85),
                           .squared = true};
        into.add(NoiseBurst{.start = at(k),
                            .gate = len * 0.15,
                            .env = env,
                            .gain = 0.34f,
                            .lowpassHz = 7000,
                            .highpassHz = 400,
                            .seed = seed});
        into.add(Tone{.start = at(k),
                      .gate = len * 0.1,
                      .hz = 200,
                      .hzEnd = 140,
                      .wave = Wave::Triangle,
                      .env = env,
                      .gain = 0.18f});
      }
      if (k < d.hat.size() && (d.hat[k] == 'x' || d.hat[k] == 'o')) {
        const double len = fits(d.hat[k] == 'o' ? 0.12 : 0.035);
        // Its seed is one more than the snare's, so the two do not share their noise when they
        // fall on the same step.
        into.add(NoiseBurst{.start = at(k),
                            .gate = 0.002,
                            .env = {.attack = 0.001f,
                                    .decay = 0.001f,
                                    .sustain = 1.0f,
                                    .release = static_cast<float>(len - 0.002),
                                    .squared = true},
                            .gain = 0.16f,
                            .lowpassHz = 10000,
                            .highpassHz = 6000,
                            .seed = seed + 1});
      }
    }
  }

  // The last chord of a tune that plays once: a held tonic with a cymbal.
  void playClosingChord(size_t bar) {
    // `bar` is the number of bars in the song, so this starts right after the last one. The notes
    // last 1.0 + 1.2 = 2.2 s and the cymbal less; the two extra bars hold that at tempos up to
    // about 218 bpm.
    const double start = static_cast<double>(bar * bar_) / kRate;
    const Envelope env{.attack = 0.005f, .decay = 0.3f, .sustain = 0.6f, .release = 1.2f};
    for (int t : {0, 2, 4, 7})
      mix_.add(Tone{.start = start,
                    .gate = 1.0,
                    .hz = noteHz(song_.tonic + semitones(song_.scale, t)),
                    .wave = song_.lead,
                    .env = env,
                    .gain = 0.14f});
    mix_.add(Tone{.start = start,
                  .gate = 1.0,
                  .hz = noteHz(song_.tonic - 24),
                  .wave = Wave::Triangle,
                  .env = env,
                  .gain = 0.42f});
    mix_.add(NoiseBurst{
        .start = start,
        .gate = 0.01,
        .env =
            {.attack = 0.001f, .decay = 0.01f, .sustain = 1.0f, .release = 1.6f, .squared = true},
        .gain = 0.22f,
        .lowpassHz = 11000,
        .highpassHz = 3000,
        .seed = 99});
    // A very short fade over the end of the whole mix, so the tune stops at silence.
    mix_.fadeOut(0.05);
  }

  // Keep this order: the constructor computes each member from those declared above it.
  Song song_;
  size_t step_, bar_, tail_;
  Mix mix_;
};

const Drums kFourOnFloor{"x...x...x...x...", "....x.......x...", "..x...x...x...x."};
// The hats stop after step 10 and leave the end of the bar to the snare run on steps 12 to 14.
const Drums kFourOnFloorFill{"x...x...x.x.x...", "....x.....x.xxx.", "..x...x...x....."};

Song titleTheme() {
  // The chords open with degrees 0, 4, 5, 3: in C major that is C, G, A minor, F. Sixteen bars at
  // 140 bpm loop after about 27 s.
  return {.bpm = 140,
          .tonic = 60,
          .scale = kMajor,
          .chords = {0, 4, 5, 3, 0, 4, 3, 4, 5, 3, 0, 4, 5, 3, 4, 4},
          .motifs = {0, 1, 2, 3, 0, 1, 2, 4, 5, 6, 7, 8, 5, 6, 9, 4},
          .rhythms = {"x.x.x.x-x---x.x.", "x.xxx.x.x---x...", "x---x.x.x.x.x-x.",
                      "x.x.x-x.x-----..", "x.x.x.x.x-------"},
          .bass = "0.7.0.7.4.7.0.7.",
          .stabs = "..c...c...c...c.",
          .drums = kFourOnFloor,
          .fill = kFourOnFloorFill,
          .seed = 11};
}

Song livingRoomTheme() {
  // Degree 6 is the chord on the lowered seventh, E flat over a tonic of F. The tonic is fairly
  // high, so the lead is dropped an octave.
  return {
      .bpm = 122,
      .tonic = 65,
      .scale = kMixolydian,
      .chords = {0, 0, 6, 3, 0, 0, 3, 4, 3, 3, 0, 0, 6, 3, 4, 4},
      .motifs = {0, 1, 0, 2, 0, 1, 3, 4, 5, 6, 5, 7, 0, 1, 3, 4},
      .rhythms = {"x..x..x.x-..x...", "..x.x.x...x-x...", "x.x..x..x---....", "x..x..x.x.x.x.x.",
                  "x-----..x.x.x---", "..x..x..x..x.x..", "x-x-x...x.......", "x..x..x.x---x.x."},
      .bass = "0..0..7.0.2.4.7.",
      .stabs = "..c...c...c..c..",
      .drums = {"x..x..x...x..x..", "....x.......x...", "x.x.x.x.x.xox.x."},
      .fill = {"x..x..x...x.x...", "....x.......x.xx", "x.x.x.x.x.x.x.x."},
      .leadOctave = -12,
      .seed = 23};
}

Song bedroomTheme() {
  // The -1 rests the lead in the fifth bar while bass, stabs and drums go on. The raised sixth of
  // this scale makes the chord on degree 3 major.
  return {
      .bpm = 108,
      .tonic = 62,
      .scale = kDorian,
      .chords = {0, 3, 0, 3, 5, 6, 0, 4, 2, 3, 0, 3, 5, 4, 0, 0},
      .motifs = {0, 1, 0, 2, -1, 3, 0, 4, 5, 1, 5, 2, 3, 6, 0, 4},
      .rhythms = {"x---..x.x---x...", "x.....x.x-x-x---", "x-----..x.x.x...", "..x.x.x-x-----..",
                  "x-------........", "x---x---x.x.x---", "x.x.x---x-------"},
      .bass = "0---..4.0---..7.",
      .stabs = "0.4.7.4.2.4.7.4.",
      .drums = {"x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x."},
      .fill = {"x.....x...x..x..", "....x.......x.x.", "x.x.x.x.x.x.x.o."},
      .lead = Wave::Triangle,
      .leadGain = 0.3f,
      .vibratoCents = 15,
      .seed = 37};
}

Song serviceRoomsTheme() {
  return {
      .bpm = 150,
      .tonic = 67,
      .scale = kMajor,
      .chords = {0, 3, 4, 0, 5, 1, 4, 4, 0, 3, 4, 5, 3, 4, 0, 4},
      .motifs = {0, 1, 2, 3, 4, 5, 2, 6, 0, 1, 2, 3, 7, 5, 0, 6},
      .rhythms = {"x.x.x.x.xx.x..x.", "x-x-x.x.x.x.x---", "x.xxx.xxx.x.x...", "x---x---x-x-x...",
                  "..x.x.x.x.x.x.x.", "x.x.x.x-x-x-x.x.", "x-x-x-x-x-------", "xxxxx.x.x...x..."},
      .bass = "0.4.7.4.0.4.7.4.",
      .stabs = "c...c...c...c...",
      .drums = {"x...x...x...x...", "....x.......x.x.", "x.xxx.xxx.xxx.xx"},
      .fill = {"x...x...x...xx..", "....x...x.xxx.x.", "x.x.x.x.x.x....."},
      .lead = Wave::Square,
      .leadOctave = -12,
      .leadGain = 0.18f,
      .seed = 41};
}

Song hallwayTheme() {
  // The bass holds each note for a beat and climbs in thirds through 0, 2, 4 and 6, so it ends
  // each bar on the chord's seventh.
  return {
      .bpm = 116,
      .tonic = 58,
      .scale = kMajor,
      .chords = {0, 5, 1, 4, 0, 5, 1, 4, 2, 5, 1, 4, 3, 4, 0, 4},
      .motifs = {0, 1, 2, 3, 0, 1, 2, 4, 5, 1, 2, 3, 6, 7, 0, 4},
      .rhythms = {"x--x--x.x-----..", "..x.x.x.x--x--..", "x.x.x.x-x---x...", "x-----x.x.x.x...",
                  "x-------....x.x.", "x--x--x--x--x...", "..x..x..x.x.x---", "x.x.x---x.x.x---"},
      .bass = "0---2---4---6---",
      .stabs = "..c-..c-..c-..c-",
      .drums = {"x.......x.......", "....x.......x...", "x..xx..xx..xx..x"},
      .fill = {"x.......x...x...", "....x.......x.xx", "x..xx..xx..xx..x"},
      .vibratoCents = 10,
      .seed = 53};
}

Song endingTheme() {
  // `loops` keeps its default, so the mix is exactly these twenty bars. Setting it to false would
  // add the closing chord and two more bars, 5 s at this tempo.
  return {
      .bpm = 96,
      .tonic = 63,
      .scale = kMajor,
      // Twenty bars: 50 s, the length of the credits' scroll, where it plays once.
      .chords = {0, 2, 3, 4, 0, 2, 3, 4, 5, 3, 0, 4, 5, 3, 4, 0, 0, 2, 3, 0},
      .motifs = {0, 1, 2, 3, 0, 1, 2, 4, 5, 6, 0, 3, 5, 6, 2, 4, 0, 1, 2, 4},
      .rhythms = {"x---x.x.x-------", "x.x.x---x---x...", "x-----x.x.x.x---", "x---x---x-------",
                  "x-------x-------", "..x.x.x.x---x---", "x.x.x.x.x-------"},
      .bass = "0-----4-0-----7-",
      .stabs = "0.2.4.2.0.2.4.2.",
      .drums = {"x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x."},
      .fill = {"x.......x...x...", "....x.......x.x.", "x.x.x.x.x.x.x.x."},
      .lead = Wave::Square,
      .leadGain = 0.17f,
      .vibratoCents = 18,
      .pad = true,
      .seed = 67};
}

Song chaseTheme() {
  // The eight-bar progression runs three times under 24 bars of motifs. The last bar has chord 4,
  // which the closing tonic chord then resolves.
  std::vector<int> chords, motifs;
  const int prog[8] = {0, 0, 5, 6, 0, 0, 5, 4};
  const int mot[24] = {0, 1, 2, 3, 0, 1, 2, 4, 5, 6, 5, 7, 5, 6, 2, 4, 0, 1, 2, 3, 5, 6, 7, 4};
  for (int i = 0; i < 24; ++i) chords.push_back(prog[i % 8]), motifs.push_back(mot[i]);
  return {
      .bpm = 172,
      .tonic = 64,
      .scale = kMinor,
      .chords = chords,
      .motifs = motifs,
      .rhythms = {"x.x.xxx.x.x.xxx.", "x-x-x-x-x.x.x...", "xxxxx.x.xxx.x.x.", "x---x---x.x.x.x.",
                  "x-x-x-x-x-------", "x.xx.xx.x.xx.xx.", "x.x.x.x.x-x-x-x-", "xxxxxxxxx-------"},
      .bass = "0707070707070707",
      .stabs = "c.c.c.c.c.c.c.c.",
      .drums = {"x.x.x.x.x.x.x.x.", "....x.......x...", "xxxxxxxxxxxxxxxx"},
      .fill = {"x.x.x.x.x.x.x...", "....x...x.xxxxxx", "xxxxxxxxxxxx...."},
      .lead = Wave::Square,
      .leadGain = 0.18f,
      .seed = 71,
      .loops = false};
}

Song arcadeTitleTheme() {
  // The stabs are single digits, so the chord is broken into running sixteenths instead of struck
  // as a triad. Twelve bars put the last fill in the last bar, just before the loop turns.
  return {.bpm = 132,
          .tonic = 60,
          .scale = kMinor,
          .chords = {0, 5, 2, 6, 0, 5, 3, 4, 0, 5, 2, 6},
          .motifs = {0, 1, 2, 3, 0, 1, 2, 4, 5, 1, 2, 4},
          .rhythms = {"x.x.x.x.x---x.x.", "x-x-x.x.x.x.x---", "xxx.xxx.x---x...",
                      "x.x.x.x.xxxxx...", "x-----x-x-------", "..x.x.x.xx.xx.x."},
          .bass = "0.0.7.0.0.0.7.4.",
          .stabs = "0247024702470247",
          .drums = {"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x."},
          .fill = {"x.....x.x...x...", "....x.......xxx.", "x.x.x.x.x.x.x.x."},
          .lead = Wave::Pulse12,
          .leadGain = 0.26f,
          .seed = 83};
}

Song arcadeMainTheme() {
  // Sixteen bars at 160 bpm make a 24 s loop, with the same broken-chord stabs as the arcade
  // title.
  return {
      .bpm = 160,
      .tonic = 62,
      .scale = kMinor,
      .chords = {0, 6, 5, 6, 0, 6, 5, 4, 3, 4, 0, 5, 3, 4, 6, 4},
      .motifs = {0, 1, 2, 3, 0, 1, 2, 4, 5, 6, 5, 7, 5, 6, 2, 4},
      .rhythms = {"x.x.x.x.x.xxx.x.", "x-x.x-x.x.x.x.x.", "xxxxx.x.x.x.x---", "x.x.x-x-x.x.xx..",
                  "x-x-x-x-x-------", "x...x...x.x.x.x.", "xx.xx.xx.x.x.x.x", "x.xxx.xxx.xxx.x."},
      .bass = "0.07.07.0.07.07.",
      .stabs = "0247024702470247",
      .drums = {"x...x...x...x...", "....x.......x...", "x.xxx.xxx.xxx.xx"},
      .fill = {"x...x...x.x.x.x.", "....x...x...xxxx", "x.xxx.xxx.xx...."},
      .lead = Wave::Pulse25,
      .leadGain = 0.22f,
      .seed = 97};
}

void defineSong(const SoundDefiner& define, const char* name, Song (*song)()) {
  // The lambda keeps just the function pointer. The song's data is built, and a fresh Renderer
  // made, only when the stored function is called.
  define(name, [song] { return Renderer(song()).render(); });
}

}  // namespace

void defineMusic(const SoundDefiner& define) {
  defineSong(define, "TitleScreenMusicSnd", titleTheme);
  defineSong(define, "RoomTheme1MusicSnd", livingRoomTheme);
  defineSong(define, "RoomTheme2MusicSnd", bedroomTheme);
  defineSong(define, "RoomTheme3MusicSnd", serviceRoomsTheme);
  defineSong(define, "RoomTheme4MusicSnd", hallwayTheme);
  defineSong(define, "EndingMusicSnd", endingTheme);
  defineSong(define, "ChaseMusicSnd", chaseTheme);
  defineSong(define, "DuvurevuvRetroTitleSnd", arcadeTitleTheme);
  defineSong(define, "DuvurevuvRetroMainSnd", arcadeMainTheme);
}

}  // namespace hc::assets
