// Good news rises in a major key on a bell; bad news falls, on a soft reed.

#include "tools/assets.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace assets {
namespace {

constexpr int sampleRate = 44100;

using Samples = std::vector<double>;

struct Voice {
    // A strength of 0 keeps the place of a harmonic that is not heard: the alarm has just the
    // first, third and fifth.
    std::vector<double> harmonics; ///< their strengths, the fundamental first
    double attack;                 ///< seconds
    double decay;                  ///< per second
    double vibrato;                ///< semitones
};

const Voice bell{{1, 0.3, 0.08, 0.1}, 0.005, 5, 0};
const Voice reed{{1, 0.55, 0.4, 0.2, 0.12, 0.06}, 0.02, 1.5, 0.15};
const Voice alarm{{1, 0, 0.3, 0, 0.1}, 0.015, 2, 0.3};

struct Note {
    double start;     ///< seconds
    double length;    ///< seconds
    double pitch;     ///< 60 is middle C, and 1 a semitone
    double slide = 0; ///< semitones, over the note's length
};

/// From 0 to 1 without a corner, which the ear would take for a click.
double ramp(double progress)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0));
}

size_t toSamples(double seconds)
{
    return static_cast<size_t>(seconds * sampleRate);
}

// Adds to what is there, so overlapping notes sound together. The buffer only ever grows here, and
// its new part starts as silence.
void addNote(Samples& samples, const Voice& voice, const Note& note)
{
    constexpr double fullTurn = 2 * std::numbers::pi;
    const size_t first = toSamples(note.start);
    const size_t count = toSamples(note.length);
    samples.resize(std::max(samples.size(), first + count));

    // The phase is summed up step by step because slide and vibrato keep changing the pitch;
    // multiplying the current frequency by the time would make the wave jump.
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double pitch =
            note.pitch + note.slide * ramp(time / note.length) + voice.vibrato * std::sin(fullTurn * 6 * time);
        // Twelve semitones double the frequency, counted from 440 Hz at 69: pitch 81 gives 880 Hz,
        // and 57 gives 220.
        phase += fullTurn * 440 * std::exp2((pitch - 69) / 12) / sampleRate;

        double value = 0;
        for (int harmonic = 1; const double strength : voice.harmonics)
            value += strength * std::sin(phase * harmonic++);
        // The last 30% of the note fades to silence: one of 0.4 s starts to fade at 0.28 s.
        const double release = ramp((note.length - time) / (0.3 * note.length));
        samples[first + i] += value * ramp(time / voice.attack) * std::exp(-voice.decay * time) * release;
    }
}

/// The level of the loudest fifth of a second, which is roughly what the ear goes by.
double loudness(const Samples& samples)
{
    // A window of 8820 samples moves along in steps of 100. The sound must last at least 0.2 s: a
    // shorter one gives 0, and waveImage() divides by the result.
    const auto window = static_cast<std::ptrdiff_t>(toSamples(0.2));
    double energy = 0;
    for (auto from = samples.begin(); samples.end() - from >= window; from += 100)
        energy = std::max(energy, std::inner_product(from, from + window, from, 0.0));
    return std::sqrt(energy / static_cast<double>(window));
}

QByteArray waveImage(const Samples& samples)
{
    const auto dataBytes = static_cast<quint32>(2 * samples.size());
    QByteArray wave;
    QDataStream out(&wave, QDataStream::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Written raw, since the stream operator would put a length before the text.
    out.writeRawData("RIFF", 4);
    // The size counts what follows it: 36 more bytes of header, then the data.
    out << 36 + dataBytes;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1); // sixteen bytes of format: PCM, one channel
    out << quint32(sampleRate) << quint32(2 * sampleRate) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;

    // Brings each sound to the same loudness, 16% of full scale. Nothing limits the peaks, so they
    // must stay below 6.25 times the loudness to fit into 16 bits.
    const double gain = 0.16 * 32767 / loudness(samples);
    for (const double sample : samples)
        out << static_cast<qint16>(std::lround(sample * gain));
    return wave;
}

QByteArray tune(const Voice& voice, std::initializer_list<Note> notes)
{
    Samples samples;
    for (const Note& note : notes)
        addNote(samples, voice, note);
    return waveImage(samples);
}

} // namespace

std::map<QString, QByteArray> sounds()
{
    // The names become file names. Notes with the same start form a chord, like the three at 0.74
    // s that end "saved"; the slide of -7 takes the last note of "dead" from 52 down to 45.
    return {
        {"hit", tune(bell, {{0, 0.4, 76}, {0.11, 0.67, 84}})},
        {"miss", tune(reed, {{0, 0.19, 58}, {0.2, 0.33, 54, -1}})},
        {"last-chance",
         tune(alarm, {{0, 0.21, 69}, {0.22, 0.21, 63}, {0.44, 0.21, 69}, {0.66, 0.21, 63}, {0.88, 0.45, 69, 1}})},
        {"dead", tune(reed, {{0, 0.16, 55}, {0.16, 0.16, 54}, {0.32, 0.16, 53}, {0.48, 0.42, 52, -7}})},
        {"saved", tune(bell, {{0, 0.4, 72},
                              {0.13, 0.4, 76},
                              {0.26, 0.4, 79},
                              {0.39, 0.4, 84},
                              {0.6, 0.3, 79},
                              {0.74, 0.88, 72},
                              {0.74, 0.88, 76},
                              {0.74, 0.88, 84}})},
        {"spare", tune(bell, {{0, 0.6, 79}, {0.25, 0.9, 74}})},
    };
}

} // namespace assets
