#pragma once

#include "platform/display/node.hpp"

// Nodes and the edges of the visible area.
namespace jumblix {

/// Each gives the coordinate, in the node's parent, that puts it just outside that edge.
double getXForLeftEdge(const Node& node, double offset = 0);
double getXForRightEdge(const Node& node, double offset = 0);
double getYForTopEdge(const Node& node, double offset = 0);
double getYForBotEdge(const Node& node, double offset = 0);

/// A node whose centre has left the screen is brought back 10 units inside it.
void keepObjInsideBorders(Node& node);

/// Whether the box, in content units, lies wholly off the screen.
bool objOutOfVisibleArea(const Platform& platform, const Rect& bounds);

}  // namespace jumblix
