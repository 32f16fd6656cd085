// The soak: whole games, each in a process of its own so that a crash ends
// only its game, played on the virtual clock by a human who acts at random
// through the windows, against one to three computers. It reports the games
// finished, crashes, hangs and money findings, each with its seed to replay.
//
//   lumbo_soak [GAMES] [--seed FIRST] [--jobs N] [--turns MAX] [--timeout SECONDS]
//   lumbo_soak --game SEED [--turns MAX] [--trace]   one game, as the soak plays it
//   lumbo_soak --game SEED --unbooked   the same with a payment nobody booked:
//                                        ends well only if the book finds it
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "partie.h"
#include "platform/testing.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

struct Optionen {
    long long spiele = 100;
    std::uint64_t erster = 0;
    bool ersterGegeben = false;
    int jobs = 4;
    int runden = 1500;
    int zeitlimit = 600;  // seconds of one game on the wall clock
    bool eines = false;
    bool mitschreiben = false;
    bool unverbucht = false;  // the book's self-check
};

[[noreturn]] void Gebrauch() {
    std::fprintf(stderr,
                 "usage: lumbo_soak [GAMES] [--seed FIRST] [--jobs N] [--turns MAX] [--timeout SECONDS]\n"
                 "       lumbo_soak --game SEED [--turns MAX] [--trace] [--unbooked]\n");
    std::exit(2);
}

Optionen Lesen(int argc, char** argv) {
    Optionen o;
    auto zahl = [&](int& i) -> unsigned long long {
        if (++i >= argc) Gebrauch();
        char* ende = nullptr;
        const unsigned long long v = std::strtoull(argv[i], &ende, 10);
        if (!ende || *ende) Gebrauch();
        return v;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed") o.erster = zahl(i), o.ersterGegeben = true;
        else if (a == "--game") o.erster = zahl(i), o.eines = true;
        else if (a == "--jobs") o.jobs = std::max(1, int(zahl(i)));
        else if (a == "--turns") o.runden = std::max(1, int(zahl(i)));
        else if (a == "--trace") o.mitschreiben = true;
        else if (a == "--unbooked") o.unverbucht = true;
        else if (a == "--timeout") o.zeitlimit = std::max(1, int(zahl(i)));
        else if (!a.empty() && a[0] != '-') o.spiele = std::strtoll(a.c_str(), nullptr, 10);
        else Gebrauch();
    }
    return o;
}

// ---- one game, in the child ------------------------------------------------

int EinSpiel(const Optionen& o) {
    plat::testing::setUpTestEnvironment();
    const soak::Ergebnis e = soak::Partie(o.erster, o.runden, o.mitschreiben, o.unverbucht);
    std::printf("result %s turns=%d steps=%lld clock=%lld plots=%d,%d buildings=%d,%d entrances=%d,%d bankrupt=%d "
                "exchanges=%d | %s\n",
                e.ausgang.c_str(), e.runden, e.schritte, e.uhrMs, e.grundstuecke[0], e.grundstuecke[1],
                e.gebaeude[0], e.gebaeude[1], e.eingaenge[0], e.eingaenge[1], e.pleiten, e.tausche,
                e.aufstellung.c_str());
    if (!e.befund.empty()) std::printf("finding %s\n", e.befund.c_str());
    std::fflush(stdout);
    const bool gut = o.unverbucht ? e.ausgang == "money" : e.ausgang == "won" || e.ausgang == "lost";
    return gut ? 0 : 3;
}

// ---- the soak, in the parent -------------------------------------------------

struct Lauf {
    pid_t pid = 0;
    std::uint64_t seed = 0;
    fs::path ordner;
    Uhr::time_point beginn;
    bool abgebrochen = false;
};

struct Bilanz {
    long long gespielt = 0, gewonnen = 0, verloren = 0;
    long long abstuerze = 0, haenger = 0, geld = 0, sonst = 0;
    long long runden = 0, maxRunden = 0, schritte = 0;
    std::map<std::string, long long> summen;  // the counts of the result lines
    long maxKb = 0, summeKb = 0;
    double maxSekunden = 0;
    std::vector<std::string> befunde;
};

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The last lines of a text.
std::string Ende(const std::string& text, int zeilen) {
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) z.push_back(l);
    std::string s;
    for (std::size_t i = z.size() > std::size_t(zeilen) ? z.size() - zeilen : 0; i < z.size(); ++i) s += z[i] + "\n";
    return s;
}

