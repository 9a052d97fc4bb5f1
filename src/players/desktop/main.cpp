// The desktop player: one resizable SDL window, game frames at 30/s, Cairo
// drawing shown through a streaming texture.
#include "Main.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "assets/Assets.h"
#include "platform/Debug.h"
#include "platform/FileRecordBackend.h"
#include "platform/Platform.h"
#include "platform/cairo/CairoPainter.h"
#include "players/desktop/AppEvents.h"
#include "players/desktop/DesktopServices.h"
#include "players/desktop/FramePacer.h"
#include "players/desktop/KeyDelivery.h"
#include "players/desktop/KeyMap.h"

#if HC_HAVE_OPENAL
#include "platform/openal/OpenALSoundOutput.h"
#endif

namespace hc::desktop {
namespace {

const auto kStarted = std::chrono::steady_clock::now();
double msSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStarted)
      .count();
}

// Milliseconds since the player started.
class SdlClock : public Clock {
 public:
  int64_t nowMs() const override { return static_cast<int64_t>(SDL_GetTicks64() - start_); }

 private:
  uint64_t start_ = SDL_GetTicks64();
};

std::unique_ptr<RecordBackend> openRecords() {
  if (char* pref = SDL_GetPrefPath("housecrash", "housecrash")) {
    std::filesystem::path folder(pref);
    SDL_free(pref);
    auto files = std::make_unique<FileRecordBackend>(folder);
    // Such a record is kept as it is and not written this run: say so once.
    files->onReadFailure = [told = false](std::string_view name, std::string_view why) mutable {
      if (told) return;
      told = true;
      std::fprintf(
          stderr, "housecrash: cannot read record %.*s (%.*s); progress will not be kept\n",
          static_cast<int>(name.size()), name.data(), static_cast<int>(why.size()), why.data());
    };
    return files;
  }
  std::fprintf(stderr, "housecrash: no folder for records (%s); progress will not be kept\n",
               SDL_GetError());
  return std::make_unique<MemoryRecordBackend>();
}

// Never returns null: without a device, or in a build without OpenAL, a RecordingSoundOutput
// stands in, so the player can hold a plain reference.
std::unique_ptr<SoundOutput> openSound() {
#if HC_HAVE_OPENAL
  if (auto out = OpenALSoundOutput::open()) return out;
  std::fprintf(stderr, "housecrash: no audio device; the game runs silent\n");
#endif
  return std::make_unique<RecordingSoundOutput>();
}

// Owns the SDL window and what is drawn in it. The destructor frees the texture before its
// renderer and the renderer before its window, and tests each pointer because open() can fail
// partway. It has to run before SDL_Quit().
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  bool vsync = false;

  ~Window() {
    if (hand) SDL_FreeCursor(hand);
    if (arrow) SDL_FreeCursor(arrow);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }

  bool open() {
    window = SDL_CreateWindow("Housecrash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              Stage::kWidth, Stage::kHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return false;
    // SDL reads this hint when a texture is created, so it is set before makeTexture().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Falls back step by step: accelerated with vsync, then whatever renderer offers vsync, then
    // software.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
      // Taken from what the renderer reports rather than what was asked for, since run() relies on
      // it to decide whether to sleep.
      vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
      debug::trace("desktop", "renderer ", info.name, vsync ? " with vsync" : " without vsync");
    }
    // SDL scales the stage to the window, keeping its proportions, and converts mouse events to
    // stage coordinates. That is why handle() can pass mouse positions on unchanged.
    SDL_RenderSetLogicalSize(renderer, Stage::kWidth, Stage::kHeight);
    // Cairo's ARGB32 is one native uint32 0xAARRGGBB a pixel, which is what
    // SDL calls ARGB8888; the stage is opaque, so no blending is needed.
    if (!makeTexture()) return false;
    arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return true;
  }

  // Some renderers lose every texture when their device resets.
  bool makeTexture() {
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                Stage::kWidth, Stage::kHeight);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return true;
  }

  void present() {
    // Clearing to black also paints the bars beside the stage when the window has other
    // proportions.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
};

class Player {
 public:
  Player(Window& window, SoundOutput& sound, RecordBackend& recordBackend)
      : window_(window),
        random_(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                SDL_GetPerformanceCounter()),
        sound_(sound),
        library_(sound),
        records_(recordBackend),
        platform_{clock_, random_, stage_, library_, sound_, records_, services_, ads_} {
    assets::registerAll(library_);
    // The loader shows at once: fonts and sounds are made on workers while it
    // runs (a sound wanted sooner is made by the frame that wants it).
    fonts_ = std::thread([] { CairoPainter::warmFonts(); });
    library_.prepareSoundsInBackground();
    game_ = startGame(platform_);
    fingerInput_ = !SDL_GetHintBoolean(SDL_HINT_TOUCH_MOUSE_EVENTS, SDL_TRUE);
  }

  ~Player() {
    if (fonts_.joinable()) fonts_.join();
    // The game goes while everything it refers to is still here.
    if (game_ && game_->parent()) game_->parent()->removeChild(game_.get());
    game_.reset();
  }

