/*
 * Holds the rules for one character's record: which size a weight means, what colours it shows,
 * and how it goes to and from a save file. The record's defaults steer the reading, since they
 * decide which optional values a file must have and which sports are known. A bad value leaves the
 * default in place and turns the answer of restore to false.
 */
#include "characters/char_record.hpp"

#include <limits>

#include <nlohmann/json.hpp>

#include "characters/skin_colors.hpp"
#include "foundation/colors.hpp"
#include "shell/saved_values.hpp"

namespace jumblix {
namespace {

// With a maxWeight of 100, medium starts at about 31.67 and large at about 68.33: 50 is medium and
// 86 is large.
constexpr double mediumFrom = maxWeight * 0.95 / 3;
constexpr double largeFrom = maxWeight * 2.05 / 3;

Color colorOf(const Rgb255& rgb) {
  return convertColorFrom255(rgb[0], rgb[1], rgb[2]);
}

// Checks the range alone; whether the character has such a garment is not known here.
std::optional<int> clothIDOf(const Json& value) {
  return wholeNumberWithin(value, 1, std::numeric_limits<int>::max());
}

/// Sports that the file lacks keep their stars.
bool restoreStars(CharRecord& record, const Json& saved, int maxStars) {
  if (!saved.is_object()) return false;
  bool valid = true;
  for (const auto& entry : saved.items()) {
    const auto known = record.stars.find(entry.key());
    // The lookup has to come first, as an unknown sport has no entry to write to. It makes the
    // answer false, but the loop goes on to the other sports.
    valid &= known != record.stars.end() &&
             take(known->second, wholeNumberWithin(entry.value(), 0, maxStars));
  }
  return valid;
}

}  // namespace

std::optional<SizeClass> getSizeFromWeight(double weight) {
  if (weight < 0 || weight > maxWeight) return std::nullopt;
  if (weight < mediumFrom) return SizeClass::small;
  return weight < largeFrom ? SizeClass::medium : SizeClass::large;
}

int getNumColors() {
  return skinColors255.size();
}

Color skinColorAt(int index) {
  // Index 1 is the first element of the table.
  return colorOf(skinColors255.at(index - 1));
}

SizeClass CharRecord::size() const {
  return getSizeFromWeight(weight).value_or(SizeClass::small);
}

int CharRecord::worn(ClothesArea area) const {
  if (area == ClothesArea::shoes) return 1;
  return area == ClothesArea::tops ? tops : pants;
}

std::optional<Color> CharRecord::handColor() const {
  const auto rgb = handColor255(id);
  return rgb ? std::optional(colorOf(*rgb)) : std::nullopt;
}

Color CharRecord::patchColor() const {
  return skinColor ? skinColorAt(*skinColor) : handColor().value_or(white);
}

Json toJson(const CharRecord& record) {
  Json saved{{"id", charNum(record.id)}, {"weight", record.weight}, {"tops", record.tops},
             {"pants", record.pants},    {"stars", record.stars},   {"unlocked", record.unlocked}};
  // These two are written only when set, just as restore asks for them only then.
  if (record.skinColor) saved["skinColor"] = *record.skinColor;
  if (record.lightFrontHand) saved["lightFrontHand"] = true;
  return saved;
}

bool restore(CharRecord& record, const Json& saved, int maxStarsPerSport) {
  // `&=` evaluates its right side even after a failure, so one bad value does not keep the later
  // ones from being taken. With `&&` the rest would be lost.
  bool valid = member(saved, "id") == charNum(record.id);
  valid &= take(record.weight, numberWithin(member(saved, "weight"), 0, maxWeight));
  valid &= take(record.tops, clothIDOf(member(saved, "tops")));
  valid &= take(record.pants, clothIDOf(member(saved, "pants")));
  if (record.skinColor) {
    valid &=
        take(record.skinColor, wholeNumberWithin(member(saved, "skinColor"), 1, getNumColors()));
  }
  // A fixed trait: the file must agree with it, but does not change it.
  if (record.lightFrontHand) valid &= member(saved, "lightFrontHand") == true;
  valid &= restoreStars(record, member(saved, "stars"), maxStarsPerSport);

  // Something other than a flag is passed over, but does not spoil the file.
  const Json& unlocked = member(saved, "unlocked");
  take(record.unlocked, flagOf(unlocked));
  return valid && !unlocked.is_null();
}

}  // namespace jumblix
