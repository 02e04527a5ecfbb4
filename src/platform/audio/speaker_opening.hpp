#pragma once

#include <future>
#include <memory>

namespace jumblix {

class Speaker;

/// Opens the sound device on a thread of its own, since looking for one can take a tenth of a
/// second that the game's first picture need not wait for. What plays before it is open is not
/// heard; the game is the same either way.
class SpeakerOpening {
public:
  /// Opens none unless asked to.
  explicit SpeakerOpening(bool open);
  ~SpeakerOpening();
  SpeakerOpening(const SpeakerOpening&) = delete;
  SpeakerOpening& operator=(const SpeakerOpening&) = delete;

  /// Null until it is open, and for good without a device.
  Speaker* get() const;
  /// Until it is open or has proved absent.
  void wait() const;
  /// Also for a device that is yet to open.
  void setPaused(bool paused);

private:
  mutable std::future<std::unique_ptr<Speaker>> opening_;
  mutable std::unique_ptr<Speaker> speaker_;
  bool paused_ = false;
};

}  // namespace jumblix
