#pragma once
// The base of every character (the player, the companion, the party guests):
// a position in the world, its projection onto the room map, movement with
// collision, the animation step, and the clip and shadow the character owns.
//
// Ownership: a character owns its clip and shadow (the room map holds the clip
// too while it is shown there) and its frame callback. The game object owns
// the characters (GameObjClass::CreateCharacter); a character that leaves the
// game is handed to GameObjClass::RemoveCharacter, which stops its callback at
// once but frees it only at a fixed later point, never inside its own
// callback. The destructor removes what is left: callback, clips.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/housecrash/ClipRefs.h"
#include "com/housecrash/world/ActionTables.h"
#include "com/housecrash/world/WorldTypes.h"
#include "platform/FrameCallback.h"
#include "platform/MovieClip.h"

class Main;

namespace com::housecrash {

class GameObjClass;

// Made by GameObjClass::CreateCharacter, so weak_from_this() lets a holder
// that keeps a character past the current frame see when it has been freed.
class CharacterClass : public std::enable_shared_from_this<CharacterClass> {
 public:
  // The projected clip stands this far above the character's floor line.
  static constexpr double RegularYOffset = 25;

  virtual ~CharacterClass();
  CharacterClass(const CharacterClass&) = delete;
  CharacterClass& operator=(const CharacterClass&) = delete;

  // ----- Fields -----------------------------------------------------------------
  Main* MainObj = nullptr;
  GameObjClass* gGameObj = nullptr;
  std::shared_ptr<hc::MovieClip> pCharacter_MC;
  ClipRef<hc::MovieClip> gamemap;
  std::string pObject_Type = "Character";
  // World position in room-map pixels: X right, Y height above the floor, Z
  // depth (towards the viewer, down the screen).
  double pWorldX = 0;
  double pWorldY = 0;
  double pWorldZ = 0;
  double pSpeed = 0;  // walking speed: only shortens the animation frame time
  std::string pAction;
  std::string pLastAction;
  double pX_Destin = 0;
  double pZ_Destin = 0;
  double pX_Incre = 0;
  double pZ_Incre = 0;
  std::string pMode;
  std::string pNPCType;
  std::string pTheme;
  int32_t pTimeLimit = 100;  // ms: frame time of the row the last step used
  std::vector<WaypointRecord> pWaypoints_List;
  std::shared_ptr<hc::MovieClip> pShadow_MC;

  // ----- Operations ---------------------------------------------------------------
  // Names the shadow "shadow", shows it whole on frame 1 and puts it inside
  // the character clip at (0, 40). Guests override the offset.
  virtual void initShadowSceneClipAttributes();
  // Moves by X, Y, Z per nominal 1/30 s frame (each axis at most 20 px this
  // frame), probing the active collision clip when `BuildingCollision`. True
  // when at least one axis moved; false releases the four arrow flags.
  bool WorldTranslate(double X, double Y, double Z, bool BuildingCollision);
  // Stores the position and places the clip at (X, Z - 25 - Y). No bounds.
  void SetWorldPosition(double X, double Y, double Z);
  // The same with coordinates written as text in the story documents.
  void SetWorldPosition(std::string_view X, std::string_view Y, std::string_view Z);
  // One animation step of the player or the companion (their shared table).
  void Animate();
  // One step of the waypoint follower (the companion).
  void WayPoints2();

  // Takes the shadow out of the clip and the clip off its parent, and forgets
  // both (a leaving guest). Safe to call twice.
  void DetachClips();
  // The frame callback stops; safe inside the callback itself.
  void StopFrameCallback() { frameCallback_.stop(); }
  bool HasFrameCallback() const { return frameCallback_.running(); }

 protected:
  // Keeps the game object and its main timeline, takes the room map and makes
  // the shadow clip: what every subclass constructor starts with.
  explicit CharacterClass(GameObjClass& game);

  // Registers the character's own frame callback (first run next frame).
  void StartFrameCallback(std::function<void()> fn);
  // Refreshes `gamemap` from the main timeline.
  void TakeGameMap();
  // Puts the clip on the room map as its top child.
  void AddClipToMap();

  // The animation step over `table`: `shortening` ms come off every frame
  // time; `stamp` is the caller's time of the last frame change. Does nothing
  // without a clip.
  void StepAnimation(world::AnimationTable table, int shortening, int64_t& stamp);

  hc::Stage& stage() const;
  int64_t now() const;

 private:
  int64_t lastTime = 0;  // ms: clock at the last frame change of Animate
  hc::FrameCallback frameCallback_;
};

}  // namespace com::housecrash
