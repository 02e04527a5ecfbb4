#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/scrolling/page_dots.hpp"
#include "platform/display/group.hpp"
#include "platform/time/easing.hpp"

namespace jumblix {

class SoundTable;

struct PagerParams {
  int totalPages = 2;
  double scrollStep = 1000;  ///< From one page to the next.
  double firstPageX = 0;     ///< The pager's x while it shows page 1.
  /// Pages go round without end: each is a piece, which moves to the other end when it is needed.
  bool isCarousel = false;

  double touchAreaH = 2048;
  bool skipDummyArea = false;      ///< Only the content takes touches.
  bool contentIsCentered = false;  ///< On the page's origin, and so is the touch area.
  bool blockTouchesBelow = false;
  double extraMovePage = 0;           ///< How far a drag may go beyond the first and the last page.
  double minDragDist = 200;           ///< That flips the page.
  std::optional<double> maxDragDist;  ///< A drag that goes further ends by itself.
  /// A finger may catch a page change that is far from its end. Else true, but not for a carousel.
  std::optional<bool> allowFastTouch;

  Millis scrollDur = 1000ms;
  Ease ease = Ease::outExpo;
  /// Of the sound of a page change: in the table given, which lives as long as this callback's
  /// owner, or else in the pager's own.
  Callback<std::optional<std::string>()> soundID;
  SoundTable* refToSoundsTable = nullptr;

  Callback<> touchBeganCustom;
  Callback<> touchMoveCustom;
  Callback<> touchEndCustom;
};

struct GotoPageParams {
  int num = 1;
  bool instant = false;
  bool mute = false;
  std::optional<Millis> scrollDurNow;
  Callback<> onComplete;
};

struct PageChange {
  int num;
  int slideDir;  ///< 1 to a later page, -1 to an earlier one, 0 to the same.
  bool instant;
};

/// Fades out, and is reset, at its end of the pages.
struct PageArrow {
  Handle<Node> node;
  Callback<> reset;
};

/// A row of pages that a drag flips, one at a time. It takes touches after addTouchListener.
/// Unless it is a carousel, the content of page n belongs at x = (n - 1) * scrollStep.
class ScrollablePage : public Group {
public:
  ScrollablePage(Birth birth, PagerParams params);

  Handle<PageScrollDots> dots;
  PageArrow arrowL;  ///< They count only as a pair.
  PageArrow arrowR;
  Callback<void(const PageChange&)> customOnGoToPage;

  /// Below the touch area: of that piece of a carousel, or else of the pager.
  void addContent(Node& content, std::optional<int> piece = {});
  /// A carousel moves one piece for each call, so it goes one page at a time.
  void gotoPage(const GotoPageParams& params = {});

  /// A carousel's runs on below 1 and above the total.
  int getCurrIndex() const { return currIndex_; }
  /// Within 1 to the total.
  int getWrappedIndex() const;
  double getTargetX() const { return targetX_; }

  /// A carousel's, in the order of their first pages.
  std::vector<Handle<Group>> getPieces() const;
  /// Of a carousel that has pages. The number is wrapped.
  Group& getPiece(int page) const;
  Group& getCurrentPiece() const { return getPiece(currIndex_); }

private:
  struct Piece {
    Handle<Group> group;
    Handle<Node> dummyArea;
    int page;
  };

  void makePieces();
  Handle<Node> addDummyArea(Group& group, int pages) const;
  void setPieceXFromPageNum(const Piece& piece) const;
  double xOfPage(int page) const { return params_.firstPageX - (page - 1) * params_.scrollStep; }
  bool canFlip() const;

  void listen();
  void onTouch(const TouchEvent& event);
  bool mayCatch() const;
  void touchEnd();
  double flipDistance();

  void fadeArrows(int page);
  void playPageSound();
  void recyclePiece(int slideDir);
  void slide(const GotoPageParams& params);
  void onFree() override;

  PagerParams params_;
  std::vector<Piece> pieces_;
  Handle<Node> dummyArea_;
  int currIndex_ = 1;
  double targetX_;
  double startDragX_ = 0;
  bool isPageTouched_ = false;
  Millis lastSoundTime_ = -10s;
};

inline ScrollablePage& createScrollablePage(Group& parent, PagerParams params) {
  return parent.add<ScrollablePage>(std::move(params));
}

}  // namespace jumblix
