#pragma once

#include <optional>
#include <string>

#include "platform/core/callback.hpp"

// Eating and reacting. Each action joins a clip with a face, and hands the view back to the idle
// loop. An action whose clip or face is replaced before its end never completes.

namespace jumblix {

class CharView;
struct SpriteEvent;

enum class ChewType { shortChew, longChew };

struct ChewParams {
  std::optional<ChewType> type;  ///< Either, unless given.
  bool skipHeadRot = false;      ///< The caller turns the head.
  Callback<> onComplete;
};

struct OpenMouthParams {
  std::string exprUniqueId;
  Callback<> onComplete;
};

struct ReactionParams {
  bool skipBody = false;  ///< Only the face reacts, over the idle body.
  Callback<> onComplete;
};

struct DislikeParams {
  bool skipBody = false;
  bool skipIdle = false;
  /// The shorter face. The longer one outlasts the clip, whose end would cut it off together with
  /// the completion, so it is for skipIdle or skipBody.
  bool faceWithReturn = false;
  Callback<> onComplete;
};

struct BurnParams {
  bool willDoTrick = false;
  bool skipIdle = false;
  Callback<> onComplete;
};

struct SpitParams {
  Callback<void(const SpriteEvent&)> listener;
  Callback<> onComplete;
};

struct RefuseParams {
  std::optional<int> type;  ///< Which of the two clips, 1 or 2; otherwise one is drawn.
  Callback<> onComplete;
};

void k_chew(CharView& view, const ChewParams& params = {});
void k_openMouth(CharView& view, const OpenMouthParams& params = {});
void k_closeMouth(CharView& view, const ReactionParams& params = {});
void k_like(CharView& view, const ReactionParams& params = {});
void k_dislike(CharView& view, const DislikeParams& params = {});
/// Labelled "burned". Steam rises from the `mouthY` of the view's vars.
void k_burn(CharView& view, const BurnParams& params = {});
void k_spit(CharView& view, const SpitParams& params = {});
void k_refuse(CharView& view, const RefuseParams& params = {});

// The face alone, over the idle body.
void k_smile(CharView& view, const Callback<>& onComplete = {});
void k_oh(CharView& view, const Callback<>& onComplete = {});
void k_neutral(CharView& view, const Callback<>& onComplete = {});
void k_blow(CharView& view, const Callback<>& onComplete = {});
/// The lips stay on the straw until the next action.
void k_drink(CharView& view);
void k_closeMouthDrink(CharView& view);

}  // namespace jumblix
