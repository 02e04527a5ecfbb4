/*
 * Reads a clip file line by line into a Sheet of curves and bakes that into a Clip. A line sets
 * the length, copies frames from another file or writes keys; copied and written keys both pass
 * through setKey(), which admits only frames within the length set so far. So `frames` has to come
 * before keys beyond frame 1, and a later line replaces what an earlier one put on the same frame.
 * Each `from` line bakes its source with a nested Reader, linked to its copier so that a circle is
 * found.
 */
#include "animations/clip_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "animations/sheet.hpp"

namespace jumblix {
namespace {

using Word = std::string_view;

/// Splits `text` at the first `separator`; the second half is empty if there is none.
std::pair<Word, Word> split(Word text, char separator) {
  const auto at = text.find(separator);
  if (at == Word::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

template <typename Number>
Number toNumber(Word word) {
  Number number{};
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  // from_chars() stops at the first character that it cannot use, so '12x' is refused by the test
  // of the end, and 'inf' and 'nan', which it accepts for a double, by the last test.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) {
    throw ClipError(fmt::format("expected a number, found '{}'", word));
  }
  return number;
}

// `smooth` is not among them: a `frames` line sets it for the keys that name no approach, and
// before a key it would be read as a number and refused.
std::optional<Approach> toApproach(Word word) {
  if (word == "even") return Approach::even;
  if (word == "in") return Approach::in;
  if (word == "out") return Approach::out;
  if (word == "inout") return Approach::inOut;
  return std::nullopt;
}

/// The words of one line, up to its comment.
class Words {
public:
  explicit Words(Word line) : rest_(split(line, '#').first) { skipBlanks(); }

  bool empty() const { return rest_.empty(); }
  Word peek() const { return split(rest_, ' ').first; }

  Word take() {
    const Word word = peek();
    rest_.remove_prefix(word.size());
    skipBlanks();
    return word;
  }

  bool takeIf(Word word) { return peek() == word && !take().empty(); }

private:
  // With nothing but blanks left the search gives npos, which min() cuts to the length so that the
  // rest becomes empty.
  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  Word rest_;
};

/// The channels that the end of a `from` line asks for.
std::vector<const Channel*> selectChannels(Words& words) {
  // Without either word no prefix is read, `named` stays empty and every channel is selected.
  const bool only = words.takeIf("only");
  std::vector<Word> prefixes;
  if (only || words.takeIf("except")) {
    while (!words.empty()) prefixes.push_back(words.take());
  }
  std::vector<const Channel*> named;
  for (const Word prefix : prefixes) {
    const auto before = named.size();
    for (const Channel& channel : allChannels()) {
      if (channel.name.starts_with(prefix)) named.push_back(&channel);
    }
    if (named.size() == before) throw ClipError(fmt::format("no channel begins with '{}'", prefix));
  }
  std::vector<const Channel*> selected;
  for (const Channel& channel : allChannels()) {
    if ((std::ranges::find(named, &channel) != named.end()) == only) selected.push_back(&channel);
  }
  return selected;
}

class Reader {
public:
  Reader(Word name, std::span<const ClipFile> files, const Reader* copier = nullptr)
      : name_(name), files_(files), copier_(copier) {}

  Clip read() {
    // This stands outside the try, so a missing source or a circle is reported at the copier's
    // `from` line.
    Word rest = text();
    int lineNumber = 0;
    try {
      while (!rest.empty()) {
        const auto [line, following] = split(rest, '\n');
        ++lineNumber;
        readLine(Words(line));
        rest = following;
      }
      return bake(sheet_);
    } catch (const ClipError& error) {
      // An error from a source gathers one place per file, as in 'walk.clip:4: base.clip:2: ...'.
      throw ClipError(fmt::format("{}.clip:{}: {}", name_, lineNumber, error.what()));
    }
  }

private:
  Word text() const {
    for (const Reader* reader = copier_; reader != nullptr; reader = reader->copier_) {
      if (reader->name_ == name_) throw ClipError(fmt::format("'{}' copies from itself", name_));
    }
    const auto file = std::ranges::find(files_, name_, &ClipFile::name);
    if (file == files_.end()) throw ClipError(fmt::format("there is no clip '{}'", name_));
    return file->text;
  }

  void readLine(Words words) {
    if (words.empty()) return;
    if (words.takeIf("frames")) {
      readLength(words);
    } else if (words.takeIf("from")) {
      copyFrames(words);
    } else {
      Curve& curve = curveNamed(words.take());
      readKeys(words, curve);
    }
    if (!words.empty()) throw ClipError(fmt::format("unexpected '{}'", words.peek()));
  }

  void readLength(Words& words) {
    const int frames = toNumber<int>(words.take());
    // The length starts at 1, so this refuses zero and negative lengths too.
    if (frames < sheet_.frames) throw ClipError("a clip cannot get shorter");
    sheet_.frames = frames;
    if (words.takeIf("smooth")) usualApproach_ = Approach::smooth;
  }

  void copyFrames(Words& words) {
    const Clip source = Reader(words.take(), files_, this).read();
    int first = 1;
    int last = 1;
    if (words.takeIf("frame")) {
      const auto [begin, end] = split(words.take(), '-');
      first = toNumber<int>(begin);
      last = end.empty() ? first : toNumber<int>(end);
    }
    if (first < 1 || first > last || last > source.lastFrame()) {
      throw ClipError("the source has no such frames");
    }
    // `frame 5-8 at 11` shifts by 11 - 5 = 6, so frames 5 to 8 land on 11 to 14.
    const int shift = words.takeIf("at") ? toNumber<int>(words.take()) - first : 0;
    for (const Channel* channel : selectChannels(words)) {
      for (int frame = first; frame <= last; ++frame) {
        // A baked track has keys only where it changes, so a frame without one takes its pose from
        // the key before.
        const Keyframe* key = findPrevAvailableFrame(source.track(channel->track), frame);
        if (key == nullptr || !(key->*channel->field)) continue;
        setKey(sheet_.curves[channel], frame + shift, {*(key->*channel->field), usualApproach_});
      }
    }
  }

  Curve& curveNamed(Word name) {
    if (name == "leg1.sole") return sheet_.soles[0];
    if (name == "leg2.sole") return sheet_.soles[1];
    const auto channel = std::ranges::find(allChannels(), name, &Channel::name);
    if (channel == allChannels().end()) throw ClipError(fmt::format("unknown channel '{}'", name));
    return sheet_.curves[&*channel];
  }

  // In `0 out 5:10 rest` the value 0 goes to frame 1, 10 to frame 5 with the approach `out`, and
  // `rest`, having no frame of its own, to frame 6 with the value of frame 1, which is 0. Frames
  // rise within one line, but another line for the same curve starts over.
  void readKeys(Words& words, Curve& curve) const {
    int frame = 0;
    do {
      const auto approach = toApproach(words.peek());
      if (approach) words.take();
      const int previous = frame;
      auto [first, second] = split(words.take(), ':');
      frame = second.empty() ? previous + 1 : toNumber<int>(first);
      if (frame <= previous) throw ClipError(fmt::format("frame {} is out of order", frame));
      if (frame > 1 && !curve.contains(1)) throw ClipError("there is no value at frame 1");
      const double value = valueAt(curve, frame, second.empty() ? first : second);
      setKey(curve, frame, {value, approach.value_or(usualApproach_)});
    } while (!words.empty());
  }

  static double valueAt(const Curve& curve, int frame, Word word) {
    if (frame > 1 && word == "rest") return curve.at(1).value;
    // readKeys() has made sure of a key at frame 1, so lower_bound() of a later frame has a key
    // before it.
    if (frame > 1 && word == "hold") return std::prev(curve.lower_bound(frame))->second.value;
    return toNumber<double>(word);
  }

  void setKey(Curve& curve, int frame, CurveKey key) const {
    if (frame < 1 || frame > sheet_.frames) {
      throw ClipError(fmt::format("frame {} is outside the clip", frame));
    }
    curve[frame] = key;
  }

  Word name_;
  std::span<const ClipFile> files_;
  const Reader* copier_;  ///< the reader whose `from` line asked for this file
  Sheet sheet_;
  Approach usualApproach_ = Approach::even;
};

}  // namespace

Clip readClip(std::string_view name, std::span<const ClipFile> files) {
  return Reader(name, files).read();
}

}  // namespace jumblix
