#include "platform/web/web_view.hpp"

#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/display/shapes.hpp"
#include "platform/files/files.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/time/clock.hpp"
#include "support/http_server.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel paper{255, 255, 255, 255};

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int time = 0; time < times; ++time) all += text;
  return all;
}

template <class Text>
std::string each(int count, const Text& text) {
  std::string all;
  for (int at = 0; at < count; ++at) all += text(at);
  return all;
}

/// The view fills a screen on which a CSS pixel is a pixel. Its worker has a short deadline, so
/// that pages that would take long fail soon.
class WebViewTest : public PlatformTest {
protected:
  WebViewTest()
      : PlatformTest([](RuntimeOptions& options) {
          options.profile.offline = false;
          options.profile.pixels = {1024, 768};
          options.workers.limits.deadline = 500ms;
        }) {}

  void SetUp() override { SKIP_UNLESS_REACHABLE(server); }

  void load(HttpServer::Reply reply) {
    server.serve("/pages/index", std::move(reply));
    view.request(server.address("/pages/index"));
    step(10);
  }
  std::string title() const { return view.describe().text.value_or(""); }
  std::string redPng() {
    const std::string file = *platform.files.locate(Folder::temporary, "red.png");
    EXPECT_TRUE(Bitmap::filled(4, 4, red).savePng(file));
    return *platform.files.read(Folder::temporary, "red.png");
  }
  long asked(std::string_view path) {
    return std::ranges::count(journaled(Journal::Type::request), server.address(std::string(path)));
  }

  HttpServer server;
  WebView& view = root.add<WebView>(Point{1024, 768}, Size{2048, 1536});
};

TEST_F(WebViewTest, ShowsWhatItsWorkerDrawsWithTheSheetsAndPicturesThatItAskedFor) {
  server.serve("/style/red.png", {.body = redPng()});
  server.serve("/style/main.css", {.body = "@import url(main.css); body { margin: 0 }"
                                           "div { height: 100px; background: url(red.png) }"});
  load({.body = "<title>Hello</title><link rel=stylesheet href=../style/main.css><div></div>"});
  EXPECT_EQ(title(), "Hello");
  const Bitmap picture = capture();
  EXPECT_EQ(picture.at(900, 99), red);
  EXPECT_EQ(picture.at(900, 100), paper);
  EXPECT_EQ(asked("/style/main.css"), 1);
}

// What lies behind it, such as a text that asks for a connection, is covered while it waits.
TEST_F(WebViewTest, UntilItsFirstPictureItIsABlankPageWithDotsThatLightUpInTurn) {
  root.add<Rectangle>(Point{1024, 768}, Size{2048, 1536}).fill = black;
  const auto dots = [this] {
    const Bitmap picture = capture();
    EXPECT_EQ(picture.at(10, 10), paper);
    return std::vector{picture.at(488, 384), picture.at(512, 384), picture.at(536, 384)};
  };
  const std::vector<Pixel> first = dots();
  EXPECT_NE(first[0], paper);
  EXPECT_EQ(first[1], first[2]) << "dimmer";
  EXPECT_NE(first[0], first[1]);
  step(10);
  EXPECT_EQ(dots()[1], first[0]) << "the next is lit";

  load({.body = "<title>Fine</title>"});
  EXPECT_EQ(title(), "Fine");
  EXPECT_EQ(std::ranges::count(capture().pixels, paper), 1024 * 768);
}

/// What shows while its first picture waits, against what a styled page shows there.
constexpr const char* styledPage =
    "<title>Styled</title><link rel=stylesheet href=../style/red.css><body><div></div>";

bool dotsShow(const Bitmap& picture) {
  return picture.at(488, 384) != paper && picture.at(10, 10) == paper;
}

TEST_F(WebViewTest, ItsFirstPictureIsStyledWithTheSheetsThatTheHeadLinks) {
  server.serve("/style/red.css",
               {.body = "body { margin: 0 } div { height: 100px; background: red }"});
  server.serve("/pages/index", {.body = styledPage});
  view.request(server.address("/pages/index"));
  Bitmap picture = capture();
  for (int frame = 0; frame < 30 && dotsShow(picture); ++frame) {
    step();
    picture = capture();
  }
  EXPECT_EQ(picture.at(900, 99), red) << "not first unstyled";
  EXPECT_EQ(picture.at(900, 100), paper);
}

// The frames do not wait for downloads and jobs here, as in the game, and go at about the pace
// of the wall clock.
TEST_F(WebViewTest, ASheetThatDoesNotComeHoldsTheFirstPictureForASecondAtMost) {
  server.serve("/style/red.css", {.fault = HttpServer::Reply::Fault::stall});
  server.serve("/pages/index", {.body = styledPage});
  runtime.waitForRequests(false);
  view.request(server.address("/pages/index"));
  const auto frame = [this] {
    std::this_thread::sleep_for(20ms);
    step();
  };
  for (int frames = 0; frames < 500 && asked("/style/red.css") == 0; ++frames) frame();
  const Millis asked = platform.clock.now();
  while (platform.clock.now() < asked + 800ms) frame();
  EXPECT_TRUE(dotsShow(capture())) << "it waits for the sheet";

  for (int frames = 0; frames < 500 && dotsShow(capture()); ++frames) frame();
  EXPECT_LT(platform.clock.now() - asked, 2s);
  EXPECT_EQ(title(), "Styled");
  EXPECT_EQ(capture().at(900, 10), paper) << "without the sheet";
}

