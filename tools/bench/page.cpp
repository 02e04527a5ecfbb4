#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "bench/child.hpp"
#include "bench/figures.hpp"
#include "bench/parts.hpp"
#include "platform/render/bitmap.hpp"
#include "play/online_test.hpp"

namespace jumblix::bench {
namespace {

/// As long as the largest pages of documentation that a parent may reach.
constexpr auto pageSizes = std::to_array<std::size_t>({350 << 10, 700 << 10});
constexpr double firstPictureBudget = 1;
/// The page's own, which the waiting page has not.
constexpr Pixel paper{0xF4, 0xF0, 0xE6, 255};

/// A sheet of a documentation site's size: most of its rules are for pages other than this one.
std::string documentationSheet() {
  std::string css = fmt::format(
      "body {{ margin: 0; background: #{:02x}{:02x}{:02x}; font-size: 16px }}"
      "div.body {{ padding: 0 20px 30px 30px; max-width: 900px }}"
      "h2 {{ margin: 1.2em 0 .4em; border-bottom: 1px solid #ccc }} a.headerlink {{ color: #c60f0f;"
      " visibility: hidden }} code.literal {{ background: #ecf0f3; padding: 0 1px }}"
      "dl.function > dt {{ background: #eeeeee; border-left: 3px solid #2b5b84 }}"
      "div.highlight pre {{ background: #eeffcc; padding: 5px 10px; border: 1px solid #ac9 }}"
      "table.docutils td {{ border: 1px solid #aaa; padding: 2px 5px }}"
      ".k {{ color: #007020; font-weight: bold }} .nf {{ color: #06287e }} .s {{ color: #4070a0 }}",
      paper.r, paper.g, paper.b);
  for (int rule = 0; rule < 400; ++rule) {
    css += fmt::format(
        ".section-{0} .note-{0} > p.admonition-{0}, div.sidebar-{0} ul li.toc-{0} {{ margin: 0 0 "
        "{1}px; color: #404040; border: 1px solid #e1e4e5 }}\n",
        rule, rule % 20);
  }
  return css;
}

/// Sections of prose, functions, code and tables, as documentation is made, to about that size.
std::string documentationPage(std::size_t size) {
  std::string html =
      "<!DOCTYPE html><html><head><meta charset=utf-8><title>A large page</title>"
      "<link rel=stylesheet href=/docs/docs.css></head><body><div class=document><div class=body>";
  for (int section = 0; html.size() < size; ++section) {
    html += fmt::format(
        "<section id=s{0}><h2>Part {0} of the reference<a class=headerlink href=#s{0}>¶</a></h2>"
        "<p>This part describes <code class='docutils literal'><span class=pre>name_{0}</span>"
        "</code> and how it works with the others; see <a class='reference internal' "
        "href=#s{1}>part {1}</a> for what comes before it, and the notes below for the cases that "
        "it leaves open. Each of its arguments is checked before any of them is used.</p>"
        "<dl class='py function'><dt class=sig id=f{0}><span class=sig-name>call_{0}</span>"
        "(<em>first</em>, <em>second=None</em>)</dt><dd><p>Returns what it was given, changed as "
        "its <em>second</em> argument says, or raises an error where that cannot be done.</p>"
        "</dd></dl><div class=highlight><pre><span class=k>def</span> <span class=nf>call_{0}"
        "</span>(first, second=None):\n    <span class=k>return</span> first <span class=k>or"
        "</span> <span class=s>'none'</span>\n</pre></div><table class=docutils><tr><td>Value"
        "</td><td>Meaning</td></tr><tr><td><code>{0}</code></td><td>the part's own number</td>"
        "</tr></table></section>",
        section, section / 2);
  }
  return html + "</div></div></body></html>";
}

/// The parents page, showing a page from its request until its first picture.
class Reader : public Child<OnlineTest> {
protected:
  void open() {
    start({});
    game->runtime.waitForRequests(false);
  }

  /// Seconds of the wall clock, since the worker runs beside the game, whose frames come in
  /// time as in a window; nothing where it shows none within 10 s.
  std::optional<double> secondsUntil(const std::function<bool()>& shown) {
    tap("forParents");
    passGate();
    waitUntil([&] { return !game->journaled(Journal::Type::webView).empty(); },
              "the page asked for");
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (int frame = 1; !shown(); ++frame) {
      if (Clock::now() - start > 10s) return std::nullopt;
      game->step();
      std::this_thread::sleep_until(start +
                                    std::chrono::duration_cast<Clock::duration>(frame * frameTime));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
};

/// One of those pages, made here.
class MadeReader : public Reader {
public:
  explicit MadeReader(std::size_t size) {
    server.serve("/jumblix-for-parents-ios", {.body = documentationPage(size)});
    server.serve("/docs/docs.css", {.body = documentationSheet()});
    open();
  }

  double firstPicture() {
    const std::optional<double> time = secondsUntil(
        [&] { return shows("A large page") && game->capture().at(1024, 400) == paper; });
    if (!time) throw std::runtime_error("the page showed no picture");
    return *time;
  }
};

/// A page of a folder, served as its site would be, with its sheets and pictures.
class FolderReader : public Reader {
public:
  FolderReader(const std::string& folder, const std::string& page) {
    server.serveFolder(folder, "/pages/");
    server.serve("/jumblix-for-parents-ios",
                 {.status = 302, .location = server.address("/pages/" + page)});
    open();
  }

  /// Nothing where it shows no picture of its own, or the notice.
  std::optional<double> firstPicture() {
    const std::optional<double> time = secondsUntil([&] { return what() != "waiting"; });
    if (!time || what() != "picture" || title() == "Page not available") return std::nullopt;
    return time;
  }

private:
  NodeDescription view() const {
    for (const Node* node : game->nodes()) {
      if (NodeDescription description = node->describe(); description.kind == "webView") {
        return description;
      }
    }
    return {};
  }
  std::string what() const { return view().frame; }
  std::string title() const { return view().text.value_or(""); }
};

/// Those of a developer's own corpus of real pages, which the project does not hold: the file that
/// `JUMBLIX_BENCH_PAGES` names lists a folder and a page of it on each line.
void measureFolderPages(const char* list) {
  std::ifstream pages(list);
  if (!pages) throw std::runtime_error(fmt::format("no list of pages at {}", list));
  for (std::string folder, page; pages >> folder >> page;) {
    const std::filesystem::path file = std::filesystem::path(folder) / page;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw std::runtime_error(fmt::format("no page at {}", file.string()));
    const OffscreenContext context(fullSize);
    const std::string what = fmt::format("{} ({} KB)", page, size >> 10);
    if (const std::optional<double> time = FolderReader(folder, page).firstPicture()) {
      print({what, *time, "s", firstPictureBudget});
    } else {
      print({what, 0, "s", std::nullopt, "gave the notice"});
    }
  }
}

}  // namespace

void measurePage() {
  printHeading("The parents page, showing a large page of documentation");
  for (const std::size_t size : pageSizes) {
    const OffscreenContext context(fullSize);
    const double time = MadeReader(size).firstPicture();
    print({fmt::format("first picture, {} KB", size >> 10), time, "s", firstPictureBudget});
  }
  if (const char* list = std::getenv("JUMBLIX_BENCH_PAGES")) {
    printHeading("The parents page, showing the pages that JUMBLIX_BENCH_PAGES lists");
    measureFolderPages(list);
  }
}

}  // namespace jumblix::bench
