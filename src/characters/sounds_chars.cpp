/*
 * Turns a character and a room into bags of voice recording ids, and loads the matching sound
 * files. The table holds counts, not file names: a group's room bits decide whether it is used,
 * and its count for the character decides how many numbered ids are made. Those ids serve both as
 * keys in the sound table and as the contents of the bag, so what a bag draws can be played from
 * that table.
 */
#include "characters/sounds_chars.hpp"

#include <array>

#include <fmt/format.h>

#include "foundation/folders.hpp"
#include "foundation/sounds/sound_table.hpp"

namespace jumblix {
namespace {

// The enum's number becomes the bit position, so a RoomID must stay below the bit width of
// unsigned for its mask to be valid.
constexpr unsigned bitOf(RoomID room) {
  return 1U << static_cast<unsigned>(room);
}

constexpr unsigned kitchen = bitOf(RoomID::kitchen);
constexpr unsigned dressing = bitOf(RoomID::dressing);
constexpr unsigned sports = bitOf(RoomID::sports);

/// In place of a count: the character speaks with character 7's recordings.
constexpr int from7 = -1;

// A row of the table. `rooms` is a union of room bits, and `recordings` is indexed by charIndex,
// not by the character's number.
struct VoiceGroup {
  std::string_view name;
  unsigned rooms;
  PerCharacter<int> recordings;
};

// clang-format off
constexpr auto voiceGroups = std::to_array<VoiceGroup>({
  //                                       1      2  4  5  7  8
  {"blow",            kitchen,            {from7, 1, 4, 1, 2, 2}},
  {"burn",            kitchen,            {from7, 4, 4, 3, 6, 4}},
  {"chew_long",       kitchen,            {from7, 5, 5, 4, 5, 5}},
  {"chew_short",      kitchen,            {from7, 4, 3, 3, 4, 3}},
  {"deny",            kitchen,            {from7, 4, 5, 5, 6, 4}},
  {"dislike1",        kitchen,            {from7, 5, 4, 4, 6, 5}},
  {"dislike2",        kitchen,            {4,     3, 4, 5, 8, 4}},
  {"like1",           kitchen,            {7,     5, 6, 5, 8, 4}},
  {"like2",           kitchen,            {from7, 4, 5, 4, 7, 4}},
  {"neutral1",        kitchen,            {from7, 1, 4, 4, 6, 4}},
  {"neutral2",        kitchen,            {from7, 4, 4, 2, 3, 2}},
  {"open_mouth",      kitchen,            {from7, 5, 7, 5, 9, 5}},
  {"sing",            kitchen | dressing, {from7, 3, 4, 3, 8, 5}},
  {"smile",           kitchen | dressing, {from7, 5, 4, 5, 4, 2}},
  {"spit",            kitchen,            {5,     4, 3, 4, 5, 3}},
  {"straw",           kitchen,            {from7, 2, 2, 2, 2, 2}},
  {"bored",           sports | dressing,  {from7, 6, 5, 3, 3, 2}},
  {"breathin_long",   sports,             {from7, 3, 4, 3, 5, 5}},
  {"breathin_short",  sports,             {from7, 6, 6, 6, 3, 3}},
  {"breathout_long",  sports,             {from7, 6, 4, 6, 2, 2}},
  {"breathout_short", sports,             {from7, 5, 4, 5, 5, 5}},
  {"exited",          sports | dressing,  {from7, 4, 4, 4, 5, 4}},
  {"hm",              dressing,           {4,     3, 3, 2, 4, 4}},
  {"hungry",          sports,             {from7, 4, 4, 4, 2, 5}},
  {"jump",            sports | dressing,  {from7, 2, 3, 3, 3, 3}},
  {"meh",             kitchen | dressing, {2,     2, 2, 2, 2, 1}},
  {"oh",              kitchen | dressing, {2,     2, 3, 3, 2, 1}},
  {"pressure",        sports,             {from7, 5, 6, 5, 5, 5}},
  {"tired",           sports | dressing,  {from7, 5, 5, 5, 4, 3}},
});
// clang-format on

}  // namespace

VoiceBags loadVoices(const Platform& platform, SoundTable& table, CharID id, RoomID room) {
  VoiceBags bags;
  for (const VoiceGroup& group : voiceGroups) {
    if (!(group.rooms & bitOf(room))) continue;

    // The marker is -1, so the count has to be read again from the source's column. For character
    // 1, "blow" gives character 7 and its 2 takes; "dislike2" has a count of its own, 4, and stays
    // with character 1.
    const CharID source = group.recordings[charIndex(id)] == from7 ? CharID::char7 : id;
    std::vector<std::string> ids;
    std::vector<SoundDef> sounds;
    for (int take = 1; take <= group.recordings[charIndex(source)]; ++take) {
      ids.push_back(fmt::format("{}_{}", group.name, take));
      sounds.push_back({ids.back(), ids.back() + ".mp3"});
    }
    // The folder is chosen per group, because one character can mix its own recordings with
    // borrowed ones.
    table.loadSounds(fmt::format("{}charSounds/char{}/", soundsCommonDir, charNum(source)), sounds);
    bags.emplace(group.name, createRandomTable(platform, std::move(ids)));
  }
  return bags;
}

}  // namespace jumblix
