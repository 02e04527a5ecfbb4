/*
 * Covers the parts of the desktop host that can be driven without a window: frame timing, the
 * translation of SDL events, and the choice of languages from the environment. Time is passed in
 * as plain numbers or through a clock the test moves itself, so no result depends on the speed of
 * the machine. SDL events are built by hand and given to SdlInput, and what they cause is looked
 * at after a step. The language tests put a map in place of the process's environment.
 */
#include <fstream>
#include <map>

#include <SDL2/SDL_events.h>

#include "platform/device/device.hpp"
#include "platform/display/shapes.hpp"
#include "platform/host/desktop.hpp"
#include "platform/host/frame_pacer.hpp"
#include "platform/host/sdl_input.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

// Every drawing interval divides 10 s, so the last call falls exactly on 10 s, when frame 300 is
// due. At 5 ms most calls yield no frame, while at 250 ms there are 40 calls with 7.5 frames each
// on average, so several must be handed out at once. After a stall of almost an hour just one
// frame comes, not the backlog.
TEST(FramePacer, GivesThirtyFramesASecondAtAnyDrawingRateButSkipsALongStall) {
  for (const Millis drawing : {5ms, 20ms, 250ms}) {
    FramePacer pacer(0ms);
    int frames = 0;
    for (Millis now = drawing; now <= 10s; now += drawing) frames += pacer.takeDueFrames(now);
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(pacer.takeDueFrames(1h), 1);
  }
}

// Steps of 15 ms, where a frame leaves 24 ms: a second would end 6 ms into the next frame.
TEST(SpareTime, BeginsNoStepThatWouldMakeTheNextFrameLateIfItTookAsLongAsTheLast) {
  Millis clock = 9ms;
  const FramePacer pacer(0ms);
  SpareTime ahead;
  // Runs as many steps as fit before the next frame, each moving the clock by the given time. The
  // same SpareTime serves all calls, so the length of the last step in one call decides whether
  // the next call may begin.
  const auto steps = [&](Millis each) {
    int taken = 0;
    ahead.use(
        pacer, [&] { return clock; },
        [&] {
          clock += each;
          ++taken;
          return true;
        });
    return taken;
  };
  // The step goes from 9 ms to 24 ms. Some 9 ms are left until the frame at 33 ms, less than the
  // 15 ms just taken, so no second step begins.
  EXPECT_EQ(steps(15ms), 1);
  EXPECT_LE(clock, frameTime);

  // A step longer than a third of a frame holds up the next only until a frame has a third to
  // spare.
  clock = 9ms;
  EXPECT_EQ(steps(80ms), 1);
  // About 10 ms remain, less than the 11 ms that make a third of a frame, and the last step took
  // 80 ms, so even a step of 1 ms is not begun.
  clock = 23ms;
  EXPECT_EQ(steps(1ms), 0);
  // With 24 ms left there is more than a third to spare, so one step may begin despite the 80 ms
  // before it. It takes 1 ms, and from then on that is the measure, so many more follow.
  clock = 9ms;
  EXPECT_GT(steps(1ms), 10);
}

using SdlInputTest = PlatformTest;

TEST_F(SdlInputTest, FingersArriveApartInContentUnitsAndNeverAsAMouseToo) {
  std::vector<TouchEvent> seen;
  root.add<Rectangle>(Point{}, Size{9000, 9000}).touch.set(life, [&](const TouchEvent& event) {
    seen.push_back(event);
    return true;
  });
  SdlInput input(runtime);
  // The window is 2000 by 768 pixels and a pixel is two units, so the content fills 1024 pixels in
  // the middle with a bar of 488 on either side. The finger at x 0.5 is at pixel 1000, and (1000 -
  // 488) * 2 = 1024. The one at 0.25 is at pixel 500, which gives 24, and the one at 0.1 is at
  // pixel 200, on the bar.
  const auto send = [&](const SDL_Event& event) { input.handle(event, {2000, 768}, 10ms); };

  send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.5, .y = 0.5}});
  send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 8, .x = 0.25, .y = 0.25}});
  send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 9, .x = 0.1, .y = 0.5}});
  // SDL also reports touches as a mouse with this id. The press is where the first finger lies, so
  // it would show up as one more event if it were let through.
  send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                   .which = SDL_TOUCH_MOUSEID,
                   .button = SDL_BUTTON_LEFT,
                   .x = 1000,
                   .y = 384}});
  step();
  ASSERT_EQ(seen.size(), 2U) << "the third finger is on the black bar";
  EXPECT_EQ(seen[0].position, (Point{1024, 768}));
  EXPECT_EQ(seen[1].position, (Point{24, 384}));
  EXPECT_NE(seen[0].id, seen[1].id);
  EXPECT_EQ(seen[0].time, 10ms);

  // Losing the focus cancels both fingers that are down, which adds two events to the two already
  // seen.
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  step();
  ASSERT_EQ(seen.size(), 4U);
  EXPECT_EQ(seen[3].phase, TouchPhase::cancelled);
}

