#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound: its name, the file the audio backend plays and its length in seconds. Clips are
// loaded by AudioClipLibrary; an in-memory clip (no file) stands for a missing sound.
class AudioClip {
 public:
  AudioClip(std::string name, float length, std::string file = {}, int frequency = 0, int channels = 0)
      : name_(std::move(name)), file_(std::move(file)), length_(length), frequency_(frequency), channels_(channels) {}

  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }  // samples per second
  int channels() const { return channels_; }

 private:
  std::string name_;
  std::string file_;
  float length_;
  int frequency_;
  int channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
