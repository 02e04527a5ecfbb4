#pragma once

#include <memory>

#include "platform/display/text.hpp"
#include "worker/job.hpp"
#include "worker/page/page.hpp"

namespace jumblix {

/// The page that a worker serves, and the fonts in which it sets it.
class PageSession {
public:
  /// Holds the process to the memory that a page may take.
  explicit PageSession(const WorkerSetup& setup);
  /// Reads, before the worker is confined, what a page's drawings otherwise read from a file the
  /// first time: the system's aliases of the names of languages. Has ICU look for its tables in
  /// its library alone.
  static void prepare();

  /// Each answers the fields of its reply.
  std::string open(Job& job);
  std::string give(Job& job);
  std::string draw(Job& job);
  std::string layOutWhole(Job& job);

private:
  /// The layout goes into the output, and its length into the fields.
  std::string answerLayout(Job& job) const;

  Fonts& fonts_;
  std::unique_ptr<Page> page_;  // After the fonts, which it hands back as it goes.
};

}  // namespace jumblix
