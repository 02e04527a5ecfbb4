#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files/json.hpp"

namespace jumblix {

class Player;

/// The player's command language: a line in, a line of JSON out.
class Commands {
public:
  explicit Commands(Player& player) : player_(player) {}

  std::string answer(std::string_view line);
  bool quitAsked() const { return quitAsked_; }

private:
  class Words;

  Json run(Words& words);
  Json act(std::string_view command, Words& words);
  Json shot(const std::string& file);
  Json events();

  Player& player_;
  std::size_t eventsReported_ = 0;
  bool quitAsked_ = false;
};

}  // namespace jumblix
