#pragma once

#include <optional>

#include "content/sound/layers.hpp"
#include "content/sound/recording.hpp"

namespace jumblix::content::sound {

/// What is done to an effect or a voice after it has been mixed.
struct Finish {
  /// In decibels above the loudness of other effects.
  double level = 0;
  /// How much of a small room is heard.
  double room = 0.1;
  /// The length in seconds, if it is to loop.
  std::optional<double> loop;
};

Audio finished(Signal signal, const Finish& finish);

/// Reads `.sounds` and `.parts` files.
class EffectReader : public ScriptReader {
public:
  /// `shared` can be played besides the file's own parts.
  explicit EffectReader(Parts shared = {}) : parts_(std::move(shared)) {}

  const Parts& parts() const { return parts_; }
  const std::vector<Recording>& recordings() const { return recordings_; }

private:
  void readLine(Line& line) override;
  void finish() override;
  void beginLayers(bool looped);
  void beginSound(Line& line);

  Parts parts_;
  std::vector<Recording> recordings_;
  std::string folder_;
  /// The part or sound that is being read.
  std::shared_ptr<Layers> layers_;
  bool looped_ = false;
};

}  // namespace jumblix::content::sound
