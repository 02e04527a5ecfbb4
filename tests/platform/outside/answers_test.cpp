/*
 * Hands the readers of worker answers fair bytes, which they must read, and bytes with something
 * wrong, for which they must give nothing. An answer comes in two parts: short fields in a string,
 * and bulk output such as a layout or pixels in shared memory. replyOf joins the two, readLayout
 * and pictureOfSize pass the result to a reader, and RawLayout writes by hand counts and indexes
 * that do not agree. Film answers and the heads of the wire protocol are read straight from
 * strings.
 */
#include <cstring>
#include <type_traits>

#include <gmock/gmock.h>

#include "platform/outside/film_job.hpp"
#include "platform/outside/message.hpp"
#include "platform/outside/page_job.hpp"
#include "platform/outside/picture_job.hpp"
#include "platform/outside/worker_process.hpp"

// What a worker answers is outside input: the game's readers take a fair answer and refuse the
// bytes of one that its input has taken over.
namespace jumblix {
namespace {

using namespace page_limits;

/// A reply whose output holds those bytes, and whose fields are those.
WorkerReply replyOf(std::string fields, std::string_view output, std::size_t outputSize) {
  // The memory is as large as the caller says, not as large as the bytes, and the copy stops at
  // the smaller of the two. So a reply can tell of more bytes than its output holds.
  std::optional<SharedMemory> memory = SharedMemory::make(outputSize);
  std::memcpy(memory->bytes().data(), output.data(), std::min(output.size(), outputSize));
  return {.failed = false,
          .fields = std::move(fields),
          .output = std::make_shared<SharedMemory>(std::move(*memory))};
}

/// A layout's bytes as the worker would answer them.
std::optional<PageLayout> readLayout(std::string_view bytes) {
  // The fields tell the true length of the bytes while the memory has room for layoutBytes, so the
  // reader has to find the end of the layout from the fields.
  return pageLayoutOf(replyOf(PageLaidOut{bytes.size()}.write(), bytes, layoutBytes));
}

const PageLayout fairLayout{
    .title = "Fair",
    .height = 2000,
    .partial = true,
    .addresses = {"http://example.com/a", "http://example.com/b#top"},
    .links = {{{0, 0, 100, 20}, 0}, {{0, 40, 100, 60}, 1}},
    .anchors = {{"top", 30}},
    .wanted = {{PageResourceKind::styleSheet, "http://example.com/s.css"}},
};

/// A layout in the order that it travels, of any counts and links.
struct RawLayout {
  // Left as they are, these values make a fair layout of one address and one link to it. A case
  // then changes just what it is about.
  std::int64_t wanted = 0;
  std::int64_t addresses = 1;
  std::int64_t anchors = 0;
  std::int64_t links = 1;
  std::int64_t linkAddress = 0;

