#pragma once

#include "content/sound/arrangement.hpp"
#include "content/sound/recording.hpp"
#include "content/sound/script.hpp"

namespace jumblix::content::sound {

struct Song {
  std::string path;
  Arrangement arrangement;
};

/// Reads one `.song` file: the sections of a tune, and then the songs that are made of them.
class SongReader : public ScriptReader {
public:
  const std::vector<Song>& songs() const { return songs_; }
  std::vector<Recording> recordings() const;

private:
  void readLine(Line& line) override;
  void finish() override;
  void readRow(const Line& line);
  void beginSection(Line& line);
  void beginSong(Line& line);
  void addTrack(Line& line);

  std::vector<Section> sections_;
  /// The rows that the last section has taken over from another and not yet replaced.
  std::vector<std::string> borrowed_;
  std::vector<Song> songs_;
};

}  // namespace jumblix::content::sound
