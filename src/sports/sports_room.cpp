/*
 * Runs the sports room: it loads one sport at a time, starts and replays it, records its result
 * and passes events between the sport, the bar, the end pop-up, the scale and the balloon. A
 * choice goes through selectSport, which closes the gate ready_ and has the kit hide the scene
 * before loadSport or restartSport runs. Both end up in startSport, which opens the gate again.
 * The finished sport reports to sportComplete, whose pop-up leads back to selectSport.
 */
#include "sports/sports_room.hpp"

#include "characters/character_data.hpp"
#include "characters/dressing_data.hpp"
#include "characters/weight_scale.hpp"
#include "foundation/display/order.hpp"
#include "foundation/folders.hpp"
#include "foundation/services.hpp"
#include "rig/character.hpp"
#include "shell/game_data.hpp"
#include "shell/help_hand.hpp"
#include "shell/language.hpp"
#include "sports/folders.hpp"
#include "sports/gym/gym_props.hpp"
#include "sports/input_catcher.hpp"
#include "sports/room/end_pop_up.hpp"
#include "sports/room/hunger_balloon.hpp"
#include "sports/room/sport_music.hpp"
#include "sports/room/sports_bar.hpp"
#include "sports/room/whistle_pet.hpp"
#include "sports/sports_data.hpp"

namespace jumblix::sports {
namespace {

std::vector<SoundDef> roomSounds() {
  return {{"select_sport", "item_select.mp3", soundsCommonDir},
          {"menu_click_up_down", "up_down.mp3", soundsCommonDir},
          {"menu_show_hide", "menu_show_hide.mp3", soundsCommonDir},
          {"pop_up", "whistle.mp3"},
          {"star", "star.mp3"},
          {"item_won", "item_won.mp3"},
          {"pop_up_replay", "pop_up_replay.mp3"},
          {"pop_up_next", "pop_up_next.mp3"}};
}

// A sport without a particle rotation gets 0. Each flag that is set adds its family to the list to
// skip.
WeightWobbleParams wobbleOf(const SportRecord& sport) {
  WeightWobbleParams wobble{.particleRot = sport.wobbleParticleRotation.value_or(0)};
  if (sport.skipWeightWobble.arms) wobble.skip.push_back(WobbleFamily::arms);
  if (sport.skipWeightWobble.legs) wobble.skip.push_back(WobbleFamily::legs);
  return wobble;
}

/// Runs one sport at a time, and tells the things around it what happens.
class SportsRoom final : public Room {
public:
  SportsRoom(const RoomCreateParams& scene, SportsRoomParams params);

  Group& mainGroup() override { return *group_; }
  void destroy() override;
  std::optional<std::string> currentSport() const override;

private:
  EndPopUpParams endPopUpParams();
  SportsBarHooks barHooks();
  SportParams sportParams();

  void selectSport(const SportRecord& sport);
  void loadSport(const SportRecord& sport);
  void startSport(bool firstTime);
  void restartSport();
  void unloadCurrentSport();

  void sportComplete(const SportResult& result);
  bool showHungerBalloon(const Callback<>& onDone);
  void showPerformanceText(bool visible);
  const SportRecord& openOrFirst(std::size_t index) const;

  Lifetime life_;  // First, because the members below are made with its callbacks.
  // The references below point into this copy, so it must be declared before them.
  SportsRoomParams params_;
  const Services& services_ = params_.services;
  const SavedGame& saved_ = params_.saved;
  CharacterModule& CH_ = params_.CH;
  // Looked up once, so the room keeps the same character for as long as it exists.
  const CharRecord& record_ = saved_.characterData.record(currentCharID(saved_.gameData));
  HelpHand& helpHand_;
  Callback<void(ReviewRequest)> askForReview_;

  // Declared before the members that build inside it. Members are made in this order and destroyed
  // in reverse, so the group also outlasts them.
  Handle<Group> group_;
  SheetInfo sheet_{services_, sportsImgDir + "sports.png"};
  SoundTable sounds_{services_, sportsSoundsDir, roomSounds()};
  SportMusic music_{services_};
  SportCompletion completion_{saved_};
  SportKit kit_{services_, *group_, CH_, saved_.gameData.getSkipDemo()};
  GymProps gymProps_{services_, *group_};
  EndPopUp endPopUp_{services_, *group_, endPopUpParams()};
  HungerBalloon hungerBalloon_{*group_, sheet_};
  WeightScale weightScale_{services_, *group_, {sheet_, record_, RoomID::sports}};
  SportsBar bar_{services_, *group_, sheet_, sounds_, barHooks()};
  WhistlePet whistlePet_{services_, *group_};

