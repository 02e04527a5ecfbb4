/*
 * Draws a particle's lasting traits once, at its birth, and afterwards derives its motion and its
 * appearance from them. `advance` alone carries state forward: velocity, position and age. `look`
 * works out sway, turn, size and colour from the age and changes nothing, so it can be called any
 * number of times between two steps.
 */
#include "platform/particles/particle.hpp"

#include "platform/core/random.hpp"

namespace jumblix {
namespace {

double mix(double from, double to, double share) {
  return std::lerp(from, to, share);
}

// Spreads the values evenly over the life: {0, 1, 0} at a share of 0.75 gives place 1.5, halfway
// from the second to the third, so 0.5. The course must not be empty, and the share must lie from
// 0 to 1; at exactly 1 the `min` keeps `after` inside.
template <class T>
T along(const std::vector<T>& course, double share) {
  const double place = share * static_cast<double>(course.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  const std::size_t after = std::min(before + 1, course.size() - 1);
  return mix(course[before], course[after], place - static_cast<double>(before));
}

double sineOfTurns(double turns) {
  return std::sin(2 * std::numbers::pi * turns);
}

}  // namespace

Particle::Particle(const EmitterDescription& description, Random& random) {
  const auto draw = [&](EmitterDescription::Range range) {
    return std::lerp(range.least, range.most, random.real());
  };
  picture = random.between(0, static_cast<int>(description.images.size()) - 1);
  color = random.pick(description.colors);
  life = draw(description.life) / 1000;

  // One angle serves both distance and speed, so a particle flies on along the line on which it
  // was set out.
  const double angle = toRadians(draw(description.direction));
  const Point heading{std::cos(angle), std::sin(angle)};
  // The area is centred on the origin: a width of 100 gives an x from -50 to 50.
  position = {description.area.x * random.real(-0.5, 0.5),
              description.area.y * random.real(-0.5, 0.5)};
  position += heading * draw(description.distance);
  velocity = heading * draw(description.speed);

  sway = draw(description.sway);
  swayRate = draw(description.swayRate);
  size = draw(description.size);
  aspect = draw(description.aspect);
  rotation = draw(description.rotation);
  spin = draw(description.spin);
  flutter = draw(description.flutter);
  phase = random.real();
}

void Particle::advance(const EmitterDescription& description, double seconds) {
  const Point before = velocity;
  // Exponential drag slows by the same share whether a time is taken in one step or in several,
  // and never turns the velocity round.
  velocity = (velocity + description.gravity * seconds) * std::exp(-description.drag * seconds);
  // The mean of the old and new velocity is exact for gravity without drag: from rest, a gravity
  // of 100 moves it by 50 in the first second.
  position += (before + velocity) * (seconds / 2);
  age += seconds;
}

Particle::Look Particle::look(const EmitterDescription& description) const {
  const double share = age / life;
  // Less the sine at birth, so that the swing starts from 0 whatever the phase.
  const double swing = sway * (sineOfTurns(phase + swayRate * age) - sineOfTurns(phase));
  const double width = size * along(description.sizeOverLife, share);
  // Flutter squeezes the height through 0 to its mirror image and back. Without it the factor must
  // be 1, or the phase alone would flatten the particle for good.
  const double tumble = flutter != 0 ? sineOfTurns(phase + flutter * age) : 1;
  const Color tint = along(description.colorOverLife, share);
  const double alpha = color.a * tint.a * along(description.alphaOverLife, share);
  return {Affine::placement(position + Point{swing, 0}, rotation + spin * age, width,
                            width * aspect * tumble),
          {color.r * tint.r, color.g * tint.g, color.b * tint.b, alpha}};
}

}  // namespace jumblix
