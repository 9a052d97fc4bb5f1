/*
 * Runs an arcade mini-game inside the main timeline, from title screen through a timed round to
 * the hand-back to the front end. Key, arrow and tap handlers only set flags; the frame callback
 * reads them and drives GameLogicState through "Title", "Gameplay", "TimeUp" and "CleanUp". The
 * round's phases and its countdown both run from pGameTime, set when play starts. The listeners
 * capture this object, so they must be gone before it is: CleanUp removes them at the normal end,
 * the destructor if it is dropped earlier.
 */
#include "com/housecrash/DuvurevuvRetroClass.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/arcade/ArcadeTables.h"
#include "platform/Debug.h"

namespace com::housecrash {
namespace {

constexpr uint32_t kLoopForever = std::numeric_limits<uint32_t>::max();

// The stage and the clips hold handlers by key; these keys are the mini-game's
// own, so the game object's handlers of the same events stay in place.
constexpr const char* kKeyDownKey = "DuvurevuvRetroClass.keyDownFunction";
constexpr const char* kKeyUpKey = "DuvurevuvRetroClass.keyUpFunction";
constexpr const char* kDpadKey = "DuvurevuvRetroClass.DpadBehavior";
constexpr const char* kScreenTapKey = "DuvurevuvRetroClass.ScreenTap";

// Out counts as a release, so a finger that slides off an arrow does not leave its flag set.
constexpr hc::PointerEventType kDpadEvents[] = {
    hc::PointerEventType::Down, hc::PointerEventType::Up, hc::PointerEventType::Out};

// The order matters: DpadBehavior takes index 0 as left and index 1 as right.
constexpr const char* kDpadArrows[] = {"dpadleft", "dpadright", "dpadup", "dpaddown"};
constexpr const char* kTitleClips[] = {"title_logo", "spacebar_text", "top_score_title_screen",
                                       "title_notice", "title_zapcrate"};

template <class T>
void show(const std::shared_ptr<T>& o, bool visible) {
  if (o) o->visible = visible;
}

void setText(const std::shared_ptr<hc::TextField>& field, std::string_view text) {
  if (field) field->text.assign(text);
}

// Writes prefix + number into the field's own buffer: once the buffer has
// grown, the per-frame texts allocate nothing.
void setNumberText(const std::shared_ptr<hc::TextField>& field, std::string_view prefix,
                   long long number) {
  if (!field) return;
  // The longest 64-bit value, with its sign, takes 20 characters, so the conversion always fits
  // and its error code need not be read.
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  field->text.assign(prefix);
  field->text.append(digits, end);
}

void bringToFront(hc::DisplayObjectContainer& parent, const std::shared_ptr<hc::DisplayObject>& o) {
  // The parent check skips a clip that is not a direct child, because the index is meaningful only
  // within this parent.
  if (o && o->parent() == &parent) parent.setChildIndex(o.get(), parent.numChildren() - 1);
}

}  // namespace

// The game object must not be null: it is read in the initializer list, before any check could
// run.
DuvurevuvRetroClass::DuvurevuvRetroClass(GameObjClass* GameObject, int32_t topScore)
    : gGameObj(GameObject), MainObj(GameObject->MainObj), pTotalScore(topScore) {
  hc::Platform& platform = gGameObj->platform();
  stage_ = &platform.stage;
  hc::Library& lib = platform.library;
  pTitleMusic_Snd = lib.createSound("DuvurevuvRetroTitleSnd");
  pGameplayMusic_Snd = lib.createSound("DuvurevuvRetroMainSnd");
  pPowerUp_Snd = lib.createSound("DuvurevuvRetroPowerUpSnd");
  pSteelHit_Snd = lib.createSound("DuvurevuvRetroSteelHitSnd");
  pWoodBreak_Snd = lib.createSound("DuvurevuvRetroWoodBreakSnd");
  pWoodCrack_Snd = lib.createSound("DuvurevuvRetroWoodCrackSnd");

  // Shared handles, so a timeline change cannot pull a clip from under the
  // mini-game; missing art asserts, naming the path.
  GameMap = FindClip<hc::MovieClip>(MainObj, "arcadezcr", Lookup::Required);
  hc::MovieClip* screen = GameMap.get();
  for (size_t i = 0; i < std::size(kTitleClips); ++i)
    titleClips_[i] = FindClip<hc::DisplayObject>(screen, kTitleClips[i], Lookup::Required);
  // The same child is also among the title clips, so hiding those at the start of play hides this
  // text too. The second handle exists to write its number.
  topScoreTitle_ = FindClip<hc::TextField>(screen, "top_score_title_screen", Lookup::Required);
  topScore_ = FindClip<hc::TextField>(screen, "top_score", Lookup::Required);
  time_ = FindClip<hc::TextField>(screen, "time", Lookup::Required);
  score_ = FindClip<hc::TextField>(screen, "score", Lookup::Required);
  tutorial_ = FindClip<hc::TextField>(screen, "tutorial", Lookup::Required);
  timeup_ = FindClip<hc::DisplayObject>(screen, "timeup", Lookup::Required);
  Zapcrate = FindClip<hc::MovieClip>(screen, "zapcrate", Lookup::Required);
  // If the parent lookup gave null, this gives null as well without a second assert, which is why
  // later uses test each handle.
  head_ = FindClip<hc::MovieClip>(Zapcrate.get(), "head", Lookup::Required);
  dpad_ = FindClip<hc::MovieClip>(MainObj, "dpad", Lookup::Required);
  for (size_t i = 0; i < std::size(kDpadArrows); ++i)
    dpadArrows_[i] = FindClip<hc::DisplayObject>(dpad_.get(), kDpadArrows[i], Lookup::Required);
  pGameObjectList.reserve(32);

  frameCallback_.start(*stage_, [this] { GameUpdate(); });
  stage_->addKeyListener(hc::KeyEventType::Down, kKeyDownKey,
                         [this](const hc::KeyEvent& e) { keyDownFunction(e); });
  stage_->addKeyListener(hc::KeyEventType::Up, kKeyUpKey,
                         [this](const hc::KeyEvent& e) { keyUpFunction(e); });

  if (dpad_) {
    dpad_->visible = true;
    dpad_->gotoAndStop(1);
  }
  for (auto& arrow : dpadArrows_)
    if (arrow)
      for (auto type : kDpadEvents)
        arrow->addEventListener(type, kDpadKey,
                                [this](const hc::PointerEvent& e) { DpadBehavior(e); });

  setNumberText(topScoreTitle_, "Top Score   ", pTotalScore);
  for (auto& clip : titleClips_) show(clip, true);
  show(timeup_, false);
  show(topScore_, false);
  show(time_, false);
  show(score_, false);
  show(tutorial_, false);

  if (GameMap) {
    GameMap->addEventListener(hc::PointerEventType::Down, kScreenTapKey,
                              [this](const hc::PointerEvent& e) { ScreenTap(e); });
    screenTapRouted_ = true;
  }

  // With audio off the music is started at volume 0 rather than left out.
  if (pTitleMusic_Snd)
    pChatChannel1 = pTitleMusic_Snd->play(0, kLoopForever, gGameObj->pAudioOn ? 0.5 : 0);
  hc::debug::trace("arcade", "mini-game set up, top score ", pTotalScore);
}

DuvurevuvRetroClass::~DuvurevuvRetroClass() {
  // After CleanUp everything is already unregistered; this covers an object destroyed on the title
  // screen or in mid-play.
  if (!finished_) Unregister();
}

// Removal uses the same keys and event types as the constructor, so a listener added there needs
// its counterpart here. CleanUp calls this from inside the frame callback.
void DuvurevuvRetroClass::Unregister() {
  frameCallback_.stop();
  stage_->removeKeyListener(hc::KeyEventType::Down, kKeyDownKey);
  stage_->removeKeyListener(hc::KeyEventType::Up, kKeyUpKey);
  for (auto& arrow : dpadArrows_)
    if (arrow)
      for (auto type : kDpadEvents) arrow->removeEventListener(type, kDpadKey);
  if (GameMap && screenTapRouted_)
    GameMap->removeEventListener(hc::PointerEventType::Down, kScreenTapKey);
  screenTapRouted_ = false;
}

int64_t DuvurevuvRetroClass::now() const {
  return gGameObj->platform().clock.nowMs();
}

// The same frame step as the game's: both read the main timeline's interval.
double DuvurevuvRetroClass::Translate_Increment(double the_increment, double max_increment,
                                                double frame_rate) const {
  return gGameObj->Translate_Increment(the_increment, max_increment, frame_rate);
}

// ===== Input ======================================================================

void DuvurevuvRetroClass::keyDownFunction(const hc::KeyEvent& event) {
  // Codes 37, 39 and 32 are the left arrow, right arrow and space. The handler only records that a
  // key is held; the title screen acts on the space flag at its next frame.
  switch (event.keyCode) {
    case 37:
      arrowLeft = true;
      break;
    case 39:
      arrowRight = true;
      break;
    case 32:
      SpaceBar_Down = true;
      break;
    default:
      break;
  }
}

void DuvurevuvRetroClass::keyUpFunction(const hc::KeyEvent& event) {
  switch (event.keyCode) {
    case 37:
      arrowLeft = false;
      break;
    case 39:
      arrowRight = false;
      break;
    case 32:
      SpaceBar_Down = false;
      break;
    default:
      break;
  }
}

void DuvurevuvRetroClass::DpadBehavior(const hc::PointerEvent& event) {
  bool* flag = nullptr;
  // The comparison uses currentTarget, the arrow that holds the listener, so one handler can serve
  // all four.
  if (event.currentTarget == dpadArrows_[0].get())
    flag = &arrowLeft;
  else if (event.currentTarget == dpadArrows_[1].get())
    flag = &arrowRight;
  if (!flag) return;  // up and down have no use here
  *flag = event.type == hc::PointerEventType::Down;
}

void DuvurevuvRetroClass::ScreenTap(const hc::PointerEvent&) {
  // The tap stands in for the space key and works once. Clearing the routed flag tells Unregister
  // that this listener is already gone.
  if (GameMap) GameMap->removeEventListener(hc::PointerEventType::Down, kScreenTapKey);
  screenTapRouted_ = false;
  SpaceBar_Down = true;
}

// ===== Frame loop ===================================================================

void DuvurevuvRetroClass::GameUpdate() {
  GameLogic();
}

// One state is handled per frame: a state set during this call first runs on the next one.
void DuvurevuvRetroClass::GameLogic() {
  if (GameLogicState == "Title") {
    if (SpaceBar_Down) StartGame();
  } else if (GameLogicState == "Gameplay") {
    CheckGamePhases();
    CharacterController();
    GameObjectGenerator();
    GameObjectsController();
    // The score goes before the time, because UpdateTime reads pTopScoreBroken when the round ends
    // and must see this frame's result.
    UpdateScore();
    UpdateTime();
  } else if (GameLogicState == "TimeUp") {
    // The "time up" picture stays for more than 3000 ms, counted from pDelay, which UpdateTime
    // sets when the round ends.
    if (now() - pDelay > 3000) GameLogicState = "CleanUp";
  } else if (GameLogicState == "CleanUp") {
    CleanUp();
  }
}

void DuvurevuvRetroClass::StartGame() {
  for (auto& clip : titleClips_) show(clip, false);
  show(topScore_, true);
  show(time_, true);
  show(score_, true);
  show(tutorial_, true);
  setText(tutorial_, "");

  if (Zapcrate) {
    Zapcrate->x = 320;
    Zapcrate->y = 440;
    Zapcrate->visible = true;
    Zapcrate->gotoAndStop(1);
  }
  if (head_) head_->gotoAndStop(1);

  setNumberText(topScore_, "Top  Score  ", pTotalScore);

  // The handle is overwritten next, so the title music is stopped while it can still be reached.
  pChatChannel1.stop();
  if (pGameplayMusic_Snd)
    pChatChannel1 = pGameplayMusic_Snd->play(0, kLoopForever, gGameObj->pAudioOn ? 0.5 : 0);

  // Phase limits and the countdown are both measured from this moment, so it must be set before
  // the state becomes "Gameplay".
  pGameTime = now();
  pGamePhase = "PH-0B";
  GameLogicState = "Gameplay";
  hc::debug::trace("arcade", "play starts at ", pGameTime);
}

void DuvurevuvRetroClass::CheckGamePhases() {
  const arcade::PhaseStep* step = arcade::phaseStep(pGamePhase);
  // The limit counts from the start of play, not from entering the phase. With limits of 2000 and
  // 5000 in a row, the second phase lasts about 3 seconds. At most one phase is left per frame,
  // and a phase without a step stays as it is.
  if (!step || now() - pGameTime <= step->leaveAfterMs) return;
  if (step->tutorialOnLeaving) setText(tutorial_, step->tutorialOnLeaving);
  if (step->hideTutorial) show(tutorial_, false);
  pGamePhase = step->next;
}

void DuvurevuvRetroClass::UpdateScore() {
  // The score is raised to zero before it is shown or compared, so penalties cannot carry a debt
  // into later points.
  if (pScore < 0) pScore = 0;
  setNumberText(score_, "Score  ", pScore);
  // Equalling the old top score does not count as beating it.
  pTopScoreBroken = pScore > pTotalScore;
}

void DuvurevuvRetroClass::UpdateTime() {
  const int64_t t = now() - pGameTime;
  // Rounding down shows 119 right after the start and reaches 0 just past 119 seconds: at 119001
  // ms, 120 - 119.001 = 0.999 becomes 0. A late frame may give a negative number, so the test
  // below is not for exactly zero.
  pTimeLeft = static_cast<int32_t>(std::floor(120 - static_cast<double>(t) / 1000));
  setNumberText(time_, "Time   ", pTimeLeft);
  if (pTimeLeft > 0) return;

  show(timeup_, true);
  if (GameMap) bringToFront(*GameMap, timeup_);
  pDelay = now();
  if (pTopScoreBroken) {
    gGameObj->pMiniGameTopScore = pScore;
    setText(tutorial_, "you    beat    the   top    score");
    // The picture is raised first and the text second, so the message ends up on top of it.
    if (GameMap) {
      bringToFront(*GameMap, timeup_);
      bringToFront(*GameMap, tutorial_);
    }
    show(tutorial_, true);
  }
  if (dpad_) dpad_->visible = false;
  // Leaving "Gameplay" keeps UpdateTime from running again, so the end of the round and its score
  // are handled once.
  GameLogicState = "TimeUp";
  hc::debug::trace("arcade", "time up, score ", pScore,
                   pTopScoreBroken ? " (top score beaten)" : "");
}

void DuvurevuvRetroClass::CleanUp() {
  pChatChannel1.stop();
  if (Zapcrate) {
    Zapcrate->visible = false;
    Zapcrate->x = -320;
  }
  // The map is told to drop each clip before the list is cleared; emptying the list alone would
  // not take them off the screen.
  for (auto& record : pGameObjectList)
    if (GameMap && record.MC) GameMap->removeChild(record.MC.get());
  pGameObjectList.clear();
  // This stops the frame callback, so no further state runs. The finished_ flag then keeps the
  // destructor from unregistering a second time.
  Unregister();
  finished_ = true;

  gGameObj->pFrontend_Status = "FadeOutMiniGame";
  hc::debug::trace("arcade", "clean-up done, back to the front end");
}

}  // namespace com::housecrash
