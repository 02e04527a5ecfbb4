/*
 * Hashes files and follows includes to tell whether a job's code or inputs have changed. The
 * constructor first works out which compiled sources implement which headers. ofCode then walks
 * from one source through includes and implementations and joins the digests that ofFile gives for
 * the files it reached. Digests and scanned includes are kept by path for the life of the object,
 * so each file counts as it was when first read.
 */
#include "content/jobs/fingerprints.hpp"

#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <glib.h>

#include "content/files.hpp"

namespace jumblix::content {
namespace {

namespace fs = std::filesystem;

// The added slash keeps neighbours apart: /a/bc/x is not within /a/b.
bool isWithin(const fs::path& file, const fs::path& folder) {
  return file.native().starts_with(folder.native() + "/");
}

std::vector<std::string> quotedIncludes(std::string_view code) {
  constexpr std::string_view directive = "#include \"";
  std::vector<std::string> names;
  for (auto at = code.find(directive); at != std::string_view::npos;
       at = code.find(directive, at)) {
    at += directive.size();
    names.emplace_back(code.substr(at, code.find('"', at) - at));
  }
  return names;
}

}  // namespace

std::string digest(std::string_view bytes) {
  // GLib allocates the text, 40 hexadecimal digits for SHA-1, so it is copied and then freed here.
  gchar* text = g_compute_checksum_for_data(
      G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string result = text;
  g_free(text);
  return result;
}

Fingerprints::Fingerprints(Project project) : project_(std::move(project)) {
  // This scans the sources that have no header, so the constructor too can throw when one is newer
  // than the program.
  findImplementations();
}

const std::string& Fingerprints::ofFile(const fs::path& file) {
  if (const auto known = digests_.find(file); known != digests_.end()) return known->second;
  if (isWithin(file, project_.folder)) {
    // The name starts after the project folder, so /work/p/src/x.cpp in /work/p counts as
    // /src/x.cpp wherever the checkout lies.
    const std::string name = file.native().substr(project_.folder.native().size());
    return digests_[file] = digest(name + '\n' + readFile(file));
  }
  return digests_[file] = digest(fmt::format("{} {} {}", file.native(), fs::file_size(file),
                                             fs::last_write_time(file).time_since_epoch().count()));
}

std::string Fingerprints::ofCode(std::string_view sourceFile) {
  // Being sorted, the set makes the digest independent of the order of the walk. It also ends
  // cycles of includes.
  std::set<std::string> reached;
  Files pending{findCompiled(sourceFile)};
  while (!pending.empty()) {
    const fs::path file = std::move(pending.back());
    pending.pop_back();
    if (!reached.insert(file).second) continue;
    for (const fs::path& header : scan(file).includes) pending.push_back(header);
    for (const fs::path& source : implementations_[file]) pending.push_back(source);
  }
  std::string digests;
  for (const std::string& file : reached) digests += ofFile(file);
  return digest(digests);
}

fs::path Fingerprints::findCompiled(std::string_view sourceFile) const {
  // A compiler cache rewrites paths to be relative to the build folder.
  while (sourceFile.starts_with("../")) sourceFile.remove_prefix(3);
  // ../../src/x.cpp arrives here as src/x.cpp. An absolute path replaces the project folder in
  // this join.
  fs::path file = project_.folder / sourceFile;
  if (fs::exists(file)) return file;
  for (const fs::path& compiled : project_.compiledFiles) {
    if (compiled.native().ends_with("/" + std::string(sourceFile))) return compiled;
  }
  throw std::runtime_error(fmt::format("cannot find {}; build again", sourceFile));
}

const Fingerprints::CodeFile& Fingerprints::scan(const fs::path& file) {
  if (const auto known = code_.find(file); known != code_.end()) return known->second;
  if (project_.builtAt && fs::last_write_time(file) > *project_.builtAt) {
    throw std::runtime_error(file.string() + " is newer than this program; build again");
  }
  const std::string code = readFile(file);
  CodeFile scanned{.registersItself = code.find("\nconst Recipe ") != std::string::npos ||
                                      code.find("\nconst Command ") != std::string::npos};
  const fs::path& root = project_.folder;
  for (const std::string& name : quotedIncludes(code)) {
    // The first folder that has the file wins, starting with the includer's own. Names found in
    // none of them are left out.
    for (const fs::path& folder : {file.parent_path(), root / "src", root, root / "tools"}) {
      if (!fs::exists(folder / name)) continue;
      // Normalised, so that src/a/../b.hpp and src/b.hpp share one key.
      scanned.includes.push_back((folder / name).lexically_normal());
      break;
    }
  }
  return code_[file] = std::move(scanned);
}

// x.cpp implements x.hpp. A file with no header, recipe or command of its own may implement any
// header that it includes from its own folder or from one above.
void Fingerprints::findImplementations() {
  const fs::path kitFolder = project_.folder / "tools/content";
  for (const fs::path& source : project_.compiledFiles) {
    const fs::path ownHeader = fs::path(source).replace_extension(".hpp");
    if (fs::exists(ownHeader)) {
      implementations_[ownHeader].push_back(source);
    } else if (const CodeFile& code = scan(source); !code.registersItself) {
      for (const fs::path& header : code.includes) {
        const fs::path folder = header.parent_path();
        // Headers directly in tools/content are passed over, or each such source below that
        // includes one would count as its implementation.
        if (folder != kitFolder && isWithin(source, folder)) {
          implementations_[header].push_back(source);
        }
      }
    }
  }
}

}  // namespace jumblix::content
