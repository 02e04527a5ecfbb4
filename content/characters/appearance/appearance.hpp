#pragma once

#include <nlohmann/json.hpp>

#include "content/characters/body/figure.hpp"
#include "content/picture/sheet.hpp"

// Each function writes pictures and returns the appearance data that places them.

namespace jumblix::content {

using Json = nlohmann::ordered_json;

/// Where a piece goes in its group.
struct Fitting {
  Point at{};
  double rotation = 0;
  bool flip = false;
  /// Stored pixels for each content unit. The sheets' sizes are fixed, so what is large and never
  /// seen close up is stored smaller.
  double density = 1;
};

/// The keys of a graphic's data that put the cutout's joint where the fitting says.
Json placementOf(const Cutout& cutout, const Fitting& fitting);

Fitting thighFitting(const Figure& figure, int limb);

/// "char7", and "characters/char7/".
std::string charName(CharID id);
std::string charFolder(CharID id);

/// Collects the frames of one sheet in sprite form.
class SheetWriter {
public:
  SheetWriter(std::string name, std::string path, int width, int height);

  /// Returns the data that names the frame.
  Json add(const std::string& frame, const Cutout& cutout);
  /// Returns the sheet's element for the sheet lists.
  Json write(Output& output, bool trim = false);

private:
  std::string path_;
  Sheet sheet_;
};

struct SheetArt {
  Json sheets = Json::array();
  Json parts = Json::object();
};

SheetArt writeSkin(Output& output, const Figure& figure);
SheetArt writeHair(Output& output, CharID id, Posture posture);
/// The parts are the locker pictures, by area and in the order of the cloth ids.
SheetArt writeCloset(Output& output, CharID id);

/// The lists of tops and of pants.
Json writeClothes(Output& output, const Figure& figure);
/// The list of shoes, which serves every size.
Json writeShoes(Output& output, CharID id, Posture posture);

}  // namespace jumblix::content
