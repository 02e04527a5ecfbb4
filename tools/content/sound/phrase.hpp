#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/sound/curve.hpp"
#include "content/sound/layers.hpp"
#include "content/sound/phones.hpp"

namespace jumblix::content::sound {

/// One phone of a phrase, written `phone:milliseconds/pitch*strength`, such as `a:300/0>7*1>.3`.
struct Syllable {
  const Phone* phone = nullptr;
  double seconds = 0;
  /// In semitones from the speaker's own pitch. Without one it takes that of its neighbour.
  std::optional<Curve> pitch;
  Curve strength{1};
  /// Marks after the phone: `~` quavers, `!` strains, `'` sighs, `^` is struck anew.
  bool quavers = false;
  bool strains = false;
  bool sighs = false;
  bool struck = false;
};

/// A noise of the mouth or the tummy, written `+part`, that starts where it stands in the phrase.
struct Noise {
  double start = 0;
  std::shared_ptr<const Layers> layers;
};

struct Phrase {
  std::vector<Syllable> syllables;
  std::vector<Noise> noises;

  double seconds() const;
};

/// Throws std::invalid_argument at a word that is neither a syllable nor a noise.
Phrase parsePhrase(const std::vector<std::string>& words, const Parts& parts);

}  // namespace jumblix::content::sound
