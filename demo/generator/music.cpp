// The demo's background music: two pieces written as note lists, stored as MIDI stream files
// (DATA\BGM01.MDS loose, DATA\BGM02.MDS inside DATA.PBX) and rendered by a small additive
// synthesizer of our own as wave BGM (PCMS\BGM01.WAV, PCMS\BGM02.WAV) for the wave kind.
#include <cmath>
#include <vector>

#include "makers.h"
#include "media/sound_file_writer.h"
#include "sound_synthesis.h"

namespace demo {

namespace {
constexpr uint32_t kTicksPerQuarter = 480, kTicksPerEighth = kTicksPerQuarter / 2;
constexpr int kWaveRate = 22050;

struct Note {
  int start, length;  // in eighths
  int pitch, channel, velocity;
};

struct Piece {
  int bpm = 100;
  int eighths = 0;                // the length of one pass through the notes
  int passes = 1;                 // how many times the notes play before the loop's end
  int programs[3] = {0, 48, 33};  // per channel
  std::vector<Note> notes;
};

// Adds a melody written as pitches per eighth (0 holds the previous note, -1 rests).
void AddLine(Piece& piece, int channel, int velocity, const std::vector<int>& line, int from = 0) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] <= 0) continue;
    size_t end = i + 1;
    while (end < line.size() && line[end] == 0) ++end;
    piece.notes.push_back({from + static_cast<int>(i), static_cast<int>(end - i), line[i], channel, velocity});
  }
}

// Held chords and a bass note per bar of eight eighths.
void AddHarmony(Piece& piece, const std::vector<std::vector<int>>& chords) {
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const int at = static_cast<int>(bar) * 8;
    for (size_t k = 1; k < chords[bar].size(); ++k) piece.notes.push_back({at, 8, chords[bar][k], 1, 50});
    piece.notes.push_back({at, 3, chords[bar][0], 2, 80});
    piece.notes.push_back({at + 4, 3, chords[bar][0] + 7, 2, 70});
  }
}

// The station at dusk: a calm tune in C major over C, A minor, F and G, six times through
// (two minutes), so that the opening movie, which plays it once, has music to its end.
Piece StationTheme() {
  Piece piece;
  piece.bpm = 96;
  piece.eighths = 64;
  AddLine(piece, 0, 90, {76, 0, 74, 72, 74, 0, 76, 79, 81, 0, 79, 76, 72, 0, 0, -1,
                         77, 0, 76, 74, 72, 0, 69, 72, 74, 0, 0, 76, 74, 0, 0, -1,
                         76, 0, 74, 72, 74, 0, 76, 79, 81, 0, 84, 81, 79, 0, 0, 76,
                         77, 76, 74, 72, 74, 0, 79, 0, 72, 0, 0, 0, 0, 0, 0, -1});
  AddHarmony(piece, {{36, 60, 64, 67}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 59, 62, 67},
                     {36, 60, 64, 67}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 59, 62, 67}});
  piece.passes = 6;
  return piece;
}

// The shrine: a slow koto line in D minor pentatonic over a flute's long notes.
Piece ShrineTheme() {
  Piece piece;
  piece.bpm = 72;
  piece.eighths = 64;
  piece.programs[0] = 107;
  piece.programs[1] = 73;
  piece.programs[2] = 32;
  AddLine(piece, 0, 85, {62, 65, 67, 69, 72, 0, 69, 67, 65, 0, 62, 0, 60, 62, 0, -1,
                         69, 72, 74, 0, 72, 69, 67, 0, 65, 67, 69, 0, 62, 0, 0, -1,
                         62, 65, 67, 69, 72, 0, 74, 72, 69, 0, 67, 0, 65, 67, 0, -1,
                         69, 67, 65, 62, 60, 0, 62, 0, 62, 0, 0, 0, 0, 0, 0, -1});
  AddHarmony(piece, {{38, 74}, {41, 72}, {43, 74}, {38, 69}, {38, 74}, {41, 77}, {36, 72}, {38, 74}});
  return piece;
}

uint32_t Tick(int eighths) { return static_cast<uint32_t>(eighths) * kTicksPerEighth; }

std::vector<uint8_t> ToMidiStream(const Piece& piece) {
  std::vector<media::MidiEventAt> events;
  events.push_back({0, 0x01000000u | static_cast<uint32_t>(60000000 / piece.bpm)});
  for (uint32_t channel = 0; channel < 3; ++channel)
    events.push_back({0, 0xC0u | channel | static_cast<uint32_t>(piece.programs[channel]) << 8});
  for (int pass = 0; pass < piece.passes; ++pass)
    for (const Note& n : piece.notes) {
      const int start = n.start + pass * piece.eighths;
      const uint32_t key = static_cast<uint32_t>(n.pitch) << 8, channel = static_cast<uint32_t>(n.channel);
      events.push_back({Tick(start), 0x90u | channel | key | static_cast<uint32_t>(n.velocity) << 16});
      events.push_back({Tick(start + n.length) - 1, 0x80u | channel | key});
    }
  events.push_back({Tick(piece.passes * piece.eighths), 0x02000000u});  // the loop's end
  return media::MakeMidiStream(kTicksPerQuarter, events);
}

// Every note as a few decaying partials: a plucked tone for the melody and bass, a softer
// sustained one for the chords. One pass is synthesised and repeated.
Samples Render(const Piece& piece) {
  const double eighth_seconds = 30.0 / piece.bpm;
  Samples out(static_cast<size_t>(piece.eighths * eighth_seconds * kWaveRate), 0.0f);
  for (const Note& n : piece.notes) {
    const double hz = 440.0 * std::pow(2.0, (n.pitch - 69) / 12.0);
    const size_t start = static_cast<size_t>(n.start * eighth_seconds * kWaveRate);
    const double level = n.velocity / 127.0 * (n.channel == 1 ? 0.25 : 0.5);
    const double decay = n.channel == 1 ? n.length * eighth_seconds : 0.35 + 0.1 * n.length;
    for (int harmonic = 1; harmonic <= 4; ++harmonic)
      AddPartial(out, kWaveRate, start, hz * harmonic, level / (harmonic * harmonic), decay / harmonic);
  }
  Samples passes;
  passes.reserve(out.size() * static_cast<size_t>(piece.passes));
  for (int pass = 0; pass < piece.passes; ++pass) passes.insert(passes.end(), out.begin(), out.end());
  return passes;
}
}  // namespace

void MakeMusic(GameFiles& files) {
  const Piece station = StationTheme(), shrine = ShrineTheme();
  AddData(files, "DATA", "BGM01.MDS", ToMidiStream(station));
  AddData(files, "DATA", "BGM02.MDS", ToMidiStream(shrine), Place::Archive);
  AddData(files, "PCMS", "BGM01.WAV", ToWave(Render(station), kWaveRate, 16, 0.6));
  AddData(files, "PCMS", "BGM02.WAV", ToWave(Render(shrine), kWaveRate, 16, 0.6));
}

}  // namespace demo
