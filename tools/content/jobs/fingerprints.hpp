#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jumblix::content {

/// The source tree, and what the running program was built from.
struct Project {
  std::filesystem::path folder;
  std::vector<std::filesystem::path> compiledFiles;
  std::optional<std::filesystem::file_time_type> builtAt;
};

std::string digest(std::string_view bytes);

/// Digests of files and code. They are the same in every checkout of the same sources.
class Fingerprints {
public:
  explicit Fingerprints(Project project);

  /// Covers the name and content of a file; for an installed file, its name, size and date.
  const std::string& ofFile(const std::filesystem::path& file);

  /// Covers a source file, the headers that it includes, the files that implement those, and so on.
  /// `sourceFile` is spelled as the compiler saw it. Throws if the code is newer than the program,
  /// whose results would otherwise be cached under the new code's name.
  std::string ofCode(std::string_view sourceFile);

private:
  using Files = std::vector<std::filesystem::path>;

  struct CodeFile {
    Files includes;
    bool registersItself = false;
  };

  std::filesystem::path findCompiled(std::string_view sourceFile) const;
  const CodeFile& scan(const std::filesystem::path& file);
  void findImplementations();

  Project project_;
  std::map<std::string, std::string> digests_;
  std::map<std::string, CodeFile> code_;
  std::map<std::string, Files> implementations_;  ///< by header
};

}  // namespace jumblix::content