TEST_F(WebViewTest, ScrollsWithinThePageAndFollowsLinks) {
  server.serve("/pages/next", {.body = "<title>Next</title>"});
  load({.body = "<body style='margin: 0'><div style='height: 900px'></div>"
                "<a href=next style='display: block; height: 100px; background: red'></a>"});
  tap({1000, 1500});
  EXPECT_EQ(capture().at(500, 767), paper);

  drag({1000, 1400}, {1000, 100});
  wait(2s);
  EXPECT_EQ(capture().at(500, 667), paper);
  EXPECT_EQ(capture().at(500, 668), red);
  tap({1000, 1500});
  step(5);
  EXPECT_EQ(title(), "Next");
}

TEST_F(WebViewTest, TheWheelScrollsItAHundredPixelsANotch) {
  load({.body = "<body style='margin: 0'><div style='height: 800px'></div>"
                "<div style='height: 100px; background: red'></div>"});
  wheel({1000, 700}, -1);
  step();
  EXPECT_EQ(capture().at(500, 699), paper);
  EXPECT_EQ(capture().at(500, 700), red);
  wheel({1000, 700}, -5);
  step();
  EXPECT_EQ(capture().at(500, 668), red) << "no further than the end";
  wheel({1000, 700}, 5);
  step();
  EXPECT_EQ(capture().at(500, 767), paper);
}

TEST_F(WebViewTest, APageThatCannotBeHadGivesANotice) {
  const HttpServer::Reply replies[] = {{.status = 500, .body = "<title>Trace</title>"},
                                       {.body = std::string(2 << 20, 'x')},
                                       {.status = 302, .location = "file:///etc/passwd"}};
  for (const HttpServer::Reply& reply : replies) {
    load({.body = "<title>Fine</title>"});
    load(reply);
    EXPECT_EQ(title(), "Page not available");
  }
}

TEST_F(WebViewTest, TheNoticeSaysItsWordsAsTheyAre) {
  view.failureNotice = "</p><title>Taken</title>";
  load({.status = 404});
  EXPECT_EQ(title(), "Page not available");
  EXPECT_LT(std::ranges::count(capture().pixels, paper), 1024 * 768);  // Something is written.
}

/// Each once froze the game for seconds, took gigabytes or ended it. In the worker, each passes a
/// limit, and the view shows the notice, drawn by a worker of its own, while the game plays on.
TEST_F(WebViewTest, APageBeyondTheWorkersLimitsGivesTheNotice) {
  const auto classes = each(39000, [](int at) { return fmt::format("c{} ", at); });
  const std::string pages[] = {
      "<b>" + repeated("<div>", 9000) + "x",
      "<style>" + repeated(".c{color:red}", 40000) + "</style><p class='" + classes + "c'>x",
      "<style>" + repeated("*{color:red;background:blue;margin:1px;padding:1px}", 4000) +
          "</style>" + repeated("<i></i>", 1990),
      // A grid of a thousand rows of 10,000 columns, or three thousand.
      "<table><tr>" + repeated("<td colspan=100>x", 100) + repeated("<tr>", 999) + "</table>",
      "<table><tr>" + repeated("<td colspan=100>x", 100) + repeated("<tr>", 2999) + "</table>",
      each(10000, [](int at) {
        return fmt::format("<div style='position: relative; z-index: {}'>x</div>", at);
      })};
  for (const std::string& page : pages) {
    SCOPED_TRACE(page.substr(0, 60));
    load({.body = "<title>Fine</title>"});
    EXPECT_EQ(title(), "Fine");
    load({.body = "<title>Hostile</title>" + page});
    step(5);
    EXPECT_EQ(title(), "Page not available");
    EXPECT_LT(std::ranges::count(capture().pixels, paper), 1024 * 768);
  }
}

// Sheets that together broke its first layout come one at a time once it has been laid out
// without them, and the page is opened again for each that breaks it.
TEST_F(WebViewTest, ASheetThatBreaksThePageIsLeftOut) {
  // It would take gigabytes.
  const std::string sheet = repeated("*{color:red;background:blue;margin:1px;padding:1px}", 4000);
  struct Case {
    std::string folder;
    bool inHead;
    long heavyAsked;
    long redAsked;
  };
  const Case cases[] = {{"/shown", false, 1, 2}, {"/first", true, 2, 3}};
  for (const auto& [folder, inHead, heavyAsked, redAsked] : cases) {
    SCOPED_TRACE(folder);
    server.serve(folder + "/heavy.css", {.body = sheet});
    server.serve(folder + "/red.css", {.body = "div { height: 100px; background: red }"});
    const std::string links = fmt::format(
        "<link rel=stylesheet href={0}/red.css><link rel=stylesheet href={0}/heavy.css>", folder);
    load({.body = "<title>Fine</title>" + (inHead ? links : "") + "<body style='margin: 0'>" +
                  (inHead ? "" : links) + "<div></div>" + repeated("<i></i>", 1990)});
    step(10);
    EXPECT_EQ(title(), "Fine");
    EXPECT_EQ(capture().at(500, 99), red);
    EXPECT_EQ(capture().at(500, 100), paper);
    EXPECT_EQ(asked(folder + "/heavy.css"), heavyAsked);
    EXPECT_EQ(asked(folder + "/red.css"), redAsked)
        << "again, for the page opened without the other";
  }
}

}  // namespace
}  // namespace jumblix
