#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The words that the character modules share with the program that draws their art. Only the
// standard library may be included here.

namespace jumblix {

/// The numbers appear in save files and art paths. There is no 3 and no 6.
enum class CharID { char1 = 1, char2 = 2, char4 = 4, char5 = 5, char7 = 7, char8 = 8 };

/// By ascending number, which is the order of every per-character table.
inline constexpr std::array allCharIDs{CharID::char1, CharID::char2, CharID::char4,
                                       CharID::char5, CharID::char7, CharID::char8};

template <class T>
using PerCharacter = std::array<T, allCharIDs.size()>;

constexpr int charNum(CharID id) {
  return static_cast<int>(id);
}

constexpr std::optional<CharID> charIDFromNum(int number) {
  for (const CharID id : allCharIDs) {
    if (charNum(id) == number) return id;
  }
  return std::nullopt;
}

/// The character's row in a PerCharacter table.
constexpr std::size_t charIndex(CharID id) {
  std::size_t index = 0;
  while (allCharIDs.at(index) != id) ++index;
  return index;
}

/// Size is girth: the joints stay where they are.
enum class SizeClass { small = 1, medium = 2, large = 3 };

inline constexpr std::array allSizeClasses{SizeClass::small, SizeClass::medium, SizeClass::large};

template <class T>
using PerSize = std::array<T, allSizeClasses.size()>;

constexpr std::size_t sizeIndex(SizeClass size) {
  return static_cast<std::size_t>(size) - 1;
}

constexpr std::string_view sizeInWord(SizeClass size) {
  constexpr PerSize<std::string_view> words{"small", "medium", "large"};
  return words[sizeIndex(size)];
}

/// "s", "m" or "l", as in the names of skin sheets and their frames.
constexpr std::string_view sizeLetter(SizeClass size) {
  return sizeInWord(size).substr(0, 1);
}

constexpr std::optional<SizeClass> sizeInNum(std::string_view word) {
  for (const SizeClass size : allSizeClasses) {
    if (sizeInWord(size) == word) return size;
  }
  return std::nullopt;
}

/// Which of its two views a character shows, and so which art. The side view faces right.
enum class Posture { front, side };

inline constexpr std::array allPostures{Posture::front, Posture::side};

/// As in art paths.
constexpr std::string_view postureWord(Posture posture) {
  return posture == Posture::front ? "front" : "side";
}

/// As in log lines, which call the side view after the way it faces.
constexpr std::string_view viewWord(Posture posture) {
  return posture == Posture::front ? "front" : "right";
}

enum class ClothesArea { tops, pants, shoes };

inline constexpr std::array allClothesAreas{ClothesArea::tops, ClothesArea::pants,
                                            ClothesArea::shoes};

constexpr std::string_view areaWord(ClothesArea area) {
  switch (area) {
    case ClothesArea::tops: return "tops";
    case ClothesArea::pants: return "pants";
    case ClothesArea::shoes: break;
  }
  return "shoes";
}

}  // namespace jumblix