  std::string bytes() const {
    MessageWriter out;
    // A count is written apart from its items, so it can disagree with them: with anchors at -1
    // the count goes out and the loop writes nothing.
    out.text("Raw").number(100).integer(0).integer(0).integer(wanted);
    // All the wanted items are written even past their most, so such a layout is refused for its
    // count and not for missing bytes.
    for (std::int64_t i = 0; i < wanted; ++i)
      out.choice(PageResourceKind::picture).text("http://a/");
    out.integer(addresses);
    for (std::int64_t i = 0; i < addresses; ++i) out.text("http://a/");
    out.integer(anchors);
    for (std::int64_t i = 0; i < anchors; ++i) out.text("a").number(0);
    // Of a count past its most, the links that would pass the output are not written.
    out.integer(links);
    for (std::int64_t i = 0; i < std::min<std::int64_t>(links, 2); ++i) {
      out.number(0).number(0).number(1).number(1).integer(linkAddress);
    }
    return out.take();
  }
};

TEST(PageLayoutAnswer, AFairLayoutIsReadAsItWasWritten) {
  const std::optional<PageLayout> read = readLayout(fairLayout.write(layoutBytes));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->title, "Fair");
  EXPECT_EQ(read->height, 2000);
  EXPECT_TRUE(read->partial);
  EXPECT_EQ(read->addresses, fairLayout.addresses);
  EXPECT_EQ(read->anchors, fairLayout.anchors);
  EXPECT_EQ(read->wanted, fairLayout.wanted);
  // The point (50, 50) lies in the second link, from 40 to 60 down, whose index 1 picks the second
  // address.
  EXPECT_EQ(read->linkAt({50, 50}), "http://example.com/b#top");
  // The plain RawLayout has to be readable, or the refusals in the next test would prove nothing
  // about the field that each case changes.
  EXPECT_TRUE(readLayout(RawLayout{}.bytes()));
}

TEST(PageLayoutAnswer, OneThatLinksPastItsAddressesCountsPastItsMostOrIsCutShortIsRefused) {
  struct Case {
    const char* what;
    RawLayout layout;
  };
  const Case cases[] = {
      {"a link past its addresses", {.linkAddress = 1}},
      {"a link where there are no addresses", {.addresses = 0}},
      {"a link before its addresses", {.linkAddress = -1}},
      {"wanted past its most", {.wanted = mostResources + 1, .links = 0}},
      {"a count below nothing", {.anchors = -1}},
      {"links past their most", {.links = static_cast<std::int64_t>(mostLinks) + 1}},
  };
  for (const Case& c : cases) EXPECT_FALSE(readLayout(c.layout.bytes())) << c.what;

  const std::string fair = fairLayout.write(layoutBytes);
  // The length in the fields shrinks with the bytes, so the reader is told of no more than it gets
  // and must notice by itself that the layout ends early. Length 0 tries an empty answer.
  for (std::size_t length = 0; length < fair.size(); ++length) {
    EXPECT_FALSE(readLayout(std::string_view(fair).substr(0, length))) << "cut at " << length;
  }
  EXPECT_FALSE(readLayout(fair + "more")) << "with more after it";
  // Here the layout is whole, but the memory is one byte shorter than the fields say.
  EXPECT_FALSE(pageLayoutOf(replyOf(PageLaidOut{fair.size()}.write(), fair, fair.size() - 1)))
      << "longer than its output";
}

TEST(PageLayoutAnswer, WhatIsTooLongIsCutAtItsEndAndTheLinksGoFirst) {
  // The title is ten characters too long and the 60 wanted pictures are more than may travel. The
  // writer cuts both, so that its own reader takes the result.
  PageLayout many{.title = std::string(longestTitle + 10, 't'), .height = 10};
  for (int i = 0; i < 60; ++i) {
    many.wanted.push_back({PageResourceKind::picture, "http://example.com/" + std::to_string(i)});
  }
  for (int i = 0; i < 10; ++i) {
    many.addresses.push_back("http://example.com/link" + std::to_string(i));
    many.links.push_back({{0, 10.0 * i, 100, 10.0 * i + 5}, static_cast<std::size_t>(i)});
  }
  const std::optional<PageLayout> whole = readLayout(many.write(layoutBytes));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->title.size(), longestTitle);
  EXPECT_EQ(whole->wanted.size(), mostResources);
  EXPECT_EQ(whole->links.size(), 10U);

  // As the bytes run out, the links go one by one from the end, then the addresses, and a link
  // never stays without its address.
  const std::size_t full = many.write(layoutBytes).size();
  // These carry the counts of the previous, larger room, so that less room may never bring back a
  // link or an address.
  std::size_t lastLinks = 10;
  std::size_t lastAddresses = 10;
  // Tries up to 500 sizes, one byte apart, from the full one down. The sum on the left avoids full
  // - 500, which would wrap round for a layout shorter than that.
  for (std::size_t room = full; room + 500 > full && room > 0; --room) {
    const std::string bytes = many.write(room);
    ASSERT_LE(bytes.size(), room);
    const std::optional<PageLayout> cut = readLayout(bytes);
    ASSERT_TRUE(cut) << "in " << room;
    EXPECT_LE(cut->links.size(), lastLinks);
    EXPECT_LE(cut->addresses.size(), lastAddresses);
    // An address may be missing only once the links are gone, since links refer to addresses by
    // index.
    EXPECT_TRUE(cut->addresses.size() == 10 || cut->links.empty()) << "in " << room;
    lastLinks = cut->links.size();
    lastAddresses = cut->addresses.size();
  }
  EXPECT_EQ(lastLinks, 0U);
  EXPECT_LT(lastAddresses, 10U);

  // The first link points at index mostLinks, the one address too many, and the second at index 0.
  // Cutting the addresses to mostLinks leaves the first link without a target, so one link
  // remains.
  const PageLayout crowded{.addresses = std::vector<std::string>(mostLinks + 1, "http://a/"),
                           .links = {{{0, 0, 1, 1}, mostLinks}, {{0, 0, 1, 1}, 0}}};
  const std::optional<PageLayout> read = readLayout(crowded.write(layoutBytes));
  ASSERT_TRUE(read) << "addresses past their most";
  EXPECT_EQ(read->addresses.size(), mostLinks);
  EXPECT_EQ(read->links.size(), 1U) << "the link to an address that was cut goes with it";
}

