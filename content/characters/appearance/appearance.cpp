/*
 * Turns cut-out pieces into placement data and gathers pictures into named sprite sheets. A sheet
 * is used in a fixed order: frames are added one by one, each call giving back the data that names
 * its frame, then a single write stores the sheet and returns its element for the lists. On the
 * way out the descriptor is diverted to a common folder, while the picture keeps its own path.
 */
#include "content/characters/appearance/appearance.hpp"

namespace jumblix::content {
namespace {

double rounded(double value) {
  return std::round(value * 1000) / 1000;
}

/// The characters' descriptors are kept together, where the game finds them by name.
class DescriptorRedirect final : public Output {
public:
  DescriptorRedirect(Output& output, std::string path) : output_(output), path_(std::move(path)) {}

  void write(const std::string& path, std::string bytes) override {
    // Every .json path maps to the same descriptor path, so one redirect suits one sheet.
    output_.write(path.ends_with(".json") ? path_ : path, std::move(bytes));
  }
  std::string scratchFile(const std::string& name) override { return output_.scratchFile(name); }

private:
  Output& output_;
  std::string path_;
};

}  // namespace

Json placementOf(const Cutout& cutout, const Fitting& fitting) {
  Point centre = cutout.centre / fitting.density;
  // The mirror acts on the piece's own axes, so it has to come before the turn. At density 0.5 a
  // centre of (40, 10) becomes (80, 20), then (-80, 20) when flipped, and the scale is 2.
  if (fitting.flip) centre.x = -centre.x;
  centre = fitting.at + rotated(centre, fitting.rotation);
  Json data{{"x", rounded(centre.x)}, {"y", rounded(centre.y)}};
  if (fitting.rotation != 0) data["rot"] = rounded(fitting.rotation);
  if (fitting.density != 1) data["xSc"] = data["ySc"] = rounded(1 / fitting.density);
  if (fitting.flip) data["flip"] = true;
  return data;
}

Fitting thighFitting(const Figure& figure, int limb) {
  const Placement placement = thighPlacement(figure.id, figure.posture, limb);
  return {placement.at, placement.rotation};
}

std::string charName(CharID id) {
  return "char" + std::to_string(charNum(id));
}

std::string charFolder(CharID id) {
  return "characters/" + charName(id) + "/";
}

SheetWriter::SheetWriter(std::string name, std::string path, int width, int height)
    : path_(std::move(path)),
      sheet_{.form = SheetForm::sprite, .name = std::move(name), .width = width, .height = height} {
}

Json SheetWriter::add(const std::string& frame, const Cutout& cutout) {
  sheet_.frames.push_back({frame, cutout.picture()});
  return {{"spriteKey", sheet_.name}, {"id", frame}};
}

Json SheetWriter::write(Output& output, bool trim) {
  sheet_.trim = trim;
  const std::string descriptor = "characters/sheets/" + sheet_.name + ".sheet.json";
  DescriptorRedirect redirect(output, descriptor);
  try {
    writeSheet(redirect, path_, sheet_);
  } catch (const std::exception& error) {
    throw std::runtime_error(sheet_.name + ": " + error.what());
  }
  return {{"key", sheet_.name}, {"fileName", descriptor}};
}

}  // namespace jumblix::content
