#pragma once
// The single game-state object: every field of the game and its per-frame
// components. The members are grouped by the file that defines them (or, for
// a field, the file that owns it), in folder order: the game object, shell/
// (dispatcher, front end, input, device), world/, story/, interaction/,
// arcade/. Caches and helpers are private in their block; the step functions
// of a file that keep them are nested types (SearchGridStates, PhaseSteps).
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "com/housecrash/ClipRefs.h"
#include "com/housecrash/interaction/RegistryTypes.h"
#include "com/housecrash/story/StoryTypes.h"
#include "com/housecrash/world/GenericNPCRow.h"
#include "platform/FrameCallback.h"
#include "platform/Platform.h"

class Main;

namespace hc {
class TextField;
}

namespace com::housecrash {

class CharacterClass;
class ClientCharacter;
class NPC;
class RunningMate;

// The live state of one story entity, under "eid" + ID.
struct EntityRegistryEntry {
  std::string CurrentState = "1";
  std::string Type;   // "StaticObject" or "NPC"
  int32_t Index = 0;  // position of the entity in the document, from 0
};

// A carried item; `Name` is copied from its entity, absent when none has the ID.
struct InventoryEntry {
  int32_t ID = 0;
  std::optional<std::string> Name;
};

class GameObjClass {
 public:
  // GameObjClass.cpp
  // Registers the dispatcher, the key handlers and the loader; sends the main
  // timeline to "loader". `theObject` is the main timeline.
  explicit GameObjClass(Main* theObject);
  ~GameObjClass();
  GameObjClass(const GameObjClass&) = delete;

  GameObjClass& operator=(const GameObjClass&) = delete;

  hc::Platform& platform() const { return *platform_; }

  std::string gGame_Status = "Frontend";
  Main* MainObj = nullptr;
  std::shared_ptr<pugi::xml_document> pStoryEntitiesXML;
  bool pRetrievedStoryEntitiesXML = false;
  std::shared_ptr<pugi::xml_document> pStoryEventsXML;
  bool pRetrievedStoryEventsXML = false;

  // Sounds made once with the game object and kept for the whole run.
  std::shared_ptr<hc::Sound> TitleScreenMusicSnd_Snd;
  std::shared_ptr<hc::Sound> RoomTheme1MusicSnd_Snd;
  std::shared_ptr<hc::Sound> RoomTheme2MusicSnd_Snd;
  std::shared_ptr<hc::Sound> RoomTheme3MusicSnd_Snd;
  std::shared_ptr<hc::Sound> RoomTheme4MusicSnd_Snd;
  std::shared_ptr<hc::Sound> EndingMusicSnd_Snd;
  std::shared_ptr<hc::Sound> ChaseMusicSnd_Snd;
  std::shared_ptr<hc::Sound> pNormalChatter1_Snd;
  std::shared_ptr<hc::Sound> pMaleChatter1_Snd;
  std::shared_ptr<hc::Sound> pMaleChatter1b_Snd;
  std::shared_ptr<hc::Sound> pMaleChatter1c_Snd;
  std::shared_ptr<hc::Sound> pMaleChatter1d_Snd;
  std::shared_ptr<hc::Sound> pFemaleChatter1_Snd;
  std::shared_ptr<hc::Sound> pFemaleChatter1b_Snd;
  std::shared_ptr<hc::Sound> pFemaleChatter1c_Snd;
  std::shared_ptr<hc::Sound> pFemaleChatter1d_Snd;

  void GetStoryEntitiesXML();
  void GetEventsXML();

  // shell/Ads.cpp
  bool pAdMobInitialized = false;
  bool pAdMobActive = false;

  void ShowAdMob();
  void HideAdMob();
  void InitializeAdMob();
  void RefreshAdMob();

  // Asks for the interstitial; the front end already waits in "Intermission".
  // Without one to show it preloads the next and writes "FadeInRoom" at once.
  void showAdMobIntermission();

  void preloadInterstitialAd();

  // The extension's events, subscribed by InitializeAdMob.
  void onReceiveAdMobAd();
  void onFailedReceiveAdMobAd();
  void onReceiveSystemADID();
  void onScreenDismissed();

