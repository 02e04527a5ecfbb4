/*
 * Plays the dressing room by gesture and checks garments, skin colour, the help hand and the
 * character menu. A test enters with prepared progress, drags garments or taps the character and
 * the menu rows, then reads the live scene or the character's JSON file. The waits matter, because
 * clothes must have come to rest before a position is noted or a garment is grabbed. A restart
 * launches into the room again from the saved files, which separates what was kept from what was
 * merely on screen. A changed skin colour stays in memory until the room is left, the character is
 * switched or a garment is saved with it.
 */
#include "play/dressing_test.hpp"

#include <set>

#include "characters/ids.hpp"

namespace jumblix {
namespace {

TEST_F(DressingTest, ADroppedGarmentIsWornAndStillWornAfterARestart) {
  enterDressingRoom();
  EXPECT_EQ(timesPlayed("door_open1.mp3"), 1);
  EXPECT_EQ(timesPlayed("item_select.mp3"), 0) << "nobody has been chosen";
  ASSERT_FALSE(game->find("tops 1")) << "it is being worn";

  putOn("tops 3");
  putOn("pants 2");
  EXPECT_TRUE(hangs("tops 1"));
  EXPECT_TRUE(hangs("pants 1"));
  EXPECT_EQ(timesPlayed("hanger_pull.mp3"), 2);
  EXPECT_EQ(timesPlayed("clothes_on.mp3"), 1);
  EXPECT_EQ(timesPlayed("clothes_on2.mp3"), 1);

  restart();
  EXPECT_EQ(saved(7, "tops"), 3);
  EXPECT_EQ(saved(7, "pants"), 2);
  // A worn garment has no node of its name, while the one it displaced hangs in the locker again.
  EXPECT_FALSE(game->find("tops 3"));
  EXPECT_FALSE(game->find("pants 2"));
  EXPECT_TRUE(hangs("tops 1"));
}

TEST_F(DressingTest, AMissedDropFallsAndComesBackToItsHanger) {
  enterDressingRoom();
  const int savesBefore = timesSaved(7);
  const Point home = centreOf("tops 2");

  // These points miss by 341 to either side or by a height of 189, while nearEnough below is a hit
  // at 339 and 191. Together they pin the left edge between x 833 and 835 and the top between y
  // 189 and 191.
  for (const Point miss : {Point{1174 - 341, 700}, {1174 + 341, 700}, {1174, 189}}) {
    carry("tops 2", miss);
    game->up(miss);
    game->wait(300ms);
    // The garment is looked at in mid-fall first. After another 1200 ms it must be back exactly
    // where it hung.
    EXPECT_GT(centreOf("tops 2").y, miss.y + 50);
    game->wait(1200ms);
    EXPECT_TRUE(hangs("tops 2"));
    EXPECT_NEAR((centreOf("tops 2") - home).length(), 0, 0.01);
  }
  EXPECT_EQ(timesSaved(7), savesBefore);

  const Point nearEnough{1174 - 339, 191};
  carry("tops 3", nearEnough);
  game->up(nearEnough);
  game->wait(200ms);
  restart();
  EXPECT_EQ(saved(7, "tops"), 3);
}

TEST_F(DressingTest, AShortPullSpringsBackAndAVerticalDragScrolls) {
  enterDressingRoom();
  const Point home = centreOf("tops 3");
  game->down(home);
  // A pull of 150 tilts the hanger but does not free the garment. The fixture's carry pulls by 200
  // to get it off.
  game->move(home + Point{150, 0});
  EXPECT_TRUE(hangs("tops 3"));
  EXPECT_DOUBLE_EQ(game->find("tops 3")->parent()->rotation, -30);
  game->up(home + Point{150, 0});
  game->wait(300ms);
  EXPECT_NEAR((centreOf("tops 3") - home).length(), 0, 0.01);

  game->drag(home, home + Point{40, -700});
  game->wait(1200ms);
  const double scrolled = home.y - centreOf("tops 3").y;
  EXPECT_TRUE(hangs("tops 3"));
  EXPECT_GT(scrolled, 600);
  // std::remainder gives the distance to the nearest multiple, so 699.995 passes as -0.005, where
  // fmod would give almost 350.
  EXPECT_NEAR(std::remainder(scrolled, 350), 0, 0.01) << "it stops with a rail at the top";
  // Either sound may accompany the scroll, so their sum is compared.
  EXPECT_EQ(timesPlayed("clothes_scroll2.mp3") + timesPlayed("clothes_scroll3.mp3"), 1);
}

TEST_F(DressingTest, EveryCharacterPutsOnEveryGarment) {
  options.profile.pixels = smallScreen;
  for (const CharID id : allCharIDs) {
    const int character = charNum(id);
    enterDressingRoom({.character = character, .weight = 12.0 * character});
    for (const char* area : {"tops", "pants"}) {
      // Garment 1 is worn on entry and has no hanger to be pulled from. It comes last, when
      // another one has taken its place.
      for (const int clothID : {2, 3, 4, 5, 6, 1}) {
        const std::string garment = fmt::format("{} {}", area, clothID);
        putOn(garment);
        EXPECT_EQ(saved(character, area), clothID) << character << " in " << garment;
        EXPECT_FALSE(game->find(garment));
      }
    }
    // Two areas of six garments make twelve slots, and ten or more swaps must neither add nor lose
    // one.
    EXPECT_EQ(game->findAll("slot").size(), 12U);
  }
}

TEST_F(DressingTest, TheCharacterReactsToTapsAndSingsWhenLeftAlone) {
  enterDressingRoom({.character = 4});
  const auto isSinging = [&] { return game->state().face == "sing"; };
  waitUntil(isSinging, "a song", 1s);

  std::set<std::string> clips;
  for (int tap = 0; tap < 6; ++tap) {
    game->tap(belly);
    game->wait(300ms);
    // value() throws when no clip is playing, so this also demands that each tap has started a
    // reaction.
    clips.insert(game->state().clip.value());
    game->wait(4s);
    EXPECT_EQ(game->state().clip, "dress_idle1");
  }
  EXPECT_TRUE(clips.contains("dress_tickle") || clips.contains("dress_like3"));
  waitUntil(isSinging, "another song", 15s);
}

class SkinColorTest : public DressingTest {
protected:
  // Each tap moves the colour one step round a cycle of four. Character 7 starts at 2, so one tap
  // gives 3, three give 1 and four give 2 again.
  void tapCharacter(int times) {
    for (int tap = 0; tap < times; ++tap) game->tap(belly);
  }
  bool helpComes() {
    return game->stepUntil([&] { return game->find("help_hand.png") != nullptr; }, 6s);
  }
};

TEST_F(SkinColorTest, ATapChangesItAndLeavingSavesIt) {
  enterDressingRoom();
  ASSERT_TRUE(game->find("char7_2"));
  const int savesBefore = timesSaved(7);
  tapCharacter(3);
  EXPECT_TRUE(game->find("char7_1"));
  EXPECT_FALSE(game->find("char7_2"));
  EXPECT_EQ(timesSaved(7), savesBefore);

  leaveRoom();
  EXPECT_EQ(timesSaved(7), savesBefore + 1);
  restart();
  EXPECT_EQ(saved(7, "skinColor"), 1);
  EXPECT_TRUE(game->find("char7_1"));
}

TEST_F(SkinColorTest, ChangedAndChangedBackIsWrittenOnlyIfDressingSavedItMeanwhile) {
  enterDressingRoom();
  const int savesBefore = timesSaved(7);
  // Four taps lead back to 2, which the file already holds, so leaving has nothing to write.
  tapCharacter(4);
  leaveRoom();
  EXPECT_EQ(timesSaved(7), savesBefore);

  restart();
  tapCharacter(1);
  // Putting on a garment writes the colour of that moment, 3. Three more taps bring back 2, the
  // colour at entry, yet it must be written because the file now differs.
  putOn("tops 2");
  ASSERT_EQ(saved(7, "skinColor"), 3);
  tapCharacter(3);
  quit();
  EXPECT_EQ(saved(7, "skinColor"), 2);
}

TEST_F(SkinColorTest, TheColorThatTheHelpHandShowsIsNeverKept) {
  enterDressingRoom();
  // The garment is let go while the hand is demonstrating, so the demonstrated colour 4 gets into
  // the file with it. The player has tapped nothing, and quitting must restore 2.
  carry("tops 2", belly);
  ASSERT_TRUE(helpComes());
  game->up(belly);
  game->wait(200ms);
  ASSERT_EQ(saved(7, "skinColor"), 4);
  quit();
  EXPECT_EQ(saved(7, "skinColor"), 2);
}

TEST_F(SkinColorTest, TheHelpComesTwiceAVisitAndFourTimesARun) {
  enterDressingRoom({.allCharacters = true});
  EXPECT_TRUE(helpComes());
  switchTo(2);
  EXPECT_TRUE(helpComes());
  switchTo(7);
  EXPECT_FALSE(helpComes());

  // The first visit used up two helps. One in each of the next two visits makes four, so the visit
  // after them gets none.
  for (const bool comes : {true, true, false}) {
    leaveRoom();
    enterRoom(RoomID::dressing);
    EXPECT_EQ(helpComes(), comes);
  }
}

TEST_F(SkinColorTest, AChildWhoHasChangedItTwiceGetsNoHelp) {
  enterDressingRoom({.allCharacters = true});
  tapCharacter(2);
  EXPECT_FALSE(helpComes());
  // Another character does not bring the help back, so the two changes count for the player and
  // not for character 7 alone.
  switchTo(2);
  EXPECT_FALSE(helpComes());
}

using CharacterSwitchTest = DressingTest;

TEST_F(CharacterSwitchTest, BringsTheOtherCharacterWithItsClothesAndItsStars) {
  prepare({});
  // The file is written before the restart so that the launch reads it. Its stars, 3 and 2, give
  // the 5/60 expected after the switch.
  putFile(fileOf(4), R"({"unlocked": true, "tops": 2, "stars": {"running": 3, "bike": 2}})");
  restart();
  EXPECT_TRUE(game->find("0/60"));
  // This changes the colour of character 7 to 3 without leaving the room. The last check shows
  // that the switch saved the outgoing character.
  game->tap(belly);
  switchTo(4);

  EXPECT_EQ(game->state().character, 4);
  EXPECT_NEAR(game->state().position.value().x, 1184, 3);
  EXPECT_NEAR(game->state().position.value().y, 1490, 3);
  EXPECT_TRUE(game->find("5/60"));
  EXPECT_TRUE(hangs("tops 1"));
  EXPECT_FALSE(game->find("tops 2"));
  // The leading slash tells fly.mp3 from paper_fly.mp3, and slide_in.mp3 from paper_slide_in.mp3.
  for (const char* sound :
       {"/fly.mp3", "paper_fly.mp3", "/slide_in.mp3", "paper_slide_in.mp3", "wall_slap.mp3"}) {
    EXPECT_EQ(timesPlayed(sound), 1) << sound;
  }
  putOn("pants 6");

  restart();
  EXPECT_EQ(game->state().character, 4);
  EXPECT_EQ(saved(4, "pants"), 6);
  EXPECT_EQ(saved(7, "skinColor"), 3);
}

TEST_F(CharacterSwitchTest, TheWheelScrollsTheLockerAndTheMenuByARow) {
  enterDressingRoom({.allCharacters = true});
  const Point garment = centreOf("tops 3");
  game->wheel({lockerMarginX, 768}, -1);
  game->wait(1200ms);
  EXPECT_NEAR(garment.y - centreOf("tops 3").y, 350, 0.01);
  // Five notches back after one forward would overshoot, so the locker must stop where it began.
  game->wheel({lockerMarginX, 768}, 5);
  game->wait(1200ms);
  EXPECT_NEAR((centreOf("tops 3") - garment).length(), 0, 0.01);

  const Point row = centreOf("menuRow 7");
  game->wheel(centreOf("menuRow 4"), -1);
  game->wait(1200ms);
  EXPECT_NEAR(row.y - centreOf("menuRow 7").y, 330, 0.01);
  game->wheel(centreOf("menuRow 4"), -10);
  game->wait(1200ms);
  EXPECT_FALSE(game->find("botArrow"));
  switchTo(1);
  EXPECT_EQ(game->state().character, 1);
}

TEST_F(CharacterSwitchTest, HoldingTheArrowBringsTheLastRowsIntoReach) {
  enterDressingRoom({.allCharacters = true});
  EXPECT_FALSE(game->find("topArrow"));
  const Point arrow = centreOf("botArrow");
  game->down(arrow);
  game->wait(1500ms);
  game->up(arrow);
  game->wait(1s);
  EXPECT_EQ(timesPlayed("up_down.mp3"), 1);
  EXPECT_FALSE(game->find("botArrow"));

  switchTo(1);
  EXPECT_EQ(game->state().character, 1);
}

TEST_F(CharacterSwitchTest, NeitherTheCurrentNorALockedRowStartsOne) {
  enterDressingRoom();
  EXPECT_DOUBLE_EQ(game->find("char8")->alpha, 0.13);
  tapRow(7);
  tapRow(8);
  game->wait(3s);
  EXPECT_EQ(game->state().character, 7);
  // Without this sound no switch has begun, which the unchanged character alone would not prove.
  EXPECT_EQ(timesPlayed("/fly.mp3"), 0);
}

TEST_F(CharacterSwitchTest, ALockedCurrentCharacterGivesWayToTheFirstOpenOne) {
  prepare({.character = 5});
  putFile(fileOf(5), R"({"unlocked": false})");
  restart();
  EXPECT_EQ(game->state().character, 7);
  // The replacement is also stored as the current character, not just shown.
  EXPECT_EQ(savedFile("gameData.json")["curCharID"], 7);
}

TEST_F(CharacterSwitchTest, TheMenuAndTheBackKeyWaitForTheNewCharacter) {
  enterDressingRoom({.allCharacters = true});
  tapRow(4);
  // Row 2 and the back key are tried while character 4 is on its way, and row 2 again during the
  // slide. None may take effect: 4 is there at frame 23, and row 8 can still start a switch.
  tapRow(2);
  pressBackKey();
  waitForClip("dress_slide_in");
  tapRow(2);
  waitUntil([&] { return game->state().clipFrame == 23; }, "the end of the slide");
  EXPECT_EQ(game->state().character, 4);

  tapRow(8);
  waitForClip("dress_fly_up");
  waitForClip("dress_slide_in");
  // Pressed after the new character has begun to slide in, the key does lead out, and the
  // character saved is the new one.
  pressBackKey();
  waitFor(SceneID::sceneSelect);
  EXPECT_EQ(savedFile("gameData.json")["curCharID"], 8);
}

TEST_F(CharacterSwitchTest, GarmentsInHandOrInTheAirDressNobody) {
  enterDressingRoom();
  const Point pulled = centreOf("tops 4") + Point{100, 0};
  game->down(centreOf("tops 4"), 4);
  game->move(pulled, 4);
  carry("tops 3", belly, 3);
  carry("tops 2", belly, 2);
  game->up(belly, 2);
  // At this tap tops 2 has just been let go, finger 3 holds tops 3 over the character and finger 4
  // has tops 4 half pulled. All must end on their hangers, with tops 1 still the one saved.
  tapRow(4);
  game->cancel(belly, 3);
  game->up(pulled, 4);

  game->wait(900ms);
  ASSERT_EQ(game->state().character, 7);
  EXPECT_TRUE(hangs("tops 2"));
  EXPECT_TRUE(hangs("tops 3"));
  EXPECT_EQ(game->find("tops 4")->parent()->rotation, 0);
  EXPECT_EQ(saved(7, "tops"), 1);
}

TEST_F(CharacterSwitchTest, ComesThroughWhateverReactionItInterrupts) {
  enterDressingRoom();
  for (int round = 0; round < 24; ++round) {
    game->tap(belly);
    // Steps of 0, 1 or 2 combine with two directions into six cases, and 24 rounds run each four
    // times.
    game->step(round % 3);
    const int next = round % 2 == 0 ? 4 : 7;
    switchTo(next);
    ASSERT_EQ(game->state().character, next);
  }
}

TEST_F(DressingTest, QuittingAtAnyStageOfAnEntryOrASwitchIsSafe) {
  launchToHome();
  tap("play_button.png");
  waitFor(SceneID::sceneSelect);
  tap("dressing");
  waitUntil([&] { return game->state().room.has_value(); }, "the room");
  // The first pass of the loop launches anew from this half-finished entry, which covers quitting
  // before the character exists.
  ASSERT_FALSE(game->state().position) << "the character has not been loaded";

  for (const Millis into : {100ms, 700ms, 1500ms}) {
    enterDressingRoom();
    game->tap(belly);
    tapRow(4);
    game->wait(into);
    quit();
    EXPECT_EQ(saved(7, "skinColor"), 3);
  }
}

TEST_F(DressingTest, AVisitLeavesNothingBehind) {
  const auto visit = [&] {
    enterRoom(RoomID::dressing);
    game->wait(1500ms);
    switchTo(4);
    switchTo(7);
    carry("tops 2", belly, 2);
    leaveRoom();
    // The finger still held a garment when the room was left, so its release arrives after the
    // room has closed.
    game->up(belly, 2);
    game->wait(3s);
    return game->counts();
  };
  launchToHome();
  // Two visits are compared with each other, so whatever the first one loads for good does not
  // count as left behind.
  const Counts first = visit();
  EXPECT_EQ(visit(), first);
}

}  // namespace
}  // namespace jumblix
