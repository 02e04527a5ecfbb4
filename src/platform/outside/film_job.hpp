#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/time.hpp"
#include "platform/outside/job.hpp"
#include "platform/outside/message.hpp"

// The fields of a film's jobs and of their answers, as both ends write and read them. Each reader
// takes the whole of what it is given, and answers nothing where that is not one.
namespace jumblix {

/// Opens the film of the job's input, of no more pixels than that a picture.
struct FilmOpening {
  static constexpr JobKind job = JobKind::openFilm;

  std::int64_t mostPixels = 1;

  std::string write() const;
  static std::optional<FilmOpening> read(MessageReader& in);
};

/// What the worker found there: no film, or one of that length and size.
struct FilmOpened {
  bool found = false;
  Millis duration{};
  int width = 0;
  int height = 0;
  bool hasSound = false;

  std::string write() const;
  static std::optional<FilmOpened> read(MessageReader& in);
};

/// The picture at that time, at that size, into the job's output.
struct FilmPictureWanted {
  static constexpr JobKind job = JobKind::filmPicture;

  Millis time{};
  int width = 1;
  int height = 1;

  std::string write() const;
  static std::optional<FilmPictureWanted> read(MessageReader& in);
};

/// Whether it was drawn: a picture that the output cannot hold is not.
struct FilmPictureDrawn {
  bool shown = false;

  std::string write() const;
  static std::optional<FilmPictureDrawn> read(MessageReader& in);
};

/// The sound that follows that of the last, or that from a time on, into the job's output.
struct FilmSoundWanted {
  static constexpr JobKind job = JobKind::filmSound;

  std::optional<Millis> from;

  std::string write() const;
  static std::optional<FilmSoundWanted> read(MessageReader& in);
};

/// So many stereo samples at that rate, of which the first is due then; a rate of 0 where there is
/// no sound to be had.
struct FilmSoundGiven {
  static constexpr std::int64_t highestRate = 384000;

  int rate = 0;
  std::size_t count = 0;
  Millis start{};

  std::string write() const;
  /// Of no more samples than that.
  static std::optional<FilmSoundGiven> read(MessageReader& in, std::size_t most);
};

}  // namespace jumblix
