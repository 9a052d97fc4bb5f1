// The web player: the game compiled to WebAssembly on the page's canvas.
// Game frames at 30/s from requestAnimationFrame, whatever the display's rate;
// html5 events as stage input; OpenAL over Web Audio; records in localStorage.
#include "Main.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Platform.h"
#include "platform/canvas/CanvasPainter.h"
#include "platform/openal/OpenALSoundOutput.h"
#include "players/desktop/FramePacer.h"
#include "players/desktop/KeyDelivery.h"
#include "players/web/WebRecords.h"
#include "players/web/WebServices.h"

// clang-format off
// The canvas's size on the page in CSS pixels, and device pixels per CSS pixel.
EM_JS(void, hc_web_canvas_size, (double* out), {
  var r = Module.canvas.getBoundingClientRect();
  HEAPF64[out >> 3] = r.width;
  HEAPF64[(out >> 3) + 1] = r.height;
  HEAPF64[(out >> 3) + 2] = window.devicePixelRatio || 1;
});

EM_JS(void, hc_web_set_cursor, (int hand), {
  Module.canvas.style.cursor = hand ? 'pointer' : 'default';
});

// The page's hooks: the first frame is drawn (the loader text goes), the game ended.
EM_JS(void, hc_web_notify, (const char* what), {
  if (Module.hcNotify) Module.hcNotify(UTF8ToString(what));
});

// Test runs: "?seed=N" seeds the game; "?frames=manual" runs frames only
// when the page asks (Module.hcRun), on a clock that steps 33 ms a frame.
EM_JS(int, hc_web_query_int, (const char* key, int fallback), {
  var v = new URLSearchParams(window.location.search).get(UTF8ToString(key));
  var digits = v !== null && v.length > 0 && v.length <= 9 && [...v].every((c) => c >= '0' && c <= '9');
  return digits ? parseInt(v, 10) : fallback;
});
EM_JS(int, hc_web_manual_frames, (), {
  return new URLSearchParams(window.location.search).get('frames') === 'manual' ? 1 : 0;
});
// clang-format on

namespace hc::web {
namespace {

// Milliseconds since the player started; in manual runs, moved by hand.
class WebClock : public Clock {
 public:
  int64_t nowMs() const override { return manual_ ? manualMs_ : static_cast<int64_t>(preciseMs()); }
  double preciseMs() const { return emscripten_get_now() - start_; }
  void setManual() { manual_ = true; }
  // Real time from here on, going on from the manual time.
  void setReal() {
    start_ = emscripten_get_now() - static_cast<double>(manualMs_);
    manual_ = false;
  }
  void advance(int64_t ms) { manualMs_ += ms; }

 private:
  double start_ = emscripten_get_now();
  bool manual_ = false;
  int64_t manualMs_ = 0;
};

// The browser's key codes are the game's for every key it reads (letters,
// digits, arrows, Space, Enter, Escape...); anything else is left to the page.
int gameKeyCode(const EmscriptenKeyboardEvent& e) {
  unsigned long k = e.keyCode;
  if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9') || (k >= 37 && k <= 40)) return int(k);
  switch (k) {
    case 8:   // Backspace
    case 9:   // Tab
    case 13:  // Enter
    case 16:  // Shift
    case 17:  // Control
    case 18:  // Alt
    case 27:  // Escape
    case 32:  // Space
      return int(k);
    default:
      return 0;
  }
}

std::unique_ptr<SoundOutput> openSound() {
  if (auto out = OpenALSoundOutput::open()) return out;
  emscripten_log(EM_LOG_WARN, "housecrash: no Web Audio; the game runs silent");
  return std::make_unique<RecordingSoundOutput>();
}

// Every sound the game starts, passed on to the real output and counted by
// name for the page's test hook.
class CountingSoundOutput : public SoundOutput {
 public:
  explicit CountingSoundOutput(std::unique_ptr<SoundOutput> out) : out_(std::move(out)) {}
  uint32_t play(std::shared_ptr<const PcmBuffer> pcm, const std::string& name, double startMs,
                uint32_t loops, double volume) override {
    uint32_t id = out_->play(std::move(pcm), name, startMs, loops, volume);
    ++plays_[name];
    if (id != 0) ++heard_;
    return id;
  }
  void setVolume(uint32_t channel, double volume) override { out_->setVolume(channel, volume); }
  void stop(uint32_t channel) override { out_->stop(channel); }
  bool isPlaying(uint32_t channel) const override { return out_->isPlaying(channel); }
  void update() override { out_->update(); }

  nlohmann::json report() const {
    auto* al = dynamic_cast<const OpenALSoundOutput*>(out_.get());
    return {{"plays", plays_},
            {"heard", heard_},
            {"device", al != nullptr},
            {"playingNow", al ? al->activeCount() : 0}};
  }

