// Small building blocks for the sound recipes: a mono float buffer, oscillators,
// envelopes, noise, filters, mixing and a 16-bit WAV writer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Buffer = std::vector<float>;

inline int samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline Buffer silence(double seconds) { return Buffer(static_cast<std::size_t>(samples(seconds)), 0.0f); }
inline double midiHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }
inline double dbGain(double db) { return std::pow(10.0, db / 20.0); }

// Deterministic noise so every build writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9E3779B9u) : s_(seed ? seed : 1u) {}
    double white() {  // -1..1
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<double>(s_) / 2147483648.0 - 1.0;
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * (white() * 0.5 + 0.5); }

private:
    std::uint32_t s_;
};

// --- envelopes (t in seconds from the start of the event) ---

inline double attackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

inline double adsr(double t, double len, double a, double d, double s, double r) {
    if (t < 0 || t > len + r) return 0;
    double v;
    if (t < a) v = t / a;
    else if (t < a + d) v = 1.0 - (1.0 - s) * (t - a) / d;
    else v = s;
    if (t > len) {
        double held = len < a ? len / a : (len < a + d ? 1.0 - (1.0 - s) * (len - a) / d : s);
        v = held * (1.0 - (t - len) / r);
    }
    return std::max(0.0, v);
}

// Smooth 0..1..0 window of the given length (raised cosine edges).
inline double window(double t, double len, double edge) {
    if (t < 0 || t > len) return 0;
    if (t < edge) return 0.5 - 0.5 * std::cos(kPi * t / edge);
    if (t > len - edge) return 0.5 - 0.5 * std::cos(kPi * (len - t) / edge);
    return 1;
}

// --- filters ---

struct OnePoleLow {
    double a = 0, y = 0;
    explicit OnePoleLow(double cutoff) { set(cutoff); }
    void set(double cutoff) { a = 1.0 - std::exp(-kTwoPi * cutoff / kRate); }
    double operator()(double x) { return y += a * (x - y); }
};

struct OnePoleHigh {
    OnePoleLow low;
    explicit OnePoleHigh(double cutoff) : low(cutoff) {}
    double operator()(double x) { return x - low(x); }
};

// RBJ biquad; the coefficients may be changed every sample for sweeps.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void bandpass(double f, double q) {
        double w = kTwoPi * f / kRate, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        b0 = al / a0; b1 = 0; b2 = -al / a0; a1 = -2 * c / a0; a2 = (1 - al) / a0;
    }
    void lowpass(double f, double q) {
        double w = kTwoPi * f / kRate, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        b0 = (1 - c) / 2 / a0; b1 = (1 - c) / a0; b2 = b0; a1 = -2 * c / a0; a2 = (1 - al) / a0;
    }
    void highpass(double f, double q) {
        double w = kTwoPi * f / kRate, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        b0 = (1 + c) / 2 / a0; b1 = -(1 + c) / a0; b2 = b0; a1 = -2 * c / a0; a2 = (1 - al) / a0;
    }
    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
};

// --- voices ---

// Every event tapers over its last few milliseconds, so one cut short never clicks.
inline double tailTaper(int i, int n) { return std::min(1.0, (n - i) / (0.004 * kRate)); }

// A partial of an additive tone: frequency ratio, level, own decay (0: none).
struct Partial {
    double ratio, level, decay = 0;
};

// Adds an additive tone into buf at start; env(t) shapes it, glide(t) multiplies the pitch.
template <class Env, class Glide>
void addTone(Buffer& buf, double start, double len, double hz, double amp,
             const std::vector<Partial>& partials, Env env, Glide glide) {
    int from = samples(start), n = samples(len);
    std::vector<double> phase(partials.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        int at = from + i;
        if (at < 0) continue;
        if (at >= static_cast<int>(buf.size())) break;
        double t = static_cast<double>(i) / kRate, e = env(t) * tailTaper(i, n);
        double f = hz * glide(t), v = 0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const Partial& p = partials[k];
            double fk = f * p.ratio;
            if (fk >= kRate * 0.45) continue;  // keep above-Nyquist partials out
            phase[k] += kTwoPi * fk / kRate;
            double lv = p.level * (p.decay > 0 ? std::exp(-t / p.decay) : 1.0);
            v += lv * std::sin(phase[k]);
        }
        buf[static_cast<std::size_t>(at)] += static_cast<float>(amp * e * v);
    }
}

