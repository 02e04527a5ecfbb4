#include "platform/web/web_view.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/bitmap.hpp"
#include "support/big_png.hpp"
#include "support/http_server.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel paper{255, 255, 255, 255};

std::string nested(std::string_view text, int times) {
  std::string all;
  for (int time = 0; time < times; ++time) all += text;
  return all;
}

/// The view fills a screen on which a CSS pixel is a pixel.
class WebViewTest : public PlatformTest {
protected:
  WebViewTest()
      : PlatformTest([](RuntimeOptions& options) {
          options.profile.offline = false;
          options.profile.pixels = {1024, 768};
        }) {}

  void SetUp() override { SKIP_UNLESS_REACHABLE(server); }

  void load(HttpServer::Reply reply) {
    server.serve("/pages/index", std::move(reply));
    view.request(server.address("/pages/index"));
    step(5);
  }
  std::string title() const { return view.describe().text.value_or(""); }

  HttpServer server;
  WebView& view = root.add<WebView>(Point{1024, 768}, Size{2048, 1536});
};

TEST_F(WebViewTest, DrawsTextAndWhatItsSheetsReferTo) {
  const std::string file = *platform.files.locate(Folder::temporary, "red.png");
  ASSERT_TRUE(Bitmap::filled(4, 4, red).savePng(file));
  server.serve("/style/red.png", {.body = *platform.files.read(Folder::temporary, "red.png")});
  server.serve("/style/main.css", {.body = "@import url(main.css); body { margin: 0; color: blue }"
                                           "div { height: 100px; background: url(red.png) }"});
  load({.body = "<link rel=stylesheet href=../style/main.css><div></div><h1>Hello</h1>"});

  const Bitmap picture = capture();
  EXPECT_EQ(picture.at(900, 99), red);
  EXPECT_EQ(picture.at(900, 100), paper);
  EXPECT_GT(std::ranges::count(picture.pixels, blue), 200);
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
  step(2);
  EXPECT_EQ(title(), "Next");
}

TEST_F(WebViewTest, TheWheelScrollsItAHundredPixelsANotch) {
  load({.body = "<body style='margin: 0'><div style='height: 800px'></div>"
                "<div style='height: 100px; background: red'></div>"});
  wheel({1000, 700}, -1);
  EXPECT_EQ(capture().at(500, 699), paper);
  EXPECT_EQ(capture().at(500, 700), red);
  wheel({1000, 700}, -5);
  EXPECT_EQ(capture().at(500, 668), red) << "no further than the end";
  wheel({1000, 700}, 5);
  EXPECT_EQ(capture().at(500, 767), paper);
}

TEST_F(WebViewTest, ReadsNoFilesAndRunsNoScripts) {
  const std::string file = "file://" + *platform.files.locate(Folder::resources, "icon.png");
  load({.body = "<title>Calm</title><script src=x.js></script><script>document.title='Ran'</script>"
                "<link rel=stylesheet href=" +
                file + "><img src=" + file +
                "><a style='display: block; height: 700px' href=" + file + "></a>"});
  tap({1000, 700});
  step(2);
  EXPECT_EQ(title(), "Calm");
  EXPECT_THAT(journaled(Journal::Type::request), ElementsAre(server.address("/pages/index")));
  EXPECT_EQ(std::ranges::count(capture().pixels, paper), 1024 * 768);
}

TEST_F(WebViewTest, ARootThatPosesAsPartOfATableIsABlock) {
  load({.body = "<html style='display: table-cell'><title>Fine</title>a"});
  EXPECT_EQ(title(), "Fine");
}

TEST_F(WebViewTest, APageThatFailsOrIsBeyondReasonGivesANotice) {
  const auto properties = [](int count) {
    std::string css;
    for (int property = 0; property < count; ++property) css += fmt::format("--p{}: x; ", property);
    return css;
  };
  // Eight tables deep, ten cells in each and 19,200 words in the innermost: 40 kB.
  const auto tables = [](const std::string& table, const std::string& cell,
                         const std::string& tableEnd, const std::string& cellEnd) {
    const std::string others = nested(cell + "b" + cellEnd, 9);
    return nested(table + cell, 8) + nested("a ", 19200) + nested(cellEnd + others + tableEnd, 8);
  };
  const HttpServer::Reply replies[] = {
      {.status = 500, .body = "<title>Trace</title>"},
      {.body = std::string(2 << 20, 'x')},
      {.body = nested("<div>", 5000)},
      {.body = nested("<div style='float: left'>a b", 50)},
      {.body = "<table><tr><td colspan=2000000000>"},
      {.body = "<style>body { --a: var(--a); color: var(--a) }</style>"},
      {.body = "<style>i " + nested("div ", 20) + "{ color: red }</style>" + nested("<div>", 50)},
      {.body = "<style>@media screen and ( { p { color: red } }</style>"},
      // litehtml would copy each of these onto each element, and write each var() out in full.
      {.body = "<style>* {" + properties(20000) + "}</style>" + nested("<i></i>", 3000)},
      {.body = "<style>body { --a: " + std::string(60000, 'x') +
               " } p { color: " + nested("var(--a) ", 1000) + "}</style>" + nested("<p></p>", 100)},
      // litehtml drops comments before it reads a sheet.
      {.body = "<style>body { --a: " + std::string(60000, 'x') +
               " } p { color: " + nested("v/**/ar(--a) ", 300) + "}</style><p></p><p></p>"},
      {.body = "<style>body { -/**/-a: " + std::string(60000, 'x') +
               " } p { color: " + nested("var(--a) ", 300) + "}</style><p></p><p></p>"},
      {.body = "<style>body { --a: x //**/* } */" + std::string(60000, 'x') +
               " } p { color: " + nested("var(--a) ", 300) + "}</style><p></p><p></p>"},
      {.body = "<p>" + nested("a ", 450000)},
      // Each table lays out its cells three times, so these would take many seconds.
      {.body = tables("<table>", "<td>", "</table>", "</td>")},
      {.body = "<style>.t { display: table } .c { display: table-cell }</style>" +
               tables("<div class=t>", "<div class=c>", "</div>", "</div>")},
      {.status = 302, .location = "file:///etc/passwd"}};
  for (const HttpServer::Reply& reply : replies) {
    load({.body = "<title>Fine</title>"});
    load(reply);
    EXPECT_EQ(title(), "Page not available");
  }
}

