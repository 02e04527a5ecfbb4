/*
 * Splits a character's ground shadow over two nodes: this group carries the place and whether it
 * shows, the picture inside carries the scale. initShadow stores the ratios in the view's vars and
 * updateShadow multiplies them by the view's scale, so updateShadow has to run again after either
 * has changed.
 */
#include "rig/view/char_shadow.hpp"

#include "foundation/display/order.hpp"
#include "foundation/folders.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

constexpr Size shadowSize{363, 82};

}  // namespace

CharShadow::CharShadow(Birth birth, CharView& view)
    : Group(birth, "charShadow"),
      view_(view),
      inside_(add<Image>(charactersDir + "common/shadow.png", shadowSize)) {
  inside_->myName = "charShadow inside";
  alpha = 0;
}

void CharShadow::initShadow(const ShadowParams& params) {
  if (!view_) return;
  alpha = 1;
  visibleOnDemo = params.visibleOnDemo;
  if (params.group) {
    reorderGroup(*this, *params.group,
                 {.type = params.inFront ? Order::aft : Order::bef,
                  .objReference = params.objReference ? params.objReference : view_.get()});
  }
  // An axis's own ratio wins over scRatio: with xScRatio 0.8 and scRatio 1, the vars hold 0.8 and
  // 1.
  view_->vars.shadowXScRatio = params.xScRatio.value_or(params.scRatio);
  view_->vars.shadowYScRatio = params.yScRatio.value_or(params.scRatio);
  updateShadow(params.x, params.y);
}

void CharShadow::updateShadow(std::optional<double> newX, std::optional<double> newY) {
  if (!view_) return;
  setPosition({newX.value_or(x), newY.value_or(y)});
  inside_->xScale = view_->vars.shadowXScRatio * view_->xScale;
  inside_->yScale = view_->vars.shadowYScRatio * view_->xScale;
}

void CharShadow::resetShadow() {
  // Cancelled first, or a running tween could move the picture again after it has been put back.
  cancelAllTrans(*inside_);
  inside_->setPosition({});
  inside_->setScale(1);
  inside_->alpha = 1;
  alpha = 0;
}

}  // namespace jumblix
