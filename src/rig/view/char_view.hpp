#pragma once

#include <optional>
#include <string_view>

#include "rig/clips/clip_player.hpp"
#include "rig/face/face.hpp"
#include "rig/rig_context.hpp"
#include "rig/view/char_shadow.hpp"
#include "rig/view/char_vars.hpp"
#include "rig/view/clothes.hpp"
#include "rig/view/skeleton.hpp"
#include "rig/view/skin.hpp"
#include "shell/room_id.hpp"

namespace jumblix {

struct CharRecord;

/// The character seen from the front or from the side. Its origin is on the floor between its feet.
/// Rooms borrow it from CharacterModule::loadCharacter, and never remove it.
class CharView : public Group {
public:
  /// Dressed, at rest and hidden. Its shadow starts in `shadowParent`.
  CharView(Birth birth, const RigContext& context, CharID id, Posture posture, Group& shadowParent);

  const RigContext& rig;
  const CharID charID;
  const Posture side;

  double absc = 1;  ///< The scale by which clips and running motions multiply their distances.
  std::optional<double> runSpeed;  ///< Units a clip frame; without it each motion has its own.
  CharVars vars;
  RotLimits rotLimits;  ///< Those of the body's girth and of the top.

  Skeleton parts;
  Skin skin;
  Clothes clothes;
  ClipPlayer clips;

  const CharRecord& record() const;
  RoomID room() const;
  /// Only in the side view is one limb nearer than the other.
  bool isNear(Limb limb) const { return side == Posture::side && limb == Limb::right; }
  bool isFar(Limb limb) const { return side == Posture::side && limb == Limb::left; }
  CharShadow& shadow() const { return *shadow_; }

  /// Only a side view that waits in the dressing room has none.
  bool hasFace() const { return static_cast<bool>(face_); }
  Face& face() const { return *face_; }
  /// Shows an expression; first makes the face, when there is none of the room's size.
  void setFace(SetFaceParams params = {});
  void removeFace() { face_.remove(); }

  CurAnim* curAnim() const { return clips.curAnim(); }
  /// The running clip's label, or else its id. Empty while none plays.
  std::string_view getAnimId() const;
  /// The same without regard to labels.
  std::string_view getClipId() const;

  /// A view has one face timer: a new one replaces the one that is pending.
  void addFaceTimer(Millis del, const Callback<>& func);
  void cleanFaceTimer() { faceTimer_.cancel(); }

  /// Fresh vars, which drops every hook of the room.
  void resetVars();
  /// Keeps the vars and renews their expression clock.
  void resetVarsOnRestartSport();
  /// Takes back all that a room or a sport has done to it, apart from its place and its scale.
  void resetCharacter();

  /// It listens in the dressing room only.
  void toggleTapListener(bool on);
  /// Steps the skin colour, without saving it, and reacts to where the finger was. The help hand
  /// taps without a finger.
  void onTap(std::optional<Point> finger, int step = 1);

private:
  void onQuiet() override;
  void onFree() override;

  Handle<CharShadow> shadow_;
  Handle<Face> face_;
  Task faceTimer_;
};

}  // namespace jumblix
