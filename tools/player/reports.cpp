/*
 * Builds the JSON answers from the player's state, nodes, journal entries and clips. The public
 * functions each return an object, so a list is wrapped under a key. A fact that is absent is null
 * in a state, but left out of a node or a keyframe.
 */
#include "player/reports.hpp"

#include <nlohmann/json.hpp>

#include "animations/clip.hpp"
#include "platform/display/graphic.hpp"
#include "platform/scenes/scenes.hpp"
#include "player/player.hpp"

namespace jumblix {
namespace {

template <class T>
Json orNull(const std::optional<T>& value) {
  // A default Json is null, so the key stays in the answer even without a value.
  return value ? Json(*value) : Json();
}

Json reportCounts(const Counts& counts) {
  return {{"nodes", counts.nodes},
          {"timers", counts.timers},
          {"tweens", counts.tweens},
          {"listeners", counts.listeners},
          {"bodies", counts.bodies},
          {"sounds", counts.sounds},
          {"textureBytes", counts.textureBytes}};
}

Json reportNode(const Node& node) {
  const NodeDescription description = node.describe();
  const Rect bounds = node.contentBounds();
  // The braces decide the shape: pairs that each begin with a string become an object, while
  // bounds, four plain numbers, becomes an array.
  Json report{{"id", node.id()},
              {"kind", description.kind},
              {"x", node.x},
              {"y", node.y},
              {"rotation", node.rotation},
              {"xScale", node.xScale},
              {"yScale", node.yScale},
              {"alpha", node.alpha},
              {"shown", node.shown()},
              {"bounds", {bounds.left, bounds.top, bounds.right, bounds.bottom}}};
  if (node.parent()) report["parent"] = node.parent()->id();
  if (!node.myName.empty()) report["name"] = node.myName;
  if (!description.image.empty()) report["image"] = description.image;
  if (!description.frame.empty()) report["frame"] = description.frame;
  // Tested for presence, not for being empty, so a text that is blank at the moment is still
  // reported.
  if (description.text) report["text"] = *description.text;
  if (const auto* graphic = dynamic_cast<const Graphic*>(&node)) {
    report["fill"] = {graphic->fill.r, graphic->fill.g, graphic->fill.b, graphic->fill.a};
  }
  return report;
}

Json reportKeyframe(const Keyframe& key) {
  // Started as an object, so that a keyframe with no field set gives {} and not null.
  Json report = Json::object();
  for (const KeyframeField& field : keyframeFields) {
    if (const auto& value = key.*field.member) report[std::string(field.name)] = *value;
  }
  return report;
}

}  // namespace

Json reportTime(const Player& player) {
  return {{"frame", player.platform.clock.frame()}, {"ms", player.platform.clock.now().count()}};
}

Json reportState(const Player& player) {
  const Scenes& scenes = player.platform.scenes;
  const AppState state = player.state();
  // The name is asked for only while there is a scene. Both x and y come from one optional, so
  // they are numbers together or null together.
  return {{"scene", scenes.current() ? Json(scenes.currentName()) : Json()},
          {"changing", scenes.changing()},
          {"room", orNull(state.room)},
          {"sport", orNull(state.sport)},
          {"character", orNull(state.character)},
          {"clip", orNull(state.clip)},
          {"clipFrame", orNull(state.clipFrame)},
          {"face", orNull(state.face)},
          {"x", state.position ? Json(state.position->x) : Json()},
          {"y", state.position ? Json(state.position->y) : Json()},
          {"counts", reportCounts(player.counts())}};
}

Json reportNodes(std::span<const Node* const> nodes) {
  // An empty span must give an empty array; a plain Json would stay null.
  Json list = Json::array();
  for (const Node* node : nodes) list.push_back(reportNode(*node));
  return {{"nodes", list}};
}

Json reportEvents(std::span<const Journal::Entry> entries) {
  Json list = Json::array();
  for (const Journal::Entry& entry : entries) {
    list.push_back(
        {{"ms", entry.time.count()}, {"type", nameOf(entry.type)}, {"what", entry.what}});
  }
  return {{"events", list}};
}

Json reportClip(const Clip& clip) {
  Json tracks = Json::object();
  for (const TrackId id : allTracks) {
    for (const auto& [frame, key] : clip.track(id)) {
      // A track's entry appears with its first key, so tracks without keys are left out. JSON keys
      // are strings: frame 12 is stored as "12", and a reader must turn it back into a number
      // before sorting.
      tracks[std::string(trackName(id))][std::to_string(frame)] = reportKeyframe(key);
    }
  }
  return {{"lastFrame", clip.lastFrame()}, {"tracks", tracks}};
}

}  // namespace jumblix
