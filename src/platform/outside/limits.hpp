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

/// What a worker maps beside its data, which its address space holds as well: the libraries, some
/// 160 MB, FFmpeg's and the drawings' most of it; the fonts of one that sets text, 35 MB; and the
/// jobs' memory that the game hands it, a film's bytes (32 MB at most) and a picture of the screen
/// (33 MB on a 4K one) the largest. Fair jobs map 180 MB beside a picture's or a film's data and
/// 210 MB beside a page's, whose threads' stacks count as data. Memory reserved but neither written
/// nor run counts only here.
inline constexpr std::size_t mappedBesideData = std::size_t{384} << 20;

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
/// What the game watches of each worker all the time, job or not, as often as this: a look reads
/// its processor clock and one file of the system's about it, some 15 us.
inline constexpr Millis workerLook = 250ms;
/// With no job a worker only waits for one, which costs next to nothing, so what it spends then
/// may come to this much at once, regained at this share of the wall's time: a worker that takes
/// a core while it waits is ended within a look or two.
inline constexpr Millis idleProcessorTime = 200ms;
inline constexpr double idleProcessorShare = 0.05;
/// Threads at once. Pictures and films are decoded on one; a page's font lookups each take a
/// thread of Pango's pool, which fair pages take up to nine of, and the start a few more.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int sanitizersThreads = 2;  // Their own watch of what it has resident.
#else
inline constexpr int sanitizersThreads = 0;
#endif
inline constexpr int pictureThreads = 8 + sanitizersThreads;
inline constexpr int filmThreads = 8 + sanitizersThreads;
inline constexpr int pageThreads = 64 + sanitizersThreads;
/// What it has resident beyond its data: its libraries and fonts, which fair workers have 27 to 65
/// MB of, and the shared memory that the game hands it, a film of up to 32 MB and a picture of
/// the screen's size. Shared mappings of its own count too, which the limit of its data does not.
inline constexpr std::size_t residentBeyondData = std::size_t{96} << 20;
/// The sanitizers' shadow and what they hold back count as resident, and their own watch ends a
/// worker at twice its data.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::size_t residentDataShare = 2;
#else
inline constexpr std::size_t residentDataShare = 1;
#endif
/// Its own error output, which the game passes on a line at a time: a fair worker writes a line
/// as it fails, such as the call that its confinement refused or that it ran out of memory, and a
/// sanitizer's report is some dozens. Past that it is ended.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int errorLinesAtOnce = 400;
inline constexpr std::size_t errorBytes = std::size_t{64} << 10;
#else
inline constexpr int errorLinesAtOnce = 8;
inline constexpr std::size_t errorBytes = std::size_t{4} << 10;
#endif
inline constexpr double errorLinesASecond = 2;
/// Of each line passed on; the rest is cut.
inline constexpr std::size_t longestErrorLine = 400;
/// What the game's error output may hold back while it cannot take more without blocking.
inline constexpr std::size_t errorOutputWaiting = std::size_t{16} << 10;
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
/// The text that a page or sheet makes in UTF-8, where it came in another character set: none
/// takes more than three bytes of it for each of its own, so this holds any page whole.
inline constexpr std::size_t mostDecodedBytes = 3 * mostPageBytes;

/// The largest packet either side sends. Bulk results go through the job's output.
inline constexpr std::size_t largestPacket = 64 << 10;
/// Of the build's name in a worker's greeting, which the game compares with its own.
inline constexpr std::size_t longestBuildName = 1 << 10;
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
/// Of a download's Content-Type, of which the game hands the worker no more.
inline constexpr std::size_t longestType = 1 << 10;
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
