#pragma once
// The injected millisecond clock and random source. The game never reads wall
// time or a global generator, so a test can replay any run exactly.
#include <cstdint>
#include <random>

namespace hc {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the program started; never goes backwards.
  virtual int64_t nowMs() const = 0;
};

// A clock moved by hand (headless runs and tests).
class ManualClock : public Clock {
 public:
  int64_t nowMs() const override { return now_; }
  void set(int64_t ms) { now_ = ms; }
  void advance(int64_t ms) { now_ += ms; }

 private:
  int64_t now_ = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [0, 1).
  virtual double next() = 0;
};

// Mersenne Twister with the top 53 bits as the fraction: the same sequence for a
// seed on every compiler and library.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed = 1) : engine_(seed) {}
  double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  void reseed(uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace hc
