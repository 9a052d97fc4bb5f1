// The effects: story sounds, notice jingles and the arcade's hits, each a few
// tones and noise bursts. Lengths follow their use: a cleaning sound lasts
// about as long as the pause after it in its cleaning event; jingles stay short.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "assets/sounds/SoundDefiners.h"
#include "assets/sounds/Synth.h"

namespace hc::assets {

namespace {

using namespace synth;

// A struck, decaying envelope of `seconds`.
Envelope strike(double seconds) {
  // Sustain stays at full level, so the decay has nothing to fall to and the release makes up
  // nearly the whole sound. The helpers below pair this with a 1 ms gate, which makes `seconds` in
  // effect the audible length.
  return {.attack = 0.001f,
          .decay = 0.001f,
          .sustain = 1.0f,
          .release = static_cast<float>(seconds),
          .squared = true};
}

// A held envelope with soft edges.
Envelope swell(float attack, float release, float sustain = 1.0f) {
  // The arguments come in another order than the envelope's fields: release is second and sustain
  // last. swell(0.02f, 0.35f, 0.8f) is a 20 ms attack, a 350 ms release and a sustain of 0.8.
  // Leaving the sustain out holds full level, and then the 10 ms decay changes nothing.
  return {.attack = attack, .decay = 0.01f, .sustain = sustain, .release = release};
}

// One struck note at a fixed pitch. Nothing shortens a ping for its mix, so callers keep `at +
// seconds` within the mix length.
void ping(Mix& m, double at, float hz, double seconds, float gain, Wave w = Wave::Sine) {
  m.add(
      Tone{.start = at, .gate = 0.001, .hz = hz, .wave = w, .env = strike(seconds), .gain = gain});
}

// A struck sine whose pitch slides from `fromHz` to `toHz`; a falling pair gives the low body of a
// blow, a bolt or a lid.
void thud(Mix& m, double at, float fromHz, float toHz, double seconds, float gain) {
  m.add(Tone{.start = at,
             .gate = 0.001,
             .hz = fromHz,
             .hzEnd = toHz,
             .wave = Wave::Sine,
             .env = strike(seconds),
             .gain = gain});
}

// A struck burst of noise kept between two cutoffs. Mind the argument order: highpass, seed, then
// the optional lowpass. In powPunch the tail `200, 3, 3500` means above 200 Hz, seed 3, below 3500
// Hz.
void tick(Mix& m, double at, double seconds, float gain, float highpass, uint32_t seed,
          float lowpass = 11000) {
  m.add(NoiseBurst{.start = at,
                   .gate = 0.001,
                   .env = strike(seconds),
                   .gain = gain,
                   .lowpassHz = lowpass,
                   .highpassHz = highpass,
                   .seed = seed});
}

// Three layers start almost together: a falling sine for weight, a noise smack, and a short square
// blip 5 ms later. The longest, the thud, ends at 0.32 s, inside the 0.45 s mix.
PcmBuffer powPunch() {
  Mix m(0.45);
  thud(m, 0, 190, 48, 0.32, 0.9f);
  tick(m, 0, 0.14, 0.8f, 200, 3, 3500);
  m.add(Tone{.start = 0.005,
             .gate = 0.03,
             .hz = 420,
             .hzEnd = 110,
             .wave = Wave::Square,
             .env = swell(0.002f, 0.12f, 0.8f),
             .gain = 0.25f});
  return m.toPcm(0.85f);
}

// A rising tone and a noise whose lowpass opens from 600 to 5000 Hz climb together. The tone ends
// last, at 0.7 + 0.35 = 1.05 s, so lengthening either gate or release means lengthening the 1.1 s
// mix too.
PcmBuffer zoomaway() {
  Mix m(1.1);
  m.add(Tone{.start = 0,
             .gate = 0.7,
             .hz = 320,
             .hzEnd = 2400,
             .wave = Wave::Pulse25,
             .env = swell(0.02f, 0.35f, 0.8f),
             .gain = 0.35f,
             .vibratoHz = 9,
             .vibratoCents = 30});
  m.add(NoiseBurst{.start = 0,
                   .gate = 0.6,
                   .env = swell(0.15f, 0.4f),
                   .gain = 0.3f,
                   .lowpassHz = 600,
                   .lowpassEndHz = 5000,
                   .highpassHz = 300,
                   .seed = 5});
  m.fadeOut(0.4);
  return m.toPcm(0.8f);
}

// Wind and birds are laid over each other in one 8 s mix. The generator has a fixed seed, so the
// birds sing the same way each time the sound is made; an extra draw anywhere in the loop would
// move all the chirps after it.
PcmBuffer natureSounds() {
  Mix m(8.0);
  Noise rng(17);
  // Wind: overlapping slow swells of dark noise.
  for (int i = 0; i < 5; ++i)
    m.add(NoiseBurst{.start = i * 1.5,
                     .gate = 1.6,
                     .env = swell(1.0f, 1.4f),
                     .gain = 0.35f,
                     .lowpassHz = 350 + 150 * static_cast<float>(i % 3),
                     .highpassHz = 60,
                     .seed = 40u + static_cast<uint32_t>(i)});
  // Birds: little groups of rising chirps.
  double t = 0.3;
  // Stopping at 7.2 s leaves room for a whole group. The fourth chirp of a group starts at most 3
  // x 0.13 = 0.39 s after `t` and lasts 0.07 s, so the latest sound ends before 7.66 s.
  while (t < 7.2) {
    // Two to four chirps share one base pitch.
    const int chirps = 2 + rng.below(3);
    const float base = 2300 + 1400 * rng.unit();
    for (int c = 0; c < chirps; ++c) {
      // The spacing is drawn again for each chirp and multiplied by `c`, so the first chirp falls
      // exactly on `t` and the later ones are a little uneven.
      const double at = t + c * (0.09 + 0.04 * rng.unit());
      m.add(Tone{.start = at,
                 .gate = 0.03,
                 .hz = base,
                 .hzEnd = base * (1.3f + 0.3f * rng.unit()),
                 .wave = Wave::Sine,
                 .env = swell(0.01f, 0.04f),
                 .gain = 0.16f});
    }
    // The next group is 0.6 to 1.7 s on. Even the shortest step is longer than the 0.46 s a group
    // can last, so groups do not overlap.
    t += 0.6 + 1.1 * rng.unit();
  }
  // The fifth gust starts at 6.0 s and, with its 1.6 s gate and 1.4 s release, would run to 9.0 s.
  // The fade brings it to rest by the end of the 8 s mix instead of cutting it off.
  m.fadeOut(1.0);
  return m.toPcm(0.7f);
}

// Two clicks 90 ms apart, the first sharpened by a high ping, then a rising saw. The fast 60 Hz
// vibrato roughens the saw into a whirr; it ends at 0.46 s.
PcmBuffer cameraClick() {
  Mix m(0.55);
  tick(m, 0, 0.02, 0.9f, 1800, 7);
  ping(m, 0, 2900, 0.03, 0.25f);
  tick(m, 0.09, 0.03, 0.7f, 1200, 8);
  m.add(Tone{.start = 0.16,
             .gate = 0.22,
             .hz = 380,
             .hzEnd = 760,
             .wave = Wave::Saw,
             .env = swell(0.02f, 0.08f, 0.5f),
             .gain = 0.12f,
             .vibratoHz = 60,
             .vibratoCents = 40});
  return m.toPcm(0.8f);
}

PcmBuffer needleScratch() {
  Mix m(0.9);
  // Forward stroke, back stroke: the tone and the hiss both slide.
  m.add(Tone{.start = 0,
             .gate = 0.28,
             .hz = 1100,
             .hzEnd = 180,
             .wave = Wave::Saw,
             .env = swell(0.005f, 0.05f, 0.9f),
             .gain = 0.3f});
  m.add(NoiseBurst{.start = 0,
                   .gate = 0.28,
                   .env = swell(0.005f, 0.05f),
                   .gain = 0.5f,
                   .lowpassHz = 7000,
                   .lowpassEndHz = 900,
                   .highpassHz = 250,
                   .seed = 9});
  m.add(Tone{.start = 0.36,
             .gate = 0.3,
             .hz = 220,
             .hzEnd = 900,
             .wave = Wave::Saw,
             .env = swell(0.01f, 0.12f, 0.8f),
             .gain = 0.25f});
  m.add(NoiseBurst{.start = 0.36,
                   .gate = 0.3,
                   .env = swell(0.01f, 0.12f),
                   .gain = 0.4f,
                   .lowpassHz = 1200,
                   .lowpassEndHz = 6000,
                   .highpassHz = 250,
                   .seed = 10});
  // The forward stroke has died away at 0.28 + 0.05 = 0.33 s and the back stroke starts at 0.36 s.
  // This tick fills the gap between them as the turn of the hand.
  tick(m, 0.33, 0.02, 0.6f, 1000, 11);
  return m.toPcm(0.8f);
}

PcmBuffer flameOn() {
  Mix m(1.3);
  tick(m, 0, 0.03, 0.6f, 2500, 12);  // the lighter's strike
  // The lowpass opens from 300 to 2500 Hz while the slow attack swells, so the flame seems to
  // catch and grow. It is the last layer to end, at 0.05 + 0.75 + 0.45 = 1.25 s of 1.3 s.
  m.add(NoiseBurst{.start = 0.05,
                   .gate = 0.75,
                   .env = swell(0.3f, 0.45f, 0.9f),
                   .gain = 0.6f,
                   .lowpassHz = 300,
                   .lowpassEndHz = 2500,
                   .highpassHz = 80,
                   .seed = 13});
  m.add(NoiseBurst{.start = 0.3,
                   .gate = 0.5,
                   .env = swell(0.1f, 0.4f, 0.6f),
                   .gain = 0.4f,
                   .lowpassHz = 900,
                   .seed = 14,
                   .holdHz = 400});
  // Nine crackles are scattered from 0.35 to 1.15 s, once the flame is up. Each has its own seed,
  // so no two are the same click.
  Noise rng(15);
  for (int i = 0; i < 9; ++i)
    tick(m, 0.35 + 0.8 * rng.unit(), 0.012, 0.35f, 1500, 20u + static_cast<uint32_t>(i));
  return m.toPcm(0.8f);
}

// The reverse of the lighting sound: the lowpass closes from 4000 to 200 Hz, mostly during a
// release much longer than the gate, with a soft thud beneath it.
PcmBuffer flameOff() {
  Mix m(0.9);
  m.add(NoiseBurst{.start = 0,
                   .gate = 0.15,
                   .env = swell(0.02f, 0.55f, 0.9f),
                   .gain = 0.6f,
                   .lowpassHz = 4000,
                   .lowpassEndHz = 200,
                   .highpassHz = 60,
                   .seed = 30});
  thud(m, 0.02, 110, 60, 0.3, 0.35f);
  return m.toPcm(0.8f);
}

// Four chomps 0.47 s apart start at 0.05, 0.52, 0.99 and 1.46 s. Each is a crunch, three loose
// crumbs and a low falling hum, and one swallow closes the sound.
PcmBuffer eating() {
  Mix m(2.1);
  Noise rng(31);
  for (int chomp = 0; chomp < 4; ++chomp) {
    const double at = 0.05 + 0.47 * chomp;
    m.add(NoiseBurst{.start = at,
                     .gate = 0.03,
                     .env = strike(0.12),
                     .gain = 0.7f,
                     .lowpassHz = 4000,
                     .highpassHz = 300,
                     .seed = 32u + static_cast<uint32_t>(chomp),
                     .holdHz = 2500});
    // Crumbs fall 0.06 to 0.21 s after the crunch. The seed counts through both loops, `chomp * 3
    // + crumb`, giving 50 to 61 with no repeats; more crumbs per chomp need a larger factor than
    // 3.
    for (int crumb = 0; crumb < 3; ++crumb)
      tick(m, at + 0.06 + 0.15 * rng.unit(), 0.02, 0.3f, 1500,
           50u + static_cast<uint32_t>(chomp * 3 + crumb), 6000);
    m.add(Tone{.start = at + 0.02,
               .gate = 0.08,
               .hz = 210,
               .hzEnd = 150,
               .wave = Wave::Triangle,
               .env = swell(0.01f, 0.06f, 0.7f),
               .gain = 0.25f});
  }
  m.add(Tone{.start = 1.95,
             .gate = 0.04,
             .hz = 300,
             .hzEnd = 160,
             .wave = Wave::Sine,
             .env = swell(0.01f, 0.05f),
             .gain = 0.3f});  // the swallow
  return m.toPcm(0.75f);
}

// The steps follow the story: three clicks going in, two for the turn, the bolt, then a bright
// two-note signal. The signal rings until 1.6 s of the 1.7 s mix.
PcmBuffer lockOpen() {
  Mix m(1.7);
  for (int i = 0; i < 3; ++i) {  // the key goes in
    // `i % 2` makes the pings go 3400, 3900, 3400 Hz, so the clicks sound like different pins.
    ping(m, 0.05 + 0.12 * i, 3400 + 500.0f * static_cast<float>(i % 2), 0.05, 0.25f);
    tick(m, 0.05 + 0.12 * i, 0.015, 0.3f, 3000, 60u + static_cast<uint32_t>(i));
  }
  tick(m, 0.7, 0.03, 0.7f, 1200, 64);  // it turns
  ping(m, 0.7, 1800, 0.08, 0.3f);
  tick(m, 0.86, 0.03, 0.6f, 1200, 65);
  thud(m, 1.0, 240, 120, 0.2, 0.6f);  // the bolt
  tick(m, 1.0, 0.05, 0.5f, 200, 66, 1500);
  // 1568 and 2093 Hz are the notes G6 and C7, a fourth struck at once.
  ping(m, 1.25, 1568, 0.35, 0.2f, Wave::Pulse25);  // and it is open
  ping(m, 1.25, 2093, 0.35, 0.15f, Wave::Pulse25);
  return m.toPcm(0.8f);
}

PcmBuffer fart(bool squeaky) {
  const double length = squeaky ? 1.6 : 1.1;
  Mix m(length);
  if (!squeaky) {
    m.add(Tone{.start = 0,
               .gate = 0.75,
               .hz = 92,
               .hzEnd = 58,
               .wave = Wave::Pulse25,
               .env = swell(0.03f, 0.25f, 0.9f),
               .gain = 0.6f,
               .vibratoHz = 13,
               .vibratoCents = 90});
    m.add(NoiseBurst{.start = 0,
                     .gate = 0.75,
                     .env = swell(0.03f, 0.25f),
                     .gain = 0.25f,
                     .lowpassHz = 500,
                     .seed = 70,
                     .holdHz = 300});
  } else {
    m.add(Tone{.start = 0,
               .gate = 0.55,
               .hz = 260,
               .hzEnd = 150,
               .wave = Wave::Square,
               .env = swell(0.02f, 0.1f, 0.8f),
               .gain = 0.35f,
               .vibratoHz = 22,
               .vibratoCents = 120});
    m.add(Tone{.start = 0.7,
               .gate = 0.45,
               .hz = 110,
               .hzEnd = 70,
               .wave = Wave::Pulse12,
               .env = swell(0.02f, 0.3f, 0.9f),
               .gain = 0.55f,
               .vibratoHz = 9,
               .vibratoCents = 70});
    m.add(NoiseBurst{.start = 0.7,
                     .gate = 0.45,
                     .env = swell(0.02f, 0.3f),
                     .gain = 0.2f,
                     .lowpassHz = 400,
                     .seed = 71,
                     .holdHz = 250});
  }
  // The filter works on the summed mix, so it has to follow all the adds. It dulls the buzzing
  // upper harmonics of the pulse and square waves in both variants.
  m.lowpass(1600);
  return m.toPcm(0.8f);
}

// Short: the trash clean-ups pause only half a second after it.
PcmBuffer cleanTrash() {
  // Each rustle takes four random draws inside its braces. Braced initialisers are evaluated left
  // to right, so the fields get the same draws with any compiler; as plain function arguments
  // their order would not be fixed.
  Mix m(0.75);
  Noise rng(80);
  // The bag rustles, then the bin lid drops.
  for (int i = 0; i < 10; ++i)
    m.add(NoiseBurst{.start = 0.01 + 0.22 * rng.unit(),
                     .gate = 0.01 + 0.025 * rng.unit(),
                     .env = swell(0.004f, 0.025f),
                     .gain = 0.3f + 0.2f * rng.unit(),
                     .lowpassHz = 9000,
                     .highpassHz = 1800 + 1500 * rng.unit(),
                     .seed = 81u + static_cast<uint32_t>(i)});
  // The latest rustle ends at 0.23 + 0.035 + 0.025 = 0.29 s, just before the lid lands. The
  // second, fainter ping at 0.42 s is its bounce.
  thud(m, 0.3, 150, 70, 0.3, 0.8f);
  tick(m, 0.3, 0.1, 0.45f, 150, 120, 2500);
  ping(m, 0.3, 620, 0.35, 0.12f);
  ping(m, 0.42, 640, 0.25, 0.06f);
  return m.toPcm(0.8f);
}

// Water, bubbles and clinks share the mix. The water bursts start every 0.5 s but last 0.8 s, so
// each overlaps the next by 0.3 s and the stream does not break.
PcmBuffer cleanDishes() {
  Mix m(2.45);
  Noise rng(90);
  // Running water, swelling in waves.
  for (int i = 0; i < 4; ++i)
    m.add(NoiseBurst{.start = 0.5 * i,
                     .gate = 0.45,
                     .env = swell(0.2f, 0.35f),
                     .gain = 0.28f,
                     .lowpassHz = 1600,
                     .highpassHz = 200,
                     .seed = 91u + static_cast<uint32_t>(i)});
  for (int i = 0; i < 14; ++i) {  // bubbles
    const double at = 0.1 + 2.0 * rng.unit();
    // Each bubble starts between 500 and 1100 Hz and slides up an octave within a few hundredths
    // of a second, which makes it a blip and not a note.
    const float hz = 500 + 600 * rng.unit();
    m.add(Tone{.start = at,
               .gate = 0.01,
               .hz = hz,
               .hzEnd = hz * 2,
               .wave = Wave::Sine,
               .env = swell(0.004f, 0.025f),
               .gain = 0.15f});
  }
  const double clinks[] = {0.3, 0.85, 1.2, 1.75};
  for (double at : clinks) {
    const float hz = 2400 + 700 * rng.unit();
    ping(m, at, hz, 0.25, 0.22f);
    // The second partial is 1.51 times the first, a shade off a pure fifth, and dies sooner, so
    // the pair rings like crockery.
    ping(m, at, hz * 1.51f, 0.18, 0.12f);
  }
  return m.toPcm(0.75f);
}

// Five brush strokes 0.46 s apart. Even strokes darken from 4200 to 2600 Hz and odd ones brighten
// back, so the duster seems to sweep to and fro.
PcmBuffer cleanDusting() {
  Mix m(2.45);
  for (int i = 0; i < 5; ++i)
    m.add(NoiseBurst{.start = 0.05 + 0.46 * i,
                     .gate = 0.16,
                     .env = swell(0.12f, 0.14f),
                     .gain = 0.5f,
                     .lowpassHz = i % 2 ? 2600.0f : 4200.0f,
                     .lowpassEndHz = i % 2 ? 4200.0f : 2600.0f,
                     .highpassHz = 700,
                     .seed = 100u + static_cast<uint32_t>(i)});
  ping(m, 1.98, 1200, 0.15, 0.05f);  // a tap of the duster
  return m.toPcm(0.75f);
}

// Three squirts 0.65 s apart, each a trigger click with the spray 40 ms behind it. The last spray
// ends at 1.76 s, which leaves a short pause before the cloth at 2.0 s.
PcmBuffer cleanSpray() {
  Mix m(2.4);
  for (int i = 0; i < 3; ++i) {
    const double at = 0.05 + 0.65 * i;
    tick(m, at, 0.02, 0.5f, 800, 110u + static_cast<uint32_t>(i), 4000);  // the trigger
    m.add(NoiseBurst{.start = at + 0.04,
                     .gate = 0.25,
                     .env = swell(0.01f, 0.12f),
                     .gain = 0.5f,
                     .lowpassHz = 10000,
                     .highpassHz = 3500,
                     .seed = 113u + static_cast<uint32_t>(i)});
  }
  for (int i = 0; i < 2; ++i)  // the cloth squeaks over the glass
    m.add(Tone{.start = 2.0 + 0.17 * i,
               .gate = 0.08,
               .hz = 1400,
               .hzEnd = 1800,
               .wave = Wave::Triangle,
               .env = swell(0.01f, 0.04f, 0.8f),
               .gain = 0.12f,
               .vibratoHz = 30,
               .vibratoCents = 60});
  return m.toPcm(0.75f);
}

// A run of notes, each `step` seconds, ringing for `ring`.
void arpeggio(Mix& m, double at, std::initializer_list<int> notes, double step, double ring, Wave w,
              float gain) {
  // The gate is 80% of a step and the ring comes on top, so a ring longer than a fifth of a step
  // blends each note into the next.
  double t = at;
  for (int n : notes) {
    m.add(Tone{.start = t,
               .gate = step * 0.8,
               .hz = noteHz(n),
               .wave = w,
               .env = swell(0.003f, static_cast<float>(ring), 0.7f),
               .gain = gain});
    t += step;
  }
}

PcmBuffer newItem1() {
  Mix m(0.6);
  arpeggio(m, 0, {84, 88, 91, 96}, 0.06, 0.15, Wave::Pulse25, 0.3f);
  // Four notes of 0.06 s end their steps at 0.24 s, so this high G lands as the fifth note of the
  // run.
  ping(m, 0.24, noteHz(103), 0.3, 0.08f, Wave::Triangle);
  return m.toPcm(0.75f);
}

PcmBuffer newItem2() {
  Mix m(0.65);
  arpeggio(m, 0, {79, 86}, 0.1, 0.35, Wave::Square, 0.25f);
  // The echo repeats only the second note, one step later and at about a third of its gain.
  arpeggio(m, 0.2, {86}, 0.1, 0.3, Wave::Square, 0.08f);  // an echo
  return m.toPcm(0.75f);
}

PcmBuffer newAchievement() {
  Mix m(1.45);
  // Three pickup notes at 0, 0.1 and 0.2 s lead to the chord at 0.3 s. A change of step has to
  // move the chord, the bass and the shimmer as well, since their starts are written out.
  arpeggio(m, 0, {72, 76, 79}, 0.1, 0.06, Wave::Pulse25, 0.25f);
  for (int n : {84, 88, 91})
    m.add(Tone{.start = 0.3,
               .gate = 0.6,
               .hz = noteHz(n),
               .wave = Wave::Pulse25,
               .env = swell(0.005f, 0.45f, 0.7f),
               .gain = 0.16f,
               .vibratoHz = 6,
               .vibratoCents = 15});
  m.add(Tone{.start = 0.3,
             .gate = 0.6,
             .hz = noteHz(48),
             .wave = Wave::Triangle,
             .env = swell(0.005f, 0.45f, 0.9f),
             .gain = 0.4f});
  tick(m, 0.3, 0.5, 0.12f, 5000, 130);
  return m.toPcm(0.75f);
}

PcmBuffer arcadePowerUp() {
  Mix m(0.6);
  // Three rising major chords on C, F and B flat, four notes each, then a top C. Thirteen notes at
  // 35 ms put the last one at 0.42 s.
  arpeggio(m, 0, {60, 64, 67, 72, 65, 69, 72, 77, 70, 74, 77, 82, 84}, 0.035, 0.03, Wave::Square,
           0.3f);
  m.fadeOut(0.15);
  return m.toPcm(0.75f);
}

PcmBuffer arcadeSteelHit() {
  Mix m(0.6);
  tick(m, 0, 0.03, 0.6f, 2000, 140);
  // The partials are not whole multiples of the lowest (1371 / 523 is about 2.6), which makes the
  // hit sound like metal. Higher ones are shorter and quieter, with gains of about 0.36, 0.22,
  // 0.17 and 0.15.
  const float partials[] = {523, 1371, 2213, 3052};
  const double rings[] = {0.55, 0.4, 0.3, 0.2};
  for (int i = 0; i < 4; ++i)
    ping(m, 0, partials[i], rings[i], 0.28f / static_cast<float>(i + 1) + 0.08f);
  m.add(Tone{.start = 0,
             .gate = 0.04,
             .hz = 180,
             .hzEnd = 90,
             .wave = Wave::Square,
             .env = swell(0.002f, 0.08f),
             .gain = 0.2f});
  return m.toPcm(0.8f);
}

PcmBuffer arcadeWoodBreak() {
  Mix m(0.6);
  thud(m, 0, 140, 70, 0.2, 0.6f);
  // Four cracks 70 ms apart get weaker, from 0.6 down to 0.3 in gain; six small splinters then
  // scatter between 0.1 and 0.45 s.
  for (int i = 0; i < 4; ++i)
    m.add(NoiseBurst{.start = 0.07 * i,
                     .gate = 0.02,
                     .env = strike(0.1),
                     .gain = 0.6f - 0.1f * i,
                     .lowpassHz = 3500,
                     .highpassHz = 250,
                     .seed = 150u + static_cast<uint32_t>(i),
                     .holdHz = 4000});
  Noise rng(160);
  for (int i = 0; i < 6; ++i)
    tick(m, 0.1 + 0.35 * rng.unit(), 0.015, 0.25f, 2500, 161u + static_cast<uint32_t>(i));
  return m.toPcm(0.8f);
}

// The shorter wood sound: one snap and a brief falling knock, over after 0.15 s.
PcmBuffer arcadeWoodCrack() {
  Mix m(0.3);
  tick(m, 0, 0.04, 0.9f, 1500, 170, 7000);
  m.add(Tone{.start = 0.01,
             .gate = 0.06,
             .hz = 320,
             .hzEnd = 190,
             .wave = Wave::Square,
             .env = swell(0.005f, 0.08f, 0.6f),
             .gain = 0.15f});
  return m.toPcm(0.8f);
}

}  // namespace

// The functions are handed over, not called, so defining the effects makes no samples by itself.
void defineEffects(const SoundDefiner& define) {
  define("PowPunchSnd", powPunch);
  define("ZoomawaySnd", zoomaway);
  define("NatureSoundsSnd", natureSounds);
  define("CameraClickSnd", cameraClick);
  define("NeedleScratchSnd", needleScratch);
  define("FlameOnSnd", flameOn);
  define("FlameOffSnd", flameOff);
  define("EatingSnd", eating);
  define("LockOpenSnd", lockOpen);
  // `fart` takes an argument, so a lambda fixes the variant to fit the definer's call without
  // arguments.
  define("Fart1Snd", [] { return fart(false); });
  define("Fart2Snd", [] { return fart(true); });
  define("CleanTrashSnd", cleanTrash);
  define("CleanDishesSnd", cleanDishes);
  define("CleanDustingSnd", cleanDusting);
  define("CleanSpraySnd", cleanSpray);
  define("NewItem1Snd", newItem1);
  define("NewItem2Snd", newItem2);
  define("NewAchievementSnd", newAchievement);
  define("DuvurevuvRetroPowerUpSnd", arcadePowerUp);
  define("DuvurevuvRetroSteelHitSnd", arcadeSteelHit);
  define("DuvurevuvRetroWoodBreakSnd", arcadeWoodBreak);
  define("DuvurevuvRetroWoodCrackSnd", arcadeWoodCrack);
}

}  // namespace hc::assets
