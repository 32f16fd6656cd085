// The soak: whole games, each in a process of its own so that a crash ends
// only its game, played on the virtual clock by a human who acts at random
// through the windows, against one to three computers. It reports the games
// finished, crashes, hangs, money and payment findings, error boxes and the
// program's own end, each with its seed to replay. Before any game counts it
// proves, with faults planted in games of its own, that it finds each kind.
//
//   lumbo_soak [GAMES] [--seed FIRST] [--jobs N] [--turns MAX] [--timeout SECONDS]
//   lumbo_soak --game SEED [--turns MAX] [--trace]   one game, as the soak plays it
//   lumbo_soak --game SEED --plant NAME   the same with a planted fault (unbooked,
//                                          uncharged, bankrupt, errorbox, end):
//                                          ends well only if the soak finds it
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
    std::string pflanze;  // a self-check's fault, by its name in soak::kPflanzen
};

const soak::Pflanze* PflanzeNamens(std::string_view name) {
    for (const soak::Pflanze& p : soak::kPflanzen)
        if (p.name == name) return &p;
    return nullptr;
}

// A self-check whose game ended before its fault found a place to go.
constexpr int kUngepflanzt = 4;

[[noreturn]] void Gebrauch() {
    std::fprintf(stderr,
                 "usage: lumbo_soak [GAMES] [--seed FIRST] [--jobs N] [--turns MAX] [--timeout SECONDS]\n"
                 "       lumbo_soak --game SEED [--turns MAX] [--trace] [--plant NAME]\n");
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
        else if (a == "--plant" && i + 1 < argc && PflanzeNamens(argv[i + 1])) o.pflanze = argv[++i];
        else if (a == "--timeout") o.zeitlimit = std::max(1, int(zahl(i)));
        else if (!a.empty() && a[0] != '-') o.spiele = std::strtoll(a.c_str(), nullptr, 10);
        else Gebrauch();
    }
    return o;
}

// ---- one game, in the child ------------------------------------------------

int EinSpiel(const Optionen& o) {
    plat::testing::setUpTestEnvironment();
    const soak::Ergebnis e = soak::Partie(o.erster, o.runden, o.mitschreiben, o.pflanze);
    std::printf("result %s turns=%d steps=%lld clock=%lld plots=%d,%d buildings=%d,%d entrances=%d,%d bankrupt=%d "
                "exchanges=%d | %s\n",
                e.ausgang.c_str(), e.runden, e.schritte, e.uhrMs, e.grundstuecke[0], e.grundstuecke[1],
                e.gebaeude[0], e.gebaeude[1], e.eingaenge[0], e.eingaenge[1], e.pleiten, e.tausche,
                e.aufstellung.c_str());
    if (!e.befund.empty()) std::printf("finding %s\n", e.befund.c_str());
    std::fflush(stdout);
    const soak::Pflanze* p = PflanzeNamens(o.pflanze);
    const bool gut = p ? e.ausgang == p->befund : e.ausgang == "won" || e.ausgang == "lost";
    const int code = e.ausgang == "unplanted" ? kUngepflanzt : gut ? 0 : 3;
    if (e.ausgang == "programend") {
        // The program has ended under the game: nothing of it is taken down.
        plat::testing::removeDataFolder();
        std::_Exit(code);
    }
    return code;
}

// ---- the soak, in the parent -------------------------------------------------

struct Lauf {
    Lauf(std::uint64_t s, const soak::Pflanze* p = nullptr) : seed(s), pflanze(p) {}
    pid_t pid = 0;
    std::uint64_t seed = 0;
    const soak::Pflanze* pflanze = nullptr;  // a self-check's
    int versuch = 0;                         // of a self-check: its games so far
    fs::path ordner;
    Uhr::time_point beginn;
    bool abgebrochen = false;
};

