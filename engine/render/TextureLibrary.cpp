/*
 * Loads PNG textures by resource path through one cache shared by the whole process. Load hands
 * the cache a loader that locates the file, reads its size from the header and fills in a Texture;
 * the pixels are not decoded here. A failing step gives null, which Load logs.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/AssetCache.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

AssetCache<Texture>& Cache() {
  static AssetCache<Texture> cache;
  return cache;
}

// Widens each byte before shifting, so a high first byte cannot run into the sign bit of an int.
// Bytes 0, 0, 2, 0 give 512.
uint32_t BigEndian32(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

// The PNG signature, then the IHDR chunk (length, "IHDR", width, height, both big-endian).
bool ReadPngSize(const std::string& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> header{};
  // Fails for a file too short to reach the end of the height: 8 bytes of signature, then 4 each
  // of length, type, width and height.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (header[i] != kSignature[i]) return false;
  }
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return false;
  const uint32_t w = BigEndian32(&header[16]), h = BigEndian32(&header[20]);
  // The cap keeps both casts to int in range.
  if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

TexturePtr TextureLibrary::Load(std::string_view path) {
  TexturePtr texture = Cache().Get(path, [](std::string_view p) -> TexturePtr {
    const auto file = Resources::Locate(std::string(p) + ".png");
    if (!file) return nullptr;
    auto loaded = std::make_shared<Texture>();
    if (!ReadPngSize(*file, loaded->width, loaded->height)) return nullptr;
    loaded->path = std::string(p);
    loaded->file = *file;
    return loaded;
  });
  if (!texture) log::Error("texture not found or not a PNG: {}", path);
  return texture;
}

void TextureLibrary::Clear() { Cache().Clear(); }

}  // namespace engine
