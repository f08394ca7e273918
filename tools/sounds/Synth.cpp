/*
 * Generates mono float sample buffers at the rate given to the constructor: tone sums decaying
 * sine partials, buzz sums two sawtooth ramps, noiseBurst filters pseudo-random noise and glide
 * sweeps a triangle wave. Each generator returns a new vector sized by samplesFor. mix, normalize,
 * fadeEdges and fadeOut then edit buffers in place, and lowPass is the one-pole filter shared by
 * buzz and noiseBurst.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

int Synth::samplesFor(double seconds) const {
    // Rounds to the nearest sample and clamps at zero, so a negative duration yields an empty
    // buffer; 0.35 s at 22050 Hz is 7717.5, which rounds to 7718.
    return std::max(0, static_cast<int>(std::lround(seconds * rate_)));
}

std::vector<float> Synth::silence(double seconds) const {
    return std::vector<float>(static_cast<size_t>(samplesFor(seconds)), 0.0f);
}

std::vector<float> Synth::tone(double freq, const ToneShape& shape) const {
    const int n = samplesFor(shape.length);
    std::vector<float> out(static_cast<size_t>(n), 0.0f);
    // The attack is floored at one sample so t / attack never divides by zero; a zero attack
    // reaches full level at the second sample.
    const double attack = std::max(shape.attack, 1.0 / rate_);
    for (const Partial& p : shape.partials) {
        const double f = freq * p.ratio;
        // Partials at or above half the sample rate are dropped.
        if (f >= rate_ / 2.0) continue;  // would alias
        double phase = 0.0;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate_;
            const double vib = 1.0 + shape.vibratoDepth * std::sin(kTwoPi * shape.vibratoHz * t);
            // Phase is accumulated per sample instead of computed from t, so vibrato bends the
            // pitch without jumps in the waveform.
            phase += kTwoPi * f * vib / rate_;
            const double env = std::min(1.0, t / attack) * std::exp(-t / p.decay);
            out[static_cast<size_t>(i)] += static_cast<float>(p.amp * env * std::sin(phase));
        }
    }
    fadeEdges(out, 0.004);
    return out;
}

std::vector<float> Synth::buzz(double freq, double detune, double seconds) const {
    const int n = samplesFor(seconds);
    std::vector<float> out(static_cast<size_t>(n), 0.0f);
    double a = 0.0;
    double b = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate_;
        a = std::fmod(a + freq / rate_, 1.0);
        b = std::fmod(b + freq * detune / rate_, 1.0);
        // Rises linearly over 10 ms, then falls linearly to 0.4 of full level at the last sample.
        const double env = std::min(1.0, t / 0.01) * (1.0 - 0.6 * t / seconds);
        // Each ramp maps 0..1 to -1..1, and halving their sum keeps the peak within 1 before the
        // envelope.
        out[static_cast<size_t>(i)] = static_cast<float>(env * ((2 * a - 1) + (2 * b - 1)) * 0.5);
    }
    lowPass(out, 900.0);
    lowPass(out, 1400.0);
    fadeEdges(out, 0.02);
    return out;
}

std::vector<float> Synth::noiseBurst(double seconds, double cutoffHz, std::uint32_t seed) const {
    const int n = samplesFor(seconds);
    std::vector<float> out(static_cast<size_t>(n), 0.0f);
    // A zero seed is treated as 1, so seeds 0 and 1 give identical noise.
    std::uint32_t state = seed ? seed : 1u;
    for (int i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state are scaled to [-1, 1). The decay constant is a fifth of the
        // length, so the last sample is near e^-5, about 0.7% of the start.
        const double white = static_cast<double>(state >> 8) / double(1u << 24) * 2.0 - 1.0;
        const double t = static_cast<double>(i) / rate_;
        out[static_cast<size_t>(i)] = static_cast<float>(white * std::exp(-t / (seconds / 5.0)));
    }
    lowPass(out, cutoffHz);
    return out;
}

std::vector<float> Synth::glide(double fromHz, double toHz, double seconds) const {
    const int n = samplesFor(seconds);
    std::vector<float> out(static_cast<size_t>(n), 0.0f);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // An exponential sweep: from 200 Hz to 800 Hz it is 400 Hz halfway through. fromHz must be
        // nonzero.
        const double f = fromHz * std::pow(toHz / fromHz, t / seconds);
        phase = std::fmod(phase + f / rate_, 1.0);
        // Phase 0 gives -1 and phase 0.5 gives +1.
        const double tri = 1.0 - 4.0 * std::abs(phase - 0.5);
        const double env = std::min(1.0, t / 0.01) * std::exp(-t / (seconds * 0.7));
        out[static_cast<size_t>(i)] = static_cast<float>(tri * env);
    }
    fadeEdges(out, 0.02);
    return out;
}

void Synth::mix(std::vector<float>& into, const std::vector<float>& src, double atSeconds,
                double gain) const {
    const size_t start = static_cast<size_t>(samplesFor(atSeconds));
    // Grows with zeros when needed and never shrinks.
    if (into.size() < start + src.size()) into.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) into[start + i] += static_cast<float>(gain * src[i]);
}

void Synth::normalize(std::vector<float>& samples, float peak) {
    float max = 0.0f;
    for (float s : samples) max = std::max(max, std::abs(s));
    // An empty or silent buffer is left unchanged, which avoids dividing by zero.
    if (max <= 0.0f) return;
    const float k = peak / max;
    for (float& s : samples) s *= k;
}

void Synth::fadeEdges(std::vector<float>& samples, double seconds) const {
    // Capped at half the buffer so the two ramps never overlap; the first and last samples become
    // exactly zero.
    const size_t n = std::min(samples.size() / 2, static_cast<size_t>(samplesFor(seconds)));
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
}

void Synth::fadeOut(std::vector<float>& samples, double seconds) const {
    // The ramp may cover the whole buffer, and the final sample is multiplied by zero.
    const size_t n = std::min(samples.size(), static_cast<size_t>(samplesFor(seconds)));
    for (size_t i = 0; i < n; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

double Synth::noteFrequency(int midiNote) {
    // Equal temperament with note 69 at 440 Hz, so note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void Synth::lowPass(std::vector<float>& samples, double cutoffHz) const {
    // The coefficient comes from the cutoff. y starts at 0, so the output always rises from
    // silence.
    const double alpha = 1.0 - std::exp(-kTwoPi * cutoffHz / rate_);
    double y = 0.0;
    for (float& s : samples) {
        y += alpha * (s - y);
        s = static_cast<float>(y);
    }
}
