/*
 * Carries out a worker's page jobs on one page that lives from job to job. Opening replaces that
 * page; the other jobs work on it, and without one they reply with empty fields, or for a drawing
 * with a refusal. Texts, pixels and layouts travel through the job's input and output, while the
 * returned string holds just the reply's fields.
 */
#include <cstring>

#include <glib.h>
#include <unicode/udata.h>

#include "worker/page/page_session.hpp"

namespace jumblix {
namespace {

/// The text of a job, as its fields say it is, from its input.
std::optional<std::string> textOf(const Job& job, const PageTextField& text) {
  switch (text.kind) {
    case PageText::none: return std::nullopt;
    case PageText::empty: return std::string();
    case PageText::given: break;
  }
  // A length past the end of the input gives an empty text, where substr alone would quietly give
  // a shorter one.
  if (!job.input || text.length > job.input->size()) return std::string();
  return std::string(job.input->text().substr(0, text.length));
}

}  // namespace

PageSession::PageSession(const WorkerSetup& setup) : fonts_(*setup.fonts) {}

void PageSession::prepare() {
  g_get_language_names();
  // The converters of character sets are all in ICU's library, and it need look for no file.
  UErrorCode status = U_ZERO_ERROR;
  udata_setFileAccess(UDATA_NO_FILES, &status);
}

std::string PageSession::open(Job& job) {
  const std::optional<PageOpening> opening = PageOpening::read(job.fields);
  if (!opening) return {};
  fonts_.setLanguage(opening->language);
  const Size viewport = opening->viewport;
  // An opening turned away here leaves the earlier page in place.
  if (!(viewport.width >= 1 && viewport.height >= 1)) return {};
  // Without this, the new page would be built while the old one still held its fonts.
  page_.reset();
  page_ = std::make_unique<Page>(fonts_, opening->address, textOf(job, opening->html),
                                 opening->notice, viewport, opening->type,
                                 opening->beginningFirst ? Beginning::first : Beginning::withRest);
  return answerLayout(job);
}

std::string PageSession::give(Job& job) {
  const std::optional<PageResourceGiven> given = PageResourceGiven::read(job.fields);
  if (!given || !page_) return {};
  page_->give({.kind = given->kind, .address = given->address},
              textOf(job, given->bytes).value_or(""), given->type);
  return answerLayout(job);
}

std::string PageSession::draw(Job& job) {
  const std::optional<PageDrawWanted> wanted = PageDrawWanted::read(job.fields);
  const bool drawn =
      wanted && page_ && job.output &&
      page_->draw(wanted->scroll, wanted->width, wanted->height, job.output->bytes());
  return PageDrawn{.drawn = drawn}.write();
}

std::string PageSession::layOutWhole(Job& job) {
  if (!PageWholeWanted::read(job.fields) || !page_) return {};
  page_->layOutWhole();
  return answerLayout(job);
}

std::string PageSession::answerLayout(Job& job) const {
  if (!job.output) return {};
  const std::string bytes = page_->layout().write(job.output->size());
  // This guards the copy below: a layout longer than the output is answered with empty fields, and
  // nothing is written.
  if (bytes.size() > job.output->size()) return {};
  std::memcpy(job.output->bytes().data(), bytes.data(), bytes.size());
  return PageLaidOut{bytes.size()}.write();
}

}  // namespace jumblix
