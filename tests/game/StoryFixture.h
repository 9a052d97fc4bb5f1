#pragma once
// The story engine on the game's own art with silent sounds: the bubble, the
// marker, the room map and the player are the real ones; documents are small
// fixtures a test writes for its case, or the real ones.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/StoryEventsXML.h"
#include "platform/Debug.h"
#include "platform/TextField.h"
#include "players/headless/HeadlessGame.h"
#include "support/SilentLibrary.h"
#include "support/TempDir.h"
#include "support/TraceLog.h"

namespace storytest {

using com::housecrash::GameObjClass;

using hc::test::defineSilentLibrary;

using hc::test::TraceLog;

struct Story {
  explicit Story(int dt = 33)
      : headless(hc::headless::GameConfig{
            .dtMs = dt, .seed = 11, .recordsDir = dir.path, .defineLibrary = defineSilentLibrary}) {
    main().gotoAndStop("gameboard");
    g().gamemap = main().getChild<hc::MovieClip>("gamemap");
  }

  GameObjClass& g() { return headless.main->game(); }
  Main& main() { return *headless.main; }
  int64_t now() { return headless.clock.nowMs(); }

  void events(std::string_view text) {
    g().pStoryEventsXML = com::housecrash::StoryEventsXML::Parse(text);
  }
  void entities(std::string_view text) {
    g().pStoryEntitiesXML = com::housecrash::StoryEntitiesXML::Parse(text);
  }
  void realDocuments() {
    g().GetEventsXML();
    g().GetStoryEntitiesXML();
  }

  // One play frame of the story components `ms` later, in the dispatcher's
  // order (the bubble before the interpreter), without the rest of play.
  void step(int64_t ms = 33) {
    headless.clock.advance(ms);
    main().gameLoop();
    g().UIChatBubble();
    g().EventSystem();
  }
  void steps(int n, int64_t ms = 33) {
    for (int i = 0; i < n; ++i) step(ms);
  }
  // Steps until the bubble reads `state` (at most `limit` steps); false if never.
  bool stepUntilBubble(std::string_view state, int limit = 2000, int64_t ms = 33) {
    for (int i = 0; i < limit; ++i) {
      if (g().UIChatBubbleState == state) return true;
      step(ms);
    }
    return g().UIChatBubbleState == state;
  }

  hc::MovieClip& bubble() { return *main().getChild<hc::MovieClip>("ui_chat_bubble"); }
  hc::TextField& bubbleText() { return *bubble().getChild<hc::TextField>("ui_chat_bubble_text"); }
  hc::TextField& skipText() { return *bubble().getChild<hc::TextField>("ui_chat_skip_text"); }
  hc::MovieClip* highlighter() {
    if (auto* m = main().getChild<hc::MovieClip>("object_highlighter")) return m;
    return g().gamemap ? g().gamemap->getChild<hc::MovieClip>("object_highlighter") : nullptr;
  }

  // Names of the sounds started since the last call, in order.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    const auto& calls = headless.sound.calls();
    for (size_t i = seenCalls_; i < calls.size(); ++i)
      if (calls[i].kind == hc::RecordingSoundOutput::Kind::Play) out.push_back(calls[i].name);
    seenCalls_ = calls.size();
    return out;
  }
  // Channels stopped since the last call.
  std::vector<uint32_t> stopped() {
    std::vector<uint32_t> out;
    const auto& calls = headless.sound.calls();
    for (size_t i = seenStops_; i < calls.size(); ++i)
      if (calls[i].kind == hc::RecordingSoundOutput::Kind::Stop) out.push_back(calls[i].channel);
    seenStops_ = calls.size();
    return out;
  }

  com::housecrash::ClientCharacter& makePlayer(double x = 400, double z = 400) {
    com::housecrash::CharacterCreationObject record{.X = x,
                                                    .Y = 0,
                                                    .Z = z,
                                                    .spd = 10,
                                                    .action = "sf",
                                                    .mode = "stand",
                                                    .type = "Human",
                                                    .theme = "Ruro"};
    auto* p = g().CreateCharacter<com::housecrash::ClientCharacter>(&g(), record);
    g().pActiveCharacterClassRef = p;
    return *p;
  }

  hc::test::TempDir dir;
  hc::headless::HeadlessGame headless;

 private:
  size_t seenCalls_ = 0;
  size_t seenStops_ = 0;
};

}  // namespace storytest
