// The event interpreter: phases, waits, the fixed step order, each step's
// element, event replacement and the hand-overs to the front end.
#include <gtest/gtest.h>

#include <climits>

#include "StoryFixture.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"

namespace {

using com::housecrash::CharacterCreationObject;
using com::housecrash::NPC;
using com::housecrash::RunningMate;
using storytest::Story;
using storytest::TraceLog;

// A document with one event 9 whose phases are `phases`.
std::string OneEvent(const std::string& phases, int id = 9) {
  // The phases go in unescaped, so the caller must pass well-formed XML. A broken piece would
  // leave the whole document empty.
  return "<StoryEvents><Event><ID>" + std::to_string(id) + "</ID>" + phases +
         "</Event></StoryEvents>";
}

// StateID 10 of entity 100 is its third state, so a lookup by position cannot pass for one by ID.
// Position is written as X, Y, Z, with Z the depth. Entity 500 has no states, as it serves only as
// an inventory item.
constexpr const char* kEntities = R"(
<StoryEntities>
  <StoryEntity><ID>100</ID><Name>Zack</Name><Type>NPC</Type><NPCType>Puzzle</NPCType><NPCSubType>Puzzle01</NPCSubType>
    <State><StateID>1</StateID><Room>Room1</Room><Position>300,0,400</Position><NPCAnimation>sf</NPCAnimation></State>
    <State><StateID>2</StateID><Room>Room1</Room><Position>310,5,420</Position><NPCAnimation>ssl</NPCAnimation></State>
    <State><StateID>10</StateID><Room>Kitchen</Room><Position>700,0,333</Position><NPCAnimation>sb</NPCAnimation></State>
  </StoryEntity>
  <StoryEntity><ID>200</ID><Name>Sofa</Name><Type>StaticObject</Type>
    <State><StateID>1</StateID><Room>Room1</Room><SceneClipName>room1_couch2</SceneClipName></State>
    <State><StateID>2</StateID><Room>Room1</Room><SceneClipName>room1_couch2</SceneClipName></State>
  </StoryEntity>
  <StoryEntity><ID>500</ID><Name>Contact Lens</Name><Type>PickupObject</Type></StoryEntity>
</StoryEntities>
)";

// Base for the interpreter tests. A fresh Story is built for each test, and g refers into it, so s
// has to be declared first.
struct Events : ::testing::Test {
  Story s;
  com::housecrash::GameObjClass& g = s.g();

  // The entities go in before the room objects are set up. The tests rely on this for the sofa's
  // record "eid200", which none of them makes, and on Room1 being the active room, which decides
  // whom a punch can reach.
  Events() {
    s.entities(kEntities);
    g.InitializeRoomObjects();
    g.pActiveLevel = "Room1";
  }
  // Swaps the document without starting anything. A start() must follow, which goes back to phase
  // 0 of event 9.
  void doc(const std::string& phases) { s.events(OneEvent(phases)); }
  void start(int id = 9) { g.InitiateEvent(id); }

  // Starts in "Follow", the mode that the lock test expects to come back once the lock is
  // released.
  RunningMate& companion() {
    CharacterCreationObject r{
        .X = 280, .Y = 0, .Z = 325, .spd = 10, .mode = "Follow", .type = "Zevavavi"};
    return *g.CreateCharacter<RunningMate>(&g, r);
  }
  // Makes a standing guest together with its registry record. Two guests with the same ID share
  // one record, because the key is built from the ID alone.
  NPC& guest(int id, const std::string& room, double x = 300, double z = 400) {
    CharacterCreationObject r{.X = x,
                              .Y = 0,
                              .Z = z,
                              .action = "sf",
                              .mode = "Idle",
                              .type = "Puzzle",
                              .subtype = "Puzzle01",
                              .room = room,
                              .id = id};
    NPC* n = g.CreateCharacter<NPC>(&g, r);
    // ChangeEntityState needs this record: for a guest without one it logs a line and changes
    // nothing.
    g.pEntity_RegistryList[com::housecrash::GameObjClass::EntityKey(id)] = {"1", "NPC", 0};
    return *n;
  }
};

