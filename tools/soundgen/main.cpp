// Synthesizes the game's sound clips as 16-bit mono WAV files: short effects and a music loop,
// all from the recipes below, so that no sound is ever downloaded.
//
// Usage: soundgen <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds clips by mixing tones and noise bursts into a float buffer, then scales and encodes that
// buffer on writing. The helper main calls for each clip starts an empty buffer, runs a recipe on
// it and passes the result to Write. Recipes place layers by start time in seconds, and AddTone
// and AddNoise lengthen the buffer as needed and add to what is there, so layers may overlap in
// any order. Wave functions take a phase counted in cycles, not radians.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// A small deterministic noise source, so every build writes the same files.
struct Noise {
  uint32_t state = 12345;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly; dividing by 2^23 and
    // subtracting 1 gives a range from -1 up to just below 1.
    return static_cast<float>(state >> 8) / 8388608.f - 1.f;
  }
};

// Equal temperament around note 69 at 440 Hz: 12 steps double the frequency, so 57 gives 220 and
// 81 gives 880.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A tone whose frequency glides from `from` to `to` Hz, with an attack/decay envelope.
void AddTone(Samples& out, double start, double length, double from, double to, float volume,
             const std::function<double(double)>& wave, double attack = 0.005) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  // Only ever grows the buffer, so a short layer added after a long one cuts nothing off.
  if (out.size() < first + count) out.resize(first + count, 0.f);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = from + (to - from) * (t / length);
    // Phase is summed sample by sample because the frequency changes; computing it as hz * t would
    // bend the glide away from the requested end frequency.
    phase += hz / kRate;
    // The linear attack avoids a click at the start, and the squared decay reaches a quarter of
    // full level halfway and nears zero at the end.
    const double envelope = std::min(1.0, t / attack) * std::pow(1.0 - t / length, 2.0);
    out[first + i] += static_cast<float>(wave(phase) * envelope * volume);
  }
}

double Sine(double phase) { return std::sin(2 * kPi * phase); }
double Square(double phase) { return std::fmod(phase, 1.0) < 0.5 ? 0.6 : -0.6; }
double Triangle(double phase) { return 4 * std::fabs(std::fmod(phase, 1.0) - 0.5) - 1; }

void AddNoise(Samples& out, double start, double length, float volume, uint32_t seed, double lowpass) {
  Noise noise{seed};
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  if (out.size() < first + count) out.resize(first + count, 0.f);
  float smooth = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // One-pole low-pass: a lowpass of 1 would pass the noise unchanged, while smaller values
    // follow it more slowly and sound duller.
    smooth += static_cast<float>(lowpass) * (noise.Next() - smooth);
    out[first + i] += static_cast<float>(smooth * std::pow(1.0 - t / length, 3.0) * volume);
  }
}

void Write(const fs::path& file, Samples samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  // Gain only turns down: a peak of 1.9 is halved to 0.95, while quieter clips keep their level
  // relative to one another.
  const float gain = peak > 0.95f ? 0.95f / peak : 1.f;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  // Length of the format fields that follow: PCM, one channel, sample rate, bytes per second,
  // bytes per frame, bits per sample. A change of channels or depth must also reach the data size
  // above.
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  // With the peak held to 0.95, the largest value is about 31129, so the rounding cannot overflow
  // 16 bits.
  for (float s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * gain * 32767))));
}

