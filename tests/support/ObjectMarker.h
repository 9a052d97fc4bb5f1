#pragma once
// The object marker the action menu and the chat bubble share, found as a
// player sees it: on the main timeline until one of them moves it into the
// room map.
#include "Main.h"
#include "com/housecrash/GameObjClass.h"

namespace hc::test {

inline hc::MovieClip* ObjectMarker(::Main& main, com::housecrash::GameObjClass& g) {
  if (auto* marker = main.getChild<hc::MovieClip>("object_highlighter")) return marker;
  return g.gamemap ? g.gamemap->getChild<hc::MovieClip>("object_highlighter") : nullptr;
}

}  // namespace hc::test
