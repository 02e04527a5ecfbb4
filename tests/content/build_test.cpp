/*
 * Builds small scratch projects and checks what is made again, fetched, removed or refused.
 * compile() of a ScratchProject builds from the sources written into it, while build() takes
 * hand-made jobs with the same options, which lets a test choose paths and look on from inside a
 * job. Most tests change something between two builds and compare the counts, the errors and the
 * files in the resource folder. The CodeFingerprint tests build nothing and ask which code files a
 * recipe depends on.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "content/scratch_project.hpp"

namespace jumblix::content {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The digest covers the name but not the path. The name is also what is written, so a result tells
// which job made it.
PlannedJob jobWriting(const std::string& name, const std::string& path) {
  return {{.name = name, .run = [=](Output& output) { output.write(path, name); }}, digest(name)};
}

TEST(Build, RunsOnlyWhatAChangeReaches) {
  ScratchProject tree;
  tree.writeSvg("_parts/dot.svg", 8, 8, "<rect id='dot' width='8' height='8' fill='#f00'/>");
  tree.writeSvg("room/a.svg", 8, 8, "<use href='../_parts/dot.svg#dot'/>");
  tree.writeSvg("room/b.svg", 8, 8, "");
  // Two of three drawings: the one in _parts is only there to be borrowed from.
  EXPECT_EQ(tree.compile().made, 2);
  EXPECT_EQ(tree.compile().made, 0);

  tree.writeSvg("_parts/dot.svg", 8, 8, "<rect id='dot' width='8' height='8' fill='#00f'/>");
  // Only room/a uses the dot, so room/b is left as it is.
  EXPECT_EQ(tree.compile().made, 1);
  EXPECT_EQ(tree.image("room/a.png").at(4, 4), 0xFF0000FF);

  // One job makes a picture and its x05 copy, so losing either of them is enough to run it again.
  fs::remove(tree.resource("room/b-x05.png"));
  EXPECT_EQ(tree.compile().made, 1);
  EXPECT_TRUE(tree.has("room/b-x05.png"));
}

TEST(Build, RemovesWhatHasLostItsSourceButNotWhatOnlyLeavesOut) {
  ScratchProject tree;
  for (const char* name : {"a.json", "b.json", "c.json"})
    tree.write(std::string("content/") + name, "1");
  tree.compile();
  tree.write("content/a.json", "2");
  tree.write("content/b.json", "2");
  fs::remove(tree.project.folder / "content/c.json");

  // Leaves b out although it has changed. Its old result must stay, while that of c goes, because
  // c has no source any more.
  tree.options.only = {"a"};
  tree.compile();
  EXPECT_EQ(tree.json("a.json"), 2);
  EXPECT_EQ(tree.json("b.json"), 1);
  EXPECT_FALSE(tree.has("c.json"));

  tree.options.only.clear();
  // Only b was still behind; a was made in the build before.
  EXPECT_EQ(tree.compile().made, 1);
  EXPECT_EQ(tree.json("b.json"), 2);
}

TEST(Build, NamesEachBadSourceEveryTimeAndMakesTheRest) {
  ScratchProject tree;
  tree.write("content/a.json", "{");
  tree.write("content/b.xml", "<a><b></a>");
  // The newline moves the unclosed group to the second line, which the error has to name.
  tree.writeSvg("c.svg", 8, 8, "\n<g>");
  tree.writeSvg("d.svg", 8, 8, "<path d='M0,0 L5'/>");
  tree.writeSvg("e.svg", 8, 8, "<use href='good.svg#nothing'/>");
  tree.writeSvg("good.svg", 8, 8, "");
  // A failed job must not be remembered as done, or the second run would keep silent about it.
  // ElementsAre also fixes the order of the errors.
  for (int run = 0; run < 2; ++run) {
    EXPECT_THAT(tree.compile().errors,
                ElementsAre(HasSubstr("a.json"), HasSubstr("b.xml"), HasSubstr("c.svg:2"),
                            HasSubstr("d.svg: bad path data"),
                            AllOf(HasSubstr("e.png"), HasSubstr("no element #nothing"))));
  }
  EXPECT_TRUE(tree.has("good.png"));
}

TEST(Build, RefusesClashingAndStrayResultsAndRecovers) {
  ScratchProject tree;
  EXPECT_THAT(build({jobWriting("a", "../stray")}, tree.options).errors,
              ElementsAre(HasSubstr("outside")));

  // With one thread the two jobs cannot overlap, and the clash must be noticed all the same.
  tree.options.threads = 1;
  EXPECT_THAT(build({jobWriting("a", "x"), jobWriting("b", "x")}, tree.options).errors,
              ElementsAre("a and b both make x"));
  // The refused build must leave nothing behind that keeps a from making x afterwards.
  EXPECT_THAT(build({jobWriting("a", "x")}, tree.options).errors, IsEmpty());
  EXPECT_EQ(readFile(tree.resource("x")), "a");
}

TEST(Build, CheckoutsShareACacheWithoutDisturbingEachOther) {
  ScratchProject first;
  ScratchProject second;
  first.options.cacheFolder = second.options.cacheFolder = first.project.folder / "cache";
  first.write("content/a.json", "1");
  second.write("content/a.json", "1");
  EXPECT_EQ(first.compile().made, 1);
  // The same source in another folder gives the same job, so its result comes from the cache and
  // is not made.
  EXPECT_EQ(second.compile().fetched, 1);

  second.write("content/a.json", "2");
  EXPECT_EQ(second.compile().made, 1);
  // Would be 2 if both checkouts held one shared file and the second had written into it.
  EXPECT_EQ(first.json("a.json"), 1);
}

TEST(Build, StampsTheResourcesOnlyWhileAllAreCurrent) {
  ScratchProject tree;
  tree.options.stamp = "stamp";
  const std::string stamp = tree.resource("complete.stamp");
  tree.write("content/a.json", "1");
  tree.write("content/b.json", "1");
  tree.compile();
  EXPECT_EQ(readFile(stamp), "stamp");

  // Gone while the jobs run, so that a build that is stopped half-way leaves none.
  bool stampedMeanwhile = true;
  // Looks for the stamp from inside a running job, the only place where its absence during a build
  // can be seen.
  const PlannedJob spy{{.name = "spy",
                        .run =
                            [&](Output& output) {
                              stampedMeanwhile = fs::exists(stamp);
                              output.write("spy", "");
                            }},
                       digest("spy")};
  EXPECT_THAT(build({spy}, tree.options).errors, IsEmpty());
  EXPECT_FALSE(stampedMeanwhile);
  EXPECT_TRUE(fs::exists(stamp));

  tree.write("content/a.json", "{");
  tree.write("content/b.json", "2");
  EXPECT_THAT(tree.compile().errors, ElementsAre(HasSubstr("a.json")));
  // One error is enough to withhold the stamp, though b was made.
  EXPECT_FALSE(fs::exists(stamp));

  tree.write("content/a.json", "2");
  // The source of a is mended but not built, so its result is out of date and the resources are
  // not complete.
  tree.options.only = {"b"};
  tree.compile();
  EXPECT_FALSE(fs::exists(stamp));
  tree.options.only.clear();
  tree.compile();
  EXPECT_TRUE(fs::exists(stamp));
}

TEST(Build, SimultaneousBuildsRunEachJobOnce) {
  // Atomic, as jobs of four builds add to it from several threads.
  std::atomic<int> runs = 0;
  std::vector<PlannedJob> jobs;
  for (int i = 0; i < 40; ++i) {
    const std::string name = std::to_string(i);
    const auto run = [&runs, name](Output& output) {
      ++runs;
      output.write(name, name);
    };
    jobs.push_back({{.name = name, .run = run}, digest(name)});
  }
  std::array<ScratchProject, 4> trees;
  {
    // Leaving this block destroys the threads, which joins them, so everything below sees finished
    // builds.
    std::vector<std::jthread> builds;
    for (ScratchProject& tree : trees) {
      // The shared cache is where the builds meet: four times 40 jobs are asked for, but each may
      // run only once.
      tree.options.cacheFolder = trees[0].project.folder / "cache";
      // The loop variable refers to an element of trees, so the captured reference outlives its
      // round.
      builds.emplace_back([&] { EXPECT_THAT(build(jobs, tree.options).errors, IsEmpty()); });
    }
  }
  EXPECT_EQ(runs, 40);
  // Every project must have the file, also those whose build did not run the job.
  for (const ScratchProject& tree : trees) EXPECT_EQ(readFile(tree.resource("39")), "39");
}

class CodeFingerprint : public testing::Test {
protected:
  CodeFingerprint() {
    for (const File& file : files) {
      tree.write(file.path, file.text);
      const fs::path path = tree.project.folder / file.path;
      if (path.extension() == ".cpp") tree.project.compiledFiles.push_back(path);
    }
  }

  // Builds a new Fingerprints each time, so that nothing read before an edit is used after it.
  std::string ofRecipe() const {
    return Fingerprints(tree.project).ofCode("../../content/toys/ball.cpp");
  }

  struct File {
    std::string path;
    std::string text;
    // Whether an edit of the file must change the fingerprint.
    bool matters;
  };

  // Code counts if includes lead to it, or if it belongs to a header that does: painter_dots.cpp
  // is included by nobody but goes with painter.hpp, and it alone leads to joints.hpp. In the same
  // way brush.hpp brings in brush.cpp. Including a used header is not enough, so kite.cpp,
  // report.cpp and drum.cpp stay out.
  const std::vector<File> files{
      {"content/toys/ball.cpp", "#include \"content/toys/painter.hpp\"\nconst Recipe r;", true},
      {"content/toys/painter.hpp", "#include \"content/kit/brush.hpp\"", true},
      {"content/toys/painter_dots.cpp", "#include \"painter.hpp\"\n#include \"rig/joints.hpp\"",
       true},
      {"src/rig/joints.hpp", "", true},
      {"tools/content/kit/brush.hpp", "", true},
      {"tools/content/kit/brush.cpp", "", true},
      {"content/toys/kite.cpp", "#include \"content/toys/painter.hpp\"\nconst Recipe r;", false},
      {"tools/content/kit/report.cpp", "#include \"brush.hpp\"\nconst Command c;", false},
      {"tools/content/kit/drum.hpp", "", false},
      {"tools/content/kit/drum.cpp", "#include \"content/kit/brush.hpp\"", false}};
  ScratchProject tree;
};

TEST_F(CodeFingerprint, CoversWhatARecipeUsesAndNothingElse) {
  for (const File& file : files) {
    // Taken anew in each round, because the earlier edits stay in the tree.
    const std::string before = ofRecipe();
    tree.write(file.path, file.text + "\n// edited");
    EXPECT_EQ(ofRecipe() != before, file.matters) << file.path;
  }
}

TEST_F(CodeFingerprint, IsRefusedForCodeNewerThanTheProgram) {
  const fs::path header = tree.project.folder / "src/rig/joints.hpp";
  tree.project.builtAt = fs::last_write_time(header) + std::chrono::hours(1);
  EXPECT_NO_THROW(ofRecipe());
  // One second newer than the program. The recipe reaches this header only by way of
  // painter_dots.cpp, so indirect code is checked too.
  fs::last_write_time(header, *tree.project.builtAt + std::chrono::seconds(1));
  EXPECT_THROW(ofRecipe(), std::runtime_error);
}

}  // namespace
}  // namespace jumblix::content
