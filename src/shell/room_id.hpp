/*
 * Names the three rooms; sports breaks out of the switch, so the function returns on every path.
 */
#pragma once

#include <string_view>

namespace jumblix {

enum class RoomID { kitchen, dressing, sports };

constexpr std::string_view nameOf(RoomID room) {
  switch (room) {
    case RoomID::kitchen: return "kitchen";
    case RoomID::dressing: return "dressing";
    case RoomID::sports: break;
  }
  return "sports";
}

}  // namespace jumblix
