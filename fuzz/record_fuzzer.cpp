// A record file of any bytes, read as a start reads it: the promotion code
// and the achievements at the title, the save's presence test, and for a
// save that passes it Continue's whole board rebuild into play. Then every
// record is written back, as the first unlock and the next save point do.
// The first byte picks which record the rest becomes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/FileRecordBackend.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;
using com::housecrash::GameObjClass;

// What every input shares: the library is the slow part to build.
struct Shared {
  Shared() {
    std::string pattern = (fs::temp_directory_path() / "housecrash-fuzz-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    hc::assets::registerAll(library);
  }
  ~Shared() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  fs::path folder;
  hc::RecordingSoundOutput sound;
  hc::Library library{sound};
  hc::RecordingServices services;
  hc::NullAds ads;
};

const char* const kRecords[] = {"HousecrashSave", "HousecrashAchievements",
                                "ChatterburgMMOFreeCode"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Shared shared;
  if (size == 0) return 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(shared.folder, ec)) fs::remove_all(entry, ec);
  const char* name = kRecords[data[0] % 3];
  std::ofstream(shared.folder / (std::string(name) + ".json"), std::ios::binary)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

  hc::ManualClock clock;
  hc::SeededRandom random(1);
  hc::Stage stage;
  hc::FileRecordBackend files(shared.folder);
  hc::RecordStore records(files);
  hc::Platform platform{clock,        random,  stage,           shared.library,
                        shared.sound, records, shared.services, shared.ads};
  auto main = startGame(platform);
  GameObjClass& g = main->game();
  auto frame = [&] {
    clock.advance(33);
    stage.tick(clock.nowMs());
  };

  // The title's first step reads the promotion code (or makes a new one), on
  // the title frame, where the loader hands over.
  main->gotoAndStop("TitleScreen");
  g.pFrontend_Status = "preTitleScreen-1";
  g.Frontend();
  g.LoadGameAchievements();
  if (g.GameSavePresent()) {
    g.LoadGameSave();
    g.pContinueGame = true;
    g.pFrontend_Status = "preBoardSetup-1";
    // The board set-up and the fade into Room1 take well under 200 frames.
    for (int i = 0; i < 200 && g.gGame_Status != "GameMap"; ++i) frame();
    g.CreateGameSave();
  }
  g.SaveGameAchievements();
  if (main->parent()) main->parent()->removeChild(main.get());
  main.reset();
  files.waitIdle();
  return 0;
}
