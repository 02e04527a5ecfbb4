/*
 * Sends text lines to a Commands object that works on a real Player, and checks the JSON that
 * comes back. Input commands move the player's frame count on, so the expected numbers depend on
 * the order of the lines. Other tests check the clip data against a fixed set of tracks and the
 * refusal of malformed lines.
 */
#include "player/commands.hpp"

#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "animations/clip_library.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "player/player.hpp"

namespace jumblix {
namespace {

class CommandsTest : public testing::Test {
protected:
  // Json::parse throws on text that isn't JSON, so even an error has to come back as a well-formed
  // answer.
  Json ask(std::string_view line) { return Json::parse(commands.answer(line)); }

  Player player;
  // Has to be declared after the player, since members are built in that order and this one is
  // handed the player.
  Commands commands{player};
};

TEST_F(CommandsTest, TouchesReachTheTreeAndTheAnswersDescribeIt) {
  auto& mark = player.platform.stage.root().add<Rectangle>(Point{100, 50}, Size{20, 10});
  mark.myName = "mark";
  mark.tap.set(mark, [this](const TapEvent&) {
    player.platform.journal.missing("a pear");
    return true;
  });
  mark.wheel.set(mark, [this](const WheelEvent& event) {
    player.platform.journal.missing(std::to_string(event.notches));
    return true;
  });
  // Reading the events also empties the list, so this clears whatever came before the touches.
  ask("events");

  // The wheel takes one frame and the tap below two, hence 1 and then 3.
  EXPECT_EQ(ask("wheel 100 50 -1.5")["frame"], 1);
  EXPECT_EQ(ask("events")["events"].back()["what"], std::to_string(-1.5));
  EXPECT_EQ(ask("tap 100 50")["frame"], 3);
  EXPECT_EQ(ask("events")["events"].back()["what"], "a pear");
  EXPECT_TRUE(ask("events")["events"].empty());
  // The rectangle is centred on its point: 100 ± 10 across and 50 ± 5 down.
  EXPECT_EQ(ask("find mark")["nodes"][0]["bounds"], Json({90, 45, 110, 55}));
  EXPECT_EQ(ask("tree")["nodes"].size(), ask("state")["counts"]["nodes"]);
}

/// The fields of every track's keys, in the order in which an answer lists them.
std::map<std::string, std::string> trackFields(bool hasShadow, bool hasHeadDrop) {
  std::map<std::string, std::string> fields{{"char", "rot x y "},
                                            {"pelvisGr", "rot x y "},
                                            {"bodyGr", "rot "},
                                            {"headNeckGr", "rot "},
                                            {"headGr", hasHeadDrop ? "dy rot " : "rot "}};
  if (hasShadow) fields["shadow"] = "alpha x xSc ySc ";
  for (const std::string limb : {"1.", "2."}) {
    for (const char* part : {"whole", "botGr", "handGr"}) fields["arm" + limb + part] = "rot ";
    for (const char* part : {"botGr", "footGr"}) fields["leg" + limb + part] = "rot ";
    fields["leg" + limb + "whole"] = "rot x y ";
  }
  // Five body tracks and six for each pair of limbs make 17, or 18 with a shadow.
  return fields;
}

TEST_F(CommandsTest, EveryClipIsReportedWithWholeKeysUpToItsLastFrame) {
  for (const std::string_view id : clipIds()) {
    SCOPED_TRACE(id);
    const Json answer = ask("clip " + std::string(id));
    const Json& tracks = answer.at("tracks");
    const auto expected =
        trackFields(tracks.contains("shadow"), tracks.at("headGr").at("1").contains("dy"));
    // Equal sizes, together with the lookup of each expected track below, rule out extra tracks.
    EXPECT_EQ(tracks.size(), expected.size());

    int lastKey = 0;
    for (const auto& [track, fields] : expected) {
      EXPECT_TRUE(tracks.at(track).contains("1")) << track;
      for (const auto& [frame, key] : tracks.at(track).items()) {
        // Frames are text keys, in which "10" sorts before "9", so they are compared as numbers.
        lastKey = std::max(lastKey, std::stoi(frame));
        std::string found;
        for (const auto& field : key.items()) found += field.key() + ' ';
        EXPECT_EQ(found, fields) << track << " at " << frame;
      }
    }
    EXPECT_EQ(answer.at("lastFrame"), lastKey);
  }

  const Json run = ask("clip s_run")["tracks"];
  EXPECT_EQ(run["leg1.botGr"]["7"], Json({{"rot", 75}}));
  EXPECT_FALSE(run["char"].contains("15")) << "a part that holds still has no key";
}

TEST_F(CommandsTest, WhatIsNotUnderstoodIsAnErrorAndChangesNothing) {
  for (const char* line : {"", "jump", "step -1", "step x", "tap 1", "tap 1 nan", "tap 1 2 3",
                           "wheel 1 2", "wheel 1 2 x", "key front", "clip none", "shot", "\xff"}) {
    // The last line is a byte that isn't valid UTF-8, and its answer must still parse as JSON.
    EXPECT_TRUE(ask(line).contains("error")) << line;
  }
  // Extra spaces and a trailing carriage return are accepted, and 30 steps come to 1000 ms.
  EXPECT_EQ(ask(" step  30 \r")["ms"], 1000);
}

}  // namespace
}  // namespace jumblix
