/*
 * Moves, poses and sounds for a punch, chosen by a direction text. The punched character is first
 * set beside the player with matching poses, then pushed away a step per flight call. An unknown
 * direction gives an empty pose and no flight.
 */
#include "com/housecrash/world/ExitMotion.h"

#include "com/housecrash/CharacterClass.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash::world {

void PunchedFlight(CharacterClass& character, std::string_view direction) {
  if (direction == "Front") {
    character.WorldTranslate(0, -5, 0, false);
    if (hc::MovieClip* clip = character.pCharacter_MC.get()) {
      // The same step is added to both scales, so the clip keeps its proportions; a character
      // without a clip still moves.
      const double grow = character.gGameObj->Translate_Increment(0.2);
      clip->scaleX += grow;
      clip->scaleY += grow;
    }
  } else if (direction == "Back") {
    character.WorldTranslate(0, 20, 0, false);
  } else if (direction == "Right") {
    character.WorldTranslate(-20, 10, 0, false);
  } else if (direction == "Left") {
    character.WorldTranslate(20, 10, 0, false);
  }
}

void PlayEffect(GameObjClass& game, std::string_view sound) {
  std::shared_ptr<hc::Sound> effect = game.platform().library.createSound(sound);
  // With audio off the sound still starts, at volume 0; a sound the library does not return is
  // skipped.
  if (effect) effect->play(0, 0, game.pAudioOn ? 0.5 : 0);
}

std::string_view PunchPose(std::string_view direction) {
  if (direction == "Front") return "pnchf";
  if (direction == "Back") return "pnchb";
  // Left and right are swapped: for "Right" the player stands to the right of the punched
  // character and so strikes to the left.
  if (direction == "Right") return "pnchl";
  if (direction == "Left") return "pnchr";
  return {};
}

std::string_view PunchedPose(std::string_view direction) {
  if (direction == "Front") return "pnchedf";
  if (direction == "Back") return "pnchedb";
  if (direction == "Right") return "pnchedl";
  if (direction == "Left") return "pnchedr";
  return {};
}

// Gives the standing pose that faces the same way as the punch: "pnchl" for "Right" is followed by
// "ssl".
std::string_view StandAfterPunch(std::string_view direction) {
  if (direction == "Front") return "sf";
  if (direction == "Back") return "sb";
  if (direction == "Right") return "ssl";
  if (direction == "Left") return "ssr";
  return {};
}

void FaceThePuncher(CharacterClass& punched, CharacterClass& player, std::string_view direction) {
  const double px = player.pWorldX;
  const double pz = player.pWorldZ;
  if (direction == "Front") {
    punched.pAction = "sb";
    // World Y is kept, and only X and Z follow the player. With the player at X 200 and Z 100,
    // "Front" puts the other at 200 and 130, "Right" at 175 and 110.
    punched.SetWorldPosition(px, punched.pWorldY, pz + 30);
  } else if (direction == "Back") {
    punched.pAction = "sf";
    punched.SetWorldPosition(px, punched.pWorldY, pz - 30);
  } else if (direction == "Right") {
    punched.pAction = "ssr";
    punched.SetWorldPosition(px - 25, punched.pWorldY, pz + 10);
  } else {
    punched.pAction = "ssl";
    punched.SetWorldPosition(px + 25, punched.pWorldY, pz + 10);
  }
  player.pAction = std::string(PunchPose(direction));
}

}  // namespace com::housecrash::world
