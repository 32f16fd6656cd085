// Paths as the game builds them, text files in Windows-1252, custom resources.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "internal.h"
#include "core_internal.h"
#include "system.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

// Turns the paths the game builds, with either slash and in whatever letter case, into real ones,
// and reads and writes its text files as Windows-1252 while the program itself works in UTF-8.
// Functions that take a game path send it through mapPath, which also decides between the program
// folder and the user's data folder. Reading goes from bytes to lines to UTF-8. Writing goes
// through a temporary file that is renamed over the target, so the old file stays whole until the
// new one is complete. Failed file access is reported in the return value as false, null or an
// empty optional.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

bool sameName(const std::string& a, const std::string& b) {
    // Qt's comparison also matches letters beyond ASCII, such as "Ä" and "ä", which lowerAscii
    // leaves alone.
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The entry of dir whose name matches name regardless of case; name itself when none does.
std::string resolveComponent(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    // The exact name wins, which matters where a folder holds two names that differ in case alone.
    if (fs::exists(dir / name, ec)) return name;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (sameName(entry, name)) return entry;
    }
    // Reached for files yet to be created and for folders that cannot be read; the name then stays
    // as the game wrote it.
    return name;
}

std::vector<std::string> splitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            // Empty parts are dropped, so doubled, leading and trailing slashes make no
            // difference: "\a//b\" gives "a" and "b".
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

