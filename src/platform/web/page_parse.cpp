#include "platform/web/page_parse.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace jumblix {

/// Each of gumbo's allocations, linked to the others, so that a parse given up is given back whole.
struct alignas(std::max_align_t) BoundedParse::Block {
  Block* previous;
  Block* next;
};

BoundedParse::BoundedParse(const std::string& html, std::size_t budget)
    : options_(kGumboDefaultOptions), left_(budget) {
  options_.allocator = allocate;
  options_.deallocator = release;
  options_.userdata = this;
  options_.max_errors = 0;
  output_ = run(html);
  if (!output_) releaseAll();
}

BoundedParse::~BoundedParse() {
  if (output_) gumbo_destroy_output(&options_, output_);
  releaseAll();
}

GumboOutput* BoundedParse::run(const std::string& html) {
  // The jump leaves only gumbo's frames, which hold nothing but what the blocks do.
  if (setjmp(overBudget_) != 0) return nullptr;
  return gumbo_parse_with_options(&options_, html.data(), html.size());
}

void* BoundedParse::allocate(void* self, std::size_t size) {
  auto& parse = *static_cast<BoundedParse*>(self);
  auto* block =
      size <= parse.left_ ? static_cast<Block*>(std::malloc(sizeof(Block) + size)) : nullptr;
  if (!block) std::longjmp(parse.overBudget_, 1);
  parse.left_ -= size;
  *block = {nullptr, parse.blocks_};
  if (parse.blocks_) parse.blocks_->previous = block;
  parse.blocks_ = block;
  return block + 1;
}

void BoundedParse::release(void* self, void* memory) {
  if (!memory) return;
  auto& parse = *static_cast<BoundedParse*>(self);
  Block* block = static_cast<Block*>(memory) - 1;
  if (block->previous) {
    block->previous->next = block->next;
  } else {
    parse.blocks_ = block->next;
  }
  if (block->next) block->next->previous = block->previous;
  std::free(block);
}

void BoundedParse::releaseAll() {
  while (blocks_) std::free(std::exchange(blocks_, blocks_->next));
}

