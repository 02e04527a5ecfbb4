#include "platform/video/sample_tables.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace jumblix {
namespace {

constexpr std::uint32_t fourCc(const char (&name)[5]) {
  std::uint32_t code = 0;
  for (int i = 0; i < 4; ++i) code = code << 8 | static_cast<std::uint8_t>(name[i]);
  return code;
}

// The demuxer reads any table that it knows in any box that it reads as a list of boxes, even in a
// sample description, and gives up some ten levels down.
constexpr int deepestBox = 12;

bool holdsBoxes(std::uint32_t type) {
  static constexpr std::uint32_t lists[] = {
      fourCc("moov"), fourCc("trak"), fourCc("mdia"), fourCc("minf"),
      fourCc("stbl"), fourCc("edts"), fourCc("dinf"), fourCc("mvex"),
      fourCc("moof"), fourCc("traf"), fourCc("udta"), fourCc("ilst"),
      fourCc("tref"), fourCc("sinf"), fourCc("schi"), fourCc("wave")};
  return std::ranges::find(lists, type) != std::end(lists);
}

/// The other boxes that bear on the index.
bool bearsOnIndex(std::uint32_t type) {
  static constexpr std::uint32_t tables[] = {fourCc("stsz"), fourCc("stz2"), fourCc("stsc"),
                                             fourCc("stco"), fourCc("co64"), fourCc("elst"),
                                             fourCc("trun"), fourCc("sidx"), fourCc("stsd"),
                                             fourCc("meta"), fourCc("cmov")};
  return std::ranges::find(tables, type) != std::end(tables);
}

/// Numbers of one width, one after another, where the demuxer reads them.
struct Table {
  std::size_t at = 0;
  std::uint64_t count = 0;
  int bits = 32;
};

/// What the tables of one track claim.
struct Track {
  /// The most samples that any size table claims; the index is made as large.
  std::uint64_t samples = 0;
  /// Each edit that shows part of the track indexes its samples again.
  std::uint64_t edits = 0;
  // The last of each table, as the demuxer keeps, to find where the samples lie.
  std::uint64_t sampleCount = 0;
  std::uint64_t sampleSize = 0;
  std::optional<Table> sizes;
  std::optional<Table> runs;
  std::optional<Table> chunks;
};

class Reader {
public:
  explicit Reader(std::string_view file)
      : file_(file), workLeft_(4 * static_cast<std::int64_t>(file.size()) + 4096) {}

  bool fits() {
    readBoxes(0, file_.size(), 0);
    endTrack();
    // The demuxer goes to each segment that an index lists when it seeks, and reads boxes on from
    // there as from the top of the file: one that starts anywhere else would be read unseen here.
    for (const std::uint64_t segment : segments_) {
      if (!std::ranges::binary_search(tops_, segment)) fits_ = false;
    }
    return fits_;
  }

private:
  std::uint64_t number(std::size_t at, int bytes) const {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<std::uint8_t>(file_[at + i]);
    return value;
  }
  /// Of a table that may run past its box, as the demuxer reads on to the end of the file.
  std::optional<Table> table(std::size_t at, std::uint64_t claimed, int bits) const {
    const std::uint64_t held = (file_.size() - std::min(at, file_.size())) * 8 / bits;
    if (at > file_.size()) return std::nullopt;
    return Table{at, std::min(claimed, held), bits};
  }
  std::uint64_t entry(const Table& table, std::uint64_t index) const {
    const std::uint64_t bit = index * table.bits;
    const std::uint64_t value = number(table.at + bit / 8, std::max(table.bits / 8, 1));
    return table.bits == 4 ? (bit % 8 ? value & 0xf : value >> 4) : value;
  }

  bool spend(std::int64_t work) {
    workLeft_ -= work;
    if (workLeft_ < 0) fits_ = false;
    return fits_;
  }

  void readBoxes(std::size_t begin, std::size_t end, int depth) {
    if (depth > deepestBox) return;
    for (std::size_t at = begin; end - at >= 8 && spend(1);) {
      std::uint64_t size = number(at, 4);
      std::size_t header = 8;
      if (size == 1) {
        if (end - at < 16) return;
        size = number(at + 8, 8);
        header = 16;
      } else if (size == 0) {
        size = end - at;
      }
      if (size < header) return;  // So does the demuxer.
      size = std::min<std::uint64_t>(size, end - at);
      if (depth == 0) tops_.push_back(at);
      readBox(static_cast<std::uint32_t>(number(at + 4, 4)), at + header, at + size, depth);
      at += size;
    }
  }

  /// Reads each box that starts anywhere in a sample description, since where its own fields
  /// end, and so where the demuxer looks for boxes, depends on the kind of sample.
  void findBoxes(std::size_t begin, std::size_t end, int depth) {
    if (depth > deepestBox || !spend(static_cast<std::int64_t>(end - begin))) return;
    for (std::size_t at = begin; end - at >= 8 && fits_; ++at) {
      const std::uint64_t size = number(at, 4);
      if (size < 8 || size > end - at) continue;
      const auto type = static_cast<std::uint32_t>(number(at + 4, 4));
      if (holdsBoxes(type) || bearsOnIndex(type)) readBox(type, at + 8, at + size, depth);
    }
  }

