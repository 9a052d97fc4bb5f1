#pragma once
// A party guest. All guests of all rooms exist at once; a guest is shown and
// active only while the player is in its room. Punched or tossed out, it
// plays its exit sequence, which poses the player along with it, and then
// leaves the flat for good.
//
// Lifetime: the game object owns every guest (GameObjClass::CreateCharacter).
// Destroy takes the guest out of both registries and stops its callback, but
// the object is freed only at the next release point, never inside its own
// callback. Whoever keeps a guest past the current frame keeps its
// weak_from_this().
#include <cstdint>
#include <memory>
#include <string>

#include "com/housecrash/CharacterClass.h"

namespace com::housecrash {

class NPC : public CharacterClass {
 public:
  // Registers the guest for the depth sort and in the guest list, makes its
  // clip (hidden) and shadow, counts it on the guest meter and registers its
  // frame callback (first run next frame).
  NPC(GameObjClass* GameObject, const CharacterCreationObject& theObject);

  int pEntityID = 0;        // 100-118 puzzle guests; 2 or 3 generic guests (shared entries)
  std::string pNPCSubtype;  // "Generic01".."Generic04", "Puzzle01".."Puzzle16", "Puzzle17a".."c"
  std::string pRoom;        // the room it stands in; story events change it
  bool pActivate = false;   // shown as present in the active room
  std::string pPunchedOutState;  // "1" to "6"
  int64_t pPunchedOutDelay = 0;  // ms
  std::string pPunchedOutDir;    // "Front", "Back", "Right", "Left"
  std::string pTossedOutState;   // "1", "2", "3", "5", "6"
  int64_t pTossedOutDelay = 0;   // ms

  void CreateNPCCharacter();
  // The shadow sits at (0, 30) in a guest's clip.
  void initShadowSceneClipAttributes() override;
  // One step of the guest's animation; nothing once its clip is gone.
  void NPCAnimate();
  // Shows the guest and makes it "Active" when its room is the active one;
  // hides it and makes it "Idle" when it is not (never mid-exit).
  void CheckRoom();
  // Start the exit sequences. A guest no longer in the guest list (it has
  // left already) is not touched: the result is false.
  bool Punched();
  bool Tossed();
  void PunchedOut();
  void TossedOut();
  // Leaves the flat: may save, counts down the meter, drops the clips, leaves
  // both registries and stops the callback. Freed later.
  void Destroy();
  void CheckModes();
  // The frame callback: the room test during the front end, the mode work in
  // play, nothing in a pause.
  void GameUpdate();

  bool IsRegistered() const;
  // The exit sequence has started and not yet freed the player's movement.
  bool HoldsPlayer() const;
  bool IsSavePoint() const;

 private:
  // Clears a lock an exit sequence holds, or leaves it to the running event.
  void ReleaseMovement();
  void ReleaseMenu();

  int64_t lastTime = 0;  // ms: clock at the last frame change of NPCAnimate
};

// The library symbol of a subtype's clip; empty for an unknown subtype.
std::string GuestClipSymbol(const std::string& subtype);

}  // namespace com::housecrash