namespace {

/// gumbo keeps these on its list of active formatting elements.
constexpr auto formattingTags =
    std::to_array<std::string_view>({"a", "b", "big", "code", "em", "font", "i", "nobr", "s",
                                     "small", "strike", "strong", "tt", "u"});
/// Past the start of one of these, an end tag may leave a formatting element on the list: the
/// element is out of scope, or behind a marker, or the end tag is ignored.
constexpr auto barrierTags =
    std::to_array<std::string_view>({"applet", "caption", "frameset", "marquee", "object", "select",
                                     "table", "td", "template", "th"});
/// Their content is text, except where the rules ignore them or the content is foreign.
constexpr auto textTags = std::to_array<std::string_view>(
    {"iframe", "noembed", "noframes", "script", "style", "textarea", "title", "xmp"});
/// Past the start of one of these, gumbo may read their content as markup.
constexpr auto textIgnoredWithin =
    std::to_array<std::string_view>({"frameset", "math", "select", "svg", "template"});
/// An end tag moves a formatting element past at most this many blocks that are open within it,
/// and leaves it open after that.
constexpr long adoptionLoops = 8;

bool contains(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

bool isDelimiter(char letter) {
  return isSpace(letter) || letter == '/' || letter == '>';
}

bool startsWithName(std::string_view text, std::string_view name) {
  return text.size() >= name.size() &&
         std::ranges::equal(text.substr(0, name.size()), name, [](char letter, char lowered) {
           return std::tolower(static_cast<unsigned char>(letter)) == lowered;
         });
}

/// Reads tags as gumbo's tokenizer does. Which elements hold text rather than markup depends on
/// where they stand, and once an element comes within which that may differ, such an element's
/// content is read as markup, and the page is not taken unless both readings agree where the text
/// would end.
class AttributeScan {
public:
  explicit AttributeScan(std::string_view html) : whole_(html), ends_{html.size()} {
    while (!ambiguous_) {
      if (at_ == ends_.back() && ends_.size() > 1) ends_.pop_back();
      if (at_ == whole_.size()) break;
      readTag();
    }
  }

  double checks() const { return ambiguous_ ? std::numeric_limits<double>::infinity() : checks_; }

private:
  /// A formatting element on gumbo's list, and what had started when it did.
  struct Open {
    long names;
    long barriers;
    long others;
  };
  /// Those of one tag name, the latest last.
  struct Kind {
    std::vector<Open> open;
    double names = 0;
  };

  /// What is read now: all of it, or the content of an element read as markup.
  std::string_view html() const { return whole_.substr(0, ends_.back()); }
  /// Whether what was being read goes on past the element whose content it lies in.
  void readPastEnd() { ambiguous_ = ambiguous_ || ends_.back() < whole_.size(); }

  void readTag() {
    const std::string_view html = this->html();
    at_ = std::min(html.find('<', at_), html.size());
    if (at_ == html.size()) return;
    ++at_;
    const bool end = at('/');
    at_ += end ? 1 : 0;
    if (at_ == html.size() || !std::isalpha(static_cast<unsigned char>(html[at_]))) {
      if (!end && html.substr(at_).starts_with("!--")) return skipComment();
      // A doctype, or what gumbo reads as a comment up to the first '>'.
      if (end || at('!') || at('?')) skipPast('>');
      return;
    }
    std::string name;
    for (; at_ < html.size() && !isDelimiter(html[at_]); ++at_) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[at_])));
    }
    const long names = readAttributes();
    checks_ += static_cast<double>(names) * static_cast<double>(names - 1) / 2;
    end ? closed(name) : opened(name, names);
  }

  /// Answers how many names the tag gives, counting each time a name comes again.
  long readAttributes() {
    const std::string_view html = this->html();
    long names = 0;
    while (true) {
      skipWhile([](char letter) { return isSpace(letter) || letter == '/'; });
      if (at_ == html.size()) {
        readPastEnd();
        return names;
      }
      if (html[at_++] == '>') return names;
      ++names;  // Its first letter may be '='.
      skipWhile([](char letter) { return !isDelimiter(letter) && letter != '='; });
      skipWhile(isSpace);
      if (!at('=')) continue;
      ++at_;
      skipWhile(isSpace);
      if (at('"') || at('\'')) {
        skipPast(html[at_++]);
      } else {
        skipWhile([](char letter) { return !isSpace(letter) && letter != '>'; });
      }
    }
  }

  void opened(const std::string& name, long names) {
    textAsText_ = textAsText_ && !contains(textIgnoredWithin, name);
    foreign_ = foreign_ || name == "svg" || name == "math";
    if (name == "html" || name == "body") {
      // Its names join those of the element one by one, each looked up there first.
      double& merged = name == "html" ? htmlNames_ : bodyNames_;
      checks_ += static_cast<double>(names) * (merged + static_cast<double>(names - 1) / 2);
      merged += static_cast<double>(names);
    }
    if (contains(formattingTags, name)) {
      // Each on the list is looked at, and each of the same tag compared name by name.
      Kind& kind = kinds_[name];
      checks_ += static_cast<double>(open_) + static_cast<double>(names) * kind.names;
      kind.open.push_back({names, barriers_, others_});
      kind.names += static_cast<double>(names);
      ++open_;
    } else {
      ++others_;
      if (contains(barrierTags, name)) {
        ++barriers_;
        checks_ += static_cast<double>(open_);  // A marker is looked up on the list too.
      }
    }
    if (contains(textTags, name)) {
      const std::optional<std::size_t> end = name == "script" ? endOfScript() : endOf(name);
      if (!end) {
        // Text to the end in one reading, and read as markup to the end in the other.
        if (textAsText_) at_ = whole_.size();
        readPastEnd();
      } else if (textAsText_) {
        at_ = *end;
      } else {
        ends_.push_back(*end);
      }
    }
  }

  void closed(const std::string& name) {
    const auto kind = kinds_.find(name);
    if (foreign_ || kind == kinds_.end() || kind->second.open.empty()) return;
    const Open& last = kind->second.open.back();
    if (last.barriers != barriers_ || others_ - last.others >= adoptionLoops) return;
    kind->second.names -= static_cast<double>(last.names);
    kind->second.open.pop_back();
    --open_;
  }

  /// Where an element's text ends at its end tag.
  std::optional<std::size_t> endOf(std::string_view name) const {
    const std::string_view html = this->html();
    for (std::size_t at = html.find("</", at_); at < html.size(); at = html.find("</", at + 2)) {
      const std::string_view tag = html.substr(at + 2);
      if (startsWithName(tag, name) && tag.size() > name.size() && isDelimiter(tag[name.size()])) {
        return at;
      }
    }
    return std::nullopt;
  }

  /// A script's text goes on past its end tag where it holds "<!--" and a start tag of a script.
  std::optional<std::size_t> endOfScript() const {
    const std::string_view html = this->html();
    enum class State { plain, escaped, doublyEscaped } state = State::plain;
    int dashes = 0;
    const auto tagAt = [&](std::size_t at, bool end) {
      const std::string_view opening = end ? "</" : "<";
      if (!html.substr(at).starts_with(opening)) return false;
      const std::string_view tag = html.substr(at + opening.size());
      return startsWithName(tag, "script") && tag.size() > 6 && isDelimiter(tag[6]);
    };
    for (std::size_t at = at_; at < html.size(); ++at) {
      const char letter = html[at];
      if (state == State::plain) {
        if (tagAt(at, true)) return at;
        if (html.substr(at).starts_with("<!--")) {
          state = State::escaped;
          at += 3;
          dashes = 2;
        }
        continue;
      }
      if (letter == '>' && dashes >= 2) {
        state = State::plain;
      } else if (state == State::escaped && tagAt(at, true)) {
        return at;
      } else if (const bool doubly = state == State::doublyEscaped; tagAt(at, doubly)) {
        state = doubly ? State::escaped : State::doublyEscaped;
        at += doubly ? 8 : 7;  // To the letter after the name, which ends it.
      }
      dashes = letter == '-' ? dashes + 1 : 0;
    }
    return std::nullopt;
  }

  bool at(char letter) const { return at_ < html().size() && html()[at_] == letter; }
  template <class Predicate>
  void skipWhile(Predicate predicate) {
    const std::string_view html = this->html();
    while (at_ < html.size() && predicate(html[at_])) ++at_;
  }
  void skipPast(char letter) {
    const std::string_view html = this->html();
    at_ = html.find(letter, at_);
    if (at_ != std::string_view::npos) ++at_;
    if (at_ == std::string_view::npos || at_ > html.size()) {
      at_ = html.size();
      readPastEnd();
    }
  }
  void skipComment() {
    const std::string_view html = this->html();
    at_ += 3;
    if (at('>') || html.substr(at_).starts_with("->")) return skipPast('>');
    const std::size_t ends = std::min(html.find("-->", at_), html.find("--!>", at_));
    if (ends == std::string_view::npos) {
      at_ = html.size();
      return readPastEnd();
    }
    at_ = ends;
    skipPast('>');
  }

  std::string_view whole_;
  /// Where the content of each element that is being read as markup ends, the innermost last.
  std::vector<std::size_t> ends_;
  std::size_t at_ = 0;
  double checks_ = 0;
  double htmlNames_ = 0;
  double bodyNames_ = 0;
  std::map<std::string, Kind, std::less<>> kinds_;
  long open_ = 0;
  long barriers_ = 0;
  long others_ = 0;
  bool foreign_ = false;
  bool textAsText_ = true;
  bool ambiguous_ = false;
};

}  // namespace

double attributeChecks(std::string_view html) {
  return AttributeScan(html).checks();
}

}  // namespace jumblix
