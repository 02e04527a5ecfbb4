/*
 * Shows a film and then tells navigation, once, that the splash is over. After entering, 600 ms
 * pass before startVideo() loads the film and lays a cover that takes touches. The film's end, or
 * a touch through skip(), leads to finish(), while an error only removes the film and leaves the
 * cover waiting for a touch.
 */
#include "shell/menus/splash_scene.hpp"

#include "foundation/folders.hpp"
#include "foundation/log.hpp"
#include "foundation/settings.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/time/timers.hpp"
#include "shell/navigation.hpp"
#include "shell/screen_parts.hpp"

namespace jumblix {
namespace {

struct Film {
  const char* file;
  Size size;
};

constexpr Film usualFilm{"navSplash/splash.mp4", {1920, 1080}};
constexpr Film androidFilm{"navSplash/splash_640x480.mp4", {640, 480}};

}  // namespace

void SplashScene::create() {
  addScreenCover(services_, view(), white, 4);
}

void SplashScene::onEnter() {
  services_.timers.after(600ms, life_, [this] { startVideo(); });
}

void SplashScene::startVideo() {
  const Film& film = services_.settings.onAndroid() ? androidFilm : usualFilm;
  video_ = view().add<Video>(Point{halfW, halfH}, film.size);
  // Fitted by height, and the width follows: on a screen 1536 high, the film of 640 by 480 is
  // scaled by 3.2 to 2048 by 1536.
  video_->setScale(services_.screen.screenH / film.size.height);
  video_->videoListener.set(life_, [this](VideoEvent event) { onVideoEvent(event); });
  video_->load(miscDir + film.file);
  video_->play();

  // Videos are drawn above everything, so this only catches the touch.
  skipCover_ = addScreenCover(services_, view(), white);
  skipCover_->touch.set(life_, [this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) skip();
    return true;
  });
}

void SplashScene::onVideoEvent(VideoEvent event) {
  if (event == VideoEvent::ended) {
    // Without this, a touch during the fade would start skip() as well.
    skipCover_->touch.clear();
    gradualAlpha(*skipCover_, {.alpha = 0, .dur = 100ms});
    endVideo();
  } else if (event == VideoEvent::error) {
    // The screen stays white until it is touched.
    mOut(services_, "errorCode");
    video_.remove();
  }
}

// Whether there is still a film is asked when the fade ends, not at the touch, since it may end or
// fail in those 360 ms.
void SplashScene::skip() {
  skipCover_->touch.clear();
  gradualAlpha(
      *skipCover_,
      {.alpha = 0, .dur = 360ms, .func = {life_, [this] { video_ ? endVideo() : finish(); }}});
}

void SplashScene::endVideo() {
  video_.remove();
  services_.timers.after(120ms, life_, [this] { finish(); });
}

void SplashScene::finish() {
  // Two paths can meet here, as when the film ends by itself during the fade of skip(). The flag
  // lets only the first one through.
  if (!std::exchange(finished_, true)) navigation_.splashVideoEnded();
}

}  // namespace jumblix
