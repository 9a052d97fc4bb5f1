#pragma once
// Pieces shared by the exit sequences of the guests and the companion.
#include <string_view>

namespace com::housecrash {
class CharacterClass;
class GameObjClass;
}  // namespace com::housecrash

namespace com::housecrash::world {

// One frame of a punched character's flight, by direction, without
// collision: "Front" drops down the screen and grows, "Back" rises, "Right"
// flies left and up, "Left" flies right and up. Any other direction: nothing.
void PunchedFlight(CharacterClass& character, std::string_view direction);

// Plays a library sound once at volume 0.5, or 0 while the audio is off. The
// channel is not kept: neither the audio switch nor a fade reaches it later.
void PlayEffect(GameObjClass& game, std::string_view sound);

// The player's pose after a punch, by direction; the punched character's
// punched pose. Empty for an unknown direction.
std::string_view PunchPose(std::string_view direction);
std::string_view PunchedPose(std::string_view direction);
std::string_view StandAfterPunch(std::string_view direction);

// Puts the punched character face to face with the player, on the side the
// punch comes from ("Front", "Back", "Right"; anything else counts as "Left"),
// and gives the player his punch pose.
void FaceThePuncher(CharacterClass& punched, CharacterClass& player, std::string_view direction);

}  // namespace com::housecrash::world
