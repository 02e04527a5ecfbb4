#pragma once

#include <csetjmp>
#include <cstddef>
#include <string>
#include <string_view>

#include <gumbo.h>

// The HTML parsing rules reopen each formatting element left open in every block that follows, and
// check attributes name by name, so a page of a few thousand tags can make gumbo build millions of
// nodes or compare billions of names. Both are bounded here before anything parses a page for good.
namespace jumblix {

/// Space as HTML has it, which parts words and tags.
constexpr bool isSpace(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\f' || letter == '\r';
}

/// A page parsed by gumbo, or given up once the parse has asked for more memory than `budget`
/// bytes in all. gumbo cannot be stopped, so its allocator leaves it by a long jump and all that it
/// had taken is given back here.
class BoundedParse {
public:
  BoundedParse(const std::string& html, std::size_t budget);
  ~BoundedParse();
  BoundedParse(const BoundedParse&) = delete;
  BoundedParse& operator=(const BoundedParse&) = delete;

  /// Null if the parse passed its budget.
  const GumboNode* root() const { return output_ ? output_->root : nullptr; }

private:
  struct Block;

  GumboOutput* run(const std::string& html);
  static void* allocate(void* self, std::size_t size);
  static void release(void* self, void* memory);
  void releaseAll();

  GumboOptions options_;
  std::size_t left_;
  Block* blocks_ = nullptr;
  std::jmp_buf overBudget_{};
  GumboOutput* output_ = nullptr;
};

/// How many names gumbo compares while it reads the page, worked out from the text in one pass.
/// Its tokenizer looks each name of a tag up among those before it; a tag of `html` or `body` adds
/// its names to those that the element has, looking each up; and a formatting element that opens is
/// held name by name against each of its kind on the list of those still open, which keeps some of
/// them to the end. Where the pass cannot tell what gumbo does, it counts more.
double attributeChecks(std::string_view html);

}  // namespace jumblix