 private:
  int64_t pInterstitialShownAt = 0;  // clock ms at which the break's interstitial was shown

  // One step of "Intermission": an interstitial that has neither closed nor
  // failed 10 s after it was shown ends the break as a failed one.
  void WaitForInterstitial();
  // Preloads the next interstitial and lets the new room fade in.
  void EndAdBreak();

 public:
  // shell/ButtonRouter.cpp
  std::map<std::string, bool> pMouseActions;

  // The one handler of every routed clip (routed under the key
  // "GeneralButtonBehavior"); the routed clip is the event's currentTarget.
  void GeneralButtonBehavior(const hc::PointerEvent& event);

  // Puts the seven action-menu keys on frame 1 and routes their presses.
  void InitOptionsMenuButtons();

  // The two web links: the maker's site, and the walkthrough with the code.
  static std::string SiteLink();
  std::string WalkthroughLink() const;

  // shell/Device.cpp
  bool pAudioOn = true;
  std::string pPausePreviousState = "Frontend";
  hc::SoundChannel pChatChannel1;  // the voice channel of the chat bubble

  void AudioOff();
  void AudioOn();
  void PauseGame();
  void UnPauseGame();
  void handlePhoneKeys(hc::PhoneKeyEvent& event);

  // Vibrates the device, in whole milliseconds, where it can.
  void VibrateMobileDevice(int32_t milliseconds = 1000);

  // shell/FrameStepAndRandom.cpp
  double Translate_Increment(double the_increment, double max_increment = 50,
                             double frame_rate = 30) const;
  std::string generateRandomString(double strlen);

  // shell/Frontend.cpp
  std::string pFrontend_Status = "preBoardSetup";
  bool pGameSavePresent = false;
  bool pContinueGame = false;
  std::string pChatterburgPromoCode;
  hc::SoundChannel pSoundChannel1;  // the music channel: the music started last
  int32_t pIntermission_Countdown = 5;
  bool pMiniGameNPCScoreBeaten = false;
  ClipRef<hc::MovieClip> gamemap;

  ClientCharacter* pActiveCharacterClassRef = nullptr;
  RunningMate* pRunningMateClassRef = nullptr;
  std::string pActiveLevel = "Hallway";
  ClipRef<hc::DisplayObject> pActiveCollisionMap;
  std::vector<ClipRef<hc::DisplayObject>> pActiveTeleportList;

  void Frontend();

  // Continue acts: a save was found and Clear save data has not been clicked since.
  bool pContinueEnabled = false;

  // The room-change request, written together just before a hand-over to the
  // front end: the room, the arrival X, Y, Z and the arrival pose.
  std::string pNextLevel;
  std::vector<double> pActiveTeleportPos;
  std::string pActiveTeleportAction;

  // The rooms most recently left through a teleport, oldest first, at most 4.
  std::vector<std::string> pLastLevelList;

  // The arcade's score to beat; the mini-game raises it when it is beaten.
  // 9999 is the machine's own score: reaching it does not beat it.
  int32_t pMiniGameTopScore = 9999;

  // The mini-game of the current or last play: made by the front end in
  // "InitMiniGame", finished at its own clean-up, replaced by the next play.
  std::shared_ptr<class DuvurevuvRetroClass> pMiniGameObj;

 private:
  void TitleScaleGraphics();
  // Reads the promo code record, or makes and stores a new code.
  void LoadPromoCode();

  // `gamemap` once the board has set it, else the main timeline's room map.
  hc::MovieClip* RoomMap() const;

  // The front end's steps.
  void SetUpTitleControls();
  void SetUpBoard();
  void SetUpCharacters();
  void FinishNewBoard();
  void EnterRoom();
  void ReturnFromMiniGame();
  void ScrollCredits();

  // One fade step of `black_screen`; true once it is black (clear).
  bool FadeToBlack(bool withMusic);
  bool FadeFromBlack();
  hc::DisplayObject* BlackScreen();

