// The audio switch, pause and resume, the phone keys and the ad layer, on a
// phone-like platform: ARM services and a scriptable ad extension.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Platform.h"

using com::housecrash::GameObjClass;

namespace {

// The game's own library on a platform that reports ARM, so the constructor
// registers the activation and phone-key handlers.
struct Phone {
  explicit Phone(bool adsSupported = true) {
    // The architecture has to be set before startGame() runs, since the game's constructor reads
    // it when it decides whether to register its handlers. The assets are registered first too,
    // because the platform passed to startGame() carries this library.
    services.architecture = "ARM";
    ads.supported = adsSupported;
    hc::assets::registerAll(library);
    main = startGame(platform);
  }
  // Members are destroyed in reverse order of declaration, so main lets go of the game first and
  // the stage goes later than the platform, services and sound. A game still on the stage would be
  // kept alive by its parent and be destroyed only after them. Taking it off here makes it end
  // while they all still exist.
  ~Phone() {
    if (main && main->parent()) main->parent()->removeChild(main.get());
  }

  GameObjClass& g() { return main->game(); }
  const std::string& state() { return g().pFrontend_Status; }
  hc::DisplayObject* at(std::string_view path) { return main->findPath(path); }
  // Frame 1 shows audio on and frame 2 audio off. The icon has to be on the current timeline
  // frame, so call this only after toTitle() or toPlay(), not during the loader.
  int iconFrame() { return dynamic_cast<hc::MovieClip&>(*at("audio_icon")).currentFrame(); }