TEST_F(WebViewTest, APageThatTheParserWouldMultiplyGivesANotice) {
  const auto each = [](int count, const auto& text) {
    std::string all;
    for (int at = 0; at < count; ++at) all += text(at);
    return all;
  };
  const auto named = [](std::string_view form) {
    return [form](int at) { return fmt::format(fmt::runtime(form), at); };
  };
  const auto reopened = [&](int open, int blocks) {
    return "<div>" + each(open, named("<b id={}>")) + "</div>" + nested("<div>x</div>", blocks);
  };
  const std::string replies[] = {
      // Each bold element left open is made again in each block: 24,000 elements.
      reopened(60, 400),
      // 105,000, which the parse gives up on before it has made them all.
      reopened(300, 350),
      // gumbo holds each name of a tag against those before it, and each of html's against
      // those that the element has already.
      "<p " + each(6000, named("a{}=''")) + ">x",
      each(60,
           [&](int at) { return "<html " + each(100, named(fmt::format("n{}_{{}} ", at))) + ">"; }),
      // litehtml makes a box of each space and each ideograph.
      "<p>a" + std::string(100000, ' ') + "b",
      "<p>" + nested("\u4e00", 50000),
  };
  for (const std::string& reply : replies) {
    SCOPED_TRACE(reply.substr(0, 60));
    load({.body = "<title>Fine</title>"});
    load({.body = "<title>Fine</title>" + reply});
    EXPECT_EQ(title(), "Page not available");
  }
}

TEST_F(WebViewTest, SpansAreHeldToWhatBrowsersAllow) {
  // A row and its span added up once passed the largest int, and litehtml wrote beyond its grid.
  for (const char* span : {"rowspan=2147483647", "rowspan=4294967298", "rowspan='-2147483649'",
                           "rowspan=0", "rowspan", "colspan=-5", "rowspan=99999 colspan=nan"}) {
    SCOPED_TRACE(span);
    load(
        {.body = fmt::format("<title>Fine</title><table><tr><td style='background: red; width: "
                             "100px; height: 100px'>a</td></tr><tr><td>b</td></tr><tr><td {}>c</td>"
                             "</tr></table>",
                             span)});
    EXPECT_EQ(title(), "Fine");
    EXPECT_GT(std::ranges::count(capture().pixels, red), 90 * 90);
  }
}

TEST_F(WebViewTest, CommentsGoBeforeLitehtmlSeesThemButQuotedTextStays) {
  // litehtml would take a comment out of quotes too, and the rest of the sheet with it.
  const std::string sheet = "[title=\"/*\"] { color: blue } div { height: 100px; background: red }";
  server.serve("/pages/red.css", {.body = "/* Red */ @import url(empty.css);" + sheet});
  server.serve("/pages/empty.css", {.body = "/**/"});
  for (const std::string& style :
       {"<style>" + sheet + "</style>", std::string("<link rel=stylesheet href=red.css>"),
        // litehtml would take them out one by one, moving the rest each time.
        "<style>" + nested("/**/", 200000) + sheet + "</style>"}) {
    load({.body = style + "<body style='margin: 0'><div></div>"});
    step(5);
    EXPECT_EQ(capture().at(500, 99), red);
  }
}

TEST_F(WebViewTest, VariablesOfReasonableSizeAreWrittenOut) {
  load({.body = "<style>:root { --red: rgb(255, 0, 0); --box: 100px } body { margin: 0 }"
                "div { height: var(--box); background: var(--red) }</style><div></div>"});
  EXPECT_EQ(capture().at(500, 99), red);
  EXPECT_EQ(capture().at(500, 100), paper);
}

TEST_F(WebViewTest, APictureOfTooManyPixelsIsLeftOut) {
  server.serve("/pages/huge.png", {.body = clearPng(4096, 4096)});
  ASSERT_TRUE(
      Bitmap::filled(4, 4, red).savePng(*platform.files.locate(Folder::temporary, "r.png")));
  server.serve("/pages/red.png", {.body = *platform.files.read(Folder::temporary, "r.png")});
  load({.body = "<body style='margin: 0'><img src=huge.png style='display: block'>"
                "<img src=red.png style='display: block; width: 100px; height: 100px'>"});
  step(5);
  EXPECT_EQ(capture().at(50, 50), red);
}

TEST_F(WebViewTest, TheNoticeSaysItsWordsAsTheyAre) {
  view.failureNotice = "</p><title>Taken</title>";
  load({.status = 404});
  EXPECT_EQ(title(), "Page not available");
  EXPECT_LT(std::ranges::count(capture().pixels, paper), 1024 * 768);  // Something is written.
}

}  // namespace
}  // namespace jumblix