// The characters are made first so that the steps aimed at them have a target.
TEST_F(Events, APhaseRunsItsStepsInTheFixedOrderWhateverTheElementOrder) {
  s.makePlayer();
  companion();
  guest(100, "Room1");
  // Holds 3, the puzzle that the SolvedPuzzle element names.
  g.pZevavavisHelpPuzzleList = {2, 3, 4};
  // Every element, written in reverse step order; two sounds in document order.
  doc(R"(<Phase>
    <SaveGame>true</SaveGame>
    <SleepToNextPhase>0</SleepToNextPhase>
    <UnlockOptionsMenu>true</UnlockOptionsMenu>
    <LockOptionsMenu>true</LockOptionsMenu>
    <LockMovement>true</LockMovement>
    <GotoNextPhaseAfterChat>1</GotoNextPhaseAfterChat>
    <AdjustApartmentMeter>1</AdjustApartmentMeter>
    <ShowApartmentMeter>true</ShowApartmentMeter>
    <RemoveInventoryItem>500</RemoveInventoryItem>
    <ACMMeterOn>true</ACMMeterOn>
    <HCMMeterOn>true</HCMMeterOn>
    <PatienceMeterOn>true</PatienceMeterOn>
    <MaxPatience>true</MaxPatience>
    <HapticMobileDevice>49</HapticMobileDevice>
    <VibrateMobileDevice>120</VibrateMobileDevice>
    <SolvedPuzzle>3</SolvedPuzzle>
    <CheckAchievement>TopGun</CheckAchievement>
    <CustomCode>EndGame</CustomCode>
    <AddInventoryItem>500</AddInventoryItem>
    <GotoNewRoom><NextRoom>Kitchen</NextRoom><TeleportPos>100,0,200</TeleportPos><Action>sb</Action></GotoNewRoom>
    <ChangeEntityState><EntityID>200</EntityID><ChangeStateTo>2</ChangeStateTo></ChangeEntityState>
    <PlaySound>CameraClick</PlaySound>
    <PlaySound>Fart1</PlaySound>
    <PunchZevavavi>true</PunchZevavavi>
    <PunchNPC>100</PunchNPC>
    <MainCharacter><Name>Ruro</Name><Lock>0</Lock></MainCharacter>
    <SceneClip><Parent>Gamemap</Parent><Name>room1_couch2</Name><PosX>5</PosX></SceneClip>
    <Chat><Name>Ruro</Name><Text>Hi</Text><VoiceType>Male1</VoiceType><AutoClose>false</AutoClose>
      <UnlockOptionsMenu>false</UnlockOptionsMenu><Highlight>Ruro</Highlight></Chat>
  </Phase>)");
  TraceLog log("events");
  // Starting only sets the event up. Its first phase runs in the next frame, which is why a step
  // follows.
  start();
  s.step();
  // The phase's line names the steps that ran, in the order they ran.
  EXPECT_EQ(
      log.with("event 9 phase 0: "),
      (std::vector<std::string>{"Chat SceneClip MainCharacter PunchNPC PunchZevavavi PlaySound "
                                "ChangeEntityState GotoNewRoom AddInventoryItem CustomCode "
                                "CheckAchievement SolvedPuzzle VibrateMobileDevice "
                                "HapticMobileDevice MaxPatience PatienceMeterOn HCMMeterOn "
                                "ACMMeterOn RemoveInventoryItem ShowApartmentMeter "
                                "AdjustApartmentMeter GotoNextPhaseAfterChat LockMovement "
                                "LockOptionsMenu UnlockOptionsMenu SleepToNextPhase SaveGame"}));
  // A later step wins on a shared field: the lock comes after the release.
  EXPECT_TRUE(g.pLock_UserInput);
  // Only the vibration step reaches the device; the haptic one is a no-op.
  EXPECT_EQ(s.headless.services.vibrations, std::vector<int32_t>{120});
  // The two sounds come first, in document order (later steps may play their own).
  auto played = s.played();
  // Stops the test here if fewer than two sounds came, as the lines below index the list.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[0], "CameraClickSnd");
  EXPECT_EQ(played[1], "Fart1Snd");
  EXPECT_EQ(g.UIChatBubbleList.size(), 1u);
  // The phase has run once and now waits. Without this change its steps would run again in each
  // frame.
  EXPECT_EQ(g.pEventPhaseAction, "Wait");
  // The later hand-over of the same phase is the one the front end sees.
  EXPECT_EQ(g.pFrontend_Status, "FadeOutToCredits");
  // GotoNewRoom ran before CustomCode, and EndGame replaced the front end's status but not the
  // room, so both traces remain.
  EXPECT_EQ(g.pNextLevel, "Kitchen");
}

// A wait ends once more than its time has passed. "2.9" is cut to 2, so the phase still waits at 2
// ms and goes on at 3 ms. Moving to the next phase and running it take two separate frames, and so
// do leaving the last phase and ending the event.
TEST_F(Events, SleepsAreStrictAndEachPhaseTakesAFrameOfItsOwn) {
  struct Case {
    const char* sleep;
    int64_t waitMs;  // the wait that is not yet enough
  } cases[] = {{"500", 500}, {"0", 0}, {"2.9", 2}, {"1000", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sleep);
    Story t;
    t.events(OneEvent(std::string("<Phase><SleepToNextPhase>") + c.sleep +
                      "</SleepToNextPhase></Phase><Phase><LockOptionsMenu>true</LockOptionsMenu>"
                      "<SleepToNextPhase>0</SleepToNextPhase></Phase>"));
    auto& gg = t.g();
    gg.InitiateEvent(9);
    // A frame of no length runs the phase without moving the clock, so the wait is measured from a
    // known moment.
    t.step(0);  // phase 0 executes in the starting frame
    ASSERT_EQ(gg.pEventPhaseAction, "Wait");
    t.step(c.waitMs);
    // Exactly the wait has passed, which is not yet enough.
    EXPECT_EQ(gg.pEventPhasePointer, 0);
    t.step(1);
    EXPECT_EQ(gg.pEventPhasePointer, 1);
    EXPECT_EQ(gg.pEventPhaseAction, "Execute");
    EXPECT_FALSE(gg.pOptionsMenuLocked);  // the next phase runs in the next frame
    t.step(1);
    EXPECT_TRUE(gg.pOptionsMenuLocked);
    // The second phase sleeps 0 ms, and even that needs the clock to move, so it ends in this
    // frame and not in the one that ran it.
    t.step(1);
    EXPECT_EQ(gg.pEventPhaseAction, "Execute");
    EXPECT_TRUE(gg.pEventActive);  // the end step comes in a frame of its own
    t.step(1);
    EXPECT_FALSE(gg.pEventActive);
    EXPECT_EQ(gg.pEventPhaseAction, "");
    // The ID outlives the event, so a set pEventID does not mean that an event is running.
    // pEventActive tells that.
    EXPECT_EQ(gg.pEventID, 9);
  }
}