  ParentChar* character_ = nullptr;
  const SportRecord* sport_ = nullptr;
  // Made anew for each load. The module is given a reference to it, so the old module must be gone
  // before this is replaced; being declared later, the module is also destroyed first.
  std::optional<InputCatcher> control_;
  std::unique_ptr<SportModule> module_;
  bool ready_ = false;  // No change of sport is under way.
};

SportsRoom::SportsRoom(const RoomCreateParams& scene, SportsRoomParams params)
    : params_(std::move(params)),
      helpHand_(scene.helpHand),
      askForReview_(scene.askForReview),
      group_(scene.screenGroup.addGroup()) {
  params_.dressingData.init();
  for (const SportRecord& sport : getAllSports()) {
    if (saved_.sportsData.isSportUnlocked(sport.id)) bar_.buttons().showOpen(sport);
    bar_.buttons().showStars(sport,
                             saved_.characterData.getNumStars(record_.id, sport.id).value_or(0));
  }

  // The saved sport comes back as a number from 1, hence the subtraction. An unknown id gives 1
  // and so index 0, and a closed sport falls back to the first one.
  const SportRecord& first =
      openOrFirst(saved_.sportsData.getSportNumByName(saved_.gameData.getSportToPlay()) - 1);
  loadSport(first);
  bar_.buttons().highlight(first);
  bar_.introduce(first);
  // Needs the module that loadSport has just made.
  showPerformanceText(false);
}

EndPopUpParams SportsRoom::endPopUpParams() {
  // After the last sport the index wraps, (19 + 1) % 20 = 0. If the following sport is still
  // closed, the first one is chosen.
  const auto next = [this] { selectSport(openOrFirst((indexOf(*sport_) + 1) % numSports)); };
  return {.sheet = sheet_,
          .sounds = sounds_,
          .characterData = saved_.characterData,
          .prizeLabel = params_.language.getString("you unlocked").text,
          .onReplay = {life_, [this] { selectSport(*sport_); }},
          .onNext = {life_, next}};
}

SportsBarHooks SportsRoom::barHooks() {
  // A choice of a closed sport is ignored.
  const auto select = [this](const SportRecord& sport) {
    if (saved_.sportsData.isSportUnlocked(sport.id)) selectSport(sport);
  };
  return {.onSelect = {life_, select},
          .onSlide = {life_, [this](bool open) { showPerformanceText(!open); }},
          .staysOpen = {life_, [this] { return endPopUp_.isShowing(); }}};
}

// Dereferences the sport, the input catcher and the character, so loadSport must set all three
// first. The hunger given here is a snapshot, while showHungerBalloon asks again each time.
SportParams SportsRoom::sportParams() {
  return {.services = services_,
          .sport = *sport_,
          .group = *group_,
          .control = *control_,
          .character = *character_,
          .CH = CH_,
          .characterData = saved_.characterData,
          .SPC = kit_,
          .gymProps = gymProps_,
          .helpHand = helpHand_,
          .skipDemo = saved_.gameData.getSkipDemo(),
          .isCharHungry = completion_.isHungry(),
          .sportComplete = {life_, [this](const SportResult& result) { sportComplete(result); }},
          .updateScale = {life_, [this] { weightScale_.update(); }},
          .hungryPopUpVisible = {
              life_, [this](const Callback<>& onDone) { return showHungerBalloon(onDone); }}};
}

void SportsRoom::selectSport(const SportRecord& sport) {
  // Closes the gate and leaves if it was closed already, so a second tap during a change does
  // nothing. startSport opens it again.
  if (!std::exchange(ready_, false)) return;

  bar_.buttons().highlight(sport);
  bar_.closeAfterChoice();
  endPopUp_.hide();
  hungerBalloon_.hide();

  // The character freezes while the curtain falls.
  CH_.pause();
  // Catalogue rows are unique, so equal addresses mean the same sport. It is then replayed with
  // the module it has, without a new load.
  if (&sport == sport_) {
    kit_.loaderHideCurrentSport(NextSport::same, {life_, [this] { restartSport(); }});
  } else {
    // Holding the sport by reference is fine, since catalogue rows live as long as the program.
    kit_.loaderHideCurrentSport(NextSport::other, {life_, [this, &sport] { loadSport(sport); }});
  }
  CH_.resume();
}

void SportsRoom::loadSport(const SportRecord& sport) {
  character_ = &CH_.loadCharacter({.group = group_.get(), .scaleSide = 1});
  // Comes before the new input catcher is made, because the old module still refers to the current
  // one.
  unloadCurrentSport();

  sport_ = &sport;
  music_.load(sport);
  control_.emplace(services_, sport, *group_);
  // The room reopens with the newest sport, and once all are open with the last one played.
  if (!saved_.sportsData.isNextSportUnlocked(sport.id) || saved_.sportsData.isAllSportsUnlocked()) {
    saved_.gameData.setSportToPlay(sport.id);
  }

  // An id without a factory makes at() throw, so the registry must cover the whole catalogue.
  module_ = params_.sports.at(sport.id)(sportParams());
  CH_.setWeightWobbleParams(wobbleOf(sport));
  weightScale_.group().toFront();
  weightScale_.update(true);
  bar_.toFront();

  // The kit gets its callbacks before startSport, as the demonstration may be interrupted once it
  // runs. They look up module_ when called, not now.
  kit_.onCreateSport(
      {.sport = sport,
       .character = *character_,
       .sportPrepareToStart = {life_,
                               [this](bool interrupted) { module_->prepareToStart(interrupted); }},
       .showWhistle = {
           life_, [this](Millis delay, WhistlePlace place) { whistlePet_.show(delay, place); }}});
  whistlePet_.setAnimal(record_.id);
  whistlePet_.toFront();
  startSport(true);
  // Brought forward again because the whistle pet was moved to the front after the first time.
  bar_.toFront();

  CharView& view = character_->getActive();
  reorderGroup(view.shadow(), *view.parent(), {.objReference = &view});
}

// Keeps the module and its scene; only the kit, the help hand and the character's view are reset
// around the new start.
void SportsRoom::restartSport() {
  kit_.restartCurrentSport();
  helpHand_.stopHelp({.reset = true});
  startSport(false);
  showPerformanceText(true);
  character_->getActive().resetVarsOnRestartSport();
}

void SportsRoom::startSport(bool firstTime) {
  whistlePet_.hideAtOnce();
  music_.playMainSong();
  module_->start(firstTime);
  // Set after the module has started, so a result or a balloon request made during start() is
  // turned down.
  ready_ = true;
  character_->getActive().setFace();
}

/// All that the sport has borrowed leaves its group before that is taken down.
void SportsRoom::unloadCurrentSport() {
  // There is nothing to take down at the first load.
  if (!module_) return;

  // The characters go into the room's own group before the kit destroys the sport.
  CH_.insertChars(*group_);
  character_->right()->resetCharacter();
  character_->front().resetCharacter();
  gymProps_.resetAll();
  kit_.destroyCurrentSport();
  helpHand_.stopHelp({.reset = true});
  // Goes last, since a sport's destructor counts on the views, props and help hand having been
  // taken back.
  module_.reset();
}

void SportsRoom::destroy() {
  // Comes first, so that callbacks tied to this lifetime end before the things they use are taken
  // down.
  life_.end();
  music_.unload();
  sounds_.unloadSounds();
  unloadCurrentSport();
}

void SportsRoom::sportComplete(const SportResult& result) {
  if (!ready_) return;  // A cyclist has coasted over the line behind the falling curtain.

  // Recorded before anything is shown, because the buttons and the pop-up below depend on the
  // outcome.
  const Outcome outcome = completion_.record(*sport_, result.stars);
  bar_.buttons().showStars(*sport_, result.stars);
  if (outcome.opened) bar_.buttons().showOpen(*outcome.opened);

  // Copies the review request, as the outcome is gone when this method returns and the pop-up may
  // call later.
  const auto askForReview = [this, review = outcome.review] {
    if (review) askForReview_(*review);
  };
  // With no stars the player can go on only if the next sport is already open; the last sport
  // counts as having an open next.
  endPopUp_.show(
      {.result = result,
       .prize = outcome.prize,
       .enableNext = result.stars > 0 || saved_.sportsData.isNextSportUnlocked(sport_->id),
       .onInteractive = {life_, askForReview}});
  bar_.openAt(*sport_);
  hungerBalloon_.hide();
  music_.playScoreSong();
}

bool SportsRoom::showHungerBalloon(const Callback<>& onDone) {
  // On false the balloon is not shown and onDone is dropped, so the sport must carry on by itself.
  if (!completion_.isHungry() || endPopUp_.isShowing() || !ready_) return false;
  hungerBalloon_.show(character_->getActive(), sport_->hungryPopUp, onDone);
  return true;
}

void SportsRoom::showPerformanceText(bool visible) {
  module_->getPerformanceText().showHide(visible);
}

// The index must be below numSports, as it is not checked.
const SportRecord& SportsRoom::openOrFirst(std::size_t index) const {
  const SportRecord& sport = getAllSports()[index];
  return saved_.sportsData.isSportUnlocked(sport.id) ? sport : getAllSports().front();
}

// The constructor loads a sport, so there is one to name once the room exists.
std::optional<std::string> SportsRoom::currentSport() const {
  return std::string(sport_->id);
}

}  // namespace

std::unique_ptr<Room> createSportsRoom(const RoomCreateParams& scene, SportsRoomParams params) {
  return std::make_unique<SportsRoom>(scene, std::move(params));
}

}  // namespace jumblix::sports