template <class Env>
void addTone(Buffer& buf, double start, double len, double hz, double amp, const std::vector<Partial>& partials,
             Env env) {
    addTone(buf, start, len, hz, amp, partials, env, [](double) { return 1.0; });
}

// A struck bell / glass: inharmonic partials, each with its own decay.
inline void addBell(Buffer& buf, double start, double hz, double amp, double decay) {
    static const std::vector<Partial> kBell = {
        {1.0, 1.0, 1.0}, {2.0, 0.5, 0.6}, {2.76, 0.35, 0.4}, {4.07, 0.2, 0.25}, {5.43, 0.1, 0.15}, {6.8, 0.06, 0.1}};
    std::vector<Partial> p = kBell;
    for (auto& q : p) q.decay *= decay;
    addTone(buf, start, decay * 5, hz, amp, p, [](double t) { return attackDecay(t, 0.002, 10.0); });
}

// Band-passed noise burst; centre(t) may sweep.
template <class Env, class Centre>
void addNoise(Buffer& buf, Noise& rng, double start, double len, double amp, double q, Env env, Centre centre) {
    Biquad bp;
    int from = samples(start), n = samples(len);
    for (int i = 0; i < n; ++i) {
        int at = from + i;
        if (at < 0) continue;
        if (at >= static_cast<int>(buf.size())) break;
        double t = static_cast<double>(i) / kRate;
        if (i % 16 == 0) bp.bandpass(std::min(centre(t), kRate * 0.45), q);
        buf[static_cast<std::size_t>(at)] += static_cast<float>(amp * env(t) * tailTaper(i, n) * bp(rng.white()));
    }
}

// --- finishing ---

inline void mixInto(Buffer& dst, const Buffer& src, double start, double gain = 1.0) {
    int from = samples(start);
    for (std::size_t i = 0; i < src.size(); ++i) {
        long at = from + static_cast<long>(i);
        if (at < 0) continue;
        if (at >= static_cast<long>(dst.size())) break;
        dst[static_cast<std::size_t>(at)] += static_cast<float>(src[i] * gain);
    }
}

inline double peak(const Buffer& b) {
    double p = 0;
    for (float v : b) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

// Loudness: the RMS of the loudest 100 ms, in dBFS.
inline double loudness(const Buffer& b) {
    const std::size_t win = static_cast<std::size_t>(kRate / 10);
    double best = 0;
    for (std::size_t i = 0; i < b.size(); i += win / 2) {
        double sum = 0;
        std::size_t end = std::min(b.size(), i + win);
        for (std::size_t k = i; k < end; ++k) sum += static_cast<double>(b[k]) * b[k];
        best = std::max(best, sum / static_cast<double>(win));
    }
    return best > 0 ? 10 * std::log10(best) : -200;
}

constexpr double kPeakLimitDb = -1.5;

// Removes DC, fades both ends (no clicks) and sets the loudness to loudDb so the
// sounds sit well together. Peaks of sharp transients are rounded off softly
// (at most 6 dB of drive) and never pass the peak limit.
inline void finish(Buffer& b, double loudDb, double fadeIn = 0.002, double fadeOut = 0.02) {
    OnePoleHigh dc(15.0);
    for (float& v : b) v = static_cast<float>(dc(v));
    int fi = std::min<int>(samples(fadeIn), static_cast<int>(b.size()));
    int fo = std::min<int>(samples(fadeOut), static_cast<int>(b.size()));
    for (int i = 0; i < fi; ++i) b[static_cast<std::size_t>(i)] *= static_cast<float>(i) / fi;
    for (int i = 0; i < fo; ++i) b[b.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / fo;
    double p = peak(b);
    if (p <= 0) return;
    const double limit = dbGain(kPeakLimitDb);
    double g = std::min(dbGain(loudDb - loudness(b)), 2.0 * limit / p);
    const double knee = 0.6 * limit;
    for (float& v : b) {
        double x = v * g, m = std::fabs(x);
        if (m > knee) x = std::copysign(knee + (limit - knee) * std::tanh((m - knee) / (limit - knee)), x);
        v = static_cast<float>(x);
    }
}

bool writeWav(const std::string& path, const Buffer& b);

}  // namespace snd
