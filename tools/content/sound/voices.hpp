#pragma once

#include "content/sound/recording.hpp"
#include "content/sound/script.hpp"
#include "content/sound/throat.hpp"

namespace jumblix::content::sound {

/// Reads a `.voices` file: who speaks, and then how each feeling can be said.
class VoiceReader : public ScriptReader {
public:
  /// The parts are the noises that phrases may use.
  explicit VoiceReader(Parts parts) : parts_(std::move(parts)) {}

  std::vector<Recording> recordings() const;

private:
  struct Speaker {
    std::string name;
    std::string folder;
    Throat throat;
    double speed = 1;
  };

  struct Saying {
    Phrase phrase;
    /// Empty if anyone may say it.
    std::vector<std::string> speakers;
  };

  struct Feeling {
    std::string name;
    /// For each speaker: the number of recordings and, if the feeling is sung, their length.
    std::vector<double> takes;
    std::vector<double> sungSeconds;
    double level = 0;
    std::vector<Saying> sayings;
  };

  void readLine(Line& line) override;
  void finish() override;
  void addSpeaker(Line& line);
  void addFeeling(Line& line);
  void addSaying(Line& line);
  std::vector<const Phrase*> phrasesFor(const Feeling& feeling, std::size_t speaker) const;
  Recording record(const Feeling& feeling, std::size_t speaker, std::size_t take) const;

  Parts parts_;
  std::vector<Speaker> speakers_;
  std::vector<Feeling> feelings_;
};

}  // namespace jumblix::content::sound
