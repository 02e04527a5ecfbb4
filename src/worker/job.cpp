/*
 * Hands each job to what serves its kind, with the sessions carrying the film and page on to later
 * jobs.
 */
#include "worker/job.hpp"

#include "worker/film/film.hpp"
#include "worker/page/page_session.hpp"

namespace jumblix {

std::string decodePictureJob(Job& job);
std::string openFilmJob(Job& job, Sessions& sessions);
std::string filmPictureJob(Job& job, Sessions& sessions);
std::string filmSoundJob(Job& job, Sessions& sessions);

// Libav is quietened before a job can use it. The setup is held by reference, so it must outlast
// the sessions.
Sessions::Sessions(const WorkerSetup& setup) : setup(setup) {
  quietenLibav();
}
// Defined here because destroying the film and page needs their whole types, which the header only
// declares.
Sessions::~Sessions() = default;

std::string work(Job& job, Sessions& sessions) {
  const bool ofAPage = job.kind == JobKind::pageOpen || job.kind == JobKind::pageResource ||
                       job.kind == JobKind::pageDraw || job.kind == JobKind::pageWhole;
  // The game hands fonts to every worker that it gives a page.
  if (ofAPage && !sessions.setup.fonts) return {};
  // The first page job makes the session, and later ones find it again.
  if (ofAPage && !sessions.page) sessions.page = std::make_unique<PageSession>(sessions.setup);
  switch (job.kind) {
    case JobKind::picture: return decodePictureJob(job);
    case JobKind::openFilm: return openFilmJob(job, sessions);
    case JobKind::filmPicture: return filmPictureJob(job, sessions);
    case JobKind::filmSound: return filmSoundJob(job, sessions);
    case JobKind::pageOpen: return sessions.page->open(job);
    case JobKind::pageResource: return sessions.page->give(job);
    case JobKind::pageDraw: return sessions.page->draw(job);
    case JobKind::pageWhole: return sessions.page->layOutWhole(job);
  }
  return {};
}

}  // namespace jumblix
