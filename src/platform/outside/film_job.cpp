/*
 * Turns each film message into text fields and back, one write and read pair for each struct. A
 * reader takes the fields in the order its writer put them, so the two must change together.
 * Numbers that stand for sizes, counts and flags are read with an allowed range, and `whole`
 * decides at the end whether the message stands.
 */
#include "platform/outside/film_job.hpp"

#include "platform/outside/limits.hpp"

namespace jumblix {
namespace {

constexpr std::int64_t largestSide = worker_limits::largestFilmSide;

}  // namespace

std::string FilmOpening::write() const {
  return MessageWriter().integer(mostPixels).take();
}

std::optional<FilmOpening> FilmOpening::read(MessageReader& in) {
  // The upper bound is 2 to the power of 40, far beyond what 32 bits hold, so the field stays 64
  // bits wide.
  return in.whole(FilmOpening{.mostPixels = in.integer(1, std::int64_t{1} << 40)});
}

std::string FilmOpened::write() const {
  MessageWriter out;
  out.integer(found ? 1 : 0);
  // The details follow only after a 1. Without a film the message is the single field 0, and the
  // reader leaves the other members at their defaults.
  if (found) {
    out.number(duration.count()).integer(width).integer(height).integer(hasSound ? 1 : 0);
  }
  return out.take();
}

std::optional<FilmOpened> FilmOpened::read(MessageReader& in) {
  FilmOpened opened{.found = in.integer(0, 1) == 1};
  if (opened.found) {
    opened.duration = Millis{in.number()};
    opened.width = static_cast<int>(in.integer(1, largestSide));
    opened.height = static_cast<int>(in.integer(1, largestSide));
    opened.hasSound = in.integer(0, 1) == 1;
  }
  return in.whole(opened);
}

std::string FilmPictureWanted::write() const {
  return MessageWriter().number(time.count()).integer(width).integer(height).take();
}

std::optional<FilmPictureWanted> FilmPictureWanted::read(MessageReader& in) {
  // The time is read here, before width and height, as it was written first.
  FilmPictureWanted wanted{.time = Millis{in.number()}};
  wanted.width = static_cast<int>(in.integer(1, largestSide));
  wanted.height = static_cast<int>(in.integer(1, largestSide));
  return in.whole(wanted);
}

std::string FilmPictureDrawn::write() const {
  return MessageWriter().integer(shown ? 1 : 0).take();
}

std::optional<FilmPictureDrawn> FilmPictureDrawn::read(MessageReader& in) {
  return in.whole(FilmPictureDrawn{.shown = in.integer(0, 1) == 1});
}

std::string FilmSoundWanted::write() const {
  MessageWriter out;
  // The flag keeps "from time 0" apart from "carry on after the last": the first is written as 1
  // and then the time, the second as 0 alone.
  out.integer(from ? 1 : 0);
  if (from) out.number(from->count());
  return out.take();
}

std::optional<FilmSoundWanted> FilmSoundWanted::read(MessageReader& in) {
  FilmSoundWanted wanted;
  if (in.integer(0, 1) == 1) wanted.from = Millis{in.number()};
  return in.whole(wanted);
}

std::string FilmSoundGiven::write() const {
  return MessageWriter()
      .integer(rate)
      .integer(static_cast<std::int64_t>(count))
      .number(start.count())
      .take();
}

std::optional<FilmSoundGiven> FilmSoundGiven::read(MessageReader& in, std::size_t most) {
  // The range starts at 0 because that rate is a valid answer, meaning no sound; count and start
  // are still sent and read then.
  FilmSoundGiven given{.rate = static_cast<int>(in.integer(0, highestRate))};
  // The caller sets this bound, as only it knows how many samples it can take.
  given.count = static_cast<std::size_t>(in.integer(0, static_cast<std::int64_t>(most)));
  given.start = Millis{in.number()};
  return in.whole(given);
}

}  // namespace jumblix