long long Wert(const std::string& zeile, const std::string& schluessel) {
    const std::size_t i = zeile.find(schluessel + "=");
    return i == std::string::npos ? 0 : std::strtoll(zeile.c_str() + i + schluessel.size() + 1, nullptr, 10);
}

pid_t Starten(const std::string& selbst, const Optionen& o, std::uint64_t seed, const fs::path& ordner,
              bool unverbucht = false) {
    const std::string s = std::to_string(seed), r = std::to_string(o.runden);
    const std::string aus = (ordner / "out.txt").string(), err = (ordner / "err.txt").string();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Each game's temporary files (its data folder) lie in its own folder.
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TMPDIR=", 7) != 0) umgebung.emplace_back(*e);
    umgebung.push_back("TMPDIR=" + ordner.string());
    std::vector<char*> envp;
    for (std::string& e : umgebung) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {selbst, "--game", s, "--turns", r};
    if (unverbucht) args.push_back("--unbooked");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, selbst.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

void Auswerten(const Lauf& l, int status, const rusage& ru, Bilanz& b, const std::string& selbst) {
    ++b.gespielt;
    b.maxKb = std::max(b.maxKb, ru.ru_maxrss);
    b.summeKb += ru.ru_maxrss;
    b.maxSekunden = std::max(b.maxSekunden, std::chrono::duration<double>(Uhr::now() - l.beginn).count());
    const std::string aus = Lies(l.ordner / "out.txt");
    const std::size_t r = aus.find("result ");
    const std::string zeile = r == std::string::npos ? "" : aus.substr(r, aus.find('\n', r) - r);
    const std::string ausgang = zeile.empty() ? "" : zeile.substr(7, zeile.find(' ', 7) - 7);
    const std::string nochmal = "replay: " + selbst + " --game " + std::to_string(l.seed);
    auto befund = [&](const std::string& art, const std::string& was) {
        b.befunde.push_back(art + " in the game of seed " + std::to_string(l.seed) + " (" + nochmal + ")\n" + was);
    };
    if (ausgang == "won" || ausgang == "lost") {
        (ausgang == "won" ? b.gewonnen : b.verloren)++;
        const long long t = Wert(zeile, "turns");
        b.runden += t;
        b.maxRunden = std::max(b.maxRunden, t);
        b.schritte += Wert(zeile, "steps");
        for (const char* k : {"plots", "buildings", "entrances"}) {
            const std::size_t i = zeile.find(std::string(k) + "=");
            if (i == std::string::npos) continue;
            char* komma = nullptr;
            b.summen[std::string(k) + " h"] += std::strtoll(zeile.c_str() + i + std::strlen(k) + 1, &komma, 10);
            if (komma && *komma == ',') b.summen[std::string(k) + " c"] += std::strtoll(komma + 1, nullptr, 10);
        }
        b.summen["bankrupt"] += Wert(zeile, "bankrupt");
        b.summen["exchanges"] += Wert(zeile, "exchanges");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++b.abstuerze;
            befund("crash at the exit", Ende(Lies(l.ordner / "err.txt"), 40));
        }
        return;
    }
    const std::size_t f = aus.find("finding ");
    const std::string was = zeile + "\n" + (f == std::string::npos ? "" : aus.substr(f + 8));
    if (l.abgebrochen) {
        ++b.haenger;
        befund("hang", "no end within the time limit on the wall clock\n" + Ende(Lies(l.ordner / "err.txt"), 20));
    } else if (ausgang == "hang") {
        ++b.haenger;
        befund("hang", was);
    } else if (ausgang == "money") {
        ++b.geld;
        befund("money", was);
    } else if (!ausgang.empty()) {
        ++b.sonst;
        befund(ausgang, was);
    } else {
        ++b.abstuerze;
        std::string wie = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                              : "exit code " + std::to_string(WEXITSTATUS(status));
        befund("crash (" + wie + ")", Ende(Lies(l.ordner / "err.txt"), 40));
    }
}

