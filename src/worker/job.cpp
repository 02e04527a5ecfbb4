#include "worker/job.hpp"

#include "worker/page/page_session.hpp"

namespace jumblix {

std::string decodePictureJob(Job& job);

Sessions::Sessions(const WorkerSetup& setup) : setup(setup) {}
Sessions::~Sessions() = default;

std::string work(Job& job, Sessions& sessions) {
  if (job.kind != JobKind::picture && !sessions.page) {
    sessions.page = std::make_unique<PageSession>(sessions.setup);
  }
  switch (job.kind) {
    case JobKind::picture: return decodePictureJob(job);
    case JobKind::pageOpen: return sessions.page->open(job);
    case JobKind::pageResource: return sessions.page->give(job);
    case JobKind::pageDraw: return sessions.page->draw(job);
  }
  return {};
}

}  // namespace jumblix
