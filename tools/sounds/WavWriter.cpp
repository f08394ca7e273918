/*
 * Builds a complete WAV image in memory. It writes the RIFF header, a 16-byte fmt chunk for mono
 * 16-bit PCM, and a data chunk of little-endian samples, 44 header bytes in all.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "LittleEndian.h"

QByteArray WavWriter::pcm16Mono(const std::vector<float>& samples, int sampleRate) {
    // Each sample takes two bytes. The RIFF size of 36 + dataSize is the file length minus the 8
    // bytes of the "RIFF" tag and size field.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out;
    out.reserve(kHeaderSize + static_cast<int>(dataSize));
    out.append("RIFF", 4);
    LittleEndian::append32(out, 36 + dataSize);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    LittleEndian::append32(out, 16);
    LittleEndian::append16(out, 1);  // PCM
    LittleEndian::append16(out, 1);  // mono
    LittleEndian::append32(out, static_cast<std::uint32_t>(sampleRate));
    // The byte rate is the sample rate times 2 bytes per frame. The next two fields are the block
    // align (2) and bits per sample (16).
    LittleEndian::append32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    LittleEndian::append16(out, 2);
    LittleEndian::append16(out, 16);
    out.append("data", 4);
    LittleEndian::append32(out, dataSize);
    for (float s : samples) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        LittleEndian::append16(
            out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}
