#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/core/time.hpp"

// Every bound on the workers and on the outside bytes that they are handed, in one place, so that
// what may run at once can be added up here.
namespace jumblix {

namespace worker_limits {

/// The game's own, which the workers that may run beside it share the rest of the budget with.
inline constexpr std::size_t gameMemory = std::size_t{200} << 20;
inline constexpr std::size_t budget = std::size_t{450} << 20;

/// Each worker is held to the data that it makes, not the libraries and fonts that it maps. The
/// shared one decodes the list's pictures, each no larger than the list shows it.
inline constexpr std::size_t pictureMemory = std::size_t{56} << 20;
/// The decoder's frames and one picture, the file being shared with the game: a full-HD film with
/// sound needs some 43 MB. A file whose tables claim more is an error.
inline constexpr std::size_t filmMemory = std::size_t{64} << 20;
/// A page's tree, styles, layout and pictures, and the screens drawn about what shows: the largest
/// pages of the documentation that systems ship, of 300 to 750 KB, take 135 to 175 MB.
inline constexpr std::size_t pageMemory = std::size_t{192} << 20;

/// A page shows only on the parents page, where no film plays, so what may run at once beside the
/// game is the pictures' worker with a film's or with a page's. A worker being ended gives its
/// memory back before the next one of its kind has made any.
static_assert(gameMemory + pictureMemory + std::max(filmMemory, pageMemory) <= budget,
              "the workers that may run at once must stay within the budget beside the game");

/// Processor time, which the game measures of each job as it looks at its worker, and wall time,
/// a backstop of several times that for a machine that is busy with other things.
inline constexpr Millis jobProcessorTime = 1s;
inline constexpr Millis jobDeadline = 4s;
/// A page's layout, after its bytes or a resource have come.
inline constexpr Millis pageProcessorTime = 2s;
inline constexpr Millis pageDeadline = 8s;
/// A film whose pictures take longer than this cannot keep to a few a second, and is an error.
inline constexpr Millis filmPictureTime = 400ms;
/// From its start to its greeting: its libraries and fonts load in under 0.1 s, several times
/// that under a tracer and the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr Millis startAllowance = 20s;
#else
inline constexpr Millis startAllowance = 5s;
#endif
/// All that a worker may spend in its life, which it cannot raise: far more than a page that is
/// read for hours or the longest film that can be downloaded takes, and a backstop should the game
/// stop looking. The shared worker is started anew before a job could take it past this.
inline constexpr Millis lifeProcessorTime = 3600s;
/// Before a worker is started again after one that would not greet the game, doubling to the most.
inline constexpr Millis firstBackOff = 1s;
inline constexpr Millis longestBackOff = 60s;

/// The longest side of a film's picture that either end of a film's jobs takes: of the film that
/// the worker found, and of the picture that the game asks for.
inline constexpr std::int64_t largestFilmSide = 1 << 16;
/// A remote film is held whole while it plays, and shown no larger than the screen, so full HD is
/// plenty; the game's own may be larger.
inline constexpr std::int64_t mostRemoteFilmPixels = std::int64_t{1920} * 1088;
/// Of any film that the worker opens.
inline constexpr std::int64_t mostOwnFilmPixels = std::int64_t{4096} * 2304;
/// The longest side that Cairo draws: of a page's picture, and of the pictures in it.
inline constexpr std::int64_t largestPageSide = 32767;

/// Downloads, which are outside bytes held whole.
inline constexpr std::size_t mostFilmBytes = std::size_t{32} << 20;
inline constexpr std::size_t mostPageBytes = std::size_t{1} << 20;
inline constexpr std::size_t mostStyleSheetBytes = std::size_t{512} << 10;
inline constexpr std::size_t mostPagePictureBytes = std::size_t{4} << 20;

/// The largest packet either side sends. Bulk results go through the job's output.
inline constexpr std::size_t largestPacket = 64 << 10;
/// What the worker takes from the flags that the game starts it with, and refuses beyond.
inline constexpr std::size_t leastFlagMemory = std::size_t{1} << 20;
inline constexpr std::size_t mostFlagMemory = std::size_t{1} << 40;
inline constexpr Millis mostFlagProcessorTime = 24h;

}  // namespace worker_limits

/// What a page may make its worker do, and what the worker may send of it, which the game reads as
/// outside input.
namespace page_limits {
inline constexpr std::size_t longestTitle = 1 << 10;
inline constexpr std::size_t longestAddress = 8 << 10;
inline constexpr std::size_t mostResources = 48;
/// Of the layout that the worker writes, whose lists are held to `mostLinks`.
inline constexpr std::size_t layoutBytes = 4 << 20;
inline constexpr std::size_t mostLinks = layoutBytes / 40;
/// What the addresses of a page's links may take of its layout.
inline constexpr std::size_t mostAddressBytes = 1 << 20;
/// A page may be laid out far longer than anyone scrolls.
inline constexpr double longestPage = 1e9;

/// Browsers build no tree deeper than this, and litehtml recurses once for each level as it lays
/// out and draws.
inline constexpr int deepestElement = 512;
/// Browsers hold spans to these, and litehtml goes beyond its grid where a row and its span add up
/// to more than an int holds.
inline constexpr long mostRowSpan = 65534;
inline constexpr long mostColumnSpan = 1000;
/// Style sheets that a page's sheets import, all told: one that imports itself must come to an end.
inline constexpr int mostImports = 64;
/// A page is a thousand pixels wide, and may be drawn at twice that.
inline constexpr double mostPicturePixels = 2048 * 2048;
/// Of all its pictures together.
inline constexpr double mostPicturesPixels = 8 << 20;

/// Of each download of the page, its style sheets and its pictures.
inline constexpr Millis downloadTimeout = 15s;
/// How long the first picture waits for the style sheets that the page's head links, as a
/// browser's does, so that a page does not show first unstyled.
inline constexpr Millis sheetWait = 1s;
}  // namespace page_limits

/// What a worker process may take, as the table has it; tests shorten them.
struct WorkerLimits {
  std::size_t memory = worker_limits::pictureMemory;
  /// Of each job, unless the job names its own.
  Millis processorTime = worker_limits::jobProcessorTime;
  Millis deadline = worker_limits::jobDeadline;
  Millis pageProcessorTime = worker_limits::pageProcessorTime;
  Millis pageDeadline = worker_limits::pageDeadline;
  Millis startAllowance = worker_limits::startAllowance;
  Millis lifeProcessorTime = worker_limits::lifeProcessorTime;
};

}  // namespace jumblix