 private:
  std::unique_ptr<SoundOutput> out_;
  std::map<std::string, int, std::less<>> plays_;
  int heard_ = 0;  // plays the output accepted
};

class Player {
 public:
  Player()
      : manualFrames_(hc_web_manual_frames() != 0),
        random_(static_cast<uint64_t>(hc_web_query_int(
            "seed", static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count() &
                                     0x3fffffff)))),
        sound_(openSound()),
        library_(sound_),
        records_(recordBackend_),
        platform_{clock_, random_, stage_, library_, sound_, records_, services_, ads_},
        painter_("#canvas") {
    if (manualFrames_) clock_.setManual();
    double started = emscripten_get_now();
    assets::registerAll(library_);
    double registered = emscripten_get_now();
    game_ = startGame(platform_);
    libraryMs_ = registered - started;
    gameStartMs_ = emscripten_get_now() - registered;
  }

  // One animation frame: the game frames due, then a drawing if any ran.
  void animationFrame() {
    if (services_.exitRequested()) return;
    if (manualFrames_) {
      if (!drawn_) draw();
      return;
    }
    double started = emscripten_get_now();
    int due = pacer_.framesDue(clock_.preciseMs());
    for (int i = 0; i < due && !services_.exitRequested(); ++i) tick();
    if (due > 0) {
      draw();
      // The work of the last frames, for the page's speed figures.
      workMs_[workCount_++ % workMs_.size()] = emscripten_get_now() - started;
    }
    if (services_.exitRequested()) {
      emscripten_cancel_main_loop();
      hc_web_notify("exit");
    }
  }

  // Manual runs: n frames of 33 ms, then one drawing.
  void runFrames(int n) {
    for (int i = 0; i < n && !services_.exitRequested(); ++i) {
      clock_.advance(33);
      tick();
    }
    draw();
  }

  // Manual runs: real-time frames from now on (speed figures past a scripted start).
  void runInRealTime() {
    manualFrames_ = false;
    clock_.setReal();
  }

  nlohmann::json dump() const {
    nlohmann::json out;
    out["frame"] = frame_;
    out["clock"] = clock_.nowMs();
    game_->game().DumpState(out);
    out["mainFrame"] = game_->currentFrame();
    out["mainLabel"] = std::string(game_->currentLabel());
    out["openedUrls"] = services_.openedUrls();
    out["exitRequested"] = services_.exitRequested();
    out["web"] = {{"libraryMs", libraryMs_},       {"gameStartMs", gameStartMs_},
                  {"firstFrameMs", firstFrameMs_}, {"sound", sound_.report()},
                  {"frameWorkMs", recentWork()},   {"canvasPixels", {pixelWidth_, pixelHeight_}}};
    return out;
  }

  // The centre of the clip at "a/b/c" under Main in stage coordinates, or null.
  nlohmann::json centreOf(std::string_view path) const {
    DisplayObject* o = game_->findPath(path);
    if (!o) return nullptr;
    Point c = o->getBounds(&stage_.root()).centre();
    return {c.x, c.y};
  }

  // --- Input ---------------------------------------------------------------------
  bool key(int type, const EmscriptenKeyboardEvent& e) {
    int code = gameKeyCode(e);
    if (code == 0) return false;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN)
      keys_.down(code);
    else
      keys_.up(code);
    return true;  // arrows and Space must not scroll the page
  }

