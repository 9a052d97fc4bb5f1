#include "Main.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::GameUpdate() {
  hc::Stage& stage = platform_->stage;
  stage.focus = MainObj;
  if (gGame_Status == "Frontend") {
    Frontend();
    TitleScaleGraphics();
  } else if (gGame_Status == "GameMap") {
    // The order matters: the chat bubble runs before the components that wait
    // for it to be idle, so they see it idle in the same frame.
    UserInput();
    DpadVisibility();
    KeyErrorCorrection();
    sortDisplayList();
    OptionsMenu();
    UIChatBubble();
    ZevavavisPatience();
    ZevavavisHelp();
    SearchGrid();
    EventSystem();
    Inventory();
    Tutorial();
    HousecrashMeter();
    ApartmentMeter();
    MessageStatusBox();
    ProgressSavedText();
    Achievement();
    stage.focus = &stage.root();
  }
  // "Pause" and any other value run nothing.
}

}  // namespace com::housecrash
