#include "Main.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {
namespace {

// The first row whose code matches wins; one event sets at most one flag.
bool* flagFor(GameObjClass& g, int code) {
  switch (code) {
    case 37:
      return &g.arrowLeft;
    case 39:
      return &g.arrowRight;
    case 38:
      return &g.arrowUp;
    case 40:
      return &g.arrowDown;
    case 87:
      return &g.W_KeyDown;
    case 65:
      return &g.A_KeyDown;
    case 83:
      return &g.S_KeyDown;
    case 68:
      return &g.D_KeyDown;
    case 86:
      return &g.V_KeyDown;
    case 32:
      return &g.SpaceBar_Down;
    case 13:
      return &g.EnterKeydown;
    default:
      return nullptr;
  }
}

void setKey(GameObjClass& g, int code, bool down) {
  if (bool* flag = flagFor(g, code)) *flag = down;
  if (code > 0) g.Anykey_Down = down;
}

}  // namespace

void GameObjClass::keyDownFunction(const hc::KeyEvent& event) {
  setKey(*this, event.keyCode, true);
}

void GameObjClass::keyUpFunction(const hc::KeyEvent& event) {
  setKey(*this, event.keyCode, false);
}

void GameObjClass::KeyErrorCorrection() {
  // A key-up that never arrived must not keep confirming: release Space and
  // Enter once they have been held for 100 nominal frames of play.
  auto guard = [this](const char* counterKey, bool& flag) {
    double& counter = pKeyErrorCorrectionValueList[counterKey];
    if (flag) {
      counter += Translate_Increment(1, 50, 30);
      if (counter >= 100) {
        counter = 0;
        flag = false;
      }
    } else {
      counter = 0;
    }
  };
  guard("SpaceKey", SpaceBar_Down);
  guard("EnterKey", EnterKeydown);
}

}  // namespace com::housecrash