  // Clips the front end touches every frame, looked up once and kept.
  struct FrontendClips {
    std::weak_ptr<hc::DisplayObject> black_screen;
    std::weak_ptr<hc::DisplayObject> title_bg;
    std::weak_ptr<hc::DisplayObject> title_bg_blur;
    std::weak_ptr<hc::DisplayObject> title_zevavavi;
    std::weak_ptr<hc::DisplayObject> title_ruro;
    std::weak_ptr<hc::DisplayObject> credits_text;
    std::weak_ptr<hc::DisplayObjectContainer> ending_credits;
    std::weak_ptr<hc::DisplayObject> ending_logo;
  };
  FrontendClips pFrontendClips;

 public:
  // shell/GameUpdate.cpp
  void GameUpdate();

  // shell/Keyboard.cpp
  bool arrowLeft = false;
  bool arrowRight = false;
  bool arrowUp = false;
  bool arrowDown = false;
  bool W_KeyDown = false;
  bool A_KeyDown = false;
  bool S_KeyDown = false;
  bool D_KeyDown = false;
  bool V_KeyDown = false;
  bool SpaceBar_Down = false;
  bool EnterKeydown = false;
  bool Anykey_Down = false;
  std::map<std::string, double> pKeyErrorCorrectionValueList;

  void keyDownFunction(const hc::KeyEvent& event);
  void keyUpFunction(const hc::KeyEvent& event);
  void KeyErrorCorrection();

  // shell/Loader.cpp
  void loading();

  // shell/MovementInput.cpp
  bool pLock_UserInput = false;

  void UserInput();
  void DpadVisibility();

  // Releases the four arrow flags and, when `lock_input`, locks movement. It
  // never clears the lock and never touches W, A, S, D.
  void stopTouchMovement(bool lock_input = true);

 private:
  // The pad and its arrows, looked up once on the board and kept.
  struct DpadClips {
    std::weak_ptr<hc::MovieClip> dpad;
    std::weak_ptr<hc::DisplayObject> arrows[4];  // left, right, up, down
  };
  DpadClips pDpadClips;

  hc::MovieClip* FindDpad();

  // Shows the pad on frame `look` (1 active, 2 inactive), its arrows routed.
  void ShowDpad(int look);
  void ActiveDpad();
  void InactiveDpad();

 public:
  // shell/StateDump.cpp
  // Adds every field the built components own to `out`, under its own name.
  // Each subsystem adds its own fields in its own folder.
  void DumpState(nlohmann::json& out) const;

  // world/CharacterOwnership.cpp
  // Characters belong to the game object from creation to release. A removed
  // character leaves the depth registry and stops its callback at once, but
  // stays alive until the release point: once every frame, after the
  // dispatcher and before the first character's callback. So a character may
  // remove itself from inside its own frame callback, and nothing frees an
  // object whose code is still running.
  template <class T, class... Args>
  T* CreateCharacter(Args&&... args) {
    auto character = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = character.get();
    AdoptCharacter(std::move(character));
    return raw;
  }

  // Takes the character out of the depth registry (first occurrence), stops
  // its callback and queues it for release. Safe to call twice.
  void RemoveCharacter(CharacterClass* character);

  // Frees the queued characters (the release point calls it).
  void ReleaseRemovedCharacters();

  // Registers the release point's frame callback once, before the first
  // character's own callback; the character classes call it.
  void PrepareCharacterRelease();

  std::vector<std::shared_ptr<CharacterClass>> pCharacterObjects;
  std::vector<std::shared_ptr<CharacterClass>> pRemovedCharacters;

 private:
  void AdoptCharacter(std::shared_ptr<CharacterClass> character);
  hc::FrameCallback pCharacterReleaseCallback;

 public:
  // world/DepthSort.cpp
  // The characters to depth-sort, in creation order: the player, the
  // companion and every guest append themselves when they are made.
  std::vector<CharacterClass*> pDisplay_Registry_List;

  // Orders the character clips on the room map by depth, at child indices 1
  // to n, directly above the background at 0.
  void sortDisplayList();

 private:
  std::vector<std::pair<double, CharacterClass*>> pDepthSortPairs;  // kept between frames

