/*
 * Loads a video above the screen and moves it into place once it can play. startPlay polls for the
 * ready event, and poll then starts the play or gives up. One timer serves both the polling and
 * the later onPlayDelay.
 */
#include "shell/video_view.hpp"

#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"

namespace jumblix {
namespace {

constexpr double offScreenY = -10000;
constexpr Millis pollInterval = 5ms;
// 80 polls of 5 ms give the file about 400 ms to load.
constexpr int maxPolls = 80;
constexpr Millis fadeInTime = 200ms;

}  // namespace

VideoView::VideoView(Birth birth, VideoViewParams params)
    : Video(birth, {params.position.x, offScreenY}, params.size), params_(std::move(params)) {
  loadVideo();
}

void VideoView::startPlay(const VideoHooks& hooks) {
  if (!loadAsked_) loadVideo();

  const VideoHooks& usual = params_.hooks;
  // Each hook falls back on its own, but loopForever is an "or": a call cannot switch off what the
  // parameters switched on.
  hooks_ = {hooks.onPlay ? hooks.onPlay : usual.onPlay,
            hooks.onPlayDelay ? hooks.onPlayDelay : usual.onPlayDelay,
            hooks.onEndPlay ? hooks.onEndPlay : usual.onEndPlay,
            hooks.loopForever || usual.loopForever};

  if (params_.isRemote && alpha != 1) {
    transitions.hold(Slot::alpha, platform().tweens.to(*this, {.alpha = 1}, {.time = fadeInTime}));
  }
  timer_.replaceWith(
      platform().timers.repeat(pollInterval, maxPolls, *this, [this](int count) { poll(count); }));
}

void VideoView::cancelVideo(bool keepPlaying) {
  videoListener.pause();
  timer_.cancel();
  // An unfinished load is forgotten, so the next startPlay asks for it again; a loaded file is
  // kept.
  loadAsked_ = isLoaded_;
  if (isLoaded_ && !keepPlaying) pause();
}

void VideoView::loadVideo() {
  loadAsked_ = true;
  videoListener.set(*this, [this](VideoEvent event) { onVideoEvent(event); });
  if (params_.isRemote) {
    loadRemote(params_.file);
  } else {
    load(params_.file);
  }
}

void VideoView::onVideoEvent(VideoEvent event) {
  if (event == VideoEvent::ready && !isLoaded_) {
    isLoaded_ = true;
    params_.onLoad();
  } else if (event == VideoEvent::ended && hooks_.loopForever) {
    rewind();
    // Every round calls onPlay and onPlayDelay again, but never onEndPlay.
    startPlay(hooks_);
  } else if (event == VideoEvent::ended) {
    hooks_.onEndPlay();
  }
}

void VideoView::poll(int count) {
  if (isLoaded_) {
    y = params_.position.y;
    videoListener.resume();
    play();
    // This ends the polling. It is set before onPlay runs, so a hook that calls cancelVideo also
    // stops onPlayDelay.
    timer_.replaceWith(platform().timers.after(params_.simulatedLoadTime, *this,
                                               [this] { hooks_.onPlayDelay(true); }));
    hooks_.onPlay();
  } else if (count == maxPolls) {
    // Cancelling comes first, so a hook that calls startPlay again keeps its new timer.
    cancelVideo();
    hooks_.onPlayDelay(false);
  }
}

}  // namespace jumblix
