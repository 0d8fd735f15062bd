#pragma once

#include <memory>
#include <string>

namespace engine {

// A whole image resource ("GameAtlas/background_1" is the file "background_1.png"), drawn
// unsliced by raw images. Headless only its size is known; the window backend loads the pixels.
struct Texture {
  std::string path;  // resource path, without extension
  std::string file;  // the image file
  int width = 0, height = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
