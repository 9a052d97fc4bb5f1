#pragma once
// The arcade cabinet's falling-crates game on the arcade screen `arcadezcr`.
// The front end creates one object per play; it runs on its own frame callback
// (registered last, so it runs after every character) and its own key and pad
// handlers, whatever the game status is, pause included. At its clean-up it
// unregisters everything and hands back to the front end with
// pFrontend_Status = "FadeOutMiniGame"; the object is finished from then on
// and may be destroyed (destroying it earlier unregisters it too).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameCallback.h"
#include "platform/MovieClip.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

class Main;

namespace com::housecrash {

class GameObjClass;

namespace arcade {
struct ObjectKind;
}

// A falling object and what it is doing.
struct ArcadeObjectRecord {
  std::shared_ptr<hc::MovieClip> MC;  // a child of the arcade screen
  std::string Name;                   // "W1".."W5", "S1".."S5", "H1-Up"
  std::string Status;                 // "Active", "Explode", "Bounce"
  const arcade::ObjectKind* kind = nullptr;
};

class DuvurevuvRetroClass {
 public:
  // Sets up the title screen and its music and registers the handlers.
  // `topScore` is the score to beat (the game object's pMiniGameTopScore).
  DuvurevuvRetroClass(GameObjClass* GameObject, int32_t topScore);
  ~DuvurevuvRetroClass();
  DuvurevuvRetroClass(const DuvurevuvRetroClass&) = delete;
  DuvurevuvRetroClass& operator=(const DuvurevuvRetroClass&) = delete;

  // ===== Frame loop, input, phases =============================================
  GameObjClass* gGameObj = nullptr;
  Main* MainObj = nullptr;
  int32_t pTotalScore = 0;
  int32_t pScore = 0;
  bool pTopScoreBroken = false;
  std::string GameLogicState = "Title";  // "Title", "Gameplay", "TimeUp", "CleanUp"
  std::string pGamePhase;                // "PH-0B" .. "PH-2"
  int64_t pGameTime = 0;                 // clock at the start of play
  int64_t pDelay = 0;                    // clock at time-up
  int32_t pTimeLeft = 120;               // the seconds the time text shows
  bool arrowLeft = false;
  bool arrowRight = false;
  bool SpaceBar_Down = false;
  std::shared_ptr<hc::MovieClip> GameMap;   // `arcadezcr`
  std::shared_ptr<hc::MovieClip> Zapcrate;  // the hero `zapcrate`
  hc::SoundChannel pChatChannel1;           // music
  hc::SoundChannel pSoundChannel1;          // effects
  std::shared_ptr<hc::Sound> pTitleMusic_Snd;
  std::shared_ptr<hc::Sound> pGameplayMusic_Snd;

  void keyDownFunction(const hc::KeyEvent& event);
  void keyUpFunction(const hc::KeyEvent& event);
  void DpadBehavior(const hc::PointerEvent& event);
  void ScreenTap(const hc::PointerEvent& event);
  void GameUpdate();
  void GameLogic();
  void StartGame();
  void CheckGamePhases();
  void UpdateScore();
  void UpdateTime();
  // Same formula as the game object's, without defaults.
  double Translate_Increment(double the_increment, double max_increment, double frame_rate) const;

  // True once the clean-up has run: nothing is registered any more.
  bool finished() const { return finished_; }

  // ===== Spawner, falling objects, scoring ======================================
  std::vector<ArcadeObjectRecord> pGameObjectList;
  bool pInputLocked = false;
  int64_t pKeyboardDelay = 0;
  int64_t pGeneratorDelay = 0;
  int64_t pPowerUpDelay = 0;
  int64_t pObjectControllerDelay = 0;
  std::shared_ptr<hc::Sound> pPowerUp_Snd;
  std::shared_ptr<hc::Sound> pSteelHit_Snd;
  std::shared_ptr<hc::Sound> pWoodBreak_Snd;
  std::shared_ptr<hc::Sound> pWoodCrack_Snd;

  void CharacterController();
  void GameObjectGenerator();
  void GameObjectsController();
  // The spawner's step 4: a clip of `kind` at (laneX, 50) on top of the
  // screen, appended as "Active". Null for an unknown kind.
  ArcadeObjectRecord* AddGameObject(std::string_view kind, double laneX);
  // The frame `head` shows: the power level 1..5.
  int PowerLevel() const;

 private:
  void CleanUp();
  void Unregister();
  bool ApplyHit(ArcadeObjectRecord& record);
  void PlayEffect(const std::shared_ptr<hc::Sound>& sound, double volume);
  int64_t now() const;

  hc::Stage* stage_ = nullptr;
  hc::FrameCallback frameCallback_;
  bool finished_ = false;
  bool screenTapRouted_ = false;
  // Looked up once: every instance the frame loop touches.
  std::shared_ptr<hc::MovieClip> dpad_;
  std::shared_ptr<hc::DisplayObject> dpadArrows_[4];  // left, right, up, down
  std::shared_ptr<hc::DisplayObject> titleClips_[5];
  std::shared_ptr<hc::TextField> topScoreTitle_, topScore_, time_, score_, tutorial_;
  std::shared_ptr<hc::DisplayObject> timeup_;
  std::shared_ptr<hc::MovieClip> head_;
};

}  // namespace com::housecrash
