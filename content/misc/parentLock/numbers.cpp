// The nine numbers of the parental gate.

#include "content/picture/picture.hpp"

namespace jumblix::content {
namespace {

const Recipe recipe([](Book& book) {
  for (int number = 1; number <= 9; ++number) {
    const std::string digit = std::to_string(number);
    addPicture(book, "misc/parentLock/parentLock_" + digit + ".png",
               {90, 90, [=](Canvas& canvas) {
                  canvas.text(digit, {45, 42}, {.size = 108, .color = palette::navy});
                }});
  }
});

}  // namespace
}  // namespace jumblix::content
