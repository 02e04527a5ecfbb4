#pragma once

#include <cstdint>
#include <string_view>

namespace jumblix {

/// The most samples that the demuxer may index of one file, over all its tracks, edits and
/// fragments: some six megabytes of index. A film of 32 MB holds fewer that are worth showing.
constexpr std::int64_t maxIndexedSamples = std::int64_t{1} << 18;

/// Reads the boxes of an MP4 file where the demuxer would look for sample tables, and answers
/// whether what they claim is held by the file: every sample that the index would point to lies
/// within it, and the index, in which each edit of a track lists its samples anew, stays within
/// maxIndexedSamples. A compressed header hides its tables, and so does a segment that starts
/// elsewhere than at a box of the top level: neither fits.
bool sampleTablesFit(std::string_view file);

}  // namespace jumblix