// Sixteen bars of a bright loop: bass, arpeggio and a hi-hat, 120 beats per minute.
Samples MusicLoop() {
  Samples out;
  const double beat = 0.5;
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
  for (int bar = 0; bar < 16; ++bar) {
    const auto& chord = chords[bar % 4];
    const double barStart = bar * 4 * beat;
    for (int b = 0; b < 4; ++b)
      AddTone(out, barStart + b * beat, beat * 0.9, NoteHz(chord[0] - 12), NoteHz(chord[0] - 12), 0.35f, Triangle);
    for (int step = 0; step < 8; ++step) {
      // The second half of the bar moves up an octave: the first chord plays 57, 60, 64, 57, 72,
      // 76, 69, 72.
      const int note = chord[step % 3] + (step >= 4 ? 12 : 0);
      AddTone(out, barStart + step * beat / 2, beat / 2 * 0.8, NoteHz(note), NoteHz(note), 0.12f, Square);
    }
    // Seeds depend on the step alone, so the hi-hat pattern is identical in every bar.
    for (int step = 0; step < 8; ++step) AddNoise(out, barStart + step * beat / 2, 0.05, 0.08f, 77u + step, 0.9);
  }
  // The last notes end at 31.95 s; padding to exactly 32 s keeps the beat steady when the clip
  // repeats.
  out.resize(static_cast<size_t>(16 * 4 * beat * kRate));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen <output folder>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  fs::create_directories(folder);
  auto clip = [&](const std::string& name, const std::function<void(Samples&)>& recipe) {
    Samples samples;
    recipe(samples);
    Write(folder / (name + ".wav"), samples);
  };
  clip("bgm_1", [](Samples& s) { s = MusicLoop(); });
  clip("coin", [](Samples& s) {
    AddTone(s, 0, 0.08, NoteHz(83), NoteHz(83), 0.5f, Square);
    // Starts 0.02 s before the first note ends, so the two overlap.
    AddTone(s, 0.06, 0.22, NoteHz(88), NoteHz(88), 0.5f, Square);
  });
  clip("die", [](Samples& s) {
    AddTone(s, 0, 0.9, 400, 60, 0.5f, Square);
    AddNoise(s, 0, 0.9, 0.5f, 9, 0.2);
  });
  clip("levelGrade", [](Samples& s) {
    for (int i = 0; i < 4; ++i) AddTone(s, i * 0.07, 0.25, NoteHz(72 + i * 4), NoteHz(72 + i * 4), 0.4f, Triangle);
  });
  clip("win", [](Samples& s) {
    const int melody[] = {72, 76, 79, 84, 79, 84};
    for (int i = 0; i < 6; ++i)
      AddTone(s, i * 0.13, i == 5 ? 0.6 : 0.16, NoteHz(melody[i]), NoteHz(melody[i]), 0.4f, Square);
  });
  clip("hit", [](Samples& s) {
    AddTone(s, 0, 0.05, 900, 500, 0.3f, Square);
    AddNoise(s, 0, 0.04, 0.2f, 3, 0.6);
  });
  for (int i = 1; i <= 5; ++i) {
    clip("fu" + std::to_string(i), [i](Samples& s) {
      // Higher numbers are longer and lower: 1 glides from 1250 to 450 Hz in 0.1 s, 5 from 650 to
      // 250 Hz in 0.18 s.
      AddTone(s, 0, 0.08 + 0.02 * i, 1400 - 150 * i, 500 - 50 * i, 0.3f, i % 2 ? Square : Triangle);
      AddNoise(s, 0, 0.05, 0.1f, 20u + i, 0.5);
    });
    clip("bd" + std::to_string(i), [i](Samples& s) {
      // Here the start pitch rises with the number, from 360 to 600 Hz, but every variant falls to
      // 70 Hz.
      AddTone(s, 0, 0.18 + 0.03 * i, 300 + 60 * i, 70, 0.45f, Sine);
      AddNoise(s, 0, 0.16 + 0.02 * i, 0.35f, 40u + i, 0.35);
    });
  }
  clip("boss", [](Samples& s) {
    for (int i = 0; i < 3; ++i) AddTone(s, i * 0.35, 0.3, NoteHz(45), NoteHz(44), 0.5f, Square);
    // Begins at 1.05 s, where a fourth repeat would fall.
    AddTone(s, 1.05, 0.7, NoteHz(40), NoteHz(38), 0.5f, Square);
  });
  return 0;
}