// The phase waits for the bubble to be idle in state "1" and is checked after the bubble has had
// its turn, so no frame is lost between the close and the next phase.
TEST_F(Events, AChatPhaseGoesOnInTheFrameItsBubbleCloses) {
  doc(R"(<Phase><Chat><Name>Ruro</Name><Text>Hi</Text><VoiceType>None</VoiceType><AutoClose>true</AutoClose>
           <UnlockOptionsMenu>false</UnlockOptionsMenu></Chat>
           <GotoNextPhaseAfterChat>1</GotoNextPhaseAfterChat><LockMovement>true</LockMovement></Phase>
         <Phase><SleepToNextPhase>0</SleepToNextPhase></Phase>)");
  start();
  s.step();
  // The line is taken up by the bubble before the interpreter looks again.
  s.step();
  EXPECT_EQ(g.pEventPhasePointer, 0);
  // The limit of 400 frames turns a bubble that gets stuck into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 400 && g.UIChatBubbleState != "1"; ++i) {
    s.step();
    if (g.UIChatBubbleState != "1") EXPECT_EQ(g.pEventPhasePointer, 0);
  }
  ASSERT_EQ(g.UIChatBubbleState, "1");
  EXPECT_EQ(g.pEventPhasePointer, 1);  // same frame as the close
  // The lock was set by the same phase and outlasts its line. It is released when the event ends.
  EXPECT_TRUE(g.pLock_UserInput);      // an event's own line never frees movement
}

// The wait looks at the bubble's state and not at whose line has closed. The idle frame between
// two queued lines is enough to end it, so the phase moves on before its own text is shown.
TEST_F(Events, AChatQueuedBehindAnotherLineGoesOnWhenTheEarlierLineCloses) {
  // Queued before the event starts, so this line stands ahead of the event's own.
  g.InitiateUIChatBubble("Zevavavi", "first", std::nullopt, "None", true, false);
  doc(R"(<Phase><Chat><Name>Ruro</Name><Text>second</Text><VoiceType>None</VoiceType><AutoClose>true</AutoClose></Chat>
           <GotoNextPhaseAfterChat>1</GotoNextPhaseAfterChat></Phase>
         <Phase><SleepToNextPhase>0</SleepToNextPhase></Phase>)");
  start();
  for (int i = 0; i < 400 && g.pEventPhasePointer == 0; ++i) s.step();
  EXPECT_EQ(g.pEventPhasePointer, 1);
  EXPECT_EQ(g.UIChatBubbleList.size(), 1u);  // its own line is still queued
  EXPECT_EQ(g.UIChatBubbleList.front().Text, "second");
}

// Two kinds of element meet here. The locks, the unlock, MaxPatience and GotoNextPhaseAfterChat
// act by being there, so the text "false" does not stop them. The meter switches read their text,
// and anything but "true" turns the meter off. An unknown element is passed over.
TEST_F(Events, PresenceElementsCountWhateverTheirTextAndSwitchesNeedTrue) {
  doc(R"(<Phase><LockMovement>false</LockMovement><LockOptionsMenu>false</LockOptionsMenu>
           <UnlockOptionsMenu>false</UnlockOptionsMenu><MaxPatience>false</MaxPatience>
           <PatienceMeterOn>True</PatienceMeterOn><HCMMeterOn>true</HCMMeterOn><ACMMeterOn>1</ACMMeterOn>
           <GotoNextPhaseAfterChat>false</GotoNextPhaseAfterChat><Misspelt>true</Misspelt></Phase>)");
  g.pZevavavisPatience = 12;
  // Switched on beforehand, so that "True" can be seen to turn the meter off and not merely to be
  // ignored.
  g.pPatienceMeterOn = true;
  start();
  s.step();
  EXPECT_TRUE(g.pLock_UserInput);
  EXPECT_TRUE(g.pOptionsMenuLocked);
  // The unlock is kept as a flag until the event ends. That is why the menu is still locked at
  // this point although the phase holds both elements.
  EXPECT_TRUE(g.pEventSystemUnlockOptionsMenu);
  EXPECT_EQ(g.pZevavavisPatience, g.pZevavavisPatienceMax);
  EXPECT_TRUE(g.pGotoNextPhaseAfterChat);
  EXPECT_FALSE(g.pPatienceMeterOn);
  EXPECT_TRUE(g.pHCMMeterOn);
  EXPECT_FALSE(g.pACMMeterOn);
  s.step();  // the bubble is idle: the phase ends, then the event
  s.step();
  EXPECT_FALSE(g.pEventActive);
  // Both locks go with the end of the event: the menu's because the flag asked for it, the
  // movement lock without any element asking.
  EXPECT_FALSE(g.pOptionsMenuLocked);
  EXPECT_FALSE(g.pLock_UserInput);
}

