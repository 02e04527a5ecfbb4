#include "platform/web/web_view.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ranges>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/display/shapes.hpp"
#include "platform/files/files.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/time/clock.hpp"
#include "support/charsets.hpp"
#include "support/fake_worker.hpp"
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

const TemporaryFolder& workerFolder() {
  static const TemporaryFolder folder;
  return folder;
}

/// The view fills a screen on which a CSS pixel is a pixel. Its worker has little processor time,
/// so that pages that would take long fail soon; a fake one, where named, does as it says.
class WebViewTest : public PlatformTest {
protected:
  explicit WebViewTest(const std::string& fakeMode = {})
      : PlatformTest([&fakeMode](RuntimeOptions& options) {
          options.profile.offline = false;
          options.profile.pixels = {1024, 768};
          options.workers.limits.processorTime = options.workers.limits.pageProcessorTime = 500ms;
          if (!fakeMode.empty()) options.workers.program = fakeWorker(workerFolder(), fakeMode);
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

// As in a browser, what a redirected page names builds on where it came from.
TEST_F(WebViewTest, ARedirectedPageFindsItsSheetsWhereItCameFrom) {
  server.serve("/moved/main.css",
               {.body = "body { margin: 0 } div { height: 100px; background: red }"});
  server.serve("/moved/page.html",
               {.body = "<title>Moved</title><link rel=stylesheet href=main.css>"
                        "<div></div>"});
  load({.status = 302, .location = server.address("/moved/page.html")});
  EXPECT_EQ(title(), "Moved");
  EXPECT_EQ(asked("/moved/main.css"), 1);
  EXPECT_EQ(capture().at(900, 99), red);
}

// The worker reads them in the character sets that their headers name, as the page's own bytes
// would.
TEST_F(WebViewTest, ShowsAPageAndItsSheetInTheCharacterSetsThatTheirHeadersName) {
  const std::string page =
      "<title>안내</title><link rel=stylesheet href=style.css><body style='margin: 0'>"
      "<h1>한국어 페이지</h1><p class=a>";
  const std::string sheet = "p.a:before { content: \"日本語のページ\" } h1 { color: red }";
  server.serve("/pages/style.css", {.body = sheet});
  load({.body = page});
  EXPECT_EQ(title(), "안내");
  const Bitmap expected = capture();

  server.serve("/pages/style.css",
               {.body = inCharset(sheet, "CP932"), .type = "text/css; charset=Shift_JIS"});
  load({.body = inCharset(page, "CP949"), .type = "text/html; charset=EUC-KR"});
  EXPECT_EQ(title(), "안내");
  EXPECT_TRUE(capture().pixels == expected.pixels);
}

// Drawn by the libraries that the worker may use once it is confined, text and all.
TEST_F(WebViewTest, ShowsItsDrawingsByPictureAndInline) {
  const std::string drawing =
      "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
      "<rect width='100' height='100' fill='red'/>"
      "<text x='4' y='90' font-size='12' fill='white'>Words</text></svg>";
  server.serve("/pages/red.svg", {.body = drawing});
  load({.body = "<title>Drawn</title><body style='margin: 0'>"
                "<img src=red.svg style='display: block'>"
                "<svg width=100 height=100 style='display: block'>"
                "<rect width=100 height=100 fill=red /></svg>"});
  step(10);
  EXPECT_EQ(title(), "Drawn");
  const Bitmap picture = capture();
  EXPECT_EQ(picture.at(50, 20), red);
  EXPECT_EQ(picture.at(50, 150), red);
  EXPECT_EQ(picture.at(50, 250), paper);
  // The words of the first, in the game's font.
  EXPECT_GT(std::ranges::count_if(std::views::iota(0, 100),
                                  [&](int x) { return picture.at(x, 86) != red; }),
            0);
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
  EXPECT_EQ(view.describe().frame, "waiting");

  load({.body = "<title>Fine</title>"});
  EXPECT_EQ(title(), "Fine");
  EXPECT_EQ(std::ranges::count(capture().pixels, paper), 1024 * 768);
  EXPECT_EQ(view.describe().frame, "picture");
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

TEST_F(WebViewTest, ALinkWithinThePageScrollsToItsElementWithoutDownloadingAgain) {
  const std::string tall = "<div style='height: 1500px'></div>";
  server.serve("/pages/next",
               {.body = "<title>Next</title><body style='margin: 0'>" + tall +
                        "<p id=there style='background: red; margin: 0'>There</p>" + tall});
  load({.body = "<body style='margin: 0; font-size: 40px'><a href='#far'>Far</a><br>"
                "<a href='index#end'>End</a><br><a href='#nowhere'>Nowhere</a><br>"
                "<a href='next#there'>Next</a>" +
                tall + "<h2 id=far style='background: red; margin: 0'>Far</h2>" + tall +
                "<div id=end style='height: 10px; background: red'></div>"});
  const auto scrolledTo = [this](const Point& link) {
    wheel({1000, 700}, 100);
    step();
    tap(link);
    step(5);
    const Bitmap picture = capture();
    for (int row = 0; row < picture.height; ++row) {
      if (picture.at(1000, row) == red) return row;
    }
    return -1;
  };
  EXPECT_EQ(scrolledTo({40, 50}), 0);
  EXPECT_EQ(scrolledTo({40, 150}), 768 - 10) << "no further than the end";
  EXPECT_EQ(scrolledTo({40, 250}), -1) << "where it was";
  EXPECT_EQ(asked("/pages/index"), 1);

  tap({40, 350});
  step(20);
  EXPECT_EQ(title(), "Next");
  EXPECT_EQ(capture().at(1000, 0), red) << "opened there";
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

TEST_F(WebViewTest, ADrawingThatCostsMoreThanTheWorkerAllowsIsLeftOut) {
  // Each group uses the one before twice, so that the last would draw a billion squares.
  std::string drawing =
      "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
      "<rect id='u0' width='1' height='1' fill='blue'/>";
  for (int level = 1; level < 30; ++level) {
    drawing +=
        fmt::format("<g id='u{0}'><use href='#u{1}'/><use href='#u{1}'/></g>", level, level - 1);
  }
  server.serve("/pages/costly.svg", {.body = drawing + "<use href='#u29'/></svg>"});
  server.serve("/pages/red.png", {.body = redPng()});
  load({.body = "<title>Fine</title><body style='margin: 0'>"
                "<img src=costly.svg style='display: block; width: 100px; height: 100px'>"
                "<img src=red.png style='display: block; width: 100px; height: 100px'>"});
  step(10);
  EXPECT_EQ(title(), "Fine");
  const Bitmap picture = capture();
  EXPECT_EQ(picture.at(50, 150), red);
  EXPECT_EQ(picture.at(50, 50), paper);
}

class UnconfinedWorkerWebViewTest : public WebViewTest {
protected:
  UnconfinedWorkerWebViewTest() : WebViewTest("unconfined") {}
};

// Rather than dots for good, which is what the view shows while it waits.
TEST_F(UnconfinedWorkerWebViewTest, WithoutAWorkerTheNoticeIsWrittenByTheGame) {
  testing::internal::CaptureStderr();
  load({.body = "<title>Fine</title>"});
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(title(), view.failureNotice);
  EXPECT_EQ(view.describe().frame, "notice");
  const Bitmap shown = capture();
  EXPECT_LT(std::ranges::count(shown.pixels, paper), 1024 * 768);
  step(10);
  EXPECT_TRUE(capture().pixels == shown.pixels) << "no dot lights up";
}

class TallPageWebViewTest : public WebViewTest {
protected:
  TallPageWebViewTest() : WebViewTest("page") {}
};

// Its worker does not draw the first picture, and scrolling has made another due meanwhile.
TEST_F(TallPageWebViewTest, APictureThatFallsDueWhileOneIsNotDrawnIsDrawn) {
  server.serve("/pages/index", {.body = "<title>Tall</title>"});
  view.request(server.address("/pages/index"));
  for (int frame = 0; frame < 100 && title() != "Tall"; ++frame) step();
  ASSERT_EQ(title(), "Tall");
  wheel({1000, 700}, -1);
  step(3);
  EXPECT_EQ(capture().at(500, 300), red);
}

class BeginningWebViewTest : public WebViewTest {
protected:
  BeginningWebViewTest() : WebViewTest("beginning " + notes()) {}
  static std::string notes() { return workerFolder().path() + "/openings"; }
};

// Its worker lays out the page's beginning with the sheet, and cannot lay out the whole: as where a
// first layout fails, the page is opened again, laid out whole at once, with the sheet given after
// it. Where it was given nothing, the page gives the notice.
TEST_F(BeginningWebViewTest, APageWhoseWholeFailsAfterItsBeginningShowedIsOpenedAsOneThatFailed) {
  for (const bool sheetComes : {true, false}) {
    SCOPED_TRACE(sheetComes);
    std::filesystem::remove(notes());
    server.serve("/pages/sheet.css", {.status = sheetComes ? 200 : 404, .body = "p {}"});
    load({.body = "<title>Red</title>"});
    step(20);
    std::ifstream read(notes());
    const std::string openings(std::istreambuf_iterator<char>(read), {});
    if (sheetComes) {
      EXPECT_EQ(openings, "1\n0\n");
      EXPECT_EQ(title(), "Red");
      EXPECT_EQ(capture().at(500, 400), red);
      EXPECT_EQ(asked("/pages/sheet.css"), 2);
    } else {
      EXPECT_EQ(openings, "1\n1\n") << "the page, then the notice";
      EXPECT_EQ(title(), view.failureNotice);
    }
  }
}

}  // namespace
}  // namespace jumblix