 public:
  // world/GuestRoster.cpp
  // The living party guests in creation order. A guest leaves it (and the
  // depth registry) at the end of its exit sequence and is freed later (see
  // RemoveCharacter): whoever keeps a guest past the current frame keeps its
  // weak_from_this().
  std::vector<NPC*> pNPC_Registry_List;

  // The generic guests as the last save wrote them.
  std::vector<GenericNPCRow> pGenericNPCSaveList;

  // New game: the puzzle guests of the entities document, then the roster's
  // generic guests, with their registry entries.
  void CreateInitialNPCs();

  // One row per living generic guest, in creation order.
  std::vector<GenericNPCRow> CreateGenericNPCSaveList() const;

  // Continue: the generic guests from pGenericNPCSaveList, the puzzle guests
  // from the restored entity registry.
  void LoadGenericNPCsFromSaveFile();
  void LoadPuzzleNPCsFromSaveFile();

 private:
  // world/WorldDump.cpp (DumpState calls the four subsystem dumps)
  void DumpWorldState(nlohmann::json& out) const;

 public:
  // story/ChatBubble.cpp
  // Chat bubble: queued lines shown one after another. "1" means idle.
  std::string UIChatBubbleState = "1";
  std::deque<ChatBubbleRequest> UIChatBubbleList;
  int32_t UIChatBubbleParagraphPointer = 0;
  int32_t UIChatBubbleTextPointer = 0;
  int64_t UIChatBubbleDelay = 0;         // clock ms: last typing step, paragraph end or close
  int64_t UIChatBubbleDelay2 = 0;        // clock ms: start of the skip and close guard
  int32_t UIChatBubbleVoicePointer = 0;  // 0-3, shared by both voices, never reset

  // Queues a line; shows nothing itself.
  void InitiateUIChatBubble(std::string EntityName, std::string Text,
                            std::optional<hc::Point> HighlightPoint, std::string VoiceType,
                            bool AutoClose, bool UnlockOptionsMenu, bool UnlockTouchMap = false);
  void UIChatBubble();

  // A line is on screen (typing, holding or waiting for its tap).
  bool ChatBubbleShowsText() const;

 private:
  // The bubble's clips and the paragraphs of the line it shows, found once a
  // line and kept.
  struct ChatBubbleClips {
    std::weak_ptr<hc::MovieClip> bubble;
    std::weak_ptr<hc::TextField> text;
    std::weak_ptr<hc::TextField> skip;
    std::weak_ptr<hc::MovieClip> highlighter;
  };
  ChatBubbleClips pChatBubbleClips;
  std::vector<std::string_view> pChatBubbleParagraphs;  // views into the head's Text

 public:
  // story/EventSystem.cpp
  // Event interpreter. One event runs at a time; starting another replaces it.
  int32_t pEventID = 0;  // the event started last; kept after it ends
  bool pEventActive = false;
  std::string pEventPhaseAction;  // "" idle, "Execute", "Wait"
  int32_t pEventPhasePointer = 0;
  int64_t pEventPhaseDelay = 0;  // clock ms: event start, then end of each phase
  bool pGotoNextPhaseAfterChat = false;
  bool pSleepToNextPhase = false;
  int32_t pPhaseSleepTime = 0;  // ms

  // A phase of the running event asked for the menu to unlock at its end.
  bool pEventSystemUnlockOptionsMenu = false;

  // Clip changes made by events, by clip name; saved and re-applied on Continue.
  std::map<std::string, SceneClipSaveEntry> pSceneClipSaveList;

  // Starts event `eventID` at its first phase, dropping a running one.
  void InitiateEvent(int32_t eventID);
  void EventSystem();

 private:
  // The container a clip change names: "Main", "Gamemap", "MasterBath" or
  // "KitchenCollis"; null for any other name or a missing container.
  hc::DisplayObjectContainer* SceneClipParent(std::string_view parent) const;
  void PlayEventSound(std::string_view name);

  struct PhaseSteps;  // EventSystem's phase steps, defined there

