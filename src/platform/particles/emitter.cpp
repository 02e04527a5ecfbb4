/*
 * Sprays particles from a node of the scene. The constructor reads the description and its
 * pictures and starts the ticker, whose callback ages the particles, adds new ones and drops the
 * dead; painting then turns the living into triangles, one batch for each picture. `space_`
 * decides what a birthplace means: unset, particles move along with the node; set, they stay where
 * they were born in that group.
 */
#include "platform/particles/emitter.hpp"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/files/files.hpp"
#include "platform/render/painter.hpp"

namespace jumblix {
namespace {

using Shape = EmitterDescription::Shape;

constexpr std::size_t maxParticles = 2000;
constexpr double frameSeconds = frameTime / 1s;
constexpr int shapePixels = 64;

/// At a point from the shape's centre, in half widths.
double opacityOf(Shape shape, Point point) {
  const double reach =
      shape == Shape::square ? std::max(std::abs(point.x), std::abs(point.y)) : point.length();
  // In half widths: a puff fades all the way from its centre, while the other shapes fade over 4 /
  // 64 = 0.0625, which is 2 of the 32 pixels from centre to edge.
  const double softRim = shape == Shape::puff ? 1 : 4.0 / shapePixels;
  const double inside = std::clamp((1 - reach) / softRim, 0.0, 1.0);
  return inside * inside * (3 - 2 * inside);
}

std::shared_ptr<Texture> pictureOf(Shape shape) {
  Bitmap bitmap = Bitmap::filled(shapePixels, shapePixels);
  for (int y = 0; y < shapePixels; ++y) {
    for (int x = 0; x < shapePixels; ++x) {
      // Samples pixel centres, so x runs from -0.984 to 0.984 and the shape is symmetric.
      const Point point = Point{x + 0.5, y + 0.5} * (2.0 / shapePixels) - Point{1, 1};
      bitmap.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * opacityOf(shape, point))};
    }
  }
  return Texture::fromPixels(std::move(bitmap));
}

// Falls back to a default description both when the file gives no JSON and when its JSON is
// refused; the latter is reported here.
EmitterDescription readDescription(const Platform& platform, std::string_view path) {
  const std::optional<Json> json = readJson(platform.files, Folder::resources, path);
  if (!json) return {};
  std::optional<EmitterDescription> description = EmitterDescription::from(*json);
  if (!description) platform.files.lacks(path);
  return description.value_or(EmitterDescription{});
}

void addQuad(std::vector<Vertex>& vertices, const Particle::Look& look, Point from, Size picture) {
  constexpr auto corners = std::to_array<Point>({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}});
  for (const Point uv : corners) {
    // The width is 1 and the height follows the picture's proportions: for 64 by 32, y runs from
    // -0.25 to 0.25.
    const Point corner{uv.x - 0.5, (uv.y - 0.5) * picture.height / picture.width};
    vertices.push_back({from + look.placement(corner), uv, look.color});
  }
}

}  // namespace

Emitter::Emitter(Birth birth, std::string_view descriptionPath)
    : Node(birth),
      description_(readDescription(platform(), descriptionPath)),
      random_(id()),
      ticker_(platform().stage.animations()) {
  loadPictures();
  start();
}

void Emitter::loadPictures() {
  for (const std::string& path : description_.images) {
    pictures_.push_back(platform().textures.load(path));
  }
  if (pictures_.empty()) pictures_.push_back(pictureOf(description_.shape));
}

void Emitter::leaveParticlesInWorld() {
  leaveParticlesIn(platform().stage.tree());
}

void Emitter::leaveParticlesIn(Group& group) {
  if (removed()) return;
  for (Particle& particle : particles_) {
    // Goes through content coordinates so that particles in flight keep their place on screen; it
    // needs the old `space_`, which is replaced only after the loop.
    const Point born = space_ ? space_->localToContent(particle.birthplace) : localToContent();
    particle.birthplace = group.contentToLocal(born);
  }
  space_ = group;
}

void Emitter::start() {
  if (removed()) return;
  // Starting again resets the elapsed time and owes a new burst, but leaves living particles
  // alone.
  spraying_ = Spraying{.owed = description_.burst};
  ticker_.set(playback_, [this] { advance(); });
}

void Emitter::advance() {
  // Runs before the spray, as newborns get their own partial step there.
  for (Particle& particle : particles_) particle.advance(description_, frameSeconds);
  if (spraying_) spray();
  std::erase_if(particles_, [](const Particle& particle) { return !particle.alive(); });
  if (!spraying_ && particles_.empty()) ticker_.pause();
}

void Emitter::spray() {
  const Millis left = description_.duration.value_or(Millis::max()) - spraying_->elapsed;
  spraying_->elapsed += frameTime;
  spraying_->owed += description_.rate * (std::clamp(left, Millis{}, frameTime) / 1s);

  // Whole particles are born and the fraction carries over: 2.4 owed gives 2 now and leaves 0.4.
  // The small addend keeps a sum that rounding left just under a whole number from losing a frame.
  const double due = std::floor(spraying_->owed + 1e-6);
  spraying_->owed -= due;
  const auto room = static_cast<double>(maxParticles - particles_.size());
  const Point birthplace = space_ ? space_->contentToLocal(localToContent()) : Point{};
  // Those beyond the room are dropped, not postponed, since `owed` has already been reduced.
  for (auto count = static_cast<int>(std::clamp(due, 0.0, room)); count > 0; --count) {
    Particle& particle = particles_.emplace_back(description_, random_);
    particle.birthplace = birthplace;
    // Born at any moment of the frame, or a fast stream would come in bands.
    particle.advance(description_, random_.real(0, frameSeconds));
  }
  if (reached(frameTime, left)) stop();
}

void Emitter::paint(Painter& painter) const {
  // Takes birthplaces from the group's coordinates to the node's own, in which it paints.
  const Affine fromSpace = space_ ? toContent().inverse() * space_->toContent() : Affine{};
  const Blend blend = description_.additive ? Blend::additive : Blend::normal;
  std::vector<Vertex> vertices;
  for (int picture = 0; picture < std::ssize(pictures_); ++picture) {
    const std::shared_ptr<Texture>& texture = pictures_[picture];
    if (!texture) continue;
    vertices.clear();
    for (const Particle& particle : particles_) {
      // Grouping by picture means that later pictures cover earlier ones, whatever the particles'
      // ages.
      if (particle.picture != picture) continue;
      const Point from = space_ ? fromSpace(particle.birthplace) : Point{};
      addQuad(vertices, particle.look(description_), from, texture->size());
    }
    if (!vertices.empty()) painter.drawTriangles({.texture = texture, .blend = blend}, vertices);
  }
}

void Emitter::onFree() {
  stop();
  ticker_.clear();
  particles_.clear();
  pictures_.clear();
  space_.reset();
}

}  // namespace jumblix