bool hasPrefixFolder(const std::string& path, const std::string& folder) {
    if (folder.empty() || path.size() < folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
    // The match must end at a separator or at the end of the path: "/opt/game" fits
    // "/opt/game/sound" but not "/opt/games".
    return path.size() == folder.size() || path[folder.size()] == '\\' || path[folder.size()] == '/';
}

// Wildcards of a file list box: '*' any run, '?' one character; letter case ignored.
bool wildcardMatch(const std::string& name, const std::string& pattern) {
    const std::string n = lowerAscii(name), p = lowerAscii(pattern);
    // star is the place of the last '*' in the pattern and mark the spot in the name where its run
    // ends for now. For "abc.sav" and "*.sav" the run grows over "a", "b" and "c" until the rest
    // matches at position 3.
    size_t i = 0, j = 0, star = std::string::npos, mark = 0;
    while (i < n.size()) {
        // A '*' of the pattern is a wildcard even where the name holds a '*'.
        if (j < p.size() && p[j] == '*') {
            star = j++;
            mark = i;
        } else if (j < p.size() && (p[j] == '?' || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (star != std::string::npos) {
            // On a mismatch the last '*' takes in one more character and the pattern goes on right
            // behind it. Earlier stars need no second try, as the last one can take up the
            // difference.
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == '*') ++j;
    return j == p.size();
}

}  // namespace

// The sound folder is looked for beside the program, then in the data folder
// of the installation the program belongs to; where neither has it, the
// installation's own folder is named, never another installation's.
std::string detail::programFolderOf(const std::string& programDir) {
    const QString dir = QString::fromStdString(programDir);
    if (QDir(dir).exists("sound")) return programDir;
    const QString installed = QDir::cleanPath(dir + "/" + LUMBO_DATADIR_REL);
    return QDir(installed).exists() ? installed.toStdString() : programDir;
}

std::string programFolder() {
    if (const std::string& set = detail::programFolderOverride(); !set.empty()) return set;
    if (QCoreApplication::instance()) return detail::programFolderOf(QCoreApplication::applicationDirPath().toStdString());
    return LUMBO_DATADIR;
}

namespace {
// From the password database when HOME is unset; "" when the user has none.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? std::size_t(hint) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir && found->pw_dir[0] == '/' ? found->pw_dir : "";
}
}  // namespace

std::string dataFolder() {
    std::string base;
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') {
        base = x;
    } else {
        const std::string home = homeFolder();
        if (home.empty()) return {};
        base = home + "/.local/share";
    }
    const std::string folder = base + "/lumbo";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

std::string mapPath(const std::string& gamePath) {
    const std::string prog = programFolder();
    std::string rest = gamePath;
    fs::path root;
    if (hasPrefixFolder(gamePath, prog)) {
        rest = gamePath.substr(prog.size());
        root = prog;
    } else if (!gamePath.empty() && gamePath[0] == '/') {
        root = "/";
    } else {
        root = prog;
    }
    std::vector<std::string> parts = splitComponents(rest);
    if (root != "/" && !parts.empty()) {
        const std::string first = lowerAscii(parts[0]);
        if (first == "charakter" || first == "besten.sav") {
            root = dataFolder();
            if (root.empty()) return {};  // nowhere to keep them
        }
    }
    fs::path p = root;
    for (const std::string& part : parts) p /= resolveComponent(p, part);
    return p.string();
}

bool fileExists(const std::string& gamePath) {
    std::error_code ec;
    return fs::is_regular_file(mapPath(gamePath), ec);
}

bool deleteFile(const std::string& gamePath) {
    std::error_code ec;
    // Also false when there was nothing to delete.
    return fs::remove(mapPath(gamePath), ec);
}

bool makeFolder(const std::string& gamePath) {
    std::error_code ec;
    const std::string p = mapPath(gamePath);
    fs::create_directories(p, ec);
    // Asks for the result itself, because create_directories returns false for a folder that
    // already existed.
    return fs::is_directory(p, ec);
}

std::vector<std::string> listFiles(const std::string& gameFolder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(mapPath(gameFolder), ec), end; !ec && it != end; it.increment(ec)) {
        // Only what can be read: a link in the folder is never followed.
        if (!fs::is_regular_file(it->symlink_status(ec))) continue;
        std::string n = it->path().filename().string();
        if (wildcardMatch(n, pattern)) names.push_back(n);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lowerAscii(a), lb = lowerAscii(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

// ---- Windows-1252 -------------------------------------------------------------

namespace {
// 0x80..0x9F; the five unassigned bytes map to the control characters of the same value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are the most that is needed, as the characters of Windows-1252 lie below 0x10000.
// The euro sign 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The byte of a character in Windows-1252, or -1 when it has none.
int cp1252Byte(char32_t c) {
    // Outside 0x80 to 0x9F byte and character number are the same.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    const char32_t* hit = std::find(std::begin(kHigh), std::end(kHigh), c);
    // The position in the table gives the byte: 0x201E is entry 4, so it becomes 0x84.
    return hit != std::end(kHigh) ? 0x80 + int(hit - std::begin(kHigh)) : -1;
}

// Qt's decoder refuses what is no UTF-8 (overlong forms, surrogates, cut
// sequences): they come out as U+FFFD with the error flag set.
QList<uint> decodeUtf8(const std::string& utf8, bool& valid) {
    QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = dec(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    valid = !dec.hasError();
    // Whole code points and not UTF-16 units, so a character such as an emoji counts once and
    // later becomes a single '?'.
    return s.toUcs4();
}
}  // namespace

std::string cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char b : bytes) appendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t(b));
    return out;
}

std::string utf8ToCp1252(const std::string& utf8) {
    bool valid;
    std::string out;
    // The flag is not looked at here: broken input arrives as U+FFFD, which has no byte and comes
    // out as '?'.
    for (uint c : decodeUtf8(utf8, valid)) {
        const int b = cp1252Byte(c);
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

std::optional<std::string> charOutsideCp1252(const std::string& utf8) {
    bool valid;
    const QList<uint> chars = decodeUtf8(utf8, valid);
    // Three answers are possible: an empty string for text that is no UTF-8, the first character
    // that does not fit, or nothing when the whole text can be written.
    if (!valid) return std::string();
    for (uint c : chars)
        if (cp1252Byte(c) < 0) return QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1).toStdString();
    return std::nullopt;
}

// Opened without blocking, so a FIFO or a device cannot hold the game up, and
// read only when it is a regular file no larger than the limit.
std::shared_ptr<const detail::FileBytes> detail::readRealFile(const std::string& realPath, std::size_t limit,
                                                              Links links) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = realPath.empty() ? -1 : ::open(realPath.c_str(), flags);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || std::uint64_t(st.st_size) > limit) {
        ::close(fd);
        return nullptr;
    }
    // One byte more than it claims, so a file that grew meanwhile is read to its end or seen too large.
    std::size_t room = std::size_t(st.st_size) + 1;
    std::shared_ptr<FileBytes> f(new FileBytes);
    f->bytes_.reset(new std::uint8_t[room]);
    std::size_t got = 0;
    for (;;) {
        if (got == room) {
            if (got > limit) break;
            const std::size_t more = std::min(room * 2, limit + 1);
            std::unique_ptr<std::uint8_t[]> bigger(new std::uint8_t[more]);
            std::memcpy(bigger.get(), f->bytes_.get(), got);
            f->bytes_ = std::move(bigger);
            room = more;
        }
        const ssize_t n = ::read(fd, f->bytes_.get() + got, room - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            if (n < 0) return nullptr;
            f->size_ = got;
            return f;
        }
        got += std::size_t(n);
    }
    ::close(fd);
    return nullptr;
}

// Only the files the game writes are read as text, and a link in their place is never followed.
std::optional<std::string> readFileBytes(const std::string& gamePath) {
    const auto f = detail::readRealFile(mapPath(gamePath), kTextFileLimit, detail::Links::Refuse);
    if (!f) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(f->data()), f->size());
}

std::vector<std::string> textLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string cur;
    bool open = false;  // a line has begun that has no line end yet
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            // CR LF counts as one line end, and so does a CR or LF standing alone.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.push_back(cp1252ToUtf8(cur));
            cur.clear();
            open = false;
        } else {
            cur += c;
            open = true;
        }
    }
    // A last line without an end still counts, while a line end at the close of the file adds no
    // empty line: "a", CR LF gives one line.
    if (open) lines.push_back(cp1252ToUtf8(cur));
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& gamePath) {
    const std::optional<std::string> bytes = readFileBytes(gamePath);
    // A file that cannot be read gives no value; an empty file gives an empty list.
    if (!bytes) return std::nullopt;
    return textLines(*bytes);
}