  // Every step of one phase whose element is present, in the fixed step order.
  void ExecuteEventPhase(pugi::xml_node phase);

  // The running event's element, found once per start, and the document
  // that holds it (kept alive with it).
  pugi::xml_node pEventNode;
  std::shared_ptr<pugi::xml_document> pEventNodeDocument;
  bool pEventNodeLookedUp = false;

  // story/StoryDump.cpp
  void DumpStoryState(nlohmann::json& out) const;

 public:
  // interaction/Achievements.cpp
  // The playthrough's achievement counters and notes.
  nlohmann::json pAchievementObjValues = nlohmann::json::object();

  void CheckingAchievements(const std::string& checkType);
  void LoadGameAchievements();
  void ShowMyUnlockedAchievements();
  void ClearGameAchievements();

  // Unlocked achievements by key, each true; kept across playthroughs in the
  // record "HousecrashAchievements", never in the game save.
  nlohmann::json pAchievementObjList = nlohmann::json::object();
  struct AchievementInfo {
    std::string_view key;
    std::string_view title;  // what the pop-up shows
    int32_t medal;           // 1 to 3
  };

  // The 22 achievements in the order of the title list's boxes.
  static const std::array<AchievementInfo, 22>& AchievementTable();

  // Present with the value true.
  bool IsAchievementUnlocked(std::string_view key) const;

  // Marks a locked achievement and shows its pop-up; an unknown key does nothing.
  void UnlockAchievement(std::string_view key);

  // Writes the unlocked achievements to their record.
  void SaveGameAchievements();

  // interaction/GameSave.cpp
  void CreateGameSave();
  void LoadGameSave();
  void ClearGameSave();
  void LoadSceneClipSaveList();

  // Written into the save as they are; nothing reads them back.
  std::string pLastLevel;
  nlohmann::json pRoomTextList = nlohmann::json::array();

  // Whether the save record holds a save that Continue can load whole.
  bool GameSavePresent();

 private:
  // interaction/InteractionDump.cpp
  void DumpInteractionState(nlohmann::json& out) const;

 public:
  // interaction/Inventory.cpp
  // The items carried, in the order found; the same ID may stand several times.
  std::vector<InventoryEntry> pInventoryList;

  void AddToInventory(int32_t itemID);

  // Removes the first inventory entry with that ID.
  void RemoveToInventory(int32_t itemID);

  // The Name of the first entity with that ID; empty when there is none.
  std::string GetEntityNameFromID(int32_t entityID) const;
  void Inventory();

  std::string pInventoryState;        // "" closed
  int32_t pInventorySlotPointer = 1;  // 1-7 the slots, 8 more, 9 close

  void InitInventoryButtons();

  int32_t pInventoryPage = 1;
  int64_t pInventoryDelay = 0;   // clock ms of the last arrow step or choice
  int32_t pInventoryItemID = 0;  // the item chosen for the menu; 0: none

  // Opens the screen for the menu's USE ITEM.
  void ShowInventory();

 private:
  struct InventoryClips {
    std::weak_ptr<hc::DisplayObject> panel;
    std::weak_ptr<hc::TextField> fields[9];  // slot_1 to slot_7, more, close
  };
  InventoryClips pInventoryClips;

  hc::DisplayObject* InventoryPanel();
  int32_t InventoryPageCount() const;
  void DrawInventoryPage();

 public:
  // interaction/Meters.cpp
  int32_t pHousecrashCount = 0;  // guests alive
  bool pHCMMeterOn = false;      // the guest-count meter is switched on
  bool pACMMeterOn = false;      // the clean meter is switched on

  void InitalizeMessageStatusBox(const std::string& text, int32_t type);
  void ShowApartmentMeter();
  void AdjustApartmentMeter(int32_t increment);
  void AdjustHousecrashMeter(int increment);
  void ShowHousecrashMeter();
  void HousecrashMeter();
  void ApartmentMeter();
  void MessageStatusBox();
  void ProgressSavedText();
  void Achievement();

  int32_t pApartmentCleanCount = 0;  // clean-ups done; 47 make 100 percent

  // Shows `progress_saved` for a while (a save point was written).
  void ShowProgressSavedText();

