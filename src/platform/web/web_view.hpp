#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/graphic.hpp"
#include "platform/display/text.hpp"
#include "platform/outside/page_job.hpp"

namespace jumblix {

class Worker;

/// Shows a web page: HTML, style sheets and PNG or JPEG pictures, all by http or https. It runs no
/// scripts and reads no files. A drag or the mouse wheel scrolls it and a tap follows a link,
/// within the page to the element that its fragment names. Like a video, it takes its place from
/// the tree but is drawn above it.
///
/// The page lives in a worker process of its own, which parses, lays out and draws it, and which
/// is given all that it asks for once it has been downloaded here. Until its first picture it shows
/// a blank page with dots that light up in turn; what it drew last shows until it has drawn again.
/// As in a browser, the first picture waits a short while for the style sheets that the page's
/// head links, and one that comes later is laid in when it comes; that of a large page shows its
/// beginning, before the whole is laid out.
/// A page that the worker cannot open or draw within its limits is a notice, which the game writes
/// itself where no worker can; one that a style sheet or picture breaks once it has shown is opened
/// again without it.
class WebView : public Graphic {
public:
  WebView(Birth birth, Point centre, Size size);
  ~WebView() override;

  /// What it showed stays until the page has come, or a notice that it has not.
  void request(const std::string& address);
  /// The words of that notice, in the reader's language.
  std::string failureNotice = "The page could not be loaded.";

  void paint(Painter& painter) const override;
  /// Its text is the page's title, and its frame what shows: "waiting", with the dots, a "picture"
  /// that the worker drew, or the "notice" that the game writes.
  NodeDescription describe() const override;

private:
  enum class Opening { page, notice };

  void open(Opening opening);
  WorkerJob laidOut(WorkerJob job) const;
  void giveUp();
  void paintNotice(Painter& painter) const;
  void onLayout(const std::optional<PageLayout>& layout);
  void fetch(const PageResource& resource);
  void give(const PageResource& resource, const PageBytes& given);
  void layOutWhole();
  void follow(const std::string& link);
  /// The sheets that have not come are given as nothing, so that the page is laid out without them.
  void stopWaiting();
  void leaveOut(const std::vector<std::string>& resources);
  void redraw();
  void onPicture(const WorkerReply& reply, double scroll, int width, int height);

  bool onTouch(const TouchEvent& event);
  bool onTap(const TapEvent& event);
  bool onWheel(const WheelEvent& event);
  void advance();
  void scrollBy(double distance);
  void onQuiet() override;
  void onFree() override;

  std::string address_;
  Task loading_;
  std::optional<std::string> html_;  ///< Of the page being shown, for opening it again.
  std::string type_;                 ///< Its Content-Type.
  std::unique_ptr<Worker> worker_;
  Opening opening_ = Opening::page;
  std::optional<PageLayout> layout_;  ///< Of what shows.
  std::set<std::string> asked_;       ///< In this opening.
  /// Left out when the page is opened again, since each broke it.
  std::set<std::string> broken_;
  /// Given one at a time once the page has been laid out without them, since together they broke
  /// its first layout; those that come before are held.
  std::set<std::string> late_;
  struct HeldResource {
    PageResource resource;
    std::string bytes;
    std::string type;
  };
  std::vector<HeldResource> held_;
  /// The style sheets of this opening whose downloads have not answered.
  std::set<std::string> awaited_;
  Task sheetWait_;
  bool workerUnused_ = false;  ///< It was started ahead of the page, which has not come yet.
  bool waitedOut_ = false;     ///< The first picture waits for no sheet any longer.
  /// Those that it has been laid out with since its last picture.
  std::vector<std::string> undrawn_;
  /// Those that it has been given in this opening, with which its whole may fail to be laid out.
  std::vector<std::string> given_;
  bool wholeAsked_ = false;

  /// The fragment of the address at whose element it stands, until the reader scrolls: each layout
  /// may move it.
  std::optional<std::string> anchor_;
  double scroll_ = 0;  // These three are in the page's pixels.
  double speed_ = 0;
  double dragged_ = 0;  // In this frame.
  std::optional<FingerID> finger_;
  double fingerY_ = 0;

  std::shared_ptr<Texture> picture_;
  std::shared_ptr<SharedMemory> pictureMemory_;  ///< Into which the worker draws, one at a time.
  double pictureScroll_ = 0;
  bool drawing_ = false;
  bool drawAgain_ = false;
  int waitingFrames_ = 0;  ///< Of those before the first picture.
  bool givenUp_ = false;   ///< Neither the page nor the notice came.
  mutable TextPicture notice_;
  mutable Size pixels_;  ///< What the last paint needed.

  Lifetime openingLife_;  ///< Of the callbacks of this opening: its jobs and downloads.
};

}  // namespace jumblix
