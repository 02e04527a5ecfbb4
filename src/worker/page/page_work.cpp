#include <cstring>

#include "worker/page/page_session.hpp"

namespace jumblix {
namespace {

/// The text of a job, as the fields say it is, from its input.
std::optional<std::string> textOf(Job& job) {
  switch (job.fields.choice(PageText::last)) {
    case PageText::none: return std::nullopt;
    case PageText::empty: return std::string();
    case PageText::given: break;
  }
  const auto length = static_cast<std::size_t>(job.fields.integer(0, INT64_MAX));
  if (!job.input || length > job.input->size()) return std::string();
  return std::string(job.input->text().substr(0, length));
}

}  // namespace

PageSession::PageSession(const WorkerSetup& setup) : fonts_(*setup.fonts) {}

std::string PageSession::open(Job& job) {
  const std::string address = job.fields.text(page_limits::longestAddress);
  const Size viewport{job.fields.number(), job.fields.number()};
  const std::string notice = job.fields.text(page_limits::longestTitle);
  fonts_.setLanguage(job.fields.text(page_limits::longestTitle));
  const std::optional<std::string> html = textOf(job);
  if (!job.fields.done() || !(viewport.width >= 1 && viewport.height >= 1)) return {};
  page_.reset();
  page_ = std::make_unique<Page>(fonts_, address, html, notice, viewport);
  return answerLayout(job);
}

std::string PageSession::give(Job& job) {
  PageResource resource{.kind = job.fields.choice(PageResourceKind::last)};
  resource.address = job.fields.text(page_limits::longestAddress);
  const std::optional<std::string> bytes = textOf(job);
  if (!job.fields.done() || !page_) return {};
  page_->give(resource, bytes.value_or(""));
  return answerLayout(job);
}

std::string PageSession::draw(Job& job) {
  const double scroll = job.fields.number();
  const auto width = static_cast<int>(job.fields.integer(1, 1 << 15));
  const auto height = static_cast<int>(job.fields.integer(1, 1 << 15));
  const bool drawn = job.fields.done() && page_ && job.output &&
                     page_->draw(scroll, width, height, job.output->bytes());
  return MessageWriter().integer(drawn ? 1 : 0).take();
}

std::string PageSession::answerLayout(Job& job) const {
  if (!job.output) return {};
  PageLayout layout = page_->layout();
  std::string bytes = writePageLayout(layout);
  if (bytes.size() > job.output->size()) {
    layout.links.clear();
    layout.addresses.clear();
    bytes = writePageLayout(layout);
  }
  std::memcpy(job.output->bytes().data(), bytes.data(), std::min(bytes.size(), job.output->size()));
  return MessageWriter().integer(static_cast<std::int64_t>(bytes.size())).take();
}

}  // namespace jumblix
