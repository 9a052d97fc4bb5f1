// housecrash-sounds OUT_DIR [NAME...]: writes each library sound (all of them,
// or the ones named) to OUT_DIR/<ClassName>.wav, 16-bit mono.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/LibrarySections.h"
#include "platform/Library.h"
#include "platform/Sound.h"

namespace {

// RIFF fields are little-endian, so the low byte goes first whatever the host's own byte order:
// 0x1234 is written as 34 12.
void put16(std::ofstream& f, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, uint32_t v) {
  put16(f, static_cast<uint16_t>(v & 0xffff));
  put16(f, static_cast<uint16_t>(v >> 16));
}

bool writeWav(const std::filesystem::path& path, const hc::PcmBuffer& pcm) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const uint32_t bytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  const uint32_t rate = static_cast<uint32_t>(pcm.sampleRate);
  f.write("RIFF", 4);
  // The RIFF size counts all that follows this field: 36 bytes of remaining header plus the
  // samples. 1000 samples make bytes 2000 and this field 2036.
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, rate);
  // Bytes per second: one mono frame is 2 bytes, so a rate of 22050 gives 44100. The next two
  // fields repeat that frame size and give the 16 bits per sample.
  put32(f, rate * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (int16_t s : pcm.samples) put16(f, static_cast<uint16_t>(s));
  // Stream errors are sticky, so an error met by an earlier write still shows here.
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR [SoundClassName...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  hc::RecordingSoundOutput silent;
  hc::Library library(silent);
  hc::assets::defineSounds(library);

  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) names.emplace_back(argv[i]);
  if (names.empty()) names = library.soundNames();

  int failures = 0;
  for (const std::string& name : names) {
    // An unknown name or an unwritable file is counted and skipped, so the remaining sounds are
    // still written. The exit status is then 1, while 2 is kept for a missing OUT_DIR.
    if (!library.hasSound(name)) {
      std::fprintf(stderr, "no sound '%s' in the library\n", name.c_str());
      ++failures;
      continue;
    }
    const auto sound = library.createSound(name);
    const auto path = dir / (name + ".wav");
    if (!writeWav(path, *sound->pcm())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
      continue;
    }
    std::printf("%-28s %8.0f ms  %s\n", name.c_str(), sound->lengthMs(), path.c_str());
  }
  return failures ? 1 : 0;
}
