#include "player/commands.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "player/player.hpp"

namespace jumblix {
namespace {

class CommandsTest : public testing::Test {
protected:
  Json ask(std::string_view line) { return Json::parse(commands.answer(line)); }

  Player player;
  Commands commands{player};
};

TEST_F(CommandsTest, TouchesReachTheTreeAndTheAnswersDescribeIt) {
  auto& mark = player.platform.stage.root().add<Rectangle>(Point{100, 50}, Size{20, 10});
  mark.myName = "mark";
  mark.tap.set(mark, [this](const TapEvent&) {
    player.platform.journal.missing("a pear");
    return true;
  });
  ask("events");

  EXPECT_EQ(ask("tap 100 50")["frame"], 2);
  EXPECT_EQ(ask("events")["events"].back()["what"], "a pear");
  EXPECT_TRUE(ask("events")["events"].empty());
  EXPECT_EQ(ask("find mark")["nodes"][0]["bounds"], Json({90, 45, 110, 55}));
  EXPECT_EQ(ask("tree")["nodes"].size(), ask("state")["counts"]["nodes"]);
  EXPECT_TRUE(ask("clip s_run")["tracks"]["arm1.botGr"]["1"].contains("rot"));
}

TEST_F(CommandsTest, WhatIsNotUnderstoodIsAnErrorAndChangesNothing) {
  for (const char* line : {"", "jump", "step -1", "step x", "tap 1", "tap 1 nan", "tap 1 2 3",
                           "key front", "clip none", "shot", "\xff"}) {
    EXPECT_TRUE(ask(line).contains("error")) << line;
  }
  EXPECT_EQ(ask(" step  30 \r")["ms"], 1000);
}

}  // namespace
}  // namespace jumblix
