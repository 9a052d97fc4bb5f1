/*
 * Joins a manual clock, a seeded random source, recorded sound and file records into one Platform,
 * then starts the game on it. runFrame moves the clock, the stage and the sound on by one step;
 * find, centreOf, dump and screenshot read the state left by the frames and by input between them.
 * On destruction Main is released first, and only then are the record files waited for.
 */
#include "players/headless/HeadlessGame.h"

#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/cairo/CairoPainter.h"

namespace hc::headless {

HeadlessGame::HeadlessGame(GameConfig cfg)
    : config(std::move(cfg)),
      random(config.seed),
      sound(&clock),
      library(sound),
      recordFiles(config.recordsDir),
      records(recordFiles),
      platform{
          clock, random,  stage,    library,
          sound, records, services, config.fakeAds ? static_cast<AdExtension&>(fakeAds) : nullAds} {
  // These settings and the library are filled in before startGame, so the game meets them from its
  // very start.
  services.architecture = config.architecture;
  fakeAds.failShows = config.adShowsFail;
  if (config.defineLibrary)
    config.defineLibrary(library);
  else
    assets::registerAll(library);
  main = startGame(platform);
}

HeadlessGame::~HeadlessGame() {
  if (main && main->parent()) main->parent()->removeChild(main.get());
  main.reset();
  recordFiles.waitIdle();
}

void HeadlessGame::runFrame() {
  // The clock steps before the tick: with dtMs at 33, the third frame runs at 99.
  clock.advance(config.dtMs);
  ++frame_;
  stage.tick(clock.nowMs());
  sound.update();
}

DisplayObject* HeadlessGame::find(std::string_view path) const {
  return main->findPath(path);
}

bool HeadlessGame::centreOf(std::string_view path, Point& out) const {
  DisplayObject* o = find(path);
  if (!o) return false;
  out = o->getBounds(&stage.root()).centre();
  return true;
}

nlohmann::json HeadlessGame::dump() const {
  nlohmann::json out;
  out["frame"] = frame_;
  out["clock"] = clock.nowMs();
  main->game().DumpState(out);
  // The recording output knows each channel's sound and its volume as last set.
  auto heard = [&](const char* field, const SoundChannel& channel) {
    nlohmann::json& entry = out[field];
    // out[field] adds a null entry when DumpState wrote none; anything but an object is left as it
    // is.
    if (!entry.is_object()) return;
    entry["sound"] = sound.nameOf(channel.id());
    entry["volume"] = sound.volumeOf(channel.id());
  };
  heard("music", main->game().pSoundChannel1);
  heard("voice", main->game().pChatChannel1);
  out["mainFrame"] = main->currentFrame();
  out["mainLabel"] = std::string(main->currentLabel());
  out["openedUrls"] = services.openedUrls;
  out["exitRequested"] = services.exitRequested;
  out["adBanner"] = config.fakeAds ? fakeAds.bannerState() : "none";
  return out;
}

bool HeadlessGame::screenshot(const std::filesystem::path& file) const {
  CairoCanvas canvas(Stage::kWidth, Stage::kHeight);
  stage.render(canvas.painter());
  return canvas.writePng(file.string());
}

}  // namespace hc::headless