namespace {
// Temporary files of a write: the prefix and six letters or digits.
// No name the game writes (".cha", "besten.sav") has that form.
constexpr char kTempPrefix[] = ".lumbo-tmp-";
constexpr std::size_t kTempLetters = 6;

bool isTempName(const char* n) {
    const std::size_t p = sizeof kTempPrefix - 1;
    if (std::strncmp(n, kTempPrefix, p) != 0 || std::strlen(n) != p + kTempLetters) return false;
    return std::all_of(n + p, n + p + kTempLetters, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// What a write cut short left behind (a crash between creating and renaming).
// Called only under the data lock, which every write holds: nothing here is live.
void removeLeftovers(const std::string& folder) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d))
        if (isTempName(e->d_name)) ::unlinkat(::dirfd(d), e->d_name, 0);
    ::closedir(d);
}

// A new file of a name no one else holds, with the mode the umask gives
// (mkstemp's would be 0600 whatever the user asked for).
int createTemp(const fs::path& folder, std::string& path) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint8_t random[kTempLetters];
        if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) return -1;
        std::string name = kTempPrefix;
        for (std::uint8_t r : random) name += kLetters[r % (sizeof kLetters - 1)];
        path = (folder / name).string();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The lock of this thread: taken once, however deeply the holders nest.
thread_local int lockDepth = 0;
thread_local int lockFd = -1;
thread_local bool lockTimedOut = false;
constexpr char kLockName[] = ".lumbo-lock";
constexpr int kLockWaitMs = 5000;
}  // namespace

// Another copy holds the lock for a write's moments; one that keeps it for
// seconds (stopped, say) makes this write fail rather than the game hang.
DataLock::DataLock() {
    if (lockDepth++ > 0) return;
    lockTimedOut = false;
    const std::string folder = dataFolder();
    if (folder.empty()) return;
    const std::string path = folder + "/" + kLockName;
    lockFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (lockFd < 0) return;  // a folder that takes no files takes no writes either
    for (int waited = 0;; waited += 5) {
        if (::flock(lockFd, LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EWOULDBLOCK && waited < kLockWaitMs) {
            const timespec pause{0, 5'000'000};
            ::nanosleep(&pause, nullptr);
            continue;
        }
        lockTimedOut = errno == EWOULDBLOCK;
        // A file system without locks: written without one.
        ::close(lockFd);
        lockFd = -1;
        return;
    }
}

DataLock::~DataLock() {
    if (--lockDepth > 0 || lockFd < 0) return;
    ::close(lockFd);  // releases the lock
    lockFd = -1;
}

bool DataLock::usable() const { return !lockTimedOut; }

std::size_t fileNameLimit(const std::string& gameFolder) {
    // The folder may not exist yet, and pathconf needs a path that does, so the search climbs to
    // the nearest existing parent. Without an answer from there the limit is taken as 255.
    fs::path p = mapPath(gameFolder);
    std::error_code ec;
    while (!p.empty() && !fs::is_directory(p, ec) && p != p.parent_path()) p = p.parent_path();
    const long n = p.empty() ? -1 : ::pathconf(p.c_str(), _PC_NAME_MAX);
    return n > 0 ? std::size_t(n) : 255;
}

// Only a regular file is replaced: a link, a folder or a FIFO in its place stays.
bool writeTextLines(const std::string& gamePath, const std::vector<std::string>& lines) {
    if (detail::writesRefused()) return false;
    const fs::path target = mapPath(gamePath);
    if (target.empty()) return false;
    const std::string folder = target.parent_path().string();
    std::string bytes;
    for (const std::string& l : lines) bytes += utf8ToCp1252(l) + "\r\n";
    if (bytes.size() > kTextFileLimit) return false;  // it could never be read back
    const DataLock lock;
    if (!lock.usable()) return false;
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    if (lockFd >= 0) removeLeftovers(folder);
    std::string tmp;
    const int fd = createTemp(target.parent_path(), tmp);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t off = 0; ok && off < bytes.size();) {
        const ssize_t w = ::write(fd, bytes.data() + off, bytes.size() - off);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) ok = false;
        else off += size_t(w);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    else syncFolder(folder);  // the rename itself survives a crash
    return ok;
}

std::optional<std::vector<std::uint8_t>> resourceBytes(const std::string& type, int id) {
    QString t = QString::fromStdString(type).toUpper();
    // Resource names are case-sensitive and the type is upper-cased to suit: "pic" with 5 looks
    // for ":/res/PIC/5.png".
    QFile f(QStringLiteral(":/res/%1/%2.png").arg(t).arg(id));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = f.readAll();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

}  // namespace plat
