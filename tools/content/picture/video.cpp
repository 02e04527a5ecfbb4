#include "content/picture/video.hpp"

#include <csignal>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <gio/gio.h>

#include "content/files.hpp"

namespace jumblix::content {
namespace {

using Process = std::unique_ptr<GSubprocess, decltype(&g_object_unref)>;

// One thread and no version strings, so that the bytes are the same on every machine. The colour
// matrix is the one that libswscale assumes when it decodes.
Process startEncoder(const Video& video, const std::string& file) {
  const std::string size = fmt::format("{}x{}", video.width, video.height);
  const std::string rate = std::to_string(Video::framesPerSecond);
  // clang-format off
  const char* const command[] = {  // NOLINT(modernize-avoid-c-arrays): for a C call
      "ffmpeg", "-loglevel", "error",
      "-f", "rawvideo", "-pixel_format", "bgra", "-video_size", size.c_str(),
      "-framerate", rate.c_str(), "-i", "-",
      "-sws_flags", "area+accurate_rnd+bitexact", "-pix_fmt", "yuv420p", "-colorspace", "smpte170m",
      "-c:v", "libx264", "-preset", "veryfast", "-crf", "17", "-bf", "0", "-threads", "1",
      "-movflags", "+faststart", "-fflags", "+bitexact", "-flags", "+bitexact", file.c_str(),
      nullptr};
  // clang-format on
  Process encoder(g_subprocess_newv(command, G_SUBPROCESS_FLAGS_STDIN_PIPE, nullptr),
                  g_object_unref);
  if (!encoder) throw std::runtime_error("cannot start ffmpeg");
  return encoder;
}

}  // namespace

void writeVideo(Output& output, const std::string& path, const Video& video) {
  std::signal(SIGPIPE, SIG_IGN);  // an encoder that gives up is an error, not the end of the build
  const std::string file = output.scratchFile("video.mp4");
  const Process encoder = startEncoder(video, file);
  GOutputStream* pipe = g_subprocess_get_stdin_pipe(encoder.get());
  bool written = true;
  for (int i = 0; written && i < std::lround(video.seconds * Video::framesPerSecond); ++i) {
    Image frame(video.width, video.height);
    Canvas canvas(frame);
    video.draw(canvas, double(i) / Video::framesPerSecond);
    written = g_output_stream_write_all(pipe, frame.pixels().data(), frame.pixels().size_bytes(),
                                        nullptr, nullptr, nullptr);
  }
  g_output_stream_close(pipe, nullptr, nullptr);
  if (!g_subprocess_wait_check(encoder.get(), nullptr, nullptr) || !written) {
    throw std::runtime_error("ffmpeg failed");
  }
  output.write(path, readFile(file));
}

}  // namespace jumblix::content
