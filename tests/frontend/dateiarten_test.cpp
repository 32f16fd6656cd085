// Whatever stands where the game expects one of its files — a folder, a FIFO,
// a device, a file far too large, a link — is read by none of its readers, and
// holds nothing up; the list of the best never replaces what is no file of its own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

#include "core/spielstand.h"
#include "frontend/bestenliste.h"
#include "frontend/charakter.h"
#include "frontend/hof.h"
#include "platform/internal.h"
#include "platform/media.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "support/riff.h"
#include "support/spiel_fixture.h"

namespace fs = std::filesystem;

namespace {

// 100 ms of silence, 8000 Hz, 8-bit mono.
std::string wav() {
    std::string fmt;
    put32(fmt, 0x00010001);  // PCM, one channel
    put32(fmt, 8000);
    put32(fmt, 8000);
    put32(fmt, 0x00080001);  // one byte a frame, eight bits
    return chunk("RIFF", "WAVE" + chunk("fmt ", fmt) + chunk("data", std::string(800, '\x80')));
}

// A clip of one frame; the frame is decoded only when it is shown.
std::string clip() { return chunk("RIFF", "AVI " + chunk("LIST", "movi" + chunk("00dc", "frame"))); }

void spit(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Feeds each FIFO its file's content whenever a reader has it open: a reader
// that waits on one wakes and reads it, so the fault shows as a file read
// instead of a test that hangs.
class FifoFutter {
public:
    FifoFutter() : thread_([this] { run(); }) {}
    ~FifoFutter() {
        stop_ = true;
        thread_.join();
    }
    void add(const std::string& path, const std::string& content) {
        std::lock_guard g(m_);
        fifos_.push_back({path, content});
    }

private:
    void run() {
        while (!stop_) {
            {
                std::lock_guard g(m_);
                for (const auto& [path, content] : fifos_) {
                    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd < 0) continue;
                    struct stat st {};
                    if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
                        [[maybe_unused]] const ssize_t n = ::write(fd, content.data(), content.size());
                    }
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::mutex m_;
    std::vector<std::pair<std::string, std::string>> fifos_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

enum class Art { Datei, Ordner, Fifo, Geraet, ZuGross, Link };
constexpr std::pair<Art, const char*> kArten[] = {
    {Art::Datei, "a regular file"}, {Art::Ordner, "a folder"},          {Art::Fifo, "a FIFO"},
    {Art::Geraet, "/dev/zero"},     {Art::ZuGross, "a file too large"}, {Art::Link, "a link to a good file"}};

class Dateiarten : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        root_ = plat::dataFolder();
        fs::create_directories(root_ + "/prog/sound");
        plat::testing::setProgramFolder(root_ + "/prog");
        Programmpfad = plat::programFolder();
        plat::makeFolder(CharakterOrdner());
    }
    void TearDown() override {
        plat::testing::setProgramFolder("");
        FensterTest::TearDown();
    }

    // Puts a thing of the kind where the game looks for a file of this content.
    void lege(Art art, const std::string& pfad, const std::string& inhalt, std::size_t grenze) {
        fs::remove_all(pfad);
        switch (art) {
            case Art::Datei: spit(pfad, inhalt); break;
            case Art::Ordner: fs::create_directories(pfad + "/inside"); break;
            case Art::Fifo:
                ASSERT_EQ(::mkfifo(pfad.c_str(), 0644), 0);
                futter_.add(pfad, inhalt);
                break;
            case Art::Geraet: fs::create_symlink("/dev/zero", pfad); break;
            case Art::ZuGross:
                spit(pfad, inhalt);
                fs::resize_file(pfad, grenze + 1);  // sparse: no disk taken
                break;
            case Art::Link:
                spit(pfad + ".ziel", inhalt);
                fs::create_symlink(pfad + ".ziel", pfad);
                break;
        }
    }

    std::string root_;
    plat::Form form_{"Intro"};
    FifoFutter futter_;
};

TEST_F(Dateiarten, NoReaderTakesAnythingButARegularFileOfSensibleSize) {
    struct Leser {
        const char* name;
        std::string pfad, inhalt;
        std::size_t grenze;
        bool folgtLinks;  // the program's own files may be links in an installation; the player's never
        std::function<bool()> liest;
    };
    const Leser leser[] = {
        {"the list of the best", root_ + "/besten.sav", "Anna\r\n 900 \r\n", plat::kTextFileLimit, false,
         [] { return !BestenlisteAusDatei().empty(); }},
        {"a character file", root_ + "/charakter/Anna.cha", "Anna\r\n\r\nRot\r\n 153 \r\n", plat::kTextFileLimit, false,
         [] {
             std::string fehler;
             return CharakterLaden("Anna.cha", fehler).has_value();
         }},
        {"a sound", root_ + "/prog/sound/klick.wav", wav(), plat::detail::kMediaFileLimit, true,
         [] {
             plat::MMControl player;
             player.setFileName(Programmpfad + "\\sound\\klick.wav");
             player.command("open");
             return player.isOpen();
         }},
        {"the clip", root_ + "/prog/ani.hvi", clip(), plat::detail::kMediaFileLimit, true,
         [this] { return plat::Animation(&form_, "Animation1").open(Programmpfad + "\\ani.hvi"); }},
    };
    for (const Leser& l : leser) {
        for (const auto& [art, was] : kArten) {
            SCOPED_TRACE(std::string(l.name) + " as " + was);
            lege(art, l.pfad, l.inhalt, l.grenze);
            const bool erwartet = art == Art::Datei || (art == Art::Link && l.folgtLinks);
            EXPECT_EQ(l.liest(), erwartet);
        }
    }
}

// A folder, a FIFO or a link as the list: the viewer shows an empty list, the
// win's update fails (the win screen then says so) and what stood there stays.
TEST_F(Dateiarten, TheListNeverReplacesWhatIsNoFileOfItsOwn) {
    const std::string pfad = root_ + "/besten.sav", inhalt = "Geheim\r\n 99 \r\n";
    for (const auto& [art, was] : kArten) {
        if (art == Art::Datei || art == Art::ZuGross) continue;
        SCOPED_TRACE(was);
        lege(art, pfad, inhalt, plat::kTextFileLimit);
        const fs::file_type vorher = fs::symlink_status(pfad).type();
        HoF& h = plat::the<HoF>();
        h.show();
        EXPECT_EQ(h.Namending.caption(), "\r\n");
        plat::unload<HoF>();
        EXPECT_FALSE(BestenlisteAktualisieren("Anna", 500));
        EXPECT_EQ(fs::symlink_status(pfad).type(), vorher);
        if (art == Art::Link) {
            EXPECT_EQ(slurp(pfad + ".ziel"), inhalt);
        }
    }
    // A file too large for a list counts as none, as a file that cannot be
    // opened does: the new list holds the one entry.
    lege(Art::ZuGross, pfad, inhalt, plat::kTextFileLimit);
    EXPECT_TRUE(BestenlisteAktualisieren("Anna", 500));
    EXPECT_EQ(slurp(pfad), "Anna\r\n 500 \r\n");
}

}  // namespace