  // One step of 33 ms. The clock moves first so that the stage ticks with the new time, and the
  // sound output is updated last, after the game has made its changes. Time stands still between
  // calls, so a test can act several times at one instant.
  void frame() {
    clock.advance(33);
    stage.tick(clock.nowMs());
    sound.update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // The state is tested before each frame, so no frame runs if it is already reached, and the last
  // comparison covers a state reached by the final frame. The default limit of 2000 frames is 66
  // seconds of game time. To wait for a state the game is already in, move it out of that state
  // first, as askRoom() does.
  bool runUntil(std::string_view status, int limit = 2000) {
    for (int i = 0; i < limit && state() != status; ++i) frame();
    return state() == status;
  }
  void tap(std::string_view path) {
    hc::DisplayObject* clip = at(path);
    ASSERT_NE(clip, nullptr) << path;
    // The centre is taken in the root's coordinates, which are those the stage's pointer calls are
    // given here. Press and release come at the same point with no frame between them, so what a
    // tap causes directly can be checked straight afterwards.
    hc::Point p = clip->getBounds(&stage.root()).centre();
    stage.pointerDown(p.x, p.y);
    stage.pointerUp(p.x, p.y);
  }
  // A press on the audio icon as the router takes it, whatever covers the icon.
  void toggleAudio() {
    hc::DisplayObject* icon = at("audio_icon");
    ASSERT_NE(icon, nullptr);
    hc::PointerEvent e{hc::PointerEventType::Down, icon->shared_from_this(), icon};
    g().GeneralButtonBehavior(e);
  }
  void toTitle() { ASSERT_TRUE(runUntil("preTitleScreen-1-4")) << state(); }
  // May follow an earlier toTitle(): the state is then already the title's and the inner call runs
  // no frame. A failed ASSERT in a helper returns from that helper alone, not from the test that
  // called it.
  void toPlay() {
    toTitle();
    tap("play_button");
    tap("newgame_button");
    ASSERT_TRUE(runUntil("GameMap")) << state();
  }
  // A hand-over to the front end, written as the other components write it.
  void handOver(const char* status) {
    g().pFrontend_Status = status;
    g().gGame_Status = "Frontend";
  }
  // A room change as a teleport asks for it.
  void askRoom(const std::string& room) {
    // Sets up the change without running a frame, so a caller can step part of the way into the
    // fade, or go on with changeRoom()'s wait.
    g().pNextLevel = room;
    g().pActiveTeleportPos = {400, 0, 400};
    g().pActiveTeleportAction = "sf";
    handOver("FadeOut");
  }
  // Frames until the room change's fade-in begins.
  void changeRoom(const std::string& room) {
    askRoom(room);
    ASSERT_TRUE(runUntil("ChangeRoom1")) << state();
    // ChangeRoom1 is the state before the room is entered, and this one frame enters it.
    // Afterwards the state is "FadeInRoom", or "Intermission" when an ad break has begun. Callers
    // that need play again still have to run until "GameMap".
    frame();
  }

  // Read from the recording output by the channel's id, so the checks see what the sound layer was
  // told and not what the game believes.
  double volume(const hc::SoundChannel& c) { return sound.volumeOf(c.id()); }
  std::string name(const hc::SoundChannel& c) { return sound.nameOf(c.id()); }

  // The order of these members matters: C++ initialises them as declared, and sound, library,
  // records and platform are each built from members above them. main comes last so that it is
  // released before anything the game was started with.
  hc::ManualClock clock;
  // A fixed seed makes the game's random choices the same in every run.
  hc::SeededRandom random{1};
  hc::Stage stage;
  hc::RecordingSoundOutput sound{&clock};
  hc::Library library{sound};
  hc::MemoryRecordBackend memory;
  hc::RecordStore records{memory};
  hc::RecordingServices services;
  hc::FakeAds ads;
  hc::Platform platform{clock, random, stage, library, sound, records, services, ads};
  std::shared_ptr<Main> main;
};

}  // namespace

// ----- Audio switch ---------------------------------------------------------------------------

TEST(AudioSwitch, MutesAndRestoresTheVoiceAndMusicChannels) {
  struct Case {
    const char* what;
    std::function<void(Phone&)> reach;
    // A pointer to member lets one loop check both channels; it is applied to each new game with
    // g.*c.channel.
    hc::SoundChannel GameObjClass::*channel;
    const char* sound;  // null: any
    double started;
    // Switching on does not bring back the volume a sound had before. The music channel returns at
    // 0.5 and the chat channel at 1, whatever they started with, so the ending music goes from 1
    // to 0 to 0.5.
    double restored;
  } cases[] = {
      {"title music", [](Phone& p) { p.toTitle(); }, &GameObjClass::pSoundChannel1,
       "TitleScreenMusicSnd", 0.5, 0.5},
      {"room music",
       [](Phone& p) {
         p.toPlay();
         p.changeRoom("Room1");
       },
       &GameObjClass::pSoundChannel1, "RoomTheme1MusicSnd", 0.5, 0.5},
      {"ending music, started at full volume",
       [](Phone& p) {
         p.toPlay();
         p.g().pFrontend_Status = "FadeOutToCredits";
         p.g().gGame_Status = "Frontend";
         ASSERT_TRUE(p.runUntil("FadeInCredits"));
       },
       &GameObjClass::pSoundChannel1, "EndingMusicSnd", 1, 0.5},
      {"chat voice",
       [](Phone& p) {
         p.toPlay();
         // Waits at most 600 frames, 19.8 seconds of game time. If no voice starts, the loop just
         // ends and the check on the channel after reach() fails.
         for (int i = 0; i < 600 && !p.g().pChatChannel1; ++i) p.frame();  // the opening's
       },
       &GameObjClass::pChatChannel1, nullptr, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phone phone;
    c.reach(phone);
    GameObjClass& g = phone.g();
    const hc::SoundChannel& channel = g.*c.channel;
    // An ASSERT inside a reach lambda leaves only the lambda, so the channel is checked here
    // before its volume is read.
    ASSERT_TRUE(channel);
    if (c.sound) EXPECT_EQ(phone.name(channel), c.sound);
    EXPECT_EQ(phone.volume(channel), c.started);

    phone.toggleAudio();
    EXPECT_FALSE(g.pAudioOn);
    EXPECT_EQ(phone.iconFrame(), 2);
    EXPECT_EQ(phone.volume(channel), 0);

    phone.toggleAudio();
    EXPECT_TRUE(g.pAudioOn);
    EXPECT_EQ(phone.iconFrame(), 1);
    EXPECT_EQ(phone.volume(channel), c.restored);
  }
}

TEST(AudioSwitch, OffGoesOnSilentlyIntoTheNextRoomAndLeavesOtherSoundsAlone) {
  Phone phone;
  phone.toPlay();
  GameObjClass& g = phone.g();
  phone.changeRoom("Room1");
  ASSERT_TRUE(phone.runUntil("GameMap"));

  phone.toggleAudio();
  EXPECT_TRUE(g.pSoundChannel1.isPlaying());  // silent, not stopped
  EXPECT_EQ(phone.volume(g.pSoundChannel1), 0);

  // A new id proves that the next room started a sound of its own, and that the zero volume below
  // is not just the old one still muted.
  const uint32_t before = g.pSoundChannel1.id();
  phone.changeRoom("Hallway");
  EXPECT_NE(g.pSoundChannel1.id(), before);
  EXPECT_TRUE(g.pSoundChannel1.isPlaying());
  EXPECT_EQ(phone.volume(g.pSoundChannel1), 0);
  ASSERT_TRUE(phone.runUntil("GameMap"));
  // The hallway's music began at 0 because the switch was off. Switching on must still raise it to
  // 0.5, which shows that the volume is set anew and not taken from the start of the sound.
  phone.toggleAudio();
  EXPECT_EQ(phone.volume(g.pSoundChannel1), 0.5);

  // The credits start their music without stopping the room's: the switch
  // reaches only the sound the channel holds now.
  const hc::SoundChannel room = g.pSoundChannel1;
  g.pFrontend_Status = "FadeOutToCredits";
  g.gGame_Status = "Frontend";
  ASSERT_TRUE(phone.runUntil("FadeInCredits"));
  ASSERT_TRUE(room.isPlaying());
  phone.g().AudioOff();
  EXPECT_EQ(phone.volume(g.pSoundChannel1), 0);
  // room is a copy of the channel taken before the credits replaced pSoundChannel1, so it still
  // names the room's music, which goes on at its old volume.
  EXPECT_EQ(phone.volume(room), 0.5);
}

TEST(AudioSwitch, WithNothingStartedOnlyTheIconChanges) {
  Phone phone;
  phone.frames(5);  // the loader: no icon on this frame, no sound yet
  GameObjClass& g = phone.g();
  ASSERT_EQ(phone.at("audio_icon"), nullptr);
  // Neither the icon nor a started channel exists here, so both calls have to get by without them.
  // The empty call record below shows that nothing reached the sound output.
  g.AudioOff();
  g.AudioOn();
  EXPECT_FALSE(g.pSoundChannel1);
  EXPECT_FALSE(g.pChatChannel1);
  EXPECT_TRUE(phone.sound.calls().empty());
}

// ----- Pause and resume -----------------------------------------------------------------------

TEST(Pause, DeactivateFreezesAndActivateResumesWithTheSwitchAsItWas) {
  struct Case {
    bool audioOn;
    double musicAfterResume;
    int iconAfterResume;
  } cases[] = {{true, 0.5, 1}, {false, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.audioOn ? "audio on" : "audio off");
    Phone phone;
    phone.toPlay();
    GameObjClass& g = phone.g();
    for (int i = 0; i < 300 && !g.pChatChannel1; ++i) phone.frame();
    // Both channels must hold a sound by now, or the volume checks below would say nothing about
    // the voice.
    ASSERT_TRUE(g.pChatChannel1);  // the opening's first voice
    if (!c.audioOn) phone.toggleAudio();

    phone.services.deliverDeactivate();
    EXPECT_EQ(g.gGame_Status, "Pause");
    EXPECT_EQ(g.pPausePreviousState, "GameMap");
    // The pause silences both channels and shows the icon as off, but leaves pAudioOn alone. That
    // flag is what tells the resume whether to bring the sound back, so a player who had switched
    // it off does not get it back on.
    EXPECT_EQ(g.pAudioOn, c.audioOn);
    EXPECT_EQ(phone.iconFrame(), 2);
    EXPECT_EQ(phone.volume(g.pSoundChannel1), 0);
    EXPECT_EQ(phone.volume(g.pChatChannel1), 0);
    phone.frames(30);
    EXPECT_EQ(g.gGame_Status, "Pause");
    // Taking the current status again here would store "Pause" as the previous state, and the
    // activation would then resume into the pause.
    phone.services.deliverDeactivate();  // a second one before the activation
    EXPECT_EQ(g.pPausePreviousState, "GameMap");

    phone.services.deliverActivate();
    EXPECT_EQ(g.gGame_Status, "GameMap");
    EXPECT_EQ(g.pAudioOn, c.audioOn);
    EXPECT_EQ(phone.iconFrame(), c.iconAfterResume);
    EXPECT_EQ(phone.volume(g.pSoundChannel1), c.musicAfterResume);
    EXPECT_EQ(phone.volume(g.pChatChannel1), c.audioOn ? 1 : 0);
  }
}

TEST(Pause, AFadeStopsAndGoesOnFromWhereItWasAfterTheResume) {
  Phone phone;
  phone.toPlay();
  GameObjClass& g = phone.g();
  g.pNextLevel = "Room1";
  g.pActiveTeleportPos = {400, 0, 400};
  g.pActiveTeleportAction = "sf";
  g.pFrontend_Status = "FadeOut";
  g.gGame_Status = "Frontend";
  // Five frames, 165 ms, leave the fade partly done. The two assertions on alpha make sure of it,
  // since a fade not yet begun or already over could not show that it stops and goes on.
  phone.frames(5);
  hc::DisplayObject* black = phone.at("black_screen");
  const double alpha = black->alpha;
  ASSERT_GT(alpha, 0);
  ASSERT_LT(alpha, 1);

  phone.services.deliverDeactivate();
  EXPECT_EQ(g.pPausePreviousState, "Frontend");
  // The clock moves on by 1980 ms during the pause. The fade must neither advance now nor make up
  // for that time in the first frame after the resume.
  phone.frames(60);
  EXPECT_EQ(black->alpha, alpha);
  EXPECT_EQ(g.pFrontend_Status, "FadeOut");

  phone.services.deliverActivate();
  EXPECT_EQ(g.gGame_Status, "Frontend");
  phone.frame();
  EXPECT_GT(black->alpha, alpha);
  EXPECT_LT(black->alpha, 1);  // one frame further, not a jump to the end
  ASSERT_TRUE(phone.runUntil("GameMap"));
  EXPECT_EQ(g.pActiveLevel, "Room1");
}

TEST(Pause, AnActivationWithoutADeactivationChangesNothing) {
  struct Case {
    const char* what;
    bool pausedBefore;  // a whole pause and resume in play first
    bool duringFade;    // the stray activation comes during a room fade-out
  } cases[] = {{"in play, never paused", false, false},
               {"in play, after a pause", true, false},
               {"during a fade, after a pause in play", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phone phone;
    phone.toPlay();
    GameObjClass& g = phone.g();
    if (c.pausedBefore) {
      // A finished pause leaves "GameMap" behind as the previous state. If a later activation with
      // no pause before it restored that value, it would take the status away from "Frontend" in
      // the middle of a fade and the room change would not finish.
      phone.services.deliverDeactivate();
      phone.services.deliverActivate();
    }
    if (c.duringFade) {
      phone.askRoom("Room1");
      phone.frames(5);
    }
    // Read after the fade has been asked for, so it is "Frontend" in that case and "GameMap" in
    // the other two.
    const std::string status = g.gGame_Status;
    phone.services.deliverActivate();
    EXPECT_EQ(g.gGame_Status, status);
    if (c.duringFade) {
      ASSERT_TRUE(phone.runUntil("GameMap"));
      EXPECT_EQ(g.pActiveLevel, "Room1");
      // A finished fade leaves the black screen fully transparent and moved aside to x = 800.
      // Either value being off would mean that the fade was cut short.
      EXPECT_EQ(phone.at("black_screen")->alpha, 0);
      EXPECT_EQ(phone.at("black_screen")->x, 800);
    }
    // Play goes on: a room change is still taken up.
    phone.changeRoom("Hallway");
    ASSERT_TRUE(phone.runUntil("GameMap"));
    EXPECT_EQ(g.gGame_Status, "GameMap");
    EXPECT_EQ(g.pActiveLevel, "Hallway");
  }
}

// ----- Phone keys -----------------------------------------------------------------------------

TEST(PhoneKeys, BackIsSwallowedMenuOpensTheQuitPromptWhereThereIsOne) {
  struct Case {
    const char* what;
    bool onBoard;
    hc::PhoneKey key;
    bool promptShows;
  } cases[] = {{"back on the board", true, hc::PhoneKey::Back, false},
               {"menu on the board", true, hc::PhoneKey::Menu, true},
               {"back on the title", false, hc::PhoneKey::Back, false},
               {"menu on the title, no prompt on the frame", false, hc::PhoneKey::Menu, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phone phone;
    if (c.onBoard)
      phone.toPlay();
    else
      phone.toTitle();
    const std::string status = phone.g().gGame_Status;

    // The returned event carries the flags the game's handler set on it. Both keys must be
    // prevented and stopped in every case, even where there is no prompt to open.
    hc::PhoneKeyEvent e = phone.services.deliverPhoneKey(c.key);
    EXPECT_TRUE(e.defaultPrevented);
    EXPECT_TRUE(e.propagationStopped);
    EXPECT_FALSE(phone.services.exitRequested);
    EXPECT_EQ(phone.g().gGame_Status, status);
    hc::DisplayObject* prompt = phone.at("quit_popup");
    // The prompt is a clip of the board's timeline frame, so on the title the lookup gives null.
    // On the board it is there from the start but hidden, which is why Back is checked for leaving
    // it invisible.
    EXPECT_EQ(prompt != nullptr, c.onBoard);
    if (prompt) EXPECT_EQ(prompt->visible, c.promptShows);
  }
}

TEST(PhoneKeys, TheOpenedPromptsNoHidesItAndYesExits) {
  Phone phone;
  phone.toPlay();
  phone.services.deliverPhoneKey(hc::PhoneKey::Menu);
  phone.tap("quit_popup/pagebox/quitno");
  EXPECT_FALSE(phone.at("quit_popup")->visible);
  EXPECT_FALSE(phone.services.exitRequested);
  // Opened a second time after No has hidden it, so that the prompt is shown to work again and not
  // just once.
  phone.services.deliverPhoneKey(hc::PhoneKey::Menu);
  phone.tap("quit_popup/pagebox/quityes");
  EXPECT_TRUE(phone.services.exitRequested);
}

// ----- Ads ------------------------------------------------------------------------------------

namespace {

// Gives the word at index n, counted from 0, of a recorded call split at single spaces; n must be
// less than the number of words. For "loadInterstitial a hold" and n = 2, start goes 0, 17, 19. No
// space follows, so the length worked out from npos is huge and substr cuts it at the end, giving
// "hold".
std::string Word(const std::string& call, size_t n) {
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) start = call.find(' ', start) + 1;
  return call.substr(start, call.find(' ', start) - start);
}

}  // namespace

TEST(Ads, BoardSetUpStartsThemOnceWithTheBuildTimeIds) {
  Phone phone;
  phone.toTitle();
  EXPECT_TRUE(phone.ads.calls.empty());  // the title shows none
  phone.toPlay();
  GameObjClass& g = phone.g();
  EXPECT_TRUE(g.pAdMobActive);
  // The two flags mean different things: pAdMobActive is set once the extension has been started,
  // while pAdMobInitialized waits for the first ad to arrive.
  EXPECT_FALSE(g.pAdMobInitialized);
  const std::vector<std::string>& calls = phone.ads.calls;
  // The fixed indices below need at least five calls. Further calls may follow, and the loop at
  // the end checks that none of them starts the extension again.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(Word(calls[0], 0), "initialize");
  EXPECT_EQ(calls[1], "loadAdvertisingId");
  EXPECT_EQ(Word(calls[2], 0), "setBannerUnitId");
  EXPECT_EQ(calls[3], "showBanner");
  EXPECT_EQ(Word(calls[4], 0), "loadInterstitial");
  EXPECT_EQ(Word(calls[4], 2), "hold");
  // The ids themselves come from the build, so they are checked for being present and for the
  // banner's not being the one used to initialise.
  EXPECT_FALSE(Word(calls[0], 1).empty());
  EXPECT_FALSE(Word(calls[2], 1).empty());
  EXPECT_FALSE(Word(calls[4], 1).empty());
  EXPECT_NE(Word(calls[2], 1), Word(calls[0], 1));
  EXPECT_TRUE(phone.ads.onAdReceived && phone.ads.onAdFailed && phone.ads.onScreenDismissed &&
              phone.ads.onAdvertisingIdLoaded);
  for (size_t i = 5; i < calls.size(); ++i) EXPECT_NE(Word(calls[i], 0), "initialize");
}

TEST(Ads, WithoutTheExtensionNothingShowsAndNoBreakComes) {
  struct Case {
    const char* what;
    bool supported;
    bool failCalls;
  } cases[] = {{"not supported", false, false}, {"initialisation refused", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phone phone(c.supported);
    // Set after the game has started but still in time: the extension is first called when the
    // board is set up, inside toPlay().
    phone.ads.failCalls = c.failCalls;
    phone.toPlay();
    GameObjClass& g = phone.g();
    EXPECT_FALSE(g.pAdMobActive);
    EXPECT_FALSE(phone.ads.bannerVisible);
    // A countdown of 1 makes the next room entry due for an ad break. With ads inactive the entry
    // must go straight to "FadeInRoom".
    g.pIntermission_Countdown = 1;
    phone.changeRoom("Room1");
    EXPECT_EQ(phone.state(), "FadeInRoom");
    ASSERT_TRUE(phone.runUntil("GameMap"));
    // Only the refresh is asked for whatever the state, and it fails quietly.
    for (const std::string& call : phone.ads.calls)
      EXPECT_TRUE(call == "refreshBanner" || Word(call, 0) == "initialize") << call;
    EXPECT_FALSE(phone.ads.bannerVisible);
  }
}

TEST(Ads, ReceivedAndFailedEventsDriveTheBanner) {
  // R received, F failed, S ShowAdMob, H HideAdMob; from a fresh initialisation.
  struct Case {
    // The first R hides the banner and sets both flags; a second R sends nothing. F destroys the
    // banner and clears both flags, so S and H then do nothing and the next R counts as a first
    // one again. In "RFRS" that gives hide, destroy, hide, show.
    const char* events;
    bool active;
    bool initialized;
    std::vector<std::string> calls;
    bool bannerVisible;
  } cases[] = {
      {"R", true, true, {"setBannerVisible false"}, false},
      {"RR", true, true, {"setBannerVisible false"}, false},
      {"RS", true, true, {"setBannerVisible false", "setBannerVisible true"}, true},
      {"RSH",
       true,
       true,
       {"setBannerVisible false", "setBannerVisible true", "setBannerVisible false"},
       false},
      {"RF", false, false, {"setBannerVisible false", "destroyBanner"}, false},
      {"FSH", false, false, {"destroyBanner"}, false},
      {"FR", true, true, {"destroyBanner", "setBannerVisible false"}, false},
      {"RFRS",
       true,
       true,
       {"setBannerVisible false", "destroyBanner", "setBannerVisible false",
        "setBannerVisible true"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    Phone phone;
    GameObjClass& g = phone.g();
    g.InitializeAdMob();
    // Drops the calls made by the initialisation itself, so that the comparison below covers just
    // the reactions to the events.
    phone.ads.calls.clear();
    for (const char* e = c.events; *e; ++e) {
      switch (*e) {
        case 'R':
          phone.ads.fireReceived();
          break;
        case 'F':
          phone.ads.fireFailed();
          break;
        case 'S':
          g.ShowAdMob();
          break;
        case 'H':
          g.HideAdMob();
          break;
      }
    }
    EXPECT_EQ(g.pAdMobActive, c.active);
    EXPECT_EQ(g.pAdMobInitialized, c.initialized);
    EXPECT_EQ(phone.ads.calls, c.calls);
    EXPECT_EQ(phone.ads.bannerVisible, c.bannerVisible);
  }
}

TEST(Ads, TheFirstBannerArrivingInPlayStaysHiddenUntilTheNextRoom) {
  Phone phone;
  phone.toPlay();  // the fade-in already showed the banner
  GameObjClass& g = phone.g();
  ASSERT_TRUE(phone.ads.bannerVisible);
  // pAdMobInitialized is still false at this point, so this ad counts as the first and its handler
  // hides the banner that the fade-in had shown. The next room's fade-in shows it again.
  phone.ads.fireReceived();
  EXPECT_FALSE(phone.ads.bannerVisible);
  phone.changeRoom("Room1");
  ASSERT_TRUE(phone.runUntil("GameMap"));
  EXPECT_TRUE(phone.ads.bannerVisible);
  EXPECT_TRUE(g.pAdMobInitialized);
}

TEST(Ads, AnAdBreakEndsWithTheDismissedAdOrAtOnceWhenNoneCanShow) {
  struct Case {
    const char* what;
    std::function<void(Phone&)> before;  // after play has begun
    bool breaks;                         // the front end waits in "Intermission"
    std::vector<std::string> calls;      // from the room entry on
  } cases[] = {
      {"an interstitial is ready", [](Phone&) {}, true, {"showInterstitial"}},
      {"none is ready",
       [](Phone& p) { p.ads.interstitialReady = false; },
       false,
       {"showInterstitial", "loadInterstitial"}},
      {"the extension fails its calls",
       [](Phone& p) { p.ads.failCalls = true; },
       false,
       {"showInterstitial", "loadInterstitial"}},
      {"ads failed before: no break", [](Phone& p) { p.ads.fireFailed(); }, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phone phone;
    phone.toPlay();
    GameObjClass& g = phone.g();
    // Runs once the board has set up the ads, so these cases change an extension that has already
    // started and has an interstitial loaded.
    c.before(phone);
    g.pIntermission_Countdown = 1;
    g.pNextLevel = "Room1";
    g.pActiveTeleportPos = {400, 0, 400};
    g.pActiveTeleportAction = "sf";
    g.pFrontend_Status = "FadeOut";
    g.gGame_Status = "Frontend";
    ASSERT_TRUE(phone.runUntil("ChangeRoom1"));
    // Cleared between the end of the fade-out and the single frame that enters the room, so the
    // list holds that frame's calls alone. This is why changeRoom() is not used here: it would run
    // that frame too.
    phone.ads.calls.clear();
    phone.frame();

    std::vector<std::string> verbs;
    for (const std::string& call : phone.ads.calls) verbs.push_back(Word(call, 0));
    EXPECT_EQ(verbs, c.calls);
    if (c.breaks) {
      EXPECT_EQ(phone.state(), "Intermission");
      // 1980 ms of waiting, well short of the ten seconds after which a break ends by itself.
      phone.frames(60);
      EXPECT_EQ(phone.state(), "Intermission");
      phone.ads.calls.clear();
      // The break ends inside this callback: no frame runs before the state is checked below. The
      // cases without a break are already in "FadeInRoom" by then, so all of them share that
      // check.
      phone.ads.fireDismissed();
      ASSERT_EQ(phone.ads.calls.size(), 1u);
      EXPECT_EQ(Word(phone.ads.calls[0], 0), "loadInterstitial");  // one ahead again
      EXPECT_TRUE(phone.ads.interstitialReady);
    }
    EXPECT_EQ(phone.state(), "FadeInRoom");
    ASSERT_TRUE(phone.runUntil("GameMap"));
    EXPECT_EQ(g.pActiveLevel, "Room1");
  }
}

TEST(Ads, AClosedFullScreenAdOutsideABreakLeavesTheFrontEndAlone) {
  // A page opened from the banner may close in any state; only a break ends.
  struct Case {
    const char* what;
    std::function<void(Phone&)> reach;  // from play
    const char* state;                  // the front end's state it must keep
    std::function<void(Phone&)> after;  // how that state still ends
  } cases[] = {
      {"free play", [](Phone&) {}, "GameMap",
       [](Phone& p) {
         p.changeRoom("Room1");
         ASSERT_TRUE(p.runUntil("GameMap"));
         EXPECT_EQ(p.g().pActiveLevel, "Room1");
       }},
      {"a room fade-out",
       [](Phone& p) {
         p.askRoom("Room1");
         p.frames(5);
       },
       "FadeOut",
       [](Phone& p) {
         ASSERT_TRUE(p.runUntil("GameMap"));
         EXPECT_EQ(p.g().pActiveLevel, "Room1");
       }},
      {"the mini-game",
       [](Phone& p) {
         p.handOver("FadeOutToMiniGame");
         ASSERT_TRUE(p.runUntil("MiniGame"));
       },
       "MiniGame",
       [](Phone& p) {
         p.frames(30);
         EXPECT_EQ(p.state(), "MiniGame");
         EXPECT_TRUE(p.at("arcadezcr")->visible);
       }},
      {"the credits",
       [](Phone& p) {
         p.handOver("FadeOutToCredits");
         ASSERT_TRUE(p.runUntil("Credits"));
       },
       "Credits",
       [](Phone& p) {
         p.frames(30);
         EXPECT_EQ(p.state(), "Credits");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phone phone;
    phone.toPlay();
    c.reach(phone);
    ASSERT_EQ(phone.state(), c.state);
    const std::string status = phone.g().gGame_Status;
    phone.ads.calls.clear();
    phone.ads.fireDismissed();
    // Ending a break moves the front end to "FadeInRoom". The handler may do so only from
    // "Intermission"; during a fade-out it would skip the room change, and in the mini-game or
    // credits it would throw the player out.
    EXPECT_EQ(phone.state(), c.state);
    EXPECT_EQ(phone.g().gGame_Status, status);
    ASSERT_EQ(phone.ads.calls.size(), 1u);
    EXPECT_EQ(Word(phone.ads.calls[0], 0), "loadInterstitial");  // still one ahead
    c.after(phone);
  }
}

TEST(Ads, ABreakEndsWhenTheInterstitialFailsOrAfterTenSecondsWithoutEnd) {
  struct Case {
    const char* what;
    std::function<void(Phone&)> during;
    // A failed ad turns the ads off, while a break that merely runs out of time leaves them on for
    // the next one.
    bool activeAfter;
  } cases[] = {
      {"the ad fails while it shows", [](Phone& p) { p.ads.fireFailed(); }, false},
      {"neither closed nor failed",
       [](Phone& p) {
         // Shown in the room entry's frame: 10 s to the millisecond is not yet over.
         p.clock.advance(10000 - 33);
         // The advance of 9967 ms and this frame's 33 ms come to exactly 10000 since the ad was
         // shown, and the break must still hold. The frame after it makes 10033, which is over the
         // limit.
         p.frame();
         EXPECT_EQ(p.state(), "Intermission");
         p.frame();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phone phone;
    phone.toPlay();
    GameObjClass& g = phone.g();
    g.pIntermission_Countdown = 1;
    phone.changeRoom("Room1");  // up to and with the room entry's frame
    ASSERT_EQ(phone.state(), "Intermission");
    phone.ads.calls.clear();
    c.during(phone);
    EXPECT_EQ(phone.state(), "FadeInRoom");
    EXPECT_EQ(g.pAdMobActive, c.activeAfter);
    ASSERT_FALSE(phone.ads.calls.empty());
    // Just the last call is compared, since others can come before it, such as the destroyBanner
    // that a failure sends.
    EXPECT_EQ(Word(phone.ads.calls.back(), 0), "loadInterstitial");
    ASSERT_TRUE(phone.runUntil("GameMap"));
    EXPECT_EQ(g.pActiveLevel, "Room1");
  }
}
