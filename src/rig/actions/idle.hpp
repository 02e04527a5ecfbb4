#pragma once

#include <optional>

#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

class CharView;

/// Whether the idle loop leaves the face alone, instead of setting it to rest at each cycle.
enum class SkipFace { no, first, always };

struct IdleParams {
  SkipFace skipFace = SkipFace::no;  ///< In the sports room the face is always left alone.
  bool join = false;                 ///< Continue an idle clip that is running, from its frame.
  std::optional<double> startY;
  int startFr = 1;
  bool skipTransition = false;
  Millis transDur = 200ms;
  Callback<> onCompleteLoop;
};

/// The idle clip of the room and the view, labelled "idle", until another clip replaces it.
void fs_idle(CharView& view, const IdleParams& params = {});

/// The body joins the idle loop, and the face goes on with what it shows.
void idleBody(CharView& view);
/// The body joins the idle loop, and the face rests.
void returnToIdle(CharView& view);

}  // namespace jumblix
