/*
 * Gives a test its own folder of sources, compiles it with the program's build code and reads the
 * results back. The usual order is write or writeSvg, then compile, then has, image or json;
 * sources may be changed and compiled again in the same tree. Paths given to write count from the
 * project folder, those given to the readers from the resource folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/files.hpp"
#include "content/jobs/build.hpp"
#include "content/picture/codecs.hpp"

namespace jumblix::content {

/// A small source tree in a temporary folder, compiled by the rules for SVG and plain files.
class ScratchProject {
public:
  // mkdtemp fills in the X's inside the pattern itself, so it needs a writable buffer. Recipes
  // with /rules/ in their source path are copied, and the copies name the empty file written here,
  // which exists in this tree.
  ScratchProject() {
    std::string pattern = testing::TempDir() + "content-XXXXXX";
    project.folder = mkdtemp(pattern.data());
    options.resourceFolder = project.folder / "resources";
    options.threads = 3;
    write("content/rules.cpp", "");
    for (const Recipe* recipe : Recipe::all()) {
      if (recipe->sourceFile.find("/rules/") == std::string_view::npos) continue;
      rules_.emplace_back(*recipe).sourceFile = "content/rules.cpp";
    }
  }
  // The destructor deletes the folder, so a copy would remove it while the other object still uses
  // it.
  ScratchProject(const ScratchProject&) = delete;
  ScratchProject& operator=(const ScratchProject&) = delete;
  ~ScratchProject() { std::filesystem::remove_all(project.folder); }

  void write(const std::string& path, const std::string& text) const {
    writeFile(project.folder / path, text);
  }

  void writeSvg(const std::string& source, int width, int height, const std::string& body) const {
    write("content/" + source, "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                                   std::to_string(width) + "' height='" + std::to_string(height) +
                                   "'>" + body + "</svg>");
  }

  // The recipe pointers lead into rules_, which stays unchanged after construction, so they hold
  // for the whole build.
  BuildReport compile() const {
    std::vector<const Recipe*> recipes;
    for (const Recipe& rule : rules_) recipes.push_back(&rule);
    return build(planJobs(project, recipes), options);
  }

  std::string resource(const std::string& path) const { return options.resourceFolder / path; }
  bool has(const std::string& path) const { return std::filesystem::exists(resource(path)); }
  Image image(const std::string& path) const { return loadImage(resource(path)); }
  nlohmann::json json(const std::string& path) const {
    return nlohmann::json::parse(readFile(resource(path)));
  }

  Project project;
  BuildOptions options;

private:
  std::vector<Recipe> rules_;
};

}  // namespace jumblix::content