  // Each notice is active from its show call (stamped in its delay, clock ms)
  // until its fade has ended.
  bool pShowHCMActive = false;
  int64_t pHCMDelay = 0;
  bool pShowACMActive = false;
  int64_t pACMDelay = 0;
  bool pMessageStatusBoxActive = false;
  int64_t pMessageStatusBoxDelay = 0;
  bool pAchievementActive = false;
  int64_t pAchievementDelay = 0;
  bool pProgressSavedTextActive = false;
  int64_t pProgressSavedTextDelay = 0;

  // Shows the pop-up with the title and medal (1 to 3), then writes the
  // achievements record.
  void ShowAchievement(const std::string& theText, int32_t Type);

 private:
  // At a room's fade-out: a message or pop-up already fading ends there, so
  // it does not finish as an empty bar in the next room.
  void EndFadingNotices();

  // The clean meter's figure: floor(100 * count / 47), with no upper clamp.
  static int32_t CleanPercent(int32_t count);

  struct NoticeClips {
    KeptTextClip housecrash;
    KeptTextClip apartment;
    KeptTextClip message;
    KeptTextClip achievement;
    std::weak_ptr<hc::DisplayObject> progress_saved;
  };
  NoticeClips pNoticeClips;
  std::shared_ptr<hc::Sound> pNewItem1_Snd;  // made on first use
  std::shared_ptr<hc::Sound> pNewItem2_Snd;
  std::shared_ptr<hc::Sound> pNewAchievement_Snd;

  void PlayNoticeSound(std::shared_ptr<hc::Sound>& sound, std::string_view name);
  void MeterStep(KeptTextClip& kept, std::string_view name, bool on, bool& active, int64_t stamp);

 public:
  // interaction/OptionsMenu.cpp
  bool pOptionsMenuLocked = false;

  void OptionsMenu();

  // The states and tables the button router gates its presses on.
  std::string pOptionsMenuState;
  int32_t pOptionsEntityID = 0;
  hc::Point pOptionsNPCPoint;  // in the room map: where the chosen clip stood

  // The chosen guest; expired or empty once it has left, and for an object.
  std::weak_ptr<NPC> pOptionsNPCObj;
  pugi::xml_node pOptionsEntityXML;
  pugi::xml_node pOptionsStateXML;  // null: the entity has no such state
  std::vector<std::string> pOptionsMenuActionsList;

 private:
  hc::MovieClip* OptionsMenuHighlighter();
  std::shared_ptr<pugi::xml_document> pOptionsXMLDocument;  // keeps the two nodes valid
  struct OptionsMenuClips {
    std::weak_ptr<hc::MovieClip> panel;
    std::weak_ptr<hc::TextField> name;
    std::weak_ptr<hc::DisplayObject> keys[7];  // look at, search, use, use item, punch, toss, talk
    std::weak_ptr<hc::MovieClip> highlighter;
    std::weak_ptr<hc::DisplayObject> logo;
  };
  OptionsMenuClips pOptionsMenuClips;

  // Object clips of the room map by instance name, and the map they were found in.
  std::map<std::string, std::weak_ptr<hc::DisplayObject>> pOptionsObjectClips;
  hc::MovieClip* pOptionsObjectClipsMap = nullptr;

  hc::MovieClip* OptionsMenuPanel();
  hc::DisplayObject* OptionsMenuLogo();
  hc::DisplayObject* OptionsMenuObjectClip(const std::string& name);
  void HideOptionsMenuHighlighter();
  void BuildOptionsMenu();
  void CarryOutMenuAction(std::string_view token);
  void UseChosenItem();

  // A menu line: stays until tapped away, then frees the menu and movement.
  void QueueMenuLine(std::string speaker, std::string_view text, std::optional<hc::Point> at,
                     const char* voice);

 public:
  // interaction/Patience.cpp
  double pZevavavisPatience = 300;
  int32_t pZevavavisPatienceMax = 300;

