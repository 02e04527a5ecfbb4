/*
 * Answers the film jobs from the one film that the sessions hold. Opening comes first: until it
 * has succeeded, a picture job answers that nothing was shown, and a sound job never asks for
 * samples. Fields that cannot be read still get a written answer.
 */
#include "platform/outside/film_job.hpp"
#include "worker/film/film.hpp"
#include "worker/job.hpp"

namespace jumblix {

std::string openFilmJob(Job& job, Sessions& sessions) {
  const std::optional<FilmOpening> opening = FilmOpening::read(job.fields);
  // Dropped before the new one is opened, so that a failed opening leaves no film rather than the
  // old one.
  sessions.film.reset();
  if (opening && job.input) sessions.film = Film::open(std::move(*job.input), opening->mostPixels);
  if (!sessions.film) return FilmOpened{}.write();
  const Film& film = *sessions.film;
  return FilmOpened{.found = true,
                    .duration = film.duration(),
                    .width = film.width(),
                    .height = film.height(),
                    .hasSound = film.hasSound()}
      .write();
}

std::string filmPictureJob(Job& job, Sessions& sessions) {
  const std::optional<FilmPictureWanted> wanted = FilmPictureWanted::read(job.fields);
  // A picture that the output cannot hold is not drawn.
  const bool shown =
      wanted && sessions.film && job.output &&
      sessions.film->picture(wanted->time, wanted->width, wanted->height, job.output->bytes());
  return FilmPictureDrawn{.shown = shown}.write();
}

std::string filmSoundJob(Job& job, Sessions& sessions) {
  const std::optional<FilmSoundWanted> wanted = FilmSoundWanted::read(job.fields);
  Film::Sound sound;
  if (wanted && sessions.film && job.output) {
    const std::span<std::byte> bytes = job.output->bytes();
    // Only whole samples count, so a remainder of bytes at the output's end is left out.
    const std::span samples(reinterpret_cast<StereoSample*>(bytes.data()),
                            bytes.size() / sizeof(StereoSample));
    sound = sessions.film->sound(wanted->from, samples);
  }
  return FilmSoundGiven{.rate = sound.rate, .count = sound.count, .start = sound.start}.write();
}

}  // namespace jumblix
