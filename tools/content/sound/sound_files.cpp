// The rule that turns the sources of effects, voices and songs into sound files.

#include "content/files.hpp"
#include "content/recipe.hpp"
#include "content/sound/audio_file.hpp"
#include "content/sound/effects.hpp"
#include "content/sound/songs.hpp"
#include "content/sound/voices.hpp"

namespace jumblix::content::sound {
namespace {

Script scriptOf(const Book& book, const std::string& source) {
  return {source, readFile(book.locate(source))};
}

/// Reads `source` and adds a job for each of its sounds, which depend on it and on `inputs`.
void addSounds(Book& book, auto reader, const std::string& source,
               std::vector<std::string> inputs = {}) {
  reader.read(scriptOf(book, source));
  inputs.push_back(book.locate(source));
  for (const Recording& recording : reader.recordings()) {
    book.add({recording.path, inputs, [recording](Output& output) {
                output.write(recording.path, encode(recording.render(), formatOf(recording.path)));
              }});
  }
}

const Recipe recipe([](Book& book) {
  EffectReader shared;
  std::vector<std::string> sharedFiles;
  for (const std::string& source : book.sources(".parts")) {
    shared.read(scriptOf(book, source));
    sharedFiles.push_back(book.locate(source));
  }
  for (const std::string& source : book.sources(".song")) addSounds(book, SongReader(), source);
  for (const std::string& source : book.sources(".sounds")) {
    addSounds(book, EffectReader(shared.parts()), source, sharedFiles);
  }
  for (const std::string& source : book.sources(".voices")) {
    addSounds(book, VoiceReader(shared.parts()), source, sharedFiles);
  }
});

}  // namespace
}  // namespace jumblix::content::sound
