#pragma once

#include <optional>

#include "platform/display/group.hpp"

namespace jumblix {

class CharView;

struct ShadowParams {
  bool visibleOnDemo = false;
  /// The shadow moves into this group, just behind `objReference` or else behind its view.
  Group* group = nullptr;
  Node* objReference = nullptr;
  bool inFront = false;  ///< Of the reference, instead of behind it.
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> xScRatio;
  std::optional<double> yScRatio;
  double scRatio = 1;  ///< For an axis without a ratio of its own.
};

/// The ground shadow of a view. It lies beside its view in the tree, so that it stays on the ground
/// when the view jumps. It is hidden until initShadow, and again after every reset of the pose.
class CharShadow : public Group {
public:
  CharShadow(Birth birth, CharView& view);

  /// The sports keep it shown when they hide the scene for a demonstration.
  bool visibleOnDemo = false;

  /// The picture, which clips move and scale.
  Node& inside() const { return *inside_; }

  void initShadow(const ShadowParams& params = {});
  /// Also follows the view's scale.
  void updateShadow(std::optional<double> newX = {}, std::optional<double> newY = {});
  void resetShadow();

private:
  void onFree() override { view_.reset(); }

  Handle<CharView> view_;
  Handle<Node> inside_;
};

}  // namespace jumblix