  void readBox(std::uint32_t type, std::size_t begin, std::size_t end, int depth) {
    const std::size_t length = end - begin;
    if (type == fourCc("trak")) {
      endTrack();
      track_ = Track{};
    }
    if (holdsBoxes(type)) {
      readBoxes(begin, end, depth + 1);
    } else if (type == fourCc("meta")) {
      // Read as a list from four bytes before its handler, wherever that is.
      for (std::size_t at = begin + 4; at + 4 <= end; at += 4) {
        if (number(at, 4) == fourCc("hdlr")) return readBoxes(at - 4, end, depth + 1);
      }
    } else if (type == fourCc("stsd") && length >= 8) {
      for (std::size_t at = begin + 8; end - at >= 8;) {
        const std::uint64_t size = std::min<std::uint64_t>(number(at, 4), end - at);
        if (size < 8) break;
        findBoxes(at + 8, at + size, depth + 1);
        at += size;
      }
    } else if (type == fourCc("cmov")) {
      fits_ = false;  // Its tables are compressed.
    } else if (length >= 8) {
      readTable(type, begin, end);
    }
  }

  void readTable(std::uint32_t type, std::size_t begin, std::size_t end) {
    const std::uint64_t claimed = number(begin + 4, 4);
    if (type == fourCc("stsz") || type == fourCc("stz2")) {
      if (end - begin < 12) return;
      const bool compact = type == fourCc("stz2");
      const std::uint64_t constant = compact ? 0 : number(begin + 4, 4);
      const auto bits = compact ? static_cast<int>(number(begin + 7, 1)) : 32;
      const std::uint64_t count = number(begin + 8, 4);
      track_.samples = std::max(track_.samples, count);
      track_.sampleCount = count;
      track_.sampleSize = constant;
      track_.sizes.reset();
      if (constant == 0) {
        if (bits != 4 && bits != 8 && bits != 16 && bits != 32) return;
        track_.sizes = table(begin + 12, count, bits);
        // The demuxer refuses a file whose sizes do not all come.
        if (!track_.sizes || track_.sizes->count < count) fits_ = false;
      }
    } else if (type == fourCc("stsc")) {
      track_.runs = table(begin + 8, claimed, 96);
    } else if (type == fourCc("stco") || type == fourCc("co64")) {
      track_.chunks = table(begin + 8, claimed, type == fourCc("co64") ? 64 : 32);
    } else if (type == fourCc("elst")) {
      const bool wide = number(begin, 1) == 1;
      const std::size_t width = wide ? 20 : 12;
      const std::uint64_t edits = std::min<std::uint64_t>(claimed, (end - begin - 8) / width);
      std::uint64_t shown = 0;
      for (std::uint64_t i = 0; i < edits && spend(1); ++i) {
        const std::size_t time = begin + 8 + i * width + (wide ? 8 : 4);
        shown += wide ? number(time, 8) != ~std::uint64_t{0} : number(time, 4) != 0xffffffff;
      }
      track_.edits = std::max(track_.edits, shown);
    } else if (type == fourCc("trun")) {
      index(claimed);
    } else if (type == fourCc("sidx")) {
      readSegments(begin, end);
    }
  }

  /// Notes where each segment of an index starts. The demuxer reads as many as it claims.
  void readSegments(std::size_t begin, std::size_t end) {
    const bool wide = number(begin, 1) == 1;
    const std::size_t first = begin + (wide ? 32 : 24);
    if (first > file_.size()) return;
    std::uint64_t at = wide ? number(begin + 20, 8) : number(begin + 16, 4);
    at = at > file_.size() ? file_.size() + 1 : end + at;
    const std::uint64_t count = number(first - 2, 2);
    for (std::uint64_t i = 0; i < count && first + 12 * (i + 1) <= file_.size() && spend(1); ++i) {
      segments_.push_back(at);
      at = std::min<std::uint64_t>(at + (number(first + 12 * i, 4) & 0x7fffffff), file_.size() + 1);
    }
  }

  void index(std::uint64_t samples) {
    indexed_ = std::min(indexed_ + std::min(samples, maxIndexed + 1), maxIndexed + 1);
    if (indexed_ > maxIndexed) fits_ = false;
  }

  void endTrack() {
    const std::uint64_t times = std::max<std::uint64_t>(track_.edits, 1);
    index(track_.samples > maxIndexed / times ? maxIndexed + 1 : track_.samples * times);
    if (fits_ && !samplesWithinFile()) fits_ = false;
    track_ = Track{};
  }

  /// Goes through the chunks as the demuxer does to index them, until the samples run out.
  bool samplesWithinFile() {
    if (!track_.runs || !track_.chunks || track_.runs->count == 0) return true;
    const Table& runs = *track_.runs;
    const std::uint64_t fileSize = file_.size();
    std::uint64_t left = track_.sampleCount;
    std::uint64_t next = 0;
    std::uint64_t run = 0;
    for (std::uint64_t chunk = 0; chunk < track_.chunks->count && left > 0; ++chunk) {
      while (run + 1 < runs.count && number(runs.at + (run + 1) * 12, 4) <= chunk + 1) ++run;
      const std::uint64_t count = std::min(number(runs.at + run * 12 + 4, 4), left);
      std::uint64_t bytes = count * track_.sampleSize;
      if (track_.sizes) {
        if (!spend(static_cast<std::int64_t>(count))) return false;
        for (std::uint64_t i = 0; i < count; ++i) bytes += entry(*track_.sizes, next + i);
      }
      const std::uint64_t offset = entry(*track_.chunks, chunk);
      if (bytes > fileSize || offset > fileSize - bytes) return false;
      left -= count;
      next += count;
    }
    return true;
  }

  static constexpr auto maxIndexed = static_cast<std::uint64_t>(maxIndexedSamples);

  std::string_view file_;
  std::int64_t workLeft_;
  bool fits_ = true;
  Track track_;
  std::uint64_t indexed_ = 0;
  /// Where the boxes of the top level start, in order.
  std::vector<std::uint64_t> tops_;
  std::vector<std::uint64_t> segments_;
};

}  // namespace

bool sampleTablesFit(std::string_view file) {
  return Reader(file).fits();
}

}  // namespace jumblix