// Visible is read as a number: 0 hides, 2 shows, and "abc" counts as 0 and hides. Lock compares
// its text with "1", so "true" releases. An element that is absent leaves its property alone.
TEST_F(Events, MainCharacterPlacesPosesShowsAndLocks) {
  auto& ruro = s.makePlayer(400, 400);
  auto& zev = companion();
  doc(R"(<Phase><MainCharacter><Name>Ruro</Name><PosX>150.9</PosX><PosY>333</PosY><Action>ssr</Action>
           <Visible>0</Visible></MainCharacter><SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><MainCharacter><Name>Zevavavi</Name><Visible>2</Visible><Lock>1</Lock></MainCharacter>
           <SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><MainCharacter><Name>Zevavavi</Name><Visible>abc</Visible><Lock>true</Lock></MainCharacter>
           <SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><MainCharacter><Name>Bob</Name><PosX>1</PosX></MainCharacter><LockOptionsMenu>1</LockOptionsMenu>
           <SleepToNextPhase>0</SleepToNextPhase></Phase>)");
  TraceLog log("events");
  start();
  s.step();
  EXPECT_DOUBLE_EQ(ruro.pWorldX, 150);
  EXPECT_DOUBLE_EQ(ruro.pWorldZ, 333);  // PosY is depth
  EXPECT_DOUBLE_EQ(ruro.pWorldY, 0);
  // The clip follows at once, in the same frame. At depth 333 it stands at y 308.
  EXPECT_DOUBLE_EQ(ruro.pCharacter_MC->x, 150);
  EXPECT_DOUBLE_EQ(ruro.pCharacter_MC->y, 333 - 25);
  EXPECT_EQ(ruro.pAction, "ssr");
  EXPECT_FALSE(ruro.pCharacter_MC->visible);
  // Hidden by hand so that the next phase has something to show.
  zev.pCharacter_MC->visible = false;
  // Two frames for each phase: the first ends the wait, the second runs the next phase.
  s.steps(2);
  EXPECT_TRUE(zev.pCharacter_MC->visible);
  EXPECT_TRUE(zev.pLock);
  // The lock also changes the mode, and the release in the following phase puts "Follow" back.
  EXPECT_EQ(zev.pMode, "Wait");
  s.steps(2);
  EXPECT_FALSE(zev.pCharacter_MC->visible);
  EXPECT_FALSE(zev.pLock);  // only "1" locks
  EXPECT_EQ(zev.pMode, "Follow");
  s.steps(2);
  EXPECT_TRUE(g.pOptionsMenuLocked);  // the rest of the phase ran
  // An unknown name costs one log line and nothing more, and the phase goes on with its later
  // steps.
  EXPECT_EQ(log.with("step MainCharacter: ").size(), 1u);
}

// Positions are cut to whole numbers, 12.7 to 12, while alpha keeps its fraction. The record under
// the clip's name holds just the elements that the phase gave.
TEST_F(Events, SceneClipChangesTheClipAndRecordsOnlyWhatItGave) {
  hc::DisplayObject* couch = g.gamemap->getChildByName("room1_couch2");
  ASSERT_NE(couch, nullptr);
  doc(R"(<Phase><SceneClip><Parent>Gamemap</Parent><Name>room1_couch2</Name><PosX>12.7</PosX><PosY>-3</PosY>
            <Visible>True</Visible><Alpha>0.25</Alpha></SceneClip><SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><SceneClip><Parent>Gamemap</Parent><Name>room1_couch2</Name><Visible>true</Visible></SceneClip>
            <SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><SceneClip><Parent>Gamemap</Parent><Name>no_such_clip</Name><PosX>1</PosX></SceneClip>
            <SceneClip><Parent>Nowhere</Parent><Name>room1_couch2</Name></SceneClip>
            <LockOptionsMenu>1</LockOptionsMenu><SleepToNextPhase>0</SleepToNextPhase></Phase>)");
  start();
  s.step();
  EXPECT_DOUBLE_EQ(couch->x, 12);
  EXPECT_DOUBLE_EQ(couch->y, -3);
  EXPECT_FALSE(couch->visible);  // only "true" shows
  EXPECT_DOUBLE_EQ(couch->alpha, 0.25);
  // Taken as a copy, since a later phase replaces the record in the list.
  nlohmann::json first = g.pSceneClipSaveList.at("room1_couch2");
  // The keys are compared as spelled, "Posx" beside "PosY", so renaming one changes the saved form
  // and fails here. No frame key appears, because no frame was given.
  EXPECT_EQ(first, (nlohmann::json{{"Parent", "Gamemap"},
                                   {"Name", "room1_couch2"},
                                   {"Posx", 12},
                                   {"PosY", -3},
                                   {"Visible", false},
                                   {"Alpha", 0.25}}));
  s.steps(2);
  EXPECT_TRUE(couch->visible);
  // The later phase's record replaces the earlier one whole.
  EXPECT_EQ(nlohmann::json(g.pSceneClipSaveList.at("room1_couch2")),
            (nlohmann::json{{"Parent", "Gamemap"}, {"Name", "room1_couch2"}, {"Visible", true}}));
  s.steps(2);
  // The one entry is the couch's from the earlier phases.
  EXPECT_EQ(g.pSceneClipSaveList.size(), 1u);  // a missing clip records nothing
  EXPECT_TRUE(g.pOptionsMenuLocked);
}

// An empty name has to be turned away before the search, or it could match a clip that has no
// name. Neither the clip nor the save list may change.
TEST_F(Events, SceneClipWithoutANameChangesNoUnnamedClip) {
  auto unnamed = std::make_shared<hc::MovieClip>();
  unnamed->x = 77;
  // Placed at index 0, where a search from the front would come to it first.
  g.gamemap->addChildAt(unnamed, 0);
  doc(R"(<Phase><SceneClip><Parent>Gamemap</Parent><Name></Name><PosX>1</PosX></SceneClip>
            <LockOptionsMenu>1</LockOptionsMenu></Phase>)");
  start();
  s.step();
  EXPECT_TRUE(g.pOptionsMenuLocked);  // the phase ran
  EXPECT_DOUBLE_EQ(unnamed->x, 77);
  EXPECT_TRUE(g.pSceneClipSaveList.empty());
}

