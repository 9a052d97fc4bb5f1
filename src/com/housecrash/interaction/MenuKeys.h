#pragma once
// The action menu's seven keys: the key clip under `options_menu_bg`, the
// token that offers it in an entity state's AvailableActions, and the flag
// its press raises in pMouseActions. The order is the order of
// GameObjClass::OptionsMenuClips::keys.
namespace com::housecrash::interaction {

struct MenuKey {
  const char* clip;
  const char* token;
  const char* flag;
};

inline constexpr MenuKey kMenuKeys[7] = {
    {"options_menu_key_lookat", "LOOK AT", "LOOKAT"},
    {"options_menu_key_search", "SEARCH", "SEARCH"},
    {"options_menu_key_use", "USE", "USE"},
    {"options_menu_key_useitem", "USE ITEM", "USEITEM"},
    {"options_menu_key_punch", "PUNCH", "PUNCH"},
    {"options_menu_key_toss", "TOSS", "TOSS"},
    {"options_menu_key_talk", "TALK", "TALK"},
};

}  // namespace com::housecrash::interaction