int Soak(const Optionen& o, const std::string& selbst) {
    const std::uint64_t erster = o.ersterGegeben ? o.erster : std::random_device{}() % 1000000000ULL;
    std::printf("soak: %lld games from seed %llu, %d at a time, at most %d turns of the human each\n", o.spiele,
                static_cast<unsigned long long>(erster), o.jobs, o.runden);
    std::fflush(stdout);
    const fs::path wurzel = fs::temp_directory_path() / ("lumbo-soak-" + std::to_string(getpid()));
    fs::create_directories(wurzel);
    // First the proof that the book counts: a payment nobody booked must be found.
    {
        const fs::path ordner = wurzel / "unbooked";
        fs::create_directories(ordner);
        int status = 0;
        const pid_t pid = Starten(selbst, o, erster, ordner, true);
        if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("soak: the money book missed a payment nobody booked (replay: %s --game %llu --unbooked)\n%s",
                        selbst.c_str(), static_cast<unsigned long long>(erster),
                        Lies(ordner / "out.txt").c_str());
            std::error_code ec;
            fs::remove_all(wurzel, ec);
            return 1;
        }
        std::printf("the money book finds a payment nobody booked\n");
        std::fflush(stdout);
    }
    const auto t0 = Uhr::now();
    Bilanz b;
    std::map<pid_t, Lauf> laeufe;
    long long naechstes = 0;
    long long gemeldet = 0;
    while (naechstes < o.spiele || !laeufe.empty()) {
        while (naechstes < o.spiele && int(laeufe.size()) < o.jobs) {
            Lauf l;
            l.seed = erster + std::uint64_t(naechstes++);
            l.ordner = wurzel / std::to_string(l.seed);
            fs::create_directories(l.ordner);
            l.beginn = Uhr::now();
            l.pid = Starten(selbst, o, l.seed, l.ordner);
            if (l.pid <= 0) {
                std::fprintf(stderr, "soak: cannot start a game: %s\n", std::strerror(errno));
                return 2;
            }
            laeufe[l.pid] = l;
        }
        int status = 0;
        rusage ru{};
        const pid_t pid = wait4(-1, &status, WNOHANG, &ru);
        if (pid > 0 && laeufe.count(pid)) {
            Lauf l = laeufe[pid];
            laeufe.erase(pid);
            Auswerten(l, status, ru, b, selbst);
            std::error_code ec;
            fs::remove_all(l.ordner, ec);
            if (b.gespielt - gemeldet >= std::max(1LL, o.spiele / 20) || b.gespielt == o.spiele) {
                gemeldet = b.gespielt;
                std::printf("  %lld of %lld games, %zu findings, %.0f s\n", b.gespielt, o.spiele, b.befunde.size(),
                            std::chrono::duration<double>(Uhr::now() - t0).count());
                std::fflush(stdout);
            }
            continue;
        }
        for (auto& [p, l] : laeufe)
            if (!l.abgebrochen && Uhr::now() - l.beginn > std::chrono::seconds(o.zeitlimit)) {
                l.abgebrochen = true;
                kill(p, SIGKILL);
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::error_code ec;
    fs::remove_all(wurzel, ec);

    const double sekunden = std::chrono::duration<double>(Uhr::now() - t0).count();
    for (const std::string& f : b.befunde) std::printf("\n%s\n", f.c_str());
    const long long fertig = b.gewonnen + b.verloren;
    std::printf("\ngames played: %lld, finished: %lld (the human won %lld, lost %lld)\n", b.gespielt, fertig,
                b.gewonnen, b.verloren);
    std::printf("crashes: %lld\nhangs: %lld\nmoney: %s\n", b.abstuerze, b.haenger,
                b.geld ? (std::to_string(b.geld) + " games created or lost money").c_str()
                       : ("balanced after every step (" + std::to_string(b.schritte) + " steps)").c_str());
    if (b.sonst) std::printf("other findings: %lld\n", b.sonst);
    if (fertig)
        std::printf("turns of the human per game: %.1f on average, %lld at most\n", double(b.runden) / fertig,
                    b.maxRunden);
    auto& z = b.summen;
    std::printf("the human bought %lld plots, raised %lld buildings, placed %lld entrances and asked for %lld "
                "exchanges;\nthe computers bought %lld plots, raised %lld buildings, placed %lld entrances; %lld went "
                "bankrupt\n",
                z["plots h"], z["buildings h"], z["entrances h"], z["exchanges"], z["plots c"], z["buildings c"],
                z["entrances c"], z["bankrupt"]);
    std::printf("peak memory of a game: %.1f MiB (%.1f MiB on average)\n", b.maxKb / 1024.0,
                b.gespielt ? b.summeKb / 1024.0 / b.gespielt : 0.0);
    std::printf("time: %.0f s, %.2f s per game with %d at a time, the longest game %.1f s\n", sekunden,
                b.gespielt ? sekunden / b.gespielt : 0.0, o.jobs, b.maxSekunden);
    return b.befunde.empty() && fertig == o.spiele ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Optionen o = Lesen(argc, argv);
    if (o.eines) return EinSpiel(o);
    return Soak(o, fs::canonical("/proc/self/exe").string());
}
