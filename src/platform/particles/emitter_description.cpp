/*
 * Turns a JSON object into an `EmitterDescription`, or into nothing when a part of it does not
 * fit. A table pairs the keys with functions that each read into one member, and that member's
 * type picks the overload of `read`. Members without a key in the JSON keep the defaults of the
 * struct. The first bad key or value ends the reading, so a half-filled description never gets
 * out.
 */
#include "platform/particles/emitter_description.hpp"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

namespace jumblix {
namespace {

using Description = EmitterDescription;

// Each `read` answers whether the value was of the right kind.

bool read(const Json& json, double& number) {
  if (json.is_number()) number = json;
  return json.is_number();
}

bool read(const Json& json, bool& flag) {
  if (json.is_boolean()) flag = json;
  return json.is_boolean();
}

bool read(const Json& json, std::string& text) {
  if (json.is_string()) text = json;
  return json.is_string();
}

bool read(const Json& json, std::optional<Millis>& time) {
  if (json.is_number()) time = Millis{json.get<double>()};
  return json.is_number();
}

// May have written `first` by the time that `second` turns out to be wrong.
bool readPair(const Json& json, double& first, double& second) {
  return json.is_array() && json.size() == 2 && read(json[0], first) && read(json[1], second);
}

bool read(const Json& json, Point& point) {
  return readPair(json, point.x, point.y);
}

// A lone number has to set both ends, because `most` copies `least` only when a range is made: 5
// gives 5 to 5, and [2, 7] gives 2 to 7. The order of the two ends is not checked.
bool read(const Json& json, Description::Range& range) {
  return (read(json, range.least) && read(json, range.most)) ||
         readPair(json, range.least, range.most);
}

// "square" is accepted but assigns nothing, so it relies on the shape still holding its default.
bool read(const Json& json, Description::Shape& shape) {
  if (json == "disc") shape = Description::Shape::disc;
  if (json == "puff") shape = Description::Shape::puff;
  return json == "square" || json == "disc" || json == "puff";
}

// Six digits get an opaque alpha: "#FF8000" is read as "#FF8000FF" and gives 1, 128 / 255, 0 and
// 1.
bool read(const Json& json, Color& color) {
  std::string text;
  if (!read(json, text) || !text.starts_with('#')) return false;
  if (text.size() == std::string_view("#RRGGBB").size()) text += "FF";
  if (text.size() != std::string_view("#RRGGBBAA").size()) return false;

  std::uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is not a hexadecimal digit, so "#12G456" ends early
  // and is refused. Eight digits just fill the 32 bits and cannot overflow.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return false;
  const auto byte = [bits](int shift) { return ((bits >> shift) & 0xFF) / 255.0; };
  color = {byte(24), byte(16), byte(8), byte(0)};
  return true;
}

// An empty array is refused, because `along` in particle.cpp needs at least one value to work
// with. The defaults are cleared first, so a list from the JSON replaces them and is not added to
// them.
template <class T>
bool read(const Json& json, std::vector<T>& list) {
  if (!json.is_array() || json.empty()) return false;
  list.clear();
  return std::ranges::all_of(json,
                             [&](const Json& item) { return read(item, list.emplace_back()); });
}

// With the member as a template argument, each field gets a plain function of one signature, which
// the constant table can point to.
template <auto member>
bool readField(const Json& json, Description& description) {
  return read(json, description.*member);
}

struct Field {
  std::string_view key;
  bool (*read)(const Json&, Description&);
};

constexpr auto fields = std::to_array<Field>({
    {"shape", readField<&Description::shape>},
    {"images", readField<&Description::images>},
    {"additive", readField<&Description::additive>},
    {"duration", readField<&Description::duration>},
    {"burst", readField<&Description::burst>},
    {"rate", readField<&Description::rate>},
    {"life", readField<&Description::life>},
    {"area", readField<&Description::area>},
    {"direction", readField<&Description::direction>},
    {"distance", readField<&Description::distance>},
    {"speed", readField<&Description::speed>},
    {"gravity", readField<&Description::gravity>},
    {"drag", readField<&Description::drag>},
    {"sway", readField<&Description::sway>},
    {"swayRate", readField<&Description::swayRate>},
    {"size", readField<&Description::size>},
    {"aspect", readField<&Description::aspect>},
    {"rotation", readField<&Description::rotation>},
    {"spin", readField<&Description::spin>},
    {"flutter", readField<&Description::flutter>},
    {"colors", readField<&Description::colors>},
    {"sizeOverLife", readField<&Description::sizeOverLife>},
    {"alphaOverLife", readField<&Description::alphaOverLife>},
    {"colorOverLife", readField<&Description::colorOverLife>},
});

}  // namespace

std::optional<EmitterDescription> EmitterDescription::from(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  EmitterDescription description;
  for (const auto& [key, value] : json.items()) {
    const auto field = std::ranges::find(fields, std::string_view(key), &Field::key);
    // The key is tested first, since there is no `read` to call at the end of the table.
    if (field == fields.end() || !field->read(value, description)) return std::nullopt;
  }
  return description;
}

}  // namespace jumblix
