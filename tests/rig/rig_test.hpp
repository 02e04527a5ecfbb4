#pragma once

#include <gmock/gmock.h>

#include "rig_sheet/studio.hpp"

namespace jumblix {

/// The real character with its real art. A test fails on any `missing` event or logged "ERROR".
class RigTest : public testing::Test, public Studio {
protected:
  ~RigTest() override {
    EXPECT_THAT(journaled(Journal::Type::missing), testing::IsEmpty());
    EXPECT_THAT(journaled(Journal::Type::log),
                testing::Each(testing::Not(testing::HasSubstr("ERROR"))));
  }

  CharView& enterSideways(CharID id = CharID::char7) {
    return enter(RoomID::sports, {.id = id, .side = Posture::side});
  }

  /// Counts its calls in `completions`.
  Callback<> done() {
    return {life, [this] { ++completions; }};
  }

  /// Answers whether the condition came true in time.
  bool stepUntil(const std::function<bool()>& condition, int frames = 600) {
    for (; !condition() && frames > 0; --frames) step();
    return condition();
  }

  bool stepUntilDone() {
    return stepUntil([this, before = completions] { return completions > before; });
  }

  void stepToFrame(const CharView& view, int frame) {
    ASSERT_TRUE(stepUntil([&] {
      const CurAnim* anim = view.curAnim();
      return anim && anim->state == CurAnim::State::run && anim->frame == frame;
    }));
  }

  /// The sequences that the face goes through until the next completion.
  std::vector<std::string_view> facesUntilDone(const CharView& view) {
    std::vector<std::string_view> faces;
    EXPECT_TRUE(stepUntil([&, before = completions] {
      const std::string_view face = nameOf(view.face().getSeq());
      if (faces.empty() || faces.back() != face) faces.push_back(face);
      return completions > before;
    }));
    return faces;
  }

  std::vector<std::string> soundsPlayed() { return journaled(Journal::Type::sound); }

  int completions = 0;
  Lifetime life;
};

}  // namespace jumblix
