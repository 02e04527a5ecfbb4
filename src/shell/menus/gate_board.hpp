#pragma once

#include <array>

#include "platform/display/group.hpp"
#include "shell/language.hpp"

namespace jumblix {

struct GateQuestion {
  std::array<int, 6> numbers{};  ///< Two rows of three.
  int target = 0;
  TextData title;
  TextData instruction;
};

/// One opening of the parental gate. It removes itself when it has closed.
class GateBoard : public Group {
public:
  GateBoard(Birth birth, const Services& services, const GateQuestion& question,
            Callback<void(bool passed)> returnFunc);

  void exit();

private:
  void addCurtainAndBoard(const Services& services);
  void addText(const TextData& text, double textY, double size);
  void addExitButton();
  void addNumber(int number, Point place, bool correct);

  void hold(Node& ring, FingerID finger);
  void letGo(Node& ring);
  void refuse();
  void close();
  void finish();

  Callback<void(bool)> returnFunc_;
  bool pressed_ = false;
  bool exiting_ = false;
  bool passed_ = false;
  std::optional<FingerID> holder_;
  Task holdTimer_;
};

}  // namespace jumblix
