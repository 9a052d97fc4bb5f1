// The main timeline: the loader (frame 1), the title screen (frame 3, which the
// title animation tests for) and the game board (frame 4).
//
// Placement order is z-order. On the board, bottom to top: collision clips
// (never drawn), the room map, the HUD, the bubble and notices, the arcade
// screen, the pad, the audio switch, the credits, the ending logo, the fade
// cover and the quit prompt. Title and board placements never share a frame,
// so the audio switch, one placement over frames 3-4, is the same object on both.

#include "assets/LibrarySections.h"
#include "assets/flat/FlatLayout.h"
#include "assets/screens/ScreenKit.h"

namespace hc::assets {
namespace {

using namespace ui;

constexpr int kTitle = 3;
constexpr int kBoard = 4;

void hide(MovieClip& c) {
  c.visible = false;
}

// Notices are read, not pressed: a press on one reaches what lies beneath it
// (the search grid's top row lies under the message box).
void notice(MovieClip& c) {
  c.visible = false;
  c.mouseEnabled = false;
  c.mouseChildren = false;
}

Placement on(int frame, std::string name, const Library& lib, std::string cls, double x, double y,
             std::function<void(MovieClip&)> setup = {}) {
  return symbol(std::move(name), lib, std::move(cls), x, y, frame, frame, std::move(setup));
}

}  // namespace

void defineScreens(Library& library) {
  defineTitleClips(library);
  defineBoardClips(library);
  defineArcadeClips(library);
  const Library& lib = library;

  ClipSymbol main;
  main.className = "Main";
  main.totalFrames = 4;
  main.labels = {{"loader", 1}, {"TitleScreen", kTitle}, {"gameboard", kBoard}};
  auto& ps = main.placements;

  // --- Loader (frames 1-2) --------------------------------------------------------------
  ps.push_back(symbol("", lib, "LoaderScreenMC", 0, 0, 1, 2));
  // The bar's art is 360 px wide; it starts squeezed to 12 px and the loader
  // widens it to 360 x the loaded fraction.
  ps.push_back(symbol("loader_bar", lib, "LoaderBarMC", 140, 232, 1, 2,
                      [](MovieClip& c) { c.scaleX = 12.0 / 360.0; }));

  // --- Title screen -------------------------------------------------------------------------
  // The animation zooms the background out to 0.8, fades the lights in and
  // grows the couple to full size from these starting values.
  ps.push_back(on(kTitle, "title_bg", lib, "TitleBackgroundMC", 320, 240));
  ps.push_back(
      on(kTitle, "title_bg_blur", lib, "TitleGlowMC", 320, 240, [](MovieClip& c) { c.alpha = 0; }));
  ps.push_back(on(kTitle, "title_zevavavi", lib, "TitleZevavaviMC", 108, 472,
                  [](MovieClip& c) { c.scaleX = c.scaleY = 0.9; }));
  ps.push_back(on(kTitle, "title_ruro", lib, "TitleRuroMC", 534, 472,
                  [](MovieClip& c) { c.scaleX = c.scaleY = 0.9; }));
  ps.push_back(on(kTitle, "", lib, "TitleLogoMC", 320, 96));
  ps.push_back(on(kTitle, "free_mmo_button", lib, "MmoBannerMC", 320, 384));
  ps.push_back(on(kTitle, "free_mmo_button_proxy", lib, "MmoArrowMC", 306, 392));
  ps.push_back(on(kTitle, "free_mmo_button_B", lib, "MmoBadgeMC", 452, 354));
  ps.push_back(on(kTitle, "free_mmo_button_A", lib, "WalkthroughButtonMC", 392, 392));
  ps.push_back(text({.name = "credit_text",
                     .x = 0,
                     .y = 460,
                     .width = 640,
                     .height = 16,
                     .text = "Housecrash - story, art, music and code made in-house",
                     .size = 10,
                     .color = kCream,
                     .align = TextAlign::Center,
                     .font = kFont},
                    kTitle, kTitle));
  ps.push_back(on(kTitle, "play_button", lib, "PlayButtonMC", 320, 262));
  // The menu's second page is hidden until Play.
  ps.push_back(on(kTitle, "newgame_button", lib, "NewGameButtonMC", 320, 214, hide));
  ps.push_back(on(kTitle, "continue_button", lib, "ContinueButtonMC", 320, 266, hide));
  ps.push_back(on(kTitle, "achievement_button", lib, "AchievementButtonMC", 320, 318, hide));
  // Dimmed until a save is found.
  ps.push_back(on(kTitle, "clear_save_data", lib, "ClearSaveDataMC", 320, 440,
                  [](MovieClip& c) { c.alpha = 0.4; }));
  ps.push_back(on(kTitle, "title_screen_loading", lib, "TitleLoadingMC", 320, 240,
                  [](MovieClip& c) { c.alpha = 0; }));
  ps.push_back(on(kTitle, "achievement_list", lib, "AchievementListMC", 0, 0, [](MovieClip& c) {
    c.visible = false;
    c.alpha = 0;
  }));

  // --- Game board ---------------------------------------------------------------------------
  // Collision clips are only hit-tested: never drawn, never pressed.
  for (const flat::Room& room : flat::rooms()) {
    std::string name(room.collision);
    std::string cls = collisionMapSymbol(name);
    if (!library.hasClip(cls)) continue;
    ps.push_back(on(kBoard, name, lib, cls, 0, 0, [](MovieClip& c) {
      c.alpha = 0;
      c.mouseEnabled = false;
      c.mouseChildren = false;
    }));
  }
  if (library.hasClip(kGameMapSymbol))
    ps.push_back(on(kBoard, "gamemap", lib, std::string(kGameMapSymbol), 0, 0));

  // HUD.
  ps.push_back(on(kBoard, "housecrash_header", lib, "HousecrashHeaderMC", 8, 8, notice));
  ps.push_back(on(kBoard, "apartment_header", lib, "ApartmentHeaderMC", 8, 50, notice));
  ps.push_back(on(kBoard, "zevavavi_patience_header", lib, "ZevavaviPatienceMC", 240, 410));
  for (int i = 1; i <= 6; ++i)
    ps.push_back(on(kBoard, "zevavavi_heart" + std::to_string(i), lib, "ZevavaviHeartMC",
                    140 + 50 * (i - 1), 440));
  ps.push_back(on(kBoard, "hint_button", lib, "HintButtonMC", 8, 92, hide));
  ps.push_back(on(kBoard, "chatterburg_logo", lib, "ChatterburgLogoMC", 610, 80));
  ps.push_back(on(kBoard, "inventory", lib, "InventoryMC", 420, 112, hide));
  ps.push_back(on(kBoard, "options_menu_bg", lib, "OptionsMenuMC", 114, 490, hide));

  // Bubble, marker and notices.
  ps.push_back(on(kBoard, "ui_chat_bubble", lib, "ChatBubbleMC", 400, 50, hide));
  ps.push_back(on(kBoard, "object_highlighter", lib, "ObjectHighlighterMC", 0, 0, hide));
  ps.push_back(on(kBoard, "message_status_box", lib, "MessageStatusBoxMC", 155, 100, notice));
  ps.push_back(on(kBoard, "achievement_icon", lib, "AchievementIconMC", 320, 180, notice));
  ps.push_back(on(kBoard, "progress_saved", lib, "ProgressSavedMC", 480, 382, notice));

  ps.push_back(on(kBoard, "arcadezcr", lib, "ArcadeScreenMC", 0, 0, hide));
  ps.push_back(on(kBoard, "dpad", lib, "DpadMC", 62, 404));

  // The audio switch, from the title on: routed once on the title, it must
  // keep working in play, so it is one placement over both frames.
  ps.push_back(symbol("audio_icon", lib, "AudioIconMC", 612, 28, kTitle, kBoard));

  ps.push_back(on(kBoard, "EndingCredits", lib, "EndingCreditsMC", 0, 0, hide));
  ps.push_back(
      on(kBoard, "chatterburg_ending_logo", lib, "ChatterburgEndingLogoMC", 320, 392, hide));
  // Opaque at first: the first fade-in starts from it.
  ps.push_back(on(kBoard, "black_screen", lib, "BlackScreenMC", -100, 0));
  // Topmost, so the menu key's prompt works over everything.
  ps.push_back(on(kBoard, "quit_popup", lib, "QuitPopupMC", 0, 0, hide));

  library.defineClip(std::move(main));
}

}  // namespace hc::assets
