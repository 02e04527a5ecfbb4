#pragma once

#include <span>
#include <string>
#include <vector>

#include "rig_sheet/studio.hpp"

namespace jumblix {

/// One cell of a contact sheet.
struct Shot {
  Casting casting;
  std::string clip;          ///< Empty: the rest pose.
  std::optional<Expr> expr;  ///< With one, the cell shows the head alone.
  FaceSize faceSize = FaceSize::small;
  std::optional<int> frame;  ///< Of the clip or the expression; otherwise that far through it.
  double progress = 0.5;
};

struct SheetRequest {
  std::string file;
  std::vector<Shot> shots;
  int columns = 9;
  double zoom = 1;
  double width = 1;  ///< Widens the cells, for a figure that lies or travels.
};

extern const char* const sheetUsage;

/// Throws std::logic_error for what it does not understand.
SheetRequest parseSheetRequest(std::span<const char* const> arguments);

}  // namespace jumblix
