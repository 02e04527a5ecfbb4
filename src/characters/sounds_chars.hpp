#pragma once

#include <map>
#include <string>

#include "characters/ids.hpp"
#include "foundation/maths/random_table.hpp"
#include "shell/room_id.hpp"

namespace jumblix {

class SoundTable;

/// By voice group ("chew_long"), a bag of the ids of its recordings ("chew_long_3").
using VoiceBags = std::map<std::string, RandomTable<std::string>, std::less<>>;

/// Loads into the table every recording that the character needs in that room.
VoiceBags loadVoices(const Platform& platform, SoundTable& table, CharID id, RoomID room);

}  // namespace jumblix
