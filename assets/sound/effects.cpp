// Recipes of the short effects. Lengths follow where they play: clicks that the
// game waits for are short, sounds that run on may ring out.
#include <cmath>

#include "recipes.h"

namespace snd {

namespace {

const std::vector<Partial> kSine = {{1, 1}};

auto decayEnv(double attack, double decay) {
    return [=](double t) { return attackDecay(t, attack, decay); };
}
auto fixed(double hz) {
    return [=](double) { return hz; };
}

// A short filtered noise tick, the body of every click.
void tick(Buffer& b, Noise& rng, double at, double hz, double q, double amp, double decay) {
    addNoise(b, rng, at, decay * 8, amp, q, decayEnv(0.0005, decay), fixed(hz));
}

// Engine: a harmonic-rich firing tone at fire(t) Hz, loudness level(t), with a
// little per-cycle roughness and a low rumble of noise.
template <class Fire, class Level>
void addEngine(Buffer& b, Noise& rng, double start, double len, Fire fire, Level level) {
    OnePoleLow tone(2000), rumble(300);
    double ph = 0, jitter = 1;
    int from = samples(start), n = samples(len);
    for (int i = 0; i < n && from + i < static_cast<int>(b.size()); ++i) {
        double t = static_cast<double>(i) / kRate, f = fire(t);
        double prev = ph;
        ph += f / kRate;
        if (std::floor(ph) != std::floor(prev)) jitter = 0.75 + 0.5 * (rng.white() * 0.5 + 0.5);
        double x = ph - std::floor(ph), v = 0;
        for (int k = 1; k <= 14 && k * f < 4000; ++k) v += std::sin(kTwoPi * k * x) / std::pow(k, 0.9);
        double pulse = std::exp(-x * 4.0);  // each firing is loudest at its start
        double s = tone(v * pulse * jitter) + 0.5 * rumble(rng.white()) * pulse;
        b[static_cast<std::size_t>(from + i)] += static_cast<float>(level(t) * s);
    }
}

Buffer car() {
    Buffer b = silence(1.55);
    Noise rng(11);
    // Starter motor: a whirring buzz pulsing with the cranking.
    addTone(b, 0.0, 0.42, 95, 0.25, {{1, 1}, {2, 0.6}, {3, 0.4}, {4, 0.25}, {5, 0.15}},
            [](double t) { return window(t, 0.42, 0.03) * (0.55 + 0.45 * std::sin(kTwoPi * 8.5 * t)); },
            [](double t) { return 1.0 + 0.08 * std::sin(kTwoPi * 8.5 * t); });
    addNoise(b, rng, 0.0, 0.42, 0.25, 2.0,
             [](double t) { return window(t, 0.42, 0.03) * (0.5 + 0.5 * std::sin(kTwoPi * 8.5 * t)); }, fixed(1200));
    // The engine catches, revs once, idles briefly and drives off, fading away.
    auto fire = [](double t) {
        if (t < 0.15) return 22 + 200 * t;                       // catch and rev up
        if (t < 0.40) return 52 - 60 * (t - 0.15);               // settle to idle
        return 37 + 55 * (t - 0.40);                             // pulling away
    };
    auto level = [](double t) {
        double in = std::min(1.0, t / 0.05);
        double away = t < 0.55 ? 1.0 : std::exp(-(t - 0.55) * 2.2);
        return 0.6 * in * away * window(t, 1.13, 0.01);
    };
    addEngine(b, rng, 0.40, 1.13, fire, level);
    finish(b, -15.0, 0.003, 0.08);
    return b;
}

Buffer click1() {
    Buffer b = silence(0.25);
    Noise rng(21);
    tick(b, rng, 0.0, 1800, 3.0, 0.9, 0.004);
    addTone(b, 0.002, 0.2, 1046.5, 0.5, {{1, 1}, {2, 0.25, 0.02}}, decayEnv(0.001, 0.035),
            [](double t) { return 0.8 + 0.2 * std::min(1.0, t / 0.015); });
    addTone(b, 0.045, 0.2, 1568, 0.3, kSine, decayEnv(0.002, 0.04));
    finish(b, -16.0, 0.001, 0.04);
    return b;
}

Buffer click2() {
    Buffer b = silence(0.1);
    Noise rng(22);
    tick(b, rng, 0.0, 4200, 2.0, 0.5, 0.002);
    addTone(b, 0.0, 0.09, 2093, 0.6, kSine, decayEnv(0.002, 0.014));
    finish(b, -24.0, 0.001, 0.03);
    return b;
}

Buffer commandClick() {
    Buffer b = silence(0.14);
    Noise rng(23);
    // Press and release of a plastic button, with a soft thump of the key.
    tick(b, rng, 0.0, 2600, 2.5, 1.0, 0.003);
    addTone(b, 0.0, 0.05, 150, 0.5, kSine, decayEnv(0.001, 0.012));
    addTone(b, 0.0, 0.05, 1250, 0.25, kSine, decayEnv(0.0005, 0.008));
    tick(b, rng, 0.06, 3400, 2.5, 0.6, 0.0025);
    addTone(b, 0.06, 0.04, 1500, 0.15, kSine, decayEnv(0.0005, 0.006));
    finish(b, -18.0, 0.0005, 0.03);
    return b;
}

Buffer glass() {
    Buffer b = silence(1.7);
    Noise rng(31);
    // The crack: a bright noisy impact.
    addNoise(b, rng, 0.0, 0.25, 1.0, 0.7, decayEnv(0.001, 0.03), fixed(4500));
    addNoise(b, rng, 0.0, 0.15, 0.6, 1.5, decayEnv(0.001, 0.02), fixed(2200));
    // Shards: many short inharmonic pings, thinning out as the pieces settle.
    for (int i = 0; i < 70; ++i) {
        double u = rng.uniform(0.0, 1.0);
        double at = 0.005 + 1.2 * u * u;
        double hz = rng.uniform(2500, 8500);
        double amp = 0.35 * (1.0 - 0.7 * u) * rng.uniform(0.4, 1.0);
        double decay = rng.uniform(0.015, 0.09);
        addTone(b, at, decay * 7, hz, amp, {{1, 1}, {2.71, 0.4}, {4.3, 0.15}}, decayEnv(0.0005, decay));
    }
    // Two larger pieces bounce and rattle.
    for (double at : {0.28, 0.46, 0.58}) tick(b, rng, at, 5200, 4.0, 0.35, 0.01);
    finish(b, -13.0, 0.0005, 0.2);
    return b;
}

Buffer haus() {
    Buffer b = silence(1.3);
    Noise rng(41);
    // Three hammer knocks on wood, then a bright rising chime.
    const double knocks[] = {0.0, 0.15, 0.30};
    for (int i = 0; i < 3; ++i) {
        double at = knocks[i], a = i == 2 ? 1.0 : 0.8;
        addTone(b, at, 0.15, 170, 0.7 * a, {{1, 1}, {2.3, 0.3}}, decayEnv(0.001, 0.035),
                [](double t) { return 1.0 - 0.35 * std::min(1.0, t / 0.04); });
        tick(b, rng, at, 900, 1.5, 0.6 * a, 0.012);
        tick(b, rng, at, 3200, 5.0, 0.25 * a, 0.006);
    }
    const double chime[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) addBell(b, 0.48 + 0.07 * i, chime[i], 0.28, 0.35);
    finish(b, -14.0, 0.0005, 0.12);
    return b;
}

Buffer kasse() {
    Buffer b = silence(1.3);
    Noise rng(51);
    // Two key clacks, the bell, the drawer rolling out and hitting its stop.
    for (double at : {0.0, 0.07}) {
        tick(b, rng, at, 2800, 2.0, 0.7, 0.004);
        addTone(b, at, 0.05, 700, 0.3, kSine, decayEnv(0.001, 0.01));
    }
    addBell(b, 0.13, 2093, 0.55, 0.55);
    addBell(b, 0.13, 2637, 0.15, 0.4);
    addNoise(b, rng, 0.16, 0.32, 0.7, 1.2,
             [](double t) { return window(t, 0.32, 0.08) * (0.6 + 0.4 * std::sin(kTwoPi * 45 * t)); },
             [](double t) { return 700 + 1200 * t; });
    addTone(b, 0.47, 0.2, 95, 0.8, {{1, 1}, {2.1, 0.3}}, decayEnv(0.001, 0.05));
    tick(b, rng, 0.47, 1500, 1.5, 0.6, 0.015);
    finish(b, -14.0, 0.0005, 0.15);
    return b;
}

// A card flip: a flap of air sweeping across the card, then the slap of it landing.
Buffer cardFlip(double fromHz, double toHz, double slapAt, double slapHz, std::uint32_t seed) {
    Buffer b = silence(0.2);
    Noise rng(seed);
    addNoise(b, rng, 0.0, slapAt + 0.01, 0.9, 1.4,
             [=](double t) { return std::sin(kPi * std::min(1.0, t / (slapAt + 0.01))) * (0.7 + 0.3 * std::sin(kTwoPi * 60 * t)); },
             [=](double t) { return fromHz * std::pow(toHz / fromHz, t / slapAt); });
    tick(b, rng, slapAt, slapHz, 1.2, 1.6, 0.008);
    addTone(b, slapAt, 0.05, 220, 0.3, kSine, decayEnv(0.001, 0.012));
    finish(b, -19.0, 0.002, 0.03);
    return b;
}

Buffer kback() { return cardFlip(2600, 700, 0.10, 1800, 61); }
Buffer kbf() { return cardFlip(800, 3200, 0.12, 2600, 62); }

// "Ha-ha-ha": a buzzy voice through the formants of an open "a", each syllable
// led in by breath.
Buffer laugh() {
    Buffer b = silence(1.6);
    Noise rng(71);
    const double pitch[] = {340, 320, 330, 300, 285, 260};
    const double formant[3] = {800, 1200, 2700};
    const double gain[3] = {1.0, 0.6, 0.25};
    Buffer src = silence(1.6), breath = silence(1.6);
    double t0 = 0.02;
    for (int s = 0; s < 6; ++s) {
        double vowel = s == 5 ? 0.32 : 0.12, f0 = pitch[s];
        addNoise(breath, rng, t0, 0.07, 0.5, 0.7, [](double t) { return window(t, 0.07, 0.025); }, fixed(1500));
        double v0 = t0 + 0.045;
        std::vector<Partial> harm;
        for (int k = 1; k * f0 < 5000; ++k) harm.push_back({static_cast<double>(k), 1.0 / k});
        addTone(src, v0, vowel, f0, 0.5, harm, [=](double t) { return window(t, vowel, 0.025); },
                [=](double t) { return (1.0 - 0.14 * t / vowel) * (1.0 + 0.02 * std::sin(kTwoPi * 7 * t)); });
        t0 = v0 + vowel + 0.04;
    }
    for (int k = 0; k < 3; ++k) {
        Biquad f;
        f.bandpass(formant[k], 6.0 + 3 * k);
        Biquad g;
        g.bandpass(formant[k], 3.0);
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] += static_cast<float>(gain[k] * (f(src[i]) + 0.6 * g(breath[i])));
    }
    finish(b, -14.0, 0.005, 0.05);
    return b;
}

Buffer menuback() {
    Buffer b = silence(0.6);
    Noise rng(81);
    auto swell = [](double t) { double s = std::sin(kPi * t / 0.6); return s * s; };
    auto sweep = [](double t) { return 350 + 1700 * std::sin(kPi * std::min(1.0, t / 0.6)) * std::pow(t / 0.6, 0.6); };
    addNoise(b, rng, 0.0, 0.6, 1.0, 1.3, swell, sweep);
    addNoise(b, rng, 0.0, 0.6, 0.5, 0.8, swell, [&](double t) { return sweep(t) * 2.2; });
    finish(b, -18.0, 0.01, 0.05);
    return b;
}

Buffer moneyClick() {
    Buffer b = silence(0.13);
    Noise rng(91);
    // The snap of a taut note, then a short rustle of paper.
    addNoise(b, rng, 0.0, 0.05, 1.0, 0.6, decayEnv(0.0003, 0.005), fixed(3500));
    addNoise(b, rng, 0.022, 0.08, 0.7, 1.0, decayEnv(0.0005, 0.012), fixed(5200));
    addNoise(b, rng, 0.03, 0.09, 0.15, 0.8, [](double t) { return window(t, 0.09, 0.02); }, fixed(7000));
    finish(b, -18.0, 0.0003, 0.03);
    return b;
}

void snareStroke(Buffer& b, Noise& rng, double at, double amp) {
    addNoise(b, rng, at, 0.25, amp, 0.6, decayEnv(0.001, 0.05), fixed(4000));
    addTone(b, at, 0.08, 190, 0.6 * amp, {{1, 1}, {1.6, 0.4}}, decayEnv(0.001, 0.025));
}

Buffer tromm() {
    Buffer b = silence(1.75);
    Noise rng(101);
    // A roll that swells, then a hit of bass drum, snare and cymbal.
    const double rollEnd = 1.05;
    int stroke = 0;
    for (double at = 0.0; at < rollEnd - 0.02; at += 0.048, ++stroke) {
        double swell = 0.25 + 0.55 * at / rollEnd;
        snareStroke(b, rng, at + 0.004 * (stroke % 2), swell * (stroke % 2 ? 0.85 : 1.0));
    }
    snareStroke(b, rng, rollEnd, 1.3);
    addTone(b, rollEnd, 0.6, 55, 1.6, {{1, 1}, {2, 0.2}}, decayEnv(0.002, 0.18),
            [](double t) { return 1.0 + 1.2 * std::exp(-t / 0.02); });
    addNoise(b, rng, rollEnd, 0.7, 0.6, 0.5, decayEnv(0.002, 0.25), fixed(7000));
    addNoise(b, rng, rollEnd, 0.7, 0.3, 3.0, decayEnv(0.002, 0.3), fixed(5300));
    finish(b, -13.0, 0.002, 0.15);
    return b;
}

}  // namespace

Buffer introJingle();

const std::vector<SoundRecipe>& soundRecipes() {
    static const std::vector<SoundRecipe> kAll = {
        {"car.wav", car},           {"click1.wav", click1},     {"click2.wav", click2},
        {"command_click.wav", commandClick}, {"glass.wav", glass}, {"haus.wav", haus},
        {"intro.wav", introJingle}, {"kasse.wav", kasse},       {"kback.wav", kback},
        {"kbf.wav", kbf},           {"laugh.wav", laugh},       {"menuback.wav", menuback},
        {"money_click.wav", moneyClick}, {"tromm.wav", tromm},
    };
    return kAll;
}

}  // namespace snd
