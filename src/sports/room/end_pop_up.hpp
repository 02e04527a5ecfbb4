#pragma once

#include "sports/room/score_line.hpp"
#include "sports/room/sport_completion.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix {
class SoundTable;
}

namespace jumblix::sports {

struct EndPopUpParams {
  const SheetInfo& sheet;
  SoundTable& sounds;                  ///< The room's, which outlast the pop-up,
  const CharacterData& characterData;  ///< as does this.
  std::string prizeLabel;
  Callback<> onReplay;  ///< Both after it has begun to hide.
  Callback<> onNext;
};

struct EndScore {
  SportResult result;
  std::optional<Prize> prize;
  bool enableNext = true;
  Callback<> onInteractive;  ///< When the buttons start to work; never if it is hidden first.
};

/// The card at the end of a run: the score, the stars, the prize, and "again" and "next".
class EndPopUp {
public:
  EndPopUp(const Services& services, Group& room, const EndPopUpParams& params);

  bool isShowing() const { return isShowing_; }
  /// Just below the sport bar.
  void show(const EndScore& score);
  void hide();

private:
  struct Button {
    Handle<Node> icon;
    Handle<Node> hitArea;
    bool isEnabled = false;

    void placeAt(Point place) const;
  };

  void buildStars(const SheetInfo& sheet);
  void buildButton(Button& button, Node& icon, const char* sound, const Callback<>& action);
  void layOut(const EndScore& score);
  void showPrize(const Prize& prize);
  void showStars(int stars);
  void popUp(const EndScore& score);
  void throwConfetti();
  void fadeConfetti(Millis delay);
  Callback<> soundOf(const char* id);

  const Services& services_;
  SoundTable& sounds_;
  const CharacterData& characterData_;
  Owned<Group> group_;
  Handle<Group> inner_;
  Handle<Node> card_;
  std::optional<ScoreLine> scoreLine_;
  Handle<Node> prizeLabel_;
  Handle<Group> stars_;
  std::array<Handle<Node>, maxStarsPerSport> goldStars_;
  Button replay_;
  Button next_;
  Owned<Node> lastUnlocked_;
  Owned<Node> confeti_;
  bool isShowing_ = false;
  Task enableButtons_;
  Lifetime life_;
};

}  // namespace jumblix::sports
