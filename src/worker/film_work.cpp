#include "worker/film/film.hpp"
#include "worker/job.hpp"

namespace jumblix {

std::string openFilmJob(Job& job, Sessions& sessions) {
  const std::int64_t maxPixels = job.fields.integer(1, std::int64_t{1} << 40);
  sessions.film.reset();
  if (job.fields.done() && job.input) sessions.film = Film::open(std::move(*job.input), maxPixels);
  MessageWriter answer;
  if (!sessions.film) return answer.integer(0).take();
  const Film& film = *sessions.film;
  return answer.integer(1)
      .number(film.duration().count())
      .integer(film.width())
      .integer(film.height())
      .integer(film.hasSound() ? 1 : 0)
      .take();
}

std::string filmPictureJob(Job& job, Sessions& sessions) {
  const Millis time{job.fields.number()};
  const std::int64_t width = job.fields.integer(1, largestFilmSide);
  const std::int64_t height = job.fields.integer(1, largestFilmSide);
  // A picture that the output cannot hold is not drawn.
  const bool shown = job.fields.done() && sessions.film && job.output &&
                     sessions.film->picture(time, static_cast<int>(width), static_cast<int>(height),
                                            job.output->bytes());
  return MessageWriter().integer(shown ? 1 : 0).take();
}

std::string filmSoundJob(Job& job, Sessions& sessions) {
  std::optional<Millis> from;
  if (job.fields.integer(0, 1) == 1) from = Millis{job.fields.number()};
  Film::Sound sound;
  if (job.fields.done() && sessions.film && job.output) {
    const std::span<std::byte> bytes = job.output->bytes();
    const std::span samples(reinterpret_cast<StereoSample*>(bytes.data()),
                            bytes.size() / sizeof(StereoSample));
    sound = sessions.film->sound(from, samples);
  }
  return MessageWriter()
      .integer(sound.rate)
      .integer(static_cast<std::int64_t>(sound.count))
      .number(sound.start.count())
      .take();
}

}  // namespace jumblix
