/*
 * Holds the table of foods and answers who likes what. The table is built once, on first use, and
 * after that it is only read, through foodCatalogue as a whole or findFood by id. Each row gives a
 * food's places, colour, calories, cooking hints and its tastes when cooked, raw or blended.
 * Taste::of picks from such a taste the list that holds for one character. The rows run in the
 * order of the shelves in place, and the first eleven, from apple to bread, are marked as
 * unlocked.
 */
#include "kitchen/food_catalogue.hpp"

#include <algorithm>

#include "foundation/colors.hpp"

namespace jumblix {
namespace {

// Watermelon and beetroot have a red to themselves, so either can be changed without touching
// another food.
constexpr Color redWatermelon = convertColorFrom255(238, 83, 84);
constexpr Color redBeetroot = convertColorFrom255(204, 24, 45);
// Shared by apple, pepper-red, chili and tomato, so a change here recolours all four.
constexpr Color red = convertColorFrom255(244, 40, 29);
// Used by cheese, lemon, corn, banana, pineapple and pepper-yellow.
constexpr Color yellow = convertColorFrom255(246, 171, 23);
// Besides the orange itself, pizza, carrot and peach take this colour.
constexpr Color orange = convertColorFrom255(251, 152, 52);
// The tone of chicken, sausage, bacon and steak.
constexpr Color brownRed = convertColorFrom255(190, 78, 66);
constexpr Color brownLight = convertColorFrom255(201, 141, 98);
constexpr Color brownDark = convertColorFrom255(119, 79, 74);
constexpr Color brownMushroom = convertColorFrom255(172, 120, 115);
// Covers foods as different as melon, croissant, pasta and potato.
constexpr Color sand = convertColorFrom255(227, 180, 86);
// Despite its name no fish uses it: it colours garlic, cake, icecream, shrimp and ham.
constexpr Color pinkSomon = convertColorFrom255(232, 181, 165);
// The donut shares this with the onion, so tuning one changes the other.
constexpr Color pinkOnion = convertColorFrom255(199, 145, 161);
constexpr Color whiteCauliflower = convertColorFrom255(244, 239, 207);
constexpr Color greenLight = convertColorFrom255(159, 192, 41);
constexpr Color green = convertColorFrom255(33, 143, 75);
constexpr Color purple = convertColorFrom255(102, 51, 153);
constexpr Color blueGrey = convertColorFrom255(112, 169, 169);
constexpr Color blueLight = convertColorFrom255(198, 231, 235);

// Gives a food its place in a second layout, which leaves out ten foods: chicken, fish, cheese,
// sausage, pizza, burger, bacon, steak, shrimp and ham. The shelves are numbered afresh to close
// the gaps, 1 to 17 instead of 1 to 21. Pasta, for one, moves from shelf 19 at 148 to the middle
// of shelf 15, because the ham beside it is gone. A food added to one layout therefore needs its
// neighbours checked in both.
constexpr FridgePlace veg(int shelf, double x) {
  return {shelf, x};
}

/// A taste is the usual list, then the characters who differ. 4 is the crocodile, 5 the dog and 8
/// the cat.
std::vector<FoodKind> makeCatalogue() {
  using enum Reaction;
  using enum CookingHint;
  // Entries are repeated to give them weight: with an even draw this means refuse two times in
  // five and dislike three times in five. Chicken, fish, bacon, steak and shrimp share it when
  // raw, so a change reaches all of them. Steak and shrimp add exceptions on top: the crocodile
  // and the dog are neutral to raw steak, and the crocodile and the cat like raw shrimp. The rows
  // below name their fields, and C++ wants those names in the order in which FoodKind declares
  // them.
  const ReactionList rawMeat{refuse, refuse, dislike, dislike, dislike};

  // clang-format off
  return {
      {.id = "apple", .place = {1, -160}, .vegPlace = veg(1, -160), .y = -75,
       .color = red, .cal = 55,
       .reactCooked = {{like}, {{{1, 2, 4}, {neutral}}}}, .reactRaw = {{like}}, .unlocked = true},
      {.id = "watermelon", .place = {1, 110}, .vegPlace = veg(1, 110), .y = -70,
       .color = redWatermelon, .cal = 30, .blenderRot = -50,
       .reactCooked = {{like}, {{{5, 7, 8}, {neutral}}}}, .reactRaw = {{like}}, .unlocked = true},
      {.id = "chicken", .place = {2, -160}, .y = -55,
       .color = brownRed, .cal = 220, .blenderRot = -30, .balloon = {pan, oven, micro},
       .reactCooked = {{like}}, .reactRaw = {rawMeat}, .unlocked = true},
      {.id = "fish", .place = {2, 110}, .y = -60,
       .color = blueGrey, .cal = 130, .balloon = {pan, oven, micro, pot},
       .reactCooked = {{like}}, .reactRaw = {rawMeat},
       .reactBlended = {{}, {{{1, 2, 7}, {dislike}}, {{4}, {neutral}}, {{5, 8}, {like}}}},
       .unlocked = true},
      {.id = "chocolate", .place = {3, -200}, .vegPlace = veg(2, -150), .y = -100,
       .color = brownDark, .cal = 550, .cookedColorVar = 2,
       .reactCooked = {{like}, {{{4, 8}, {neutral}}}}, .unlocked = true},
      {.id = "cupcake", .place = {3, 0}, .vegPlace = veg(2, 100), .y = -80,
       .color = blueLight, .cal = 300, .cookedColorVar = 2,
       .reactCooked = {{like}}, .unlocked = true},
      {.id = "biscuit", .place = {3, 180}, .vegPlace = veg(4, 155), .y = -70,
       .color = brownLight, .cal = 200,
       .reactCooked = {{like}}, .unlocked = true},
      {.id = "garlic", .place = {4, -200}, .vegPlace = veg(3, -200), .y = -70,
       .color = pinkSomon, .cal = 50, .popScale = 0.95,
       .reactCooked = {{burn}}, .unlocked = true},
      {.id = "orange", .place = {4, 0}, .vegPlace = veg(3, 0), .y = -80,
       .color = orange, .cal = 50,
       .reactCooked = {{like}, {{{1, 4}, {neutral}}}}, .reactRaw = {{like}}, .unlocked = true},
      {.id = "broccoli", .place = {4, 200}, .vegPlace = veg(3, 200), .y = -110,
       .color = green, .cal = 30, .fridgeSc = 0.6, .balloon = {pan, oven, micro, pot},
       .reactCooked = {{like}}, .reactRaw = {{neutral}, {{{5, 8}, {dislike}}}}, .unlocked = true},
      {.id = "bread", .place = {5, -120}, .vegPlace = veg(4, -120), .y = -60,
       .color = brownLight, .cal = 300, .blenderRot = -65,
       .reactCooked = {{like}, {{{5, 7, 8}, {neutral}}}}, .reactBlended = {{dislike, neutral}},
       .unlocked = true},
      {.id = "cheese", .place = {5, 170}, .y = -67,
       .color = yellow, .cal = 400, .cookedColorVar = 2,
       .reactCooked = {{like}}, .reactRaw = {{like}, {{{2, 4}, {neutral}}}},
       .reactBlended = {{dislike, neutral}, {{{8}, {like}}}}},
      {.id = "sausage", .place = {6, -140}, .y = -58,
       .color = brownRed, .cal = 300, .blenderRot = -60, .balloon = {pan, oven, micro, pot},
       .reactCooked = {{like}, {{{1}, {neutral}}}},
       .reactRaw = {{refuse, dislike, dislike}, {{{4, 5}, {neutral}}}},
       .reactBlended = {{dislike}, {{{5}, {like}}}}},
      {.id = "pizza", .place = {6, 150}, .y = -83,
       .color = orange, .cal = 270, .blenderRot = -45, .balloon = {oven, micro},
       .reactCooked = {{like}}, .reactRaw = {{dislike, neutral}, {{{5, 7}, {like}}}},
       .reactBlended = {{dislike, neutral}}},
      {.id = "pepper-red", .place = {7, -200}, .vegPlace = veg(5, -200), .y = -80,
       .color = red, .cal = 30,
       .reactCooked = {{like}, {{{5, 8}, {neutral}}}},
       .reactRaw = {{neutral}, {{{1}, {like}}, {{8}, {dislike}}}}},
      {.id = "onion", .place = {7, 0}, .vegPlace = veg(5, 0), .y = -90,
       .color = pinkOnion, .cal = 40, .balloon = {pan, oven, pot},
       .reactCooked = {{neutral}, {{{2, 4}, {like}}, {{5, 8}, {dislike}}}},
       .reactRaw = {{dislike, dislike, burn}}, .reactBlended = {{dislike}}},
      {.id = "lemon", .place = {7, 200}, .vegPlace = veg(5, 200), .y = -62,
       .color = yellow, .cal = 30,
       .reactCooked = {{dislike}, {{{4}, {neutral}}}},
       .reactRaw = {{dislike}, {{{2}, {neutral, like}}}},
       .reactBlended = {{neutral}, {{{2, 7}, {like}}}}},
      {.id = "eggplant", .place = {8, -155}, .vegPlace = veg(6, -155), .y = -69,
       .color = purple, .cal = 30, .blenderRot = -55, .balloon = {pan, oven},
       .reactCooked = {{like}, {{{5, 7}, {neutral}}}}, .reactRaw = {{refuse, dislike, dislike}},
       .reactBlended = {{dislike, neutral}}},
      {.id = "melon", .place = {8, 155}, .vegPlace = veg(6, 155), .y = -79,
       .color = sand, .cal = 35,
       .reactCooked = {{neutral}}, .reactRaw = {{like}, {{{5, 8}, {neutral}}}},
       .reactBlended = {{like}}},
      {.id = "cake", .place = {9, -140}, .vegPlace = veg(7, -140), .y = -79,
       .color = pinkSomon, .cal = 420, .cookedColorVar = 2,
       .reactCooked = {{like}, {{{4}, {neutral}}}}},
      {.id = "icecream", .place = {9, 130}, .vegPlace = veg(7, 130), .y = -112,
       .color = pinkSomon, .cal = 210, .cookedColorVar = 2,
       .reactCooked = {{neutral}}, .reactRaw = {{like}}, .reactBlended = {{like}}},
      {.id = "cabbage", .place = {10, -130}, .vegPlace = veg(8, -130), .y = -83,
       .color = greenLight, .cal = 30, .balloon = {pan, pot},
       .reactCooked = {{neutral}, {{{1, 4}, {like}}}},
       .reactRaw = {{neutral}, {{{7, 8}, {dislike}}}},
       .reactBlended = {{dislike}, {{{1}, {neutral}}}}},
      {.id = "chili", .place = {10, 130}, .vegPlace = veg(8, 130), .y = -60,
       .color = red, .cal = 40, .blenderRot = -60,
       .reactCooked = {{burn}, {{{4}, {like}}}}},
      {.id = "cauliflower", .place = {11, -140}, .vegPlace = veg(9, -140), .y = -82,
       .color = whiteCauliflower, .cal = 30, .cookedColorVar = 2, .balloon = {oven, micro, pot},
       .reactCooked = {{like}, {{{7, 8}, {neutral}}}},
       .reactRaw = {{dislike, neutral}, {{{2}, {like}}}}, .reactBlended = {{dislike, neutral}}},
      {.id = "carrot", .place = {11, 140}, .vegPlace = veg(9, 140), .y = -54,
       .color = orange, .cal = 40, .blenderRot = -65,
       .reactCooked = {{like}, {{{2, 8}, {neutral}}}},
       .reactRaw = {{like}, {{{4, 8}, {neutral}}}}},
      {.id = "burger", .place = {12, -170}, .y = -77,
       .color = brownLight, .cal = 500,
       .reactCooked = {{like}, {{{1}, {neutral}}}},
       .reactBlended = {{dislike}, {{{4, 5}, {neutral}}}}},
      {.id = "bacon", .place = {12, 140}, .y = -51,
       .color = brownRed, .cal = 540, .blenderRot = -70, .balloon = {pan, oven, micro},
       .reactCooked = {{like}, {{{2}, {neutral}}}}, .reactRaw = {rawMeat},
       .reactBlended = {{dislike}, {{{5}, {like}}}}},
      {.id = "peach", .place = {13, -200}, .vegPlace = veg(10, -200), .y = -75,
       .color = orange, .cal = 40,
       .reactCooked = {{like}, {{{4, 5}, {neutral}}}}, .reactRaw = {{like}, {{{8}, {neutral}}}}},
      {.id = "tomato", .place = {13, 0}, .vegPlace = veg(10, 0), .y = -70,
       .color = red, .cal = 30,
       .reactCooked = {{like}, {{{8}, {neutral}}}},
       .reactRaw = {{neutral}, {{{1, 2}, {like}}, {{5}, {dislike}}}}},
      {.id = "pepper-green", .place = {13, 200}, .vegPlace = veg(10, 200), .y = -80,
       .color = green, .cal = 30, .balloon = {pan, oven},
       .reactCooked = {{like}, {{{5, 7}, {neutral}}}},
       .reactRaw = {{neutral}, {{{4}, {like}}, {{7, 8}, {dislike}}}}},
      {.id = "croissant", .place = {14, -150}, .vegPlace = veg(11, -150), .y = -63,
       .color = sand, .cal = 400, .blenderRot = -60,
       .reactCooked = {{like}, {{{4}, {neutral}}}}, .reactBlended = {{neutral}}},
      {.id = "donut", .place = {14, 150}, .vegPlace = veg(11, 150), .y = -69,
       .color = pinkOnion, .cal = 450, .cookedColorVar = 2,
       .reactCooked = {{like}, {{{8}, {neutral}}}}},
      {.id = "grapes", .place = {15, -180}, .vegPlace = veg(12, -180), .y = -90,
       .color = purple, .cal = 70,
       .reactCooked = {{neutral}}, .reactRaw = {{like}, {{{5, 8}, {dislike}}}},
       .reactBlended = {{like}, {{{5, 8}, {dislike}}}}},
      {.id = "mushroom", .place = {15, 127}, .vegPlace = veg(12, 127), .y = -75,
       .color = brownMushroom, .cal = 30, .balloon = {pan, oven, pot},
       .reactCooked = {{like}, {{{5, 7}, {neutral}}}}, .reactRaw = {{dislike, dislike, neutral}},
       .reactBlended = {{dislike}, {{{1}, {neutral}}}}},
      {.id = "steak", .place = {16, -155}, .y = -65,
       .color = brownRed, .cal = 270, .blenderRot = -55, .balloon = {pan, oven},
       .reactCooked = {{like}, {{{1}, {neutral}}}}, .reactRaw = {rawMeat, {{{4, 5}, {neutral}}}},
       .reactBlended = {{dislike}, {{{4, 5}, {neutral}}}}},
      {.id = "shrimp", .place = {16, 136}, .y = -80,
       .color = pinkSomon, .cal = 100, .balloon = {pan, oven, pot},
       .reactCooked = {{like}, {{{2, 5}, {neutral}}}}, .reactRaw = {rawMeat, {{{4, 8}, {like}}}},
       .reactBlended = {{dislike}, {{{4, 8}, {like}}}}},
      {.id = "potato", .place = {17, -180}, .vegPlace = veg(13, -180), .y = -60,
       .color = sand, .cal = 80, .balloon = {pan, oven, micro, pot},
       .reactCooked = {{like}, {{{4, 8}, {neutral}}}}, .reactRaw = {{refuse, dislike, dislike}},
       .reactBlended = {{dislike, neutral}}},
      {.id = "zucchini", .place = {17, 130}, .vegPlace = veg(13, 130), .y = -48,
       .color = greenLight, .cal = 30, .blenderRot = -65, .balloon = {pan, oven, pot},
       .reactCooked = {{like}, {{{7, 8}, {neutral}}}},
       .reactRaw = {{dislike, neutral}, {{{1}, {neutral}}}}},
      {.id = "banana", .place = {18, -120}, .vegPlace = veg(14, -120), .y = -77,
       .color = yellow, .cal = 90, .blenderRot = -60,
       .reactCooked = {{like}, {{{4, 8}, {neutral}}}}, .reactRaw = {{like}, {{{8}, {neutral}}}}},
      {.id = "pineapple", .place = {18, 150}, .vegPlace = veg(14, 150), .y = -112,
       .color = yellow, .cal = 50, .fridgeSc = 0.6,
       .reactCooked = {{like}, {{{5, 8}, {neutral}}}},
       .reactRaw = {{like}, {{{5}, {neutral}}, {{8}, {dislike}}}}},
      {.id = "ham", .place = {19, -145}, .y = -68,
       .color = pinkSomon, .cal = 240, .blenderRot = -40,
       .reactCooked = {{like}}, .reactRaw = {{like}, {{{1, 2}, {neutral}}}},
       .reactBlended = {{dislike}, {{{5, 8}, {like}}}}},
      {.id = "pasta", .place = {19, 148}, .vegPlace = veg(15, 0), .y = -51,
       .color = sand, .cal = 350, .blenderRot = -70, .balloon = {pot},
       .reactCooked = {{like}, {{{4}, {neutral}}}}, .reactRaw = {{refuse, refuse, dislike}},
       .reactBlended = {{dislike, neutral}}},
      {.id = "corn", .place = {20, -180}, .vegPlace = veg(16, -180), .y = -54,
       .color = yellow, .cal = 90, .blenderRot = -60, .balloon = {oven, micro, pot},
       .reactCooked = {{like}, {{{8}, {neutral}}}},
       .reactRaw = {{dislike, neutral}, {{{5}, {neutral}}}}},
      {.id = "leek", .place = {20, 120}, .vegPlace = veg(16, 120), .y = -60,
       .color = greenLight, .cal = 60, .blenderRot = -70, .balloon = {pan, pot},
       .reactCooked = {{neutral}, {{{1, 2}, {like}}, {{8}, {dislike}}}},
       .reactRaw = {{dislike, dislike, neutral}}, .reactBlended = {{dislike}}},
      {.id = "beetroot", .place = {21, -130}, .vegPlace = veg(17, -130), .y = -103,
       .color = redBeetroot, .cal = 45, .balloon = {oven, pot},
       .reactCooked = {{like}, {{{5, 7}, {neutral}}}},
       .reactRaw = {{dislike, neutral}, {{{2}, {like}}}},
       .reactBlended = {{neutral}, {{{1, 2}, {like}}}}},
      {.id = "pepper-yellow", .place = {21, 140}, .vegPlace = veg(17, 140), .y = -80,
       .color = yellow, .cal = 30,
       .reactCooked = {{like}, {{{4, 8}, {neutral}}}},
       .reactRaw = {{neutral}, {{{2, 7}, {like}}, {{5}, {dislike}}}}},
  };
  // clang-format on
}

}  // namespace

// Looks for the character among the exceptions first and falls back on the usual list. For cooked
// onion, character 2 is in the first group and gets like, 8 is in the second and gets dislike, and
// 3 is in neither and gets the usual neutral. The result refers to a list inside this Taste, so it
// is valid only as long as the Taste is. For the catalogue's own rows that is until the program
// ends.
const ReactionList& Taste::of(CharID id) const {
  // Groups are tried in the order written, and the first that names the character wins. A number
  // put in two groups of one taste would therefore have no effect in the second.
  for (const auto& [charNums, list] : custom) {
    // The list found replaces the usual one and is not added to it. For raw lemon the usual is
    // dislike, but character 2 gets only neutral or like. The same goes for the cat and blended
    // cheese: like is the one entry left, without the usual dislike and neutral.
    if (std::ranges::find(charNums, charNum(id)) != charNums.end()) return list;
  }
  // This can be an empty list. Blended fish has no usual taste, only exceptions for 1, 2, 4, 5, 7
  // and 8, so another number gets nothing to draw from, and a caller has to allow for that.
  return usual;
}

// The span does not own the rows, but they live in a static vector, so it can be kept and copied
// freely.
std::span<const FoodKind> foodCatalogue() {
  // Built at the first call and not at program start, so static initialisers elsewhere can already
  // use it. C++ runs this initialisation once, even if several threads arrive together. As the
  // vector is const, it never grows or moves its rows, and pointers to them hold until the
  // program's static objects are destroyed.
  static const std::vector<FoodKind> catalogue = makeCatalogue();
  return catalogue;
}

// The id has to match exactly, including case and hyphen: "pepper-red" is found, while
// "pepper_red" or "Apple" gives a null pointer. Callers must check for null before they use the
// result.
const FoodKind* findFood(std::string_view id) {
  // Copies only the span, not the foods.
  const auto catalogue = foodCatalogue();
  // Compares the id of each row in turn and stops at the first match. A second row with the same
  // id could never be reached, so ids have to stay unique. The scan is linear, which is cheap for
  // a table of this size.
  const auto found = std::ranges::find(catalogue, id, &FoodKind::id);
  // The end must be ruled out before the iterator is dereferenced. The address taken is that of
  // the row in the static vector and not of anything local, so it stays valid after the return.
  return found == catalogue.end() ? nullptr : &*found;
}

}  // namespace jumblix