TEST_F(SdlInputTest, TheWheelTurnsOverThePointerAndEscGoesBackAsBackspaceDoes) {
  std::vector<WheelEvent> turns;
  root.add<Rectangle>(Point{}, Size{9000, 9000}).wheel.set(life, [&](const WheelEvent& event) {
    turns.push_back(event);
    return true;
  });
  std::vector<KeyEvent::Key> backKeys;
  platform.device.keys.connect(life, [&](KeyEvent event) {
    if (platform.device.isBackKey(event.key)) backKeys.push_back(event.key);
  });
  SdlInput input(runtime);
  const auto send = [&](const SDL_Event& event) { input.handle(event, {2000, 768}, 10ms); };

  send({.wheel = {.type = SDL_MOUSEWHEEL, .y = 2, .mouseX = 1000, .mouseY = 384}});
  // SDL marks a reversed wheel as flipped and leaves the sign to the reader, so a y of 1 has to
  // arrive as -1 notch.
  send({.wheel = {.type = SDL_MOUSEWHEEL,
                  .y = 1,
                  .direction = SDL_MOUSEWHEEL_FLIPPED,
                  .mouseX = 500,
                  .mouseY = 384}});
  send({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .mouseX = 10, .mouseY = 384}});
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a}) {
    send({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}});
  }
  step();
  ASSERT_EQ(turns.size(), 2U) << "the third is on the black bar";
  // Half a pixel is added before scaling: (1000.5 - 488) * 2 = 1025 and 384.5 * 2 = 769.
  EXPECT_EQ(turns[0].position, (Point{1025, 769})) << "the middle of the pixel";
  EXPECT_EQ(turns[0].notches, 2);
  EXPECT_EQ(turns[1].notches, -1);
  EXPECT_EQ(backKeys, (std::vector{KeyEvent::Key::escape, KeyEvent::Key::backspace}));
}

TEST(LanguageNames, AreThoseOfGlib) {
  // As g_get_language_names gave them, with these variables and no others.
  const struct {
    // LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG, and the first that is not empty
    // decides. An empty variable counts as unset, which is why LC_ALL="" leaves the choice to
    // LC_MESSAGES.
    std::map<std::string, std::string> variables;
    // Each entry is followed by its shorter forms, dropping the codeset first, then the territory,
    // then the modifier. Repeats and empty entries stay, so ":" gives two empty names, and a "C"
    // closes every list.
    std::vector<std::string> names;
  } cases[] = {
      {{}, {"C", "C"}},
      {{{"LANGUAGE", "fr_FR:fr"}, {"LANG", "C"}}, {"fr_FR", "fr", "fr", "C"}},
      {{{"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}},
       {"de_DE.UTF-8", "de_DE", "de.UTF-8", "de", "C"}},
      {{{"LANGUAGE", "fr_FR::de"}}, {"fr_FR", "fr", "", "de", "C"}},
      {{{"LANGUAGE", ":"}}, {"", "", "C"}},
      {{{"LANGUAGE", "C:fr"}}, {"C", "fr", "C"}},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, {"it_IT", "it", "C"}},
      {{{"LANGUAGE", "fr"}, {"LC_ALL", "C"}}, {"fr", "C"}},
      {{{"LANG", "C.UTF-8"}}, {"C.UTF-8", "C", "C"}},
      {{{"LANGUAGE", "sr@latin"}}, {"sr@latin", "sr", "C"}},
      {{{"LANGUAGE", "de_DE.UTF-8@euro"}},
       {"de_DE.UTF-8@euro", "de_DE@euro", "de.UTF-8@euro", "de@euro", "de_DE.UTF-8", "de_DE",
        "de.UTF-8", "de", "C"}},
      {{{"LANGUAGE", "french"}}, {"fr_FR.ISO-8859-1", "fr_FR", "fr.ISO-8859-1", "fr", "C"}},
  };
  // An alias is replaced before the shorter forms are made, so "french" yields the four forms of
  // fr_FR.ISO-8859-1 and not its own name.
  const LocaleAliases aliases{{"french", "fr_FR.ISO-8859-1"}, {"loop", "loop"}};
  for (const auto& [variables, names] : cases) {
    // Like getenv, gives null for a variable that is not set, as distinct from an empty string.
    // The pointer leads into the map of the case, which outlives the call.
    const auto environment = [&](const char* variable) {
      const auto found = variables.find(variable);
      return found == variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(languageNames(environment, aliases), names) << testing::PrintToString(variables);
  }
}

TEST(LocaleAliases, AreReadAsTheCLibraryWritesThem) {
  const TemporaryFolder folder;
  const std::string file = folder.path() + "/locale.alias";
  // The unnamed stream closes at the end of the statement, so the text is on disk before it is
  // read. The first of two lines for "french" wins, the colon after "deutsch" and the trailing
  // comment are dropped, and "lonely", having no value, is left out.
  std::ofstream(file) << "# comment\n\nfrench\tfr_FR.ISO-8859-1\nfrench fr_BE\n"
                         "  deutsch:  de_DE.ISO-8859-1  # old\nlonely\n";
  EXPECT_EQ(readLocaleAliases(file),
            (LocaleAliases{{"french", "fr_FR.ISO-8859-1"}, {"deutsch", "de_DE.ISO-8859-1"}}));
  // A file that does not exist yields no aliases rather than an error.
  EXPECT_TRUE(readLocaleAliases(folder.path() + "/none").empty());
}

}  // namespace
}  // namespace jumblix