  void run() {
    while (!quit_) {
      double started = preciseMs();
      SDL_Event e;
      while (SDL_PollEvent(&e)) handle(e);
      if (quit_) break;

      int due = pacer_.framesDue(preciseMs());
      for (int i = 0; i < due && !services_.exitRequested(); ++i) {
        stage_.tick(clock_.nowMs());
        keys_.afterFrame();
        sound_.update();
      }
      if (services_.exitRequested()) break;
      if (due > 0) {
        renderStage(stage_, canvas_);
        SDL_UpdateTexture(window_.texture, nullptr, canvas_.pixels(), canvas_.stride());
        updateCursor();
        needsPresent_ = true;
      }
      if (needsPresent_ && stage_.frameCount() == 1)
        debug::trace("desktop", "first frame shown ", msSinceStart(), " ms after start");
      // Only a new frame, or a window that lost its picture, is presented:
      // presenting costs more than drawing under a software GL driver.
      bool presented = needsPresent_;
      if (needsPresent_) {
        window_.present();
        needsPresent_ = false;
      }
      traceRate(due, presented);

      // Without a vsync to wait on (no support, a hidden window) the loop
      // would spin; sleep until the next frame is nearly due instead.
      double spentMs = preciseMs() - started;
      if (!window_.vsync || spentMs < 2) {
        double wait = pacer_.msUntilDue(preciseMs());
        if (wait >= 1) SDL_Delay(static_cast<uint32_t>(std::min(wait, 10.0)));
      }
    }
  }

 private:
  void handle(const SDL_Event& e) {
    switch (deliverAppEvent(e, services_, phoneKeys_)) {
      case AppEvent::Quit:
        quit_ = true;
        return;
      case AppEvent::Delivered:
        return;
      case AppEvent::NotMine:
        break;
    }
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        key(e.key);
        break;
      case SDL_MOUSEMOTION:
        stage_.pointerMove(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) stage_.pointerDown(e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) stage_.pointerUp(e.button.x, e.button.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        if (fingerInput_) finger(e.tfinger, e.type);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) stage_.pointerLeave();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          needsPresent_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
        needsPresent_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        if (window_.makeTexture())
          SDL_UpdateTexture(window_.texture, nullptr, canvas_.pixels(), canvas_.stride());
        needsPresent_ = true;
        break;
      default:
        break;
    }
  }

  void key(const SDL_KeyboardEvent& k) {
    // Repeats arrive as further key-downs: the game re-sets its flags on them.
    int code = gameKeyCode(k.keysym.sym);
    if (code == 0) return;
    if (k.type == SDL_KEYDOWN)
      keys_.down(code);
    else
      keys_.up(code);
  }

  void finger(const SDL_TouchFingerEvent& f, uint32_t type) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.window, &w, &h);
    float x = 0, y = 0;
    SDL_RenderWindowToLogical(window_.renderer, static_cast<int>(f.x * w),
                              static_cast<int>(f.y * h), &x, &y);
    if (type == SDL_FINGERDOWN)
      stage_.pointerDown(x, y);
    else if (type == SDL_FINGERUP)
      stage_.pointerUp(x, y);
    else
      stage_.pointerMove(x, y);
  }

  // Game frames and presents per second, every five seconds.
  void traceRate(int frames, bool presented) {
    if (!debug::enabled("desktop")) return;
    rateFrames_ += frames;
    ratePresents_ += presented;
    int64_t now = clock_.nowMs();
    if (now - rateStartMs_ < 5000) return;
    double s = static_cast<double>(now - rateStartMs_) / 1000.0;
    debug::trace("desktop", rateFrames_ / s, " frames/s, ", ratePresents_ / s, " presents/s");
    rateStartMs_ = now;
    rateFrames_ = ratePresents_ = 0;
  }

  // The pacer's time: finer than the game clock's whole milliseconds, which
  // alone would add a millisecond of jitter to every vsync it sees.
  double preciseMs() const {
    // The subtraction is done in integers before the conversion, so a large counter value costs no
    // precision.
    return 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - counterStart_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }

  void updateCursor() {
    bool hand = stage_.handCursor();
    // The cursor is set only when it changes. handShown_ starts false, which matches the arrow SDL
    // shows at first.
    if (hand == handShown_) return;
    handShown_ = hand;
    if (SDL_Cursor* c = hand ? window_.hand : window_.arrow) SDL_SetCursor(c);
  }

  Window& window_;
  std::thread fonts_;
  SdlClock clock_;
  SeededRandom random_;
  Stage stage_;
  KeyDelivery keys_{stage_};
  SoundOutput& sound_;
  Library library_;
  RecordStore records_;
  DesktopServices services_;
  NullAds ads_;
  Platform platform_;
  std::shared_ptr<Main> game_;
  CairoCanvas canvas_{Stage::kWidth, Stage::kHeight};
  FramePacer pacer_;
  uint64_t counterStart_ = SDL_GetPerformanceCounter();
  bool quit_ = false;
  bool needsPresent_ = true;
  bool handShown_ = false;
  bool fingerInput_ = false;
  const bool phoneKeys_ = phoneBuild();
  int64_t rateStartMs_ = 0;
  int rateFrames_ = 0;
  int ratePresents_ = 0;
};

// HC_TRACE=desktop,records (or "*") turns trace channels on.
void enableTraceChannels() {
  if (const char* list = SDL_getenv("HC_TRACE")) debug::enableList(list);
}

int run() {
  enableTraceChannels();
  prepareAppEvents();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "housecrash: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  {
    Window window;
    if (!window.open()) {
      std::fprintf(stderr, "housecrash: cannot open the window: %s\n", SDL_GetError());
      status = 1;
    } else {
      SDL_StopTextInput();
      std::unique_ptr<RecordBackend> records = openRecords();
      std::unique_ptr<SoundOutput> sound = openSound();
      {
        Player player(window, *sound, *records);
        player.run();
      }
      // Pending record writes finish as the backend goes, after the window
      // has closed.
      SDL_HideWindow(window.window);
    }
  }
  SDL_Quit();
  return status;
}

}  // namespace
}  // namespace hc::desktop

int main(int, char**) {
  return hc::desktop::run();
}
