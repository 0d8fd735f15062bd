/*
 * Turns a resource path into a shared clip by reading the headers of its WAV file; the samples are
 * left unread. Load goes through the cache, and the loader it passes along finds the file, walks
 * its chunks and works out the length. A failure at either step becomes a null clip, which Load
 * logs.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/AssetCache.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

AssetCache<AudioClip>& Cache() {
  static AssetCache<AudioClip> cache;
  return cache;
}

// Least significant byte first: 44 AC 00 00 in hex gives AC44, which is 44100. The result holds at
// most 4 bytes.
uint32_t LittleEndian(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

struct WavInfo {
  uint32_t bytesPerSecond = 0;
  uint32_t frequency = 0;
  uint32_t channels = 0;
  uint64_t dataBytes = 0;
};

// Walks the RIFF chunks for "fmt " and "data"; a data size past the end of the file (as
// streaming writers leave it) counts only the bytes present.
bool ReadWav(const std::string& file, WavInfo& info) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto fileSize = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
  if (std::string(riff, riff + 4) != "RIFF" || std::string(riff + 8, riff + 12) != "WAVE") return false;
  bool haveFormat = false;
  uint64_t offset = 12;
  while (offset + 8 <= fileSize) {
    unsigned char header[8];
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(header), 8)) return false;
    const std::string id(header, header + 4);
    const uint64_t size = LittleEndian(header + 4, 4);
    if (id == "fmt ") {
      unsigned char format[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(format), 16)) return false;
      info.channels = LittleEndian(format + 2, 2);
      info.frequency = LittleEndian(format + 4, 4);
      info.bytesPerSecond = LittleEndian(format + 8, 4);
      haveFormat = true;
    } else if (id == "data") {
      info.dataBytes = std::min(size, fileSize - (offset + 8));
      // The walk ends at the data, so a format chunk has to come before it. A zero rate is refused
      // because Load divides by it.
      return haveFormat && info.bytesPerSecond > 0;
    }
    // Counted from this chunk's start, so format bytes past the 16 read are skipped too; a size of
    // 5 moves on by 14.
    offset += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  return false;
}

std::string LastSegment(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

AudioClipPtr AudioClipLibrary::Load(std::string_view path) {
  AudioClipPtr clip = Cache().Get(path, [](std::string_view p) -> AudioClipPtr {
    const auto file = Resources::Locate(std::string(p) + ".wav");
    WavInfo info;
    if (!file || !ReadWav(*file, info)) return nullptr;
    // 176400 bytes at 88200 per second give 2 seconds; without the cast the division would drop
    // the fraction.
    const double seconds = static_cast<double>(info.dataBytes) / info.bytesPerSecond;
    return std::make_shared<AudioClip>(LastSegment(p), static_cast<float>(seconds), *file,
                                       static_cast<int>(info.frequency), static_cast<int>(info.channels));
  });
  if (!clip) log::Error("audio clip not found or not a WAV: {}", path);
  return clip;
}

void AudioClipLibrary::Clear() { Cache().Clear(); }

}  // namespace engine