struct Bilanz {
    long long gespielt = 0, gewonnen = 0, verloren = 0;
    long long abstuerze = 0, haenger = 0, geld = 0, orakel = 0, kaesten = 0, enden = 0, sonst = 0;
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

std::string Nochmal(const std::string& selbst, const Lauf& l) {
    return selbst + " --game " + std::to_string(l.seed) + (l.pflanze ? " --plant " + std::string(l.pflanze->name) : "");
}

pid_t Starten(const std::string& selbst, const Optionen& o, const Lauf& l) {
    const std::string s = std::to_string(l.seed), r = std::to_string(o.runden);
    const std::string aus = (l.ordner / "out.txt").string(), err = (l.ordner / "err.txt").string();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Each game's temporary files (its data folder) lie in its own folder.
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TMPDIR=", 7) != 0) umgebung.emplace_back(*e);
    umgebung.push_back("TMPDIR=" + l.ordner.string());
    std::vector<char*> envp;
    for (std::string& e : umgebung) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {selbst, "--game", s, "--turns", r};
    if (l.pflanze) args.insert(args.end(), {"--plant", std::string(l.pflanze->name)});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, selbst.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// The games under way, each in its own process and folder, at most jobs at
// once; a game over the time limit on the wall clock is killed.
class Laeufe {
public:
    Laeufe(const std::string& selbst, const Optionen& o, fs::path wurzel)
        : selbst_(selbst), o_(o), wurzel_(std::move(wurzel)) {}
    bool frei() const { return int(laeufe_.size()) < o_.jobs; }
    bool leer() const { return laeufe_.empty(); }
    bool starten(Lauf l) {
        l.ordner = wurzel_ / (std::to_string(l.seed) + (l.pflanze ? "-" + std::string(l.pflanze->name) : ""));
        fs::create_directories(l.ordner);
        l.beginn = Uhr::now();
        l.pid = Starten(selbst_, o_, l);
        if (l.pid <= 0) return false;
        laeufe_.emplace(l.pid, l);
        return true;
    }
    // Waits until a game ends; hands it over with how it ended. Its folder
    // goes once the next game ends.
    Lauf warten(int& status, rusage& ru) {
        if (!weg_.empty()) {
            std::error_code ec;
            fs::remove_all(weg_, ec);
        }
        for (;;) {
            const pid_t pid = wait4(-1, &status, WNOHANG, &ru);
            if (pid > 0 && laeufe_.count(pid)) {
                Lauf l = laeufe_.at(pid);
                laeufe_.erase(pid);
                weg_ = l.ordner;
                return l;
            }
            for (auto& [p, l] : laeufe_)
                if (!l.abgebrochen && Uhr::now() - l.beginn > std::chrono::seconds(o_.zeitlimit)) {
                    l.abgebrochen = true;
                    kill(p, SIGKILL);
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    const std::string& selbst_;
    const Optionen& o_;
    fs::path wurzel_, weg_;
    std::map<pid_t, Lauf> laeufe_;
};

void Auswerten(const Lauf& l, int status, const rusage& ru, Bilanz& b, const std::string& selbst) {
    ++b.gespielt;
    b.maxKb = std::max(b.maxKb, ru.ru_maxrss);
    b.summeKb += ru.ru_maxrss;
    b.maxSekunden = std::max(b.maxSekunden, std::chrono::duration<double>(Uhr::now() - l.beginn).count());
    const std::string aus = Lies(l.ordner / "out.txt");
    const std::size_t r = aus.find("result ");
    const std::string zeile = r == std::string::npos ? "" : aus.substr(r, aus.find('\n', r) - r);
    const std::string ausgang = zeile.empty() ? "" : zeile.substr(7, zeile.find(' ', 7) - 7);
    auto befund = [&](const std::string& art, const std::string& was) {
        b.befunde.push_back(art + " in the game of seed " + std::to_string(l.seed) + " (replay: " + Nochmal(selbst, l) +
                            " --trace)\n" + was);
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
    } else if (!ausgang.empty()) {
        long long& zahl = ausgang == "hang"                               ? b.haenger
                          : ausgang == "money"                            ? b.geld
                          : ausgang == "payment" || ausgang == "bankruptcy" ? b.orakel
                          : ausgang == "errorbox"                         ? b.kaesten
                          : ausgang == "programend"                       ? b.enden
                                                                          : b.sonst;
        ++zahl;
        befund(ausgang == "programend" ? "the program's own end" : ausgang, was);
    } else {
        ++b.abstuerze;
        std::string wie = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                              : "exit code " + std::to_string(WEXITSTATUS(status));
        befund("crash (" + wie + ")", Ende(Lies(l.ordner / "err.txt"), 40));
    }
}

// Before any game counts, the proof that the soak sees each kind of fault:
// each planted in a game of its own, which must end with its finding. A game
// that ends before its fault found a place is followed by the next seed.
bool Selbstpruefung(Laeufe& laeufe, std::uint64_t erster, const std::string& selbst) {
    constexpr int kVersuche = 20;
    std::vector<Lauf> warten;
    for (const soak::Pflanze& p : soak::kPflanzen) warten.emplace_back(erster, &p);
    bool gut = true;
    while (gut && (!warten.empty() || !laeufe.leer())) {
        while (!warten.empty() && laeufe.frei()) {
            if (!laeufe.starten(warten.back())) return false;
            warten.pop_back();
        }
        int status = 0;
        rusage ru{};
        Lauf l = laeufe.warten(status, ru);
        const int code = !l.abgebrochen && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == kUngepflanzt && ++l.versuch < kVersuche) {
            ++l.seed;
            warten.push_back(l);
        } else if (code != 0) {
            // Another finding first is a finding all the same: the self-check cannot tell.
            const std::string aus = Lies(l.ordner / "out.txt");
            const bool andere = aus.starts_with("result ") && !aus.starts_with("result won") &&
                                !aus.starts_with("result lost") && !aus.starts_with("result unplanted");
            std::printf("soak: the self-check failed: %s %.*s (replay: %s --trace)\n%s",
                        andere ? "another finding came before" : "the soak did not find", int(l.pflanze->was.size()),
                        l.pflanze->was.data(), Nochmal(selbst, l).c_str(), aus.c_str());
            gut = false;
        }
    }
    while (!laeufe.leer()) {
        int status = 0;
        rusage ru{};
        const Lauf l = laeufe.warten(status, ru);
        kill(l.pid, SIGKILL);
    }
    if (gut) {
        std::printf("self-check passed: the soak finds");
        for (const soak::Pflanze& p : soak::kPflanzen)
            std::printf("%s %.*s", &p == soak::kPflanzen ? "" : &p == std::end(soak::kPflanzen) - 1 ? " and" : ",",
                        int(p.was.size()), p.was.data());
        std::printf(", each planted in a game of its own\n");
    }
    std::fflush(stdout);
    return gut;
}

int Soak(const Optionen& o, const std::string& selbst) {
    const std::uint64_t erster = o.ersterGegeben ? o.erster : std::random_device{}() % 1000000000ULL;
    std::printf("soak: %lld games from seed %llu, %d at a time, at most %d turns of the human each\n", o.spiele,
                static_cast<unsigned long long>(erster), o.jobs, o.runden);
    std::fflush(stdout);
    const fs::path wurzel = fs::temp_directory_path() / ("lumbo-soak-" + std::to_string(getpid()));
    fs::create_directories(wurzel);
    Laeufe laeufe(selbst, o, wurzel);
    auto aufraeumen = [&] {
        std::error_code ec;
        fs::remove_all(wurzel, ec);
    };
    if (!Selbstpruefung(laeufe, erster, selbst)) {
        aufraeumen();
        return 1;
    }
    const auto t0 = Uhr::now();
    Bilanz b;
    long long naechstes = 0;
    long long gemeldet = 0;
    while (naechstes < o.spiele || !laeufe.leer()) {
        while (naechstes < o.spiele && laeufe.frei())
            if (!laeufe.starten(Lauf(erster + std::uint64_t(naechstes++)))) {
                std::fprintf(stderr, "soak: cannot start a game: %s\n", std::strerror(errno));
                return 2;
            }
        int status = 0;
        rusage ru{};
        const Lauf l = laeufe.warten(status, ru);
        Auswerten(l, status, ru, b, selbst);
        if (b.gespielt - gemeldet >= std::max(1LL, o.spiele / 20) || b.gespielt == o.spiele) {
            gemeldet = b.gespielt;
            std::printf("  %lld of %lld games, %zu findings, %.0f s\n", b.gespielt, o.spiele, b.befunde.size(),
                        std::chrono::duration<double>(Uhr::now() - t0).count());
            std::fflush(stdout);
        }
    }
    aufraeumen();

    const double sekunden = std::chrono::duration<double>(Uhr::now() - t0).count();
    for (const std::string& f : b.befunde) std::printf("\n%s\n", f.c_str());
    const long long fertig = b.gewonnen + b.verloren;
    std::printf("\ngames played: %lld, finished: %lld (the human won %lld, lost %lld)\n", b.gespielt, fertig,
                b.gewonnen, b.verloren);
    std::printf("crashes: %lld\nhangs: %lld\nmoney: %s\n", b.abstuerze, b.haenger,
                b.geld ? (std::to_string(b.geld) + " games created or lost money").c_str()
                       : ("balanced after every step (" + std::to_string(b.schritte) + " steps)").c_str());
    std::printf("payments and bankruptcies: %s\n",
                b.orakel ? (std::to_string(b.orakel) + " games with one the rules do not allow").c_str()
                         : "every one as the catalogue and the rules have it");
    std::printf("error boxes: %lld\nthe program's own end: %lld\n", b.kaesten, b.enden);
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
