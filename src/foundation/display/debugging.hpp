#pragma once

#include <initializer_list>
#include <utility>

#include "foundation/log.hpp"
#include "platform/display/shapes.hpp"

// Aids for placing art. No finished scene calls them.
namespace jumblix {

/// A red square on the node's anchor, above all scenes.
Rectangle& viewReferencePoint(const Node& node, double size = 10);
/// A circle on the group's origin.
Circle& testAnchorPoint(Group& group, double radius = 50, Color color = {0, 0, 1},
                        double alpha = 1);

/// Swings the node for ever, to show what it turns about.
void checkRotPoint(Node& node, double angle = 30);
/// Shrinks the node, to show what it scales about.
void scaleToCenter(Node& node);

/// A heading, and then a log line for each value.
void printValue(const Platform& platform, std::initializer_list<LogItem> values);

/// A log line for each key and value of a map.
template <class Map>
void printPairs(const Platform& platform, const Map& map) {
  for (const auto& [key, value] : map) mOut(platform, {LogItem(key), LogItem(value)});
}

}  // namespace jumblix
