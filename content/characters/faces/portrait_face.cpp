/*
 * Looks up the character's features for the given posture and hands paintFace() the smile key pose
 * unchanged.
 */
#include "content/characters/faces/portrait_face.hpp"

#include "content/characters/faces/features.hpp"
#include "content/characters/faces/poses.hpp"

namespace jumblix::content {

void paintFriendlyFace(Canvas& canvas, CharID id, Posture posture) {
  paintFace(canvas, featuresOf(id, posture), poses::smile, Irises::own);
}

}  // namespace jumblix::content