  // Puzzles not solved yet, for the hints; the next hint line of the current one.
  std::vector<int32_t> pZevavavisHelpPuzzleList = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  int32_t pZevavavisHelpPointer = 0;
  int32_t pZevavavisHelpActivePuzzle = 1;  // the puzzle of the last hint
  bool pZevavavisPatienceIncrease = true;  // patience may grow back
  bool pShowZevavavisPatience = true;      // the HUD hearts are drawn
  bool pPatienceMeterOn = false;

  void ZevavavisPatience();
  void ZevavavisHelp();

  std::string pZevavavisHelpState = "1";
  int64_t pZevavavisHelpDelay = 0;  // clock ms of the last hint line given

 private:
  // The hearts, their header and the hint button, kept between frames.
  struct PatienceClips {
    std::weak_ptr<hc::DisplayObject> header;
    std::weak_ptr<hc::DisplayObject> hearts[6];
    std::weak_ptr<hc::MovieClip> hint_button;
  };
  PatienceClips pPatienceClips;

  // Heart k (1 to 6) of the HUD; null for any other k or a missing heart.
  hc::DisplayObject* PatienceHeart(int k);

 public:
  // interaction/Registries.cpp
  // Room name to the static objects the action menu can offer there, by EntityKey.
  std::map<std::string, std::map<std::string, RoomObjectEntry>> pRoomObject_RegistryList;

  // "eid" followed by the ID in decimal.
  static std::string EntityKey(int32_t id);

  // The entity's record, or null; never creates one.
  EntityRegistryEntry* FindEntityRegistryEntry(int32_t id);

  // New game: every static object's record in state "1", the room maps and
  // every search grid, and "SearchSpaceCount".
  void InitializeRoomObjects();

  std::map<std::string, EntityRegistryEntry> pEntity_RegistryList;

  // interaction/SearchArray.cpp
  // A rows-by-cols grid with the items in random cells.
  std::shared_ptr<SearchArray> GenerateSearchArray(int32_t arrayrows, int32_t arraycols,
                                                   const std::vector<int32_t>& arrayItems);

  // interaction/SearchGrid.cpp
  void SearchGrid();

  std::string pSearchGridState;  // "" closed

  // The selected cell (x the column, y the row); none: the exit is selected.
  std::optional<hc::Point> pSearchIconPos;
  std::optional<hc::Point> pSearchIconPosQueue;

  // A box's instance name followed by its x and y in the grid, to its cell.
  std::map<std::string, hc::Point> pSearchMCObjList;

  // Opens `gridArray` (the very cells of its room object) as a screen.
  void InitiateSearchGrid(std::shared_ptr<SearchArray> gridArray);

  std::shared_ptr<SearchArray> pSearchGridArray;  // the open grid; null when closed
  int64_t pSearchIconDelay = 0;                   // clock ms of the last opening or arrow step

 private:
  // The screen's clips while it is open; the boxes are kept in their cells.
  struct SearchGridClips {
    std::shared_ptr<hc::MovieClip> group;
    std::shared_ptr<hc::MovieClip> exit;
    std::shared_ptr<hc::MovieClip> icon;
    std::shared_ptr<hc::MovieClip> header;
    std::vector<std::shared_ptr<hc::MovieClip>> hearts;
    bool halfHeart = false;  // the last heart is the half one
    int iconFrame = 0;       // the icon's frame last seen during a reveal
  };
  SearchGridClips pSearchGridClips;

  void DrawSearchGridHearts();
  struct SearchGridStates;  // SearchGrid's states, defined there
  void CloseSearchGrid();

 public:
  // interaction/Tutorial.cpp
  void Tutorial();

  // Step flags "Intro2", "Intro3", "Tutorial1", "Tutorial2", "Tutorial4" (true
  // once fired) and "Delay", the clock ms of the last step after the first.
  nlohmann::json pTutorialValueList = nlohmann::json::object();

 private:
  // arcade/ArcadeDump.cpp
  void DumpArcadeState(nlohmann::json& out) const;

  hc::Platform* platform_;
  hc::FrameCallback pGameUpdateCallback_;
  hc::FrameCallback pLoadingCallback_;
};

}  // namespace com::housecrash
