/*
 * Counts the references to a node; the one that brings the count to zero deletes it. The count is
 * a plain int without locking.
 */
#include "platform/core/handle.hpp"

#include <cstdio>
#include <cstdlib>

namespace jumblix {

Reference::Reference(Counted* target) : target_(target) {
  if (target_) ++target_->references_;
}

Reference::~Reference() {
  if (target_ && --target_->references_ == 0) delete target_;
}

Counted& Reference::checkedTarget() const {
  if (!target_) {
    std::fputs("jumblix: an empty handle was followed\n", stderr);
    std::abort();
  }
  return *target_;
}

}  // namespace jumblix
