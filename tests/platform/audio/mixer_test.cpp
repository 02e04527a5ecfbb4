/*
 * Checks the mixer's output sample by sample against the tone that its voices were given. Sine
 * supplies the tone, play wraps it in a voice that the test and the mixer share, and listen
 * appends what the mixer makes of it to heard.
 */
#include "platform/audio/mixer.hpp"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace jumblix {
namespace {

double sineAt(double seconds) {
  return 0.8 * std::sin(2 * std::numbers::pi * 200 * seconds);
}

/// One second of a tone.
class Sine : public SampleSource {
public:
  explicit Sine(int rate) : rate_(rate) {}

  int rate() const override { return rate_; }
  // Gives fewer samples than asked for when the second runs out, and 0 from then on, which marks
  // the end.
  std::size_t read(std::span<StereoSample> samples) override {
    std::size_t count = 0;
    for (; count < samples.size() && place_ < rate_; ++count, ++place_) {
      const auto value = static_cast<float>(sineAt(1.0 * place_ / rate_));
      samples[count] = {value, value};
    }
    return count;
  }

private:
  int rate_;
  int place_ = 0;
};

class MixerTest : public testing::Test {
protected:
  std::shared_ptr<Voice> play(int rate = Voice::outputRate) {
    auto voice = std::make_shared<Voice>(std::make_unique<Sine>(rate), 1);
    mixer.add(voice);
    return voice;
  }

  void listen(std::size_t count) {
    // The resize comes before the span is taken because it may move the samples. Successive calls
    // thus form one unbroken recording.
    heard.resize(heard.size() + count);
    mixer.mix(std::span(heard).last(count));
  }

  /// What the tone would be at that place of the output, unchanged.
  static double original(std::size_t place) {
    // The output lags by one block. The subtraction is unsigned, so place must be at least
    // Mixer::blockSize.
    return sineAt(static_cast<double>(place - Mixer::blockSize) / Voice::outputRate);
  }

  Mixer mixer;
  std::vector<StereoSample> heard;
};

TEST_F(MixerTest, AnotherRateKeepsItsPitchAndAVolumeHoldsFromTheStart) {
  const auto voice = play(22050);
  voice->setGain(0.5);
  listen(45000);
  for (std::size_t i = Mixer::blockSize; i < 44100; ++i) {
    ASSERT_NEAR(heard[i].left, original(i) / 2, 0.002) << i;
  }
  // The tone has run out by now, and the mixer has let go of its share of the voice.
  EXPECT_EQ(voice.use_count(), 1);
}

TEST_F(MixerTest, ALoudSumIsTurnedDownAndKeepsItsShape) {
  for (int i = 0; i < 32; ++i) play();
  listen(5000);
  for (const StereoSample& sample : heard) ASSERT_LE(std::abs(sample.left), 1);
  for (std::size_t i = 1000; i < heard.size(); ++i) {
    // The 32 tones of height 0.8 add up to 25.6, and dividing the original by 0.8 gives the same
    // wave at height 1.
    ASSERT_NEAR(heard[i].left, original(i) / 0.8, 0.1) << i;
  }
}

TEST_F(MixerTest, AStopDoesNotClick) {
  const auto voice = play();
  listen(1600);  // Up to a crest.
  voice->stop();
  listen(4000);
  for (std::size_t i = 1; i < heard.size(); ++i) {
    // At 44100 samples a second the tone itself moves by at most about 0.023 a sample, so 0.03
    // leaves room for it but not for a sudden cut.
    ASSERT_LT(std::abs(heard[i].left - heard[i - 1].left), 0.03) << i;
  }
  EXPECT_EQ(heard.back().left, 0);
  EXPECT_EQ(voice.use_count(), 1);
}

}  // namespace
}  // namespace jumblix