// Parent chooses where the name is looked up. Gamemap and Main search their own children,
// MasterBath searches the bathroom background within the map, and KitchenCollis the kitchen's
// collision map under the main clip. The finders below take the same routes independently of the
// interpreter.
TEST_F(Events, SceneClipFindsItsClipInEachContainer) {
  struct Case {
    const char* parent;
    const char* name;
    std::function<hc::DisplayObject*(Story&)> find;
  } cases[] = {
      {"Gamemap", "room1_couch2",
       [](Story& t) { return t.g().gamemap->getChildByName("room1_couch2"); }},
      {"MasterBath", "masterbath_glass1",
       [](Story& t) { return t.g().gamemap->findPath("masterbath_bg/masterbath_glass1"); }},
      {"KitchenCollis", "kitchen_blockade",
       [](Story& t) { return t.main().findPath("kitchen_collis_map/kitchen_blockade"); }},
      {"Main", "ui_chat_bubble",
       [](Story& t) { return t.main().getChildByName("ui_chat_bubble"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent);
    // A new game for each case, so no clip has been moved by the case before.
    Story t;
    hc::DisplayObject* clip = c.find(t);
    ASSERT_NE(clip, nullptr);
    t.events(OneEvent(std::string("<Phase><SceneClip><Parent>") + c.parent + "</Parent><Name>" +
                      c.name + "</Name><PosX>0</PosX><PosY>0</PosY></SceneClip></Phase>"));
    // Moved away from 0 first. A position of 0 is a given value and must be applied, not taken for
    // a missing one.
    clip->x = clip->y = 77;
    t.g().InitiateEvent(9);
    t.step();
    EXPECT_DOUBLE_EQ(clip->x, 0);
    EXPECT_DOUBLE_EQ(clip->y, 0);
  }
}

// StopAtFrame leaves the clip standing, PlayFromFrame sets it running. When a phase gives both,
// the play comes last, so its frame is the one that shows and the one that is saved.
TEST_F(Events, SceneClipFramesStopOrPlayAndTheFrameIsRecorded) {
  hc::MovieClip* marker = s.highlighter();
  ASSERT_NE(marker, nullptr);
  doc(R"(<Phase><SceneClip><Parent>Main</Parent><Name>object_highlighter</Name><StopAtFrame>3</StopAtFrame></SceneClip>
           <SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><SceneClip><Parent>Main</Parent><Name>object_highlighter</Name><StopAtFrame>3</StopAtFrame>
           <PlayFromFrame>2</PlayFromFrame></SceneClip></Phase>)");
  start();
  s.step();
  EXPECT_EQ(marker->currentFrame(), 3);
  EXPECT_FALSE(marker->isPlaying());
  EXPECT_EQ(g.pSceneClipSaveList.at("object_highlighter").the_frame, 3);
  s.steps(2);
  // Still at the frame it was sent to: the clip is running but has not advanced within this step.
  EXPECT_EQ(marker->currentFrame(), 2);
  EXPECT_TRUE(marker->isPlaying());
  EXPECT_EQ(g.pSceneClipSaveList.at("object_highlighter").the_frame, 2);
}

// A guest takes room, pose and position from the new state, so 700,0,333 becomes X 700 and depth
// 333. StateID 10 is the third state of the entity, which a lookup by position would miss.
TEST_F(Events, ChangeEntityStateMovesAGuestToItsStateByStateId) {
  NPC& zack = guest(100, "Room1");
  doc(R"(<Phase><ChangeEntityState><EntityID>100</EntityID><ChangeStateTo>10</ChangeStateTo></ChangeEntityState>
           <ChangeEntityState><EntityID>200</EntityID><ChangeStateTo>9</ChangeStateTo></ChangeEntityState>
           <SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><ChangeEntityState><EntityID>200</EntityID><ChangeStateTo>2</ChangeStateTo></ChangeEntityState></Phase>)");
  start();
  s.step();
  EXPECT_EQ(g.pEntity_RegistryList.at("eid100").CurrentState, "10");
  EXPECT_EQ(zack.pRoom, "Kitchen");
  EXPECT_EQ(zack.pAction, "sb");
  EXPECT_DOUBLE_EQ(zack.pWorldX, 700);
  EXPECT_DOUBLE_EQ(zack.pWorldZ, 333);
  EXPECT_EQ(g.pEntity_RegistryList.at("eid200").CurrentState, "1");  // one element a phase
  s.steps(2);
  EXPECT_EQ(g.pEntity_RegistryList.at("eid200").CurrentState, "2");  // an object: the record only
}

// The guest's object is still in the game while its record is gone, and the record decides. Making
// a new one here would bring a guest who has left back into the story.
TEST_F(Events, ChangeEntityStateOfAGuestThatLeftOnlyWritesALine) {
  NPC& zack = guest(100, "Room1");
  g.pEntity_RegistryList.erase("eid100");  // punched out earlier
  doc(R"(<Phase><ChangeEntityState><EntityID>100</EntityID><ChangeStateTo>2</ChangeStateTo></ChangeEntityState>
           <LockOptionsMenu>1</LockOptionsMenu><SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><SleepToNextPhase>0</SleepToNextPhase></Phase>)");
  TraceLog log("events");
  start();
  s.step();
  EXPECT_FALSE(g.pEntity_RegistryList.count("eid100"));  // no record is made
  // Its old place, not the 310 that state 2 would give.
  EXPECT_EQ(zack.pWorldX, 300);
  EXPECT_TRUE(g.pOptionsMenuLocked);  // the rest of the phase runs, once
  EXPECT_EQ(log.with("step ChangeEntityState: no record ").size(), 1u);
  s.steps(2);
  EXPECT_EQ(g.pEventPhasePointer, 1);  // and the event goes on
  // The shorter text matches any line of this step, so a second run in a later frame would be
  // counted too.
  EXPECT_EQ(log.with("step ChangeEntityState").size(), 1u);
}

// Two guests share ID 100, so the room has to settle which one is hit.
TEST_F(Events, PunchesOnlyReachAGuestInTheActiveRoom) {
  // Made before the one in Room1, so a search that stopped at the first matching ID would punch
  // the wrong guest.
  NPC& kitchen = guest(100, "Kitchen");
  NPC& here = guest(100, "Room1");
  RunningMate& zev = companion();
  // The second phase names a guest who does not exist, which must not keep the next punch from
  // running. PunchZevavavi acts by being there, even with the text "false".
  doc(R"(<Phase><PunchNPC>100</PunchNPC><SleepToNextPhase>0</SleepToNextPhase></Phase>
         <Phase><PunchNPC>101</PunchNPC><PunchZevavavi>false</PunchZevavavi></Phase>)");
  start();
  s.step();
  EXPECT_NE(kitchen.pMode, "PunchedOut");
  EXPECT_EQ(here.pMode, "PunchedOut");
  s.steps(2);
  EXPECT_EQ(zev.pMode, "PunchedOut");
}

// A known name in Highlight wins over HighlightNPC. An unknown one falls back to the guest, and if
// neither leads to a character the line is queued without a point. The order in which the two are
// written does not matter.
TEST_F(Events, ChatMarkersComeFromHighlightOrTheGuest) {
  auto& ruro = s.makePlayer(400, 400);
  NPC& zack = guest(100, "Room1", 600, 500);
  ASSERT_TRUE(zack.pCharacter_MC);
  // The expected points are the clips' places on the map, not the world coordinates, whose depth
  // differs from the clip's y.
  hc::Point ruroAt{ruro.pCharacter_MC->x, ruro.pCharacter_MC->y};
  hc::Point zackAt{zack.pCharacter_MC->x, zack.pCharacter_MC->y};
  struct Case {
    const char* elements;
    std::optional<hc::Point> point;
  } cases[] = {
      {"<Highlight>Ruro</Highlight>", ruroAt},
      {"<HighlightNPC>100</HighlightNPC>", zackAt},
      {"<HighlightNPC>100</HighlightNPC><Highlight>Ruro</Highlight>", ruroAt},
      {"<Highlight>Bob</Highlight><HighlightNPC>100</HighlightNPC>", zackAt},
      {"<Highlight>Bob</Highlight>", std::nullopt},
      {"<HighlightNPC>117</HighlightNPC>", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elements);
    // Nothing takes lines out of the queue in this test, so they would pile up from case to case.
    g.UIChatBubbleList.clear();
    doc(std::string("<Phase><Chat><Name>N</Name><Text>T</Text><VoiceType></"
                    "VoiceType><AutoClose>true</AutoClose>"
                    "<UnlockOptionsMenu>true</UnlockOptionsMenu>") +
        c.elements + "</Chat></Phase>");
    start();
    // Calls the interpreter by itself and not a whole frame, so the request can be read just as it
    // was queued.
    g.EventSystem();
    ASSERT_EQ(g.UIChatBubbleList.size(), 1u);
    const auto& req = g.UIChatBubbleList.front();
    // Compared first and fatally, because the point is read below only if the case expects one.
    ASSERT_EQ(req.HighlightPoint.has_value(), c.point.has_value());
    if (c.point) {
      EXPECT_DOUBLE_EQ(req.HighlightPoint->x, c.point->x);
      EXPECT_DOUBLE_EQ(req.HighlightPoint->y, c.point->y);
    }
    EXPECT_EQ(req.VoiceType, "");
    EXPECT_TRUE(req.AutoClose);
    EXPECT_TRUE(req.UnlockOptionsMenu);
    // The line asks for the menu's unlock but not for movement: an event's lock on movement is
    // left for the end of the event to release.
    EXPECT_FALSE(req.UnlockTouchMap);
  }
}

// What belongs to the old event's waiting is dropped by the call itself, before any frame runs.
// What its steps already did to the game, such as the locks, stays.
TEST_F(Events, ReplacingAnEventDropsItsWaitAndItsUnlock) {
  s.events(R"(<StoryEvents>
    <Event><ID>1</ID><Phase><UnlockOptionsMenu>true</UnlockOptionsMenu><LockOptionsMenu>1</LockOptionsMenu>
      <LockMovement>1</LockMovement><SleepToNextPhase>5000</SleepToNextPhase></Phase></Event>
    <Event><ID>2</ID><Phase><Chat><Name>R</Name><Text>x</Text><VoiceType>None</VoiceType><AutoClose>true</AutoClose></Chat>
      <GotoNextPhaseAfterChat>1</GotoNextPhaseAfterChat></Phase>
      <Phase><SleepToNextPhase>0</SleepToNextPhase></Phase></Event>
  </StoryEvents>)");
  g.InitiateEvent(1);
  s.step();
  ASSERT_TRUE(g.pSleepToNextPhase);
  g.InitiateEvent(2);
  EXPECT_EQ(g.pEventPhasePointer, 0);
  EXPECT_FALSE(g.pSleepToNextPhase);
  EXPECT_FALSE(g.pEventSystemUnlockOptionsMenu);
  // Past the 5000 ms of the first event. If its wait had survived, the pointer would have moved on
  // within these two frames.
  s.step(6000);  // the old wait would long have ended
  s.step();
  EXPECT_EQ(g.pEventPhasePointer, 0);  // waiting for its own chat
  for (int i = 0; i < 400 && g.pEventActive; ++i) s.step();
  EXPECT_FALSE(g.pEventActive);
  // Event 1 set the lock, and its promise to undo it went with the replacement. Event 2 asks for
  // no unlock, so the menu is still locked after it ends.
  EXPECT_TRUE(g.pOptionsMenuLocked);  // the replaced event's unlock never comes
  // Movement is freed by the end of whichever event is running, even though event 1 locked it.
  EXPECT_FALSE(g.pLock_UserInput);
}

// An ID that is not in the document neither ends the event nor runs anything. It stays active
// until another event is started, which then runs as usual.
TEST_F(Events, AnUnknownEventStaysInExecute) {
  doc("<Phase><LockOptionsMenu>1</LockOptionsMenu></Phase>");
  start(12345);
  s.steps(5);
  EXPECT_TRUE(g.pEventActive);
  EXPECT_EQ(g.pEventPhaseAction, "Execute");
  EXPECT_FALSE(g.pOptionsMenuLocked);
  start(9);
  s.step();
  EXPECT_TRUE(g.pOptionsMenuLocked);
}

// The phase hands play to the front end but is not cut short: its later steps run in the same
// frame, and the event stays in place with its wait. An empty NextEventID starts no other event.
TEST_F(Events, GotoNewRoomHandsOverAndTheEventGoesOnAfterTheFade) {
  hc::MovieClip* marker = s.highlighter();
  // Shown first, so that the hand-over can be seen to hide it.
  marker->visible = true;
  doc(R"(<Phase><GotoNewRoom><NextRoom>HalfBath</NextRoom><TeleportPos>320,0,410.5</TeleportPos>
           <Action>sb</Action><NextEventID></NextEventID></GotoNewRoom>
           <AddInventoryItem>500</AddInventoryItem><SleepToNextPhase>1000</SleepToNextPhase></Phase>
         <Phase><LockOptionsMenu>1</LockOptionsMenu></Phase>)");
  TraceLog log("events");
  start();
  s.step();
  EXPECT_EQ(g.gGame_Status, "Frontend");
  EXPECT_EQ(g.pFrontend_Status, "FadeOut");
  EXPECT_EQ(g.pNextLevel, "HalfBath");
  // The three parts keep their fractions, unlike the positions in MainCharacter and SceneClip.
  EXPECT_EQ(g.pActiveTeleportPos, (std::vector<double>{320, 0, 410.5}));
  EXPECT_EQ(g.pActiveTeleportAction, "sb");
  EXPECT_FALSE(marker->visible);
  // Later steps still ran: the item is carried.
  ASSERT_EQ(g.pInventoryList.size(), 1u);
  EXPECT_EQ(g.pInventoryList[0].ID, 500);

  // The fade: the clock runs on while play stands still.
  s.headless.clock.advance(2000);
  // Takes the front end's part, giving control back to play once the fade is over.
  g.gGame_Status = "GameMap";
  s.step();
  EXPECT_EQ(g.pEventPhasePointer, 1);  // the wait ran out meanwhile
  s.step();
  EXPECT_TRUE(g.pOptionsMenuLocked);
}

// "Credits" is not a known code and must leave both status fields as they were. The achievement
// and puzzle steps are run in the same way afterwards.
TEST_F(Events, CustomCodesAchievementsAndPuzzles) {
  struct Case {
    const char* code;
    const char* frontend;
  } codes[] = {{"PlayDuvurevuvRetro", "FadeOutToMiniGame"},
               {"EndGame", "FadeOutToCredits"},
               {"Credits", "preBoardSetup"}};
  for (const Case& c : codes) {
    SCOPED_TRACE(c.code);
    // Both fields are set back for each code, or the result of the previous one could pass for
    // this one's.
    g.gGame_Status = "GameMap";
    g.pFrontend_Status = "preBoardSetup";
    doc(std::string("<Phase><CustomCode>") + c.code + "</CustomCode></Phase>");
    start();
    g.EventSystem();
    EXPECT_EQ(g.pFrontend_Status, c.frontend);
    EXPECT_EQ(g.gGame_Status, std::string(c.frontend) == "preBoardSetup" ? "GameMap" : "Frontend");
  }

  TraceLog log("events");
  doc("<Phase><CheckAchievement>ToCatchaPredator</CheckAchievement></Phase>");
  start();
  g.EventSystem();
  doc("<Phase><CheckAchievement>FirstStrike</CheckAchievement></Phase>");
  start();
  g.EventSystem();
  // The first unlock has to survive the second, refused code.
  EXPECT_TRUE(g.IsAchievementUnlocked("ToCatchaPredator"));
  EXPECT_FALSE(g.IsAchievementUnlocked("FirstStrike"));
  EXPECT_EQ(log.with("step CheckAchievement "),
            (std::vector<std::string>{"FirstStrike: not a story code"}));

  g.pZevavavisHelpPuzzleList = {3, 5, 3};
  g.pZevavavisHelpPointer = 2;
  doc("<Phase><SolvedPuzzle>3</SolvedPuzzle></Phase>");
  start();
  g.EventSystem();
  // The puzzle stood in the list twice and just the first entry goes. The pointer returns to 0,
  // since the entry it pointed at has moved.
  EXPECT_EQ(g.pZevavavisHelpPuzzleList, (std::vector<int32_t>{5, 3}));
  EXPECT_EQ(g.pZevavavisHelpPointer, 0);
  g.pZevavavisHelpPointer = 1;
  doc("<Phase><SolvedPuzzle>7</SolvedPuzzle></Phase>");
  start();
  g.EventSystem();
  // A number that is not in the list changes neither the list nor the pointer.
  EXPECT_EQ(g.pZevavavisHelpPuzzleList, (std::vector<int32_t>{5, 3}));
  EXPECT_EQ(g.pZevavavisHelpPointer, 1);
}

// The ten story checks, each from a phase; "LadiesMan" only for a playthrough
// without a punched-out girl; an achievement that is not a story check is
// never unlocked by a phase.
TEST_F(Events, APhaseUnlocksEachStoryAchievementAndNoOther) {
  struct Case {
    const char* code;
    bool punchedGirl;
    bool unlocks;
  } cases[] = {
      {"ItsGameTime", false, true},      {"TopGun", false, true},
      {"NoRighttoPrivacy", false, true}, {"KitchenNightmares", false, true},
      {"FinalFrontier", false, true},    {"NerveofaPerv", false, true},
      {"ToCatchaPredator", false, true}, {"BurgerDebtRepaid", false, true},
      {"PartysOver", false, true},       {"LadiesMan", false, true},
      {"LadiesMan", true, false},        {"FirstStrike", false, false},
      {"DusttoDawn", false, false},      {"ArcadeGrandMaster", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << (c.punchedGirl ? " after a girl" : ""));
    // Emptied for each case, as unlocks and the PunchedGirl mark would otherwise carry over into
    // the next one.
    g.pAchievementObjList = nlohmann::json::object();
    g.pAchievementObjValues = nlohmann::json::object();
    if (c.punchedGirl) g.pAchievementObjValues["PunchedGirl"] = true;
    doc(std::string("<Phase><CheckAchievement>") + c.code + "</CheckAchievement></Phase>");
    start();
    g.EventSystem();
    EXPECT_EQ(g.IsAchievementUnlocked(c.code), c.unlocks);
    // The size shows that no other achievement was unlocked along with the one asked for.
    EXPECT_EQ(g.pAchievementObjList.size(), c.unlocks ? 1u : 0u);
  }
}

// Stopping the music and taking over its channel are separate effects: NatureSounds stops the
// music but plays on another channel, and StopBGMusic stops it and plays nothing. A name that is
// not known, such as "Trumpet", does nothing.
TEST_F(Events, SoundTable) {
  struct Case {
    const char* name;
    std::vector<std::string> played;
    bool stopsMusic;
    // True when the sound's channel replaces the one in pSoundChannel1, which is seen from the
    // changed id.
    bool onMusicChannel;
    double volume;
    // EndingMusic asks for the largest int as its count, which in practice means without end. The
    // others play once.
    uint32_t loops;
  } cases[] = {
      {"PowPunch", {"PowPunchSnd"}, false, false, 0.5, 0},
      {"NatureSounds", {"NatureSoundsSnd"}, true, false, 1, 0},
      {"CameraClick", {"CameraClickSnd"}, false, false, 1, 0},
      {"EndingMusic", {"EndingMusicSnd"}, true, true, 1, uint32_t(INT_MAX)},
      {"NeedleScratch", {"NeedleScratchSnd"}, true, true, 1, 0},
      {"ChaseMusic", {"ChaseMusicSnd"}, false, true, 1, 0},
      {"StopBGMusic", {}, true, false, 0, 0},
      {"PlayBGMusic", {}, false, false, 0, 0},
      {"FlameOn", {"FlameOnSnd"}, false, false, 1, 0},
      {"CleanSpray", {"CleanSpraySnd"}, false, false, 1, 0},
      {"Trumpet", {}, false, false, 0, 0},
  };
  // With the audio off the same sounds are still started, at volume 0, so the channels change in
  // the same way in both runs.
  for (bool audio : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (audio ? " audio on" : " audio off"));
      g.pAudioOn = audio;
      // Each case starts its own music, so that there is a known channel to be stopped or
      // replaced.
      g.pSoundChannel1 = g.RoomTheme1MusicSnd_Snd->play(0, 0, 1);
      uint32_t music = g.pSoundChannel1.id();
      // Reading these lists empties them. Without it the theme's own start would be counted among
      // the sounds of the phase.
      s.played();
      s.stopped();
      doc(std::string("<Phase><PlaySound>") + c.name + "</PlaySound></Phase>");
      start();
      g.EventSystem();
      EXPECT_EQ(s.played(), c.played);
      auto stops = s.stopped();
      // Looks for the music's id among the stops, because other channels may have been stopped as
      // well.
      EXPECT_EQ(std::count(stops.begin(), stops.end(), music) > 0, c.stopsMusic);
      EXPECT_EQ(g.pSoundChannel1.id() != music, c.onMusicChannel);
      // If the phase played nothing, the last call would be the theme started above, and its
      // values would be checked by mistake.
      if (!c.played.empty()) {
        const auto& last = s.headless.sound.calls().back();
        EXPECT_DOUBLE_EQ(last.volume, audio ? c.volume : 0);
        EXPECT_EQ(last.loops, c.loops);
      }
    }
  }
}

}  // namespace
