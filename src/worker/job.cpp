#include "worker/job.hpp"

#include "worker/film/film.hpp"

namespace jumblix {

std::string decodePictureJob(Job& job);
std::string openFilmJob(Job& job, Sessions& sessions);
std::string filmPictureJob(Job& job, Sessions& sessions);
std::string filmSoundJob(Job& job, Sessions& sessions);

Sessions::Sessions(const WorkerSetup& setup) : setup(setup) {
  quietenLibav();
}
Sessions::~Sessions() = default;

std::string work(Job& job, Sessions& sessions) {
  switch (job.kind) {
    case JobKind::picture: return decodePictureJob(job);
    case JobKind::openFilm: return openFilmJob(job, sessions);
    case JobKind::filmPicture: return filmPictureJob(job, sessions);
    case JobKind::filmSound: return filmSoundJob(job, sessions);
  }
  return {};
}

}  // namespace jumblix
