/*
 * Makes an SVG document self-contained by copying into it the elements that it borrows from other
 * files, and lists the files involved. Importer first rewrites the references of the root document
 * and notes what they want, then works through that list; each imported element is rewritten the
 * same way and may add to it. A file is known by its path as text, which must therefore be spelled
 * the same each time. withImportedFiles finds the files by text search instead, without a parsed
 * document.
 */
#include "content/picture/svg_imports.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "content/files.hpp"

namespace jumblix::content {
namespace {

namespace fs = std::filesystem;

// Normalised, because paths serve as keys: from /a/b/x.svg, "../c/y.svg" becomes /a/c/y.svg,
// whichever file refers to it.
std::string besides(const std::string& file, std::string_view relative) {
  return (fs::path(file).parent_path() / relative).lexically_normal();
}

void parse(pugi::xml_document& document, const std::string& file) {
  const std::string text = readFile(file);
  if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
    // The parser reports an offset; the line is the number of line breaks before it, plus one.
    const auto line = std::count(text.begin(), text.begin() + result.offset, '\n') + 1;
    throw std::runtime_error(fmt::format("{}:{}: {}", file, line, result.description()));
  }
}

/// Gathers what a document borrows into its <defs>. Ids are given a prefix for each file.
class Importer {
public:
  Importer(pugi::xml_node root, std::string file) : root_(root), rootFile_(std::move(file)) {}

  void run() {
    // The whole root comes first, so that its own ids are known before the loop. A local reference
    // that leads nowhere is then looked for in the root file like any other and reported there.
    rewrite(root_, rootFile_);
    const pugi::xml_node defs = root_.append_child("defs");
    while (!wanted_.empty()) {
      const auto [file, id] = wanted_.back();
      wanted_.pop_back();
      // The same element may be wanted many times, or have arrived inside another one; once
      // present it is not copied again. This also ends circles of references.
      if (!present_.contains({file, id})) import(defs, file, id);
    }
  }

private:
  using Reference = std::pair<std::string, std::string>;  // file and id

  void import(pugi::xml_node defs, const std::string& file, const std::string& id) {
    // Each file is parsed once, however many of its elements are wanted.
    const auto [entry, isNew] = documents_.try_emplace(file);
    if (isNew) parse(entry->second, file);
    const pugi::xml_node element =
        entry->second.find_node([&](pugi::xml_node n) { return n.attribute("id").value() == id; });
    if (!element) throw std::runtime_error(fmt::format("{} has no element #{}", file, id));
    // The copy is rewritten, not the source, whose ids must stay as written for later searches.
    rewrite(defs.append_copy(element), file);
  }

  void rewrite(pugi::xml_node element, const std::string& file) {
    for (pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      const std::string value = attribute.value();
      const std::size_t hash = value.find('#');
      if (name == "id") {
        present_.emplace(file, value);
        attribute = localId(file, value).c_str();
      } else if (name.ends_with("href") && hash != std::string::npos) {
        // A reference that starts with # stays within the file that the element came from, not the
        // root file.
        const std::string from = hash == 0 ? file : besides(file, value.substr(0, hash));
        attribute = ('#' + want(from, value.substr(hash + 1))).c_str();
      } else if (value.starts_with("url(#") && value.ends_with(')')) {
        // For "url(#a)" the hash is at 4 and the size is 7, so one character is taken: "a".
        const std::string id = value.substr(hash + 1, value.size() - hash - 2);
        attribute = fmt::format("url(#{})", want(file, id)).c_str();
      }
    }
    for (const pugi::xml_node child : element.children()) rewrite(child, file);
  }

  std::string want(const std::string& file, const std::string& id) {
    wanted_.emplace_back(file, id);
    return localId(file, id);
  }

  std::string localId(const std::string& file, const std::string& id) {
    if (file == rootFile_) return id;
    // The root file's ids stay as they are. Others get the number of their file, counted from 0 in
    // order of first use: "leaf" becomes "file0-leaf". emplace returns the existing entry for a
    // known file, so its number stays the same.
    return fmt::format("file{}-{}", numbers_.emplace(file, numbers_.size()).first->second, id);
  }

  pugi::xml_node root_;
  std::string rootFile_;
  std::map<std::string, pugi::xml_document> documents_;
  std::map<std::string, std::size_t> numbers_;
  std::set<Reference> present_;
  std::vector<Reference> wanted_;
};

}  // namespace

void loadWithImports(pugi::xml_document& document, const std::string& file) {
  parse(document, file);
  Importer(document.document_element(), file).run();
}

// Every build asks this of every SVG, so it searches the text instead of parsing it.
std::vector<std::string> withImportedFiles(const std::string& file) {
  constexpr std::string_view mark = ".svg#";
  std::vector<std::string> files{file};
  // The list grows while it is walked, which follows references of any depth; an index stays valid
  // where an iterator would not. A file already listed is not added again, so files that refer to
  // each other do not loop.
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string text = readFile(files[i]);
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
      // The path starts after the nearest quotation mark before the match.
      const std::size_t start = text.find_last_of("\"'", at) + 1;
      const std::string other = besides(files[i], text.substr(start, at - start) + ".svg");
      // A missing file is reported by the job that draws the picture.
      if (std::ranges::count(files, other) == 0 && fs::exists(other)) files.push_back(other);
    }
  }
  return files;
}

}  // namespace jumblix::content
