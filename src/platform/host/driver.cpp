/*
 * Plays the game without a window by stepping a runtime frame by frame. Touches and wheel turns
 * are posted and followed at once by a step, while back keys wait for the caller's next one.
 * Journal entries are collected here across calls, and the offscreen renderer is made at the first
 * capture.
 */
#include "platform/host/driver.hpp"

#include "platform/input/touch_router.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/render/renderer.hpp"

namespace jumblix {
namespace {

RuntimeOptions withDocuments(RuntimeOptions options, const TemporaryFolder& fallback) {
  std::string& documents = options.profile.folders.documents;
  // The temporary folder is a member declared before the runtime, so it is made first and removed
  // last.
  if (documents.empty()) documents = fallback.path();
  return options;
}

}  // namespace

struct Driver::Camera {
  explicit Camera(const Platform& platform) : renderer(platform) {}
  ~Camera() { context.makeCurrent(); }  // For the renderer to free what is its own.

  // Declared before the renderer, so that it is destroyed after it.
  OffscreenContext context;
  Renderer renderer;
};

RuntimeOptions headlessOptions() {
  return {.profile = {.folders = {.resources = Folders::standard().resources}, .offline = true}};
}

Driver::Driver(RuntimeOptions options)
    : runtime(withDocuments(std::move(options), ownDocuments_)) {}

Driver::~Driver() = default;

void Driver::step(int frames) {
  for (int i = 0; i < frames; ++i) runFrame();
}

void Driver::wait(Millis time) {
  // Rounds up to whole frames. The small subtraction keeps a rounding error from adding one:
  // 3.0000001 frames become 3, but 3.2 become 4.
  step(static_cast<int>(std::ceil(time / frameTime - 1e-6)));
}

void Driver::send(TouchPhase phase, Point at, FingerID finger) {
  platform.touches.post(phase, finger, at);
  step();
}

void Driver::tap(Point at) {
  down(at);
  up(at);
}

void Driver::drag(Point from, Point to, int frames) {
  down(from);
  // The last move lands on `to`. With the press and the lift, the default of 10 moves takes 12
  // steps; with 0 there is no move between them.
  for (int i = 1; i <= frames; ++i) move(from + (to - from) * i / frames);
  up(to);
}

void Driver::wheel(Point at, double notches) {
  platform.touches.postWheel(at, notches);
  step();
}

void Driver::postBackKey() {
  const bool android = platform.device.profile().platform == "android";
  const KeyEvent::Key key = android ? KeyEvent::Key::back : KeyEvent::Key::backspace;
  runtime.postKey({key, KeyEvent::Phase::down});
  runtime.postKey({key, KeyEvent::Phase::up});
}

const std::vector<Journal::Entry>& Driver::journal() {
  // Adds to the same vector that earlier calls returned, so a new call can invalidate iterators
  // into it.
  for (Journal::Entry& entry : platform.journal.take()) journal_.push_back(std::move(entry));
  return journal_;
}

std::vector<std::string> Driver::journaled(Journal::Type type) {
  std::vector<std::string> found;
  for (const Journal::Entry& entry : journal()) {
    if (entry.type == type) found.push_back(entry.what);
  }
  return found;
}

Bitmap Driver::capture() {
  if (!camera_) camera_ = std::make_unique<Camera>(platform);
  camera_->context.makeCurrent();
  return camera_->renderer.capture();
}

}  // namespace jumblix