TEST(PictureAnswer, APicturePastItsPixelsOrItsOutputIsRefused) {
  const PictureBounds bounds{.maxPixels = 16};
  const std::string pixels(16 * sizeof(Pixel), '\x7f');
  const auto pictureOfSize = [&](int width, int height, std::size_t outputPixels) {
    return pictureOf(replyOf(PictureFound{.found = true, .width = width, .height = height}.write(),
                             pixels, outputPixels * sizeof(Pixel)),
                     bounds);
  };
  EXPECT_TRUE(pictureOfSize(4, 4, 16));
  // The output has room for all 20 pixels, so only the bound of 16 can refuse this one.
  EXPECT_FALSE(pictureOfSize(4, 5, 20)) << "past its pixels";
  // 65536 times 65536 is 2 to the 32nd, which becomes 0 in 32 bits. The check on the pixels must
  // not be fooled by such a product.
  EXPECT_FALSE(pictureOfSize(1 << 16, 1 << 16, 16)) << "far past them";
  EXPECT_FALSE(pictureOfSize(4, 4, 15)) << "past its output";
  EXPECT_FALSE(pictureOfSize(0, 4, 16)) << "of no pixels";
  EXPECT_FALSE(pictureIn(*replyOf("", "", 4).output, 2, 1)) << "of more than the memory";
}

/// Those fields, read as the answer that `Fields` is.
template <class Fields, class... Bounds>
std::optional<Fields> fieldsOf(const std::string& bytes, Bounds... bounds) {
  // The bounds are passed on after the reader, for fields whose read needs a limit: FilmOpened
  // takes none, FilmSoundGiven takes the most samples that it may tell of.
  MessageReader in(bytes);
  return Fields::read(in, bounds...);
}

TEST(FilmAnswer, SidesAndSamplesPastTheirMostAreRefused) {
  EXPECT_TRUE(fieldsOf<FilmOpened>(
      FilmOpened{.found = true, .duration = 1s, .width = 4, .height = 4}.write()));
  // One side is one past the most and the other, 4, is fair, so a single side is enough for a
  // refusal.
  EXPECT_FALSE(fieldsOf<FilmOpened>(MessageWriter()
                                        .integer(1)
                                        .number(1000)
                                        .integer(worker_limits::largestFilmSide + 1)
                                        .integer(4)
                                        .integer(0)
                                        .take()));

  // The limit itself is allowed: 4 samples pass where 4 were asked for, and 5 do not.
  EXPECT_TRUE(fieldsOf<FilmSoundGiven>(FilmSoundGiven{.rate = 48000, .count = 4}.write(), 4));
  EXPECT_FALSE(fieldsOf<FilmSoundGiven>(FilmSoundGiven{.rate = 48000, .count = 5}.write(), 4));
}

// A job's kind comes from the struct of its fields, so that no job goes with another kind's.
static_assert(!std::is_default_constructible_v<WorkerJob>);
// These are checked as the file compiles. A job can be made from the struct of a job's fields,
// even implicitly, but not from a bare string or from an answer.
static_assert(!std::is_constructible_v<JobFields, std::string>);
static_assert(!std::is_constructible_v<JobFields, FilmOpened>, "an answer is no job");
static_assert(std::is_convertible_v<FilmPictureWanted, JobFields>);

TEST(WireHeads, AHeadOfAnotherVersionIsRefused) {
  const std::string build(wire::build());
  // Both neighbours of the current version are refused, the older as well as the newer.
  for (const std::int64_t version : {wire::version - 1, wire::version + 1}) {
    EXPECT_FALSE(
        wire::Greeting::read(MessageWriter().integer(version).text(build).integer(1).take()));
    EXPECT_FALSE(
        wire::AnswerHead::read(MessageWriter().integer(version).integer(7).text("").take()));
    EXPECT_FALSE(wire::JobHead::read(MessageWriter()
                                         .integer(version)
                                         .integer(7)
                                         .integer(0)
                                         .integer(0)
                                         .integer(0)
                                         .text("")
                                         .take()));
  }
  // The structs' own write gives heads that read back, which shows that the three readers do not
  // simply refuse everything.
  EXPECT_TRUE(wire::Greeting::read(wire::Greeting{.build = build, .confined = true}.write()));
  EXPECT_TRUE(wire::AnswerHead::read(wire::AnswerHead{.number = 7}.write()));
  EXPECT_TRUE(wire::JobHead::read(wire::JobHead{.number = 7}.write()));

  const std::string answer = wire::AnswerHead{.number = 7, .fields = "fields"}.write();
  // Every shorter piece of a head is refused, down to the empty one, so a head that has come only
  // in part is not taken for a whole one.
  for (std::size_t length = 0; length < answer.size(); ++length) {
    EXPECT_FALSE(wire::AnswerHead::read(std::string_view(answer).substr(0, length)));
  }
}

}  // namespace
}  // namespace jumblix
