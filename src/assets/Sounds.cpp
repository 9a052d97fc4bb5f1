#include "assets/AssetParts.h"

namespace hc::assets {

// Until the sound library is synthesized, each preloaded sound is a short silence.
void defineSounds(Library& library) {
  const char* names[] = {
      "TitleScreenMusicSnd", "RoomTheme1MusicSnd", "RoomTheme2MusicSnd", "RoomTheme3MusicSnd",
      "RoomTheme4MusicSnd",  "EndingMusicSnd",     "ChaseMusicSnd",      "NormalChatter1Snd",
      "MaleChatter1Snd",     "MaleChatter1bSnd",   "MaleChatter1cSnd",   "MaleChatter1dSnd",
      "FemaleChatter1Snd",   "FemaleChatter1bSnd", "FemaleChatter1cSnd", "FemaleChatter1dSnd"};
  for (const char* n : names)
    library.defineSound(n, [] {
      PcmBuffer pcm;
      pcm.samples.assign(pcm.sampleRate / 10, 0);
      return pcm;
    });
}

}  // namespace hc::assets