  void pointer(int type, double cssX, double cssY) {
    Point p = toStage(cssX, cssY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_TOUCHSTART)
      stage_.pointerDown(p.x, p.y);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP || type == EMSCRIPTEN_EVENT_TOUCHEND)
      stage_.pointerUp(p.x, p.y);
    else
      stage_.pointerMove(p.x, p.y);
  }

  void pointerLeave() { stage_.pointerLeave(); }
  void activate(bool on) {
    if (on)
      services_.deliverActivate();
    else
      services_.deliverDeactivate();
  }

 private:
  void tick() {
    ++frame_;
    stage_.tick(clock_.nowMs());
    keys_.afterFrame();
    // No worker thread here: the sounds are made one a frame while the loader runs.
    library_.prepareNextSound();
    sound_.update();
  }

  // The canvas keeps the stage's shape (the page letterboxes it); its pixels
  // match the device's so lines and text stay sharp at any size.
  void draw() {
    double size[3];
    hc_web_canvas_size(size);
    cssWidth_ = size[0] > 0 ? size[0] : Stage::kWidth;
    cssHeight_ = size[1] > 0 ? size[1] : Stage::kHeight;
    pixelWidth_ = std::max(1, static_cast<int>(std::lround(cssWidth_ * size[2])));
    pixelHeight_ = std::max(1, static_cast<int>(std::lround(pixelWidth_ * 0.75)));
    painter_.beginFrame(pixelWidth_, pixelHeight_);
    stage_.render(painter_);
    painter_.endFrame();
    bool hand = stage_.handCursor();
    if (hand != handShown_) hc_web_set_cursor(handShown_ = hand);
    if (!drawn_) {
      drawn_ = true;
      firstFrameMs_ = emscripten_get_now();
      hc_web_notify("first-frame");
    }
  }

  nlohmann::json recentWork() const {
    nlohmann::json out = nlohmann::json::array();
    size_t n = std::min(workCount_, workMs_.size());
    for (size_t i = workCount_ - n; i < workCount_; ++i) out.push_back(workMs_[i % workMs_.size()]);
    return out;
  }

  Point toStage(double cssX, double cssY) const {
    return {cssX * Stage::kWidth / cssWidth_, cssY * Stage::kHeight / cssHeight_};
  }

  bool manualFrames_;
  WebClock clock_;
  SeededRandom random_;
  Stage stage_;
  CountingSoundOutput sound_;
  Library library_;
  LocalStorageRecordBackend recordBackend_;
  RecordStore records_;
  WebServices services_;
  NullAds ads_;
  Platform platform_;
  std::shared_ptr<Main> game_;
  CanvasPainter painter_;
  desktop::FramePacer pacer_;
  desktop::KeyDelivery keys_{stage_};
  int frame_ = 0;
  bool drawn_ = false;
  bool handShown_ = false;
  double cssWidth_ = Stage::kWidth;
  double cssHeight_ = Stage::kHeight;
  int pixelWidth_ = Stage::kWidth;
  int pixelHeight_ = Stage::kHeight;
  double libraryMs_ = 0;    // defining the library's clips and sounds
  double gameStartMs_ = 0;  // creating the game (sounds are made as it asks for them)
  double firstFrameMs_ = 0;
  std::array<double, 300> workMs_{};
  size_t workCount_ = 0;
};

Player* gPlayer = nullptr;
std::string gDumpText;

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  return gPlayer->key(type, *e);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (type == EMSCRIPTEN_EVENT_MOUSELEAVE) {
    gPlayer->pointerLeave();
    return false;
  }
  if ((type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) && e->button != 0)
    return false;
  gPlayer->pointer(type, e->targetX, e->targetY);
  return true;
}

// One finger drives the pointer; the browser's mouse events made from the
// same touch are cancelled by handling it here.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    int kind = type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? EMSCRIPTEN_EVENT_TOUCHEND : type;
    gPlayer->pointer(kind, t.targetX, t.targetY);
    break;
  }
  return true;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  gPlayer->activate(!e->hidden);
  return false;
}

void animationFrame() {
  gPlayer->animationFrame();
}

}  // namespace
}  // namespace hc::web

// The page's test hooks.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* hc_dump() {
  using namespace hc::web;
  gDumpText = gPlayer ? gPlayer->dump().dump() : "null";
  return gDumpText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* hc_centre_of(const char* path) {
  using namespace hc::web;
  gDumpText = gPlayer ? gPlayer->centreOf(path).dump() : "null";
  return gDumpText.c_str();
}

EMSCRIPTEN_KEEPALIVE void hc_run_in_real_time() {
  if (hc::web::gPlayer) hc::web::gPlayer->runInRealTime();
}

EMSCRIPTEN_KEEPALIVE void hc_run_frames(int n) {
  if (hc::web::gPlayer) hc::web::gPlayer->runFrames(n);
}
}

int main() {
  using namespace hc::web;
  static Player player;
  gPlayer = &player;
  const char* canvas = "#canvas";
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, onKey);
  emscripten_set_mousedown_callback(canvas, nullptr, true, onMouse);
  emscripten_set_mouseup_callback(canvas, nullptr, true, onMouse);
  emscripten_set_mousemove_callback(canvas, nullptr, true, onMouse);
  emscripten_set_mouseleave_callback(canvas, nullptr, true, onMouse);
  emscripten_set_touchstart_callback(canvas, nullptr, true, onTouch);
  emscripten_set_touchend_callback(canvas, nullptr, true, onTouch);
  emscripten_set_touchmove_callback(canvas, nullptr, true, onTouch);
  emscripten_set_touchcancel_callback(canvas, nullptr, true, onTouch);
  emscripten_set_visibilitychange_callback(nullptr, true, onVisibility);
  // 0: the browser's animation frames; the pacer picks the game frames.
  emscripten_set_main_loop(animationFrame, 0, false);
  return 0;
}
