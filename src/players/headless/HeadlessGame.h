#pragma once
// The game on a platform with no window: a manual clock, a seeded random
// source, recorded sound and services, records in a folder. Tests and the
// housecrash-headless driver run it frame by frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Main.h"
#include "platform/FileRecordBackend.h"
#include "platform/Platform.h"

namespace hc::headless {

struct GameConfig {
  int dtMs = 33;  // clock step per frame
  uint64_t seed = 1;
  std::filesystem::path recordsDir;  // required: the record folder
  bool fakeAds = false;              // a scriptable ad extension instead of "not supported"
  bool adShowsFail = false;          // the fake extension's interstitials never show
  std::string architecture = "x64";  // what the services report
  // Fills the library; the game's own assets when empty.
  std::function<void(Library&)> defineLibrary;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(GameConfig config);
  ~HeadlessGame();

  // Advances the clock by dtMs and runs one frame. The first frame therefore
  // sees the clock at dtMs.
  void runFrame();
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) runFrame();
  }
  int frame() const { return frame_; }

  // The clip at "a/b/c" under Main, or null.
  DisplayObject* find(std::string_view path) const;
  // Stage point at the centre of the clip's stage bounds; false if the path is missing.
  bool centreOf(std::string_view path, Point& out) const;

  // The state object the driver prints.
  nlohmann::json dump() const;
  // Draws the stage into a PNG file; false when it could not be written.
  bool screenshot(const std::filesystem::path& file) const;

  GameConfig config;
  ManualClock clock;
  SeededRandom random;
  Stage stage;
  RecordingSoundOutput sound;
  Library library;
  FileRecordBackend recordFiles;
  RecordStore records;
  RecordingServices services;
  NullAds nullAds;
  FakeAds fakeAds;
  Platform platform;
  std::shared_ptr<Main> main;

 private:
  int frame_ = 0;
};

}  // namespace hc::headless
