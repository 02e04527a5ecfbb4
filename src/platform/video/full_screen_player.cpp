/*
 * Builds a group on the stage's root: a black backdrop over the visible area, the controls at the
 * bottom of the safe area and the video above them. Taps on the buttons act on the video or remove
 * the group. On each frame the marks and the progress bar are set anew from the video's own state,
 * so the buttons need not update them.
 */
#include "platform/video/full_screen_player.hpp"

#include "platform/device/device.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/video/video.hpp"

namespace jumblix {
namespace {

constexpr double barHeight = 160;
constexpr double trackHeight = 12;

class FullScreenPlayer : public Group {
public:
  FullScreenPlayer(Birth birth, const std::string& address) : Group(birth, "fullScreenPlayer") {
    const Rect screen = platform().device.visibleArea();
    add<Rectangle>(screen.centre(), screen.size()).fill = black;
    touch.set(*this, [](const TouchEvent&) { return true; });
    tap.set(*this, [](const TapEvent&) { return true; });
    wheel.set(*this, [](const WheelEvent&) { return true; });

    Rect picture = platform().device.safeArea();
    // The bar gets the strip cut off here: a safe area that ends at 1000 leaves the picture down
    // to 840 and the bar from 840 to 1000.
    picture.bottom -= barHeight;
    // Runs while video_ is still empty, so the actions made in it may use video_ only once they
    // are tapped.
    addControls({picture.left, picture.bottom, picture.right, picture.bottom + barHeight});
    video_ = add<Video>(picture.centre(), picture.size());
    video_->videoListener.set(*this, [this](VideoEvent event) {
      if (event != VideoEvent::ready) remove();
    });
    video_->loadRemote(address);
    video_->play();
    enterFrame.set(*this, [this] { showState(); });
  }

private:
  void addControls(const Rect& bar) {
    const double middle = bar.centre().y;
    Group& toggle = addButton("playOrPause", {bar.left + barHeight, middle},
                              [this] { video_->isPlaying() ? video_->pause() : video_->play(); });
    playMark_ = toggle.add<Polygon>(Point{}, std::vector<Point>{{0, -36}, {60, 0}, {0, 36}});
    pauseMark_ = toggle.addGroup();
    for (const double side : {-18, 18}) pauseMark_->add<Rectangle>(Point{side, 0}, Size{20, 68}, 6);

    Group& close = addButton("closePlayer", {bar.right - barHeight, middle}, [this] { remove(); });
    for (const double turn : {-45, 45})
      close.add<Rectangle>(Point{}, Size{84, 16}, 8).rotation = turn;

    // Leaves two bar heights free at each end for the buttons: a bar 1920 wide has a track of
    // 1280, which starts 320 from the left.
    const Size track{bar.width() - 4 * barHeight, trackHeight};
    add<Rectangle>(bar.centre(), track).fill = Color::grey(0.3);
    progress_ = add<Rectangle>(Point{bar.left + 2 * barHeight, middle}, track);
    // Anchored at its left end, so that the xScale set in showState() makes it grow to the right.
    progress_->anchorX = 0;
  }

  Group& addButton(std::string name, Point centre, std::function<void()> action) {
    Group& button = addGroup(std::move(name));
    button.setPosition(centre);
    button.add<Rectangle>(Point{}, Size{barHeight, barHeight}).fill = black;
    button.tap.set(*this, [action = std::move(action)](const TapEvent&) {
      action();
      return true;
    });
    return button;
  }

  void showState() {
    pauseMark_->visible = video_->isPlaying();
    playMark_->visible = !video_->isPlaying();
    // The lower bound keeps the divisor above zero while the duration is zero; 30 s of 120 s gives
    // a scale of 0.25.
    progress_->xScale = video_->currentTime() / std::max(video_->duration(), frameTime);
  }

  Handle<Video> video_;
  Handle<Node> playMark_;
  Handle<Group> pauseMark_;
  Handle<Node> progress_;
};

}  // namespace

Group& playFullScreen(const Platform& platform, const std::string& address) {
  return platform.stage.root().add<FullScreenPlayer>(address);
}

}  // namespace jumblix
