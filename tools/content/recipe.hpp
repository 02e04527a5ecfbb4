#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jumblix::content {

/// Where a running job puts its results. Nothing reaches the resource folder unless it succeeds.
class Output {
public:
  /// `path` is relative to the resource folder.
  virtual void write(const std::string& path, std::string bytes) = 0;

  /// A path for libraries and programs that can only write to files. It is removed afterwards.
  virtual std::string scratchFile(const std::string& name) = 0;

protected:
  ~Output() = default;
};

/// One unit of work. It runs again only when its inputs or the code of its recipe have changed, on
/// any thread, and must give the same bytes every time. It reports a fault by throwing.
struct Job {
  /// Unique; by custom the resource path of its main result. `--only` matches it.
  std::string name;
  /// Absolute paths of all files that it reads.
  std::vector<std::string> inputs;
  std::function<void(Output&)> run;
};

/// What recipes add their jobs to.
class Book {
public:
  virtual void add(Job job) = 0;

  /// The files in content/ whose names end in `suffix`, sorted, as paths relative to content/.
  /// Files and folders whose names begin with "_" are parts of other sources and are not listed.
  virtual std::vector<std::string> sources(std::string_view suffix) const = 0;

  /// The absolute path of a file given relative to content/.
  virtual std::string locate(const std::string& source) const = 0;

protected:
  ~Book() = default;
};

/// Define one at namespace scope and the compiler finds it:
///
///     const Recipe recipe([](Book& book) { book.add(...); });
///
/// The function runs on every build, so it only lists jobs; the work belongs inside them.
struct Recipe {
  /// The default is the file that defines the recipe, as std::source_location would give it;
  /// Clang before 15 has no std::source_location with this standard library, and its tools read
  /// this header too.
  explicit Recipe(void (*planJobs)(Book&), const char* definedIn = __builtin_FILE());

  static std::span<const Recipe* const> all();

  void (*plan)(Book&);
  std::string_view sourceFile;
};

}  // namespace jumblix::content
