// Paths as the game builds them, text files in Windows-1252, custom resources.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "internal.h"
#include "core_internal.h"
#include "system.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

bool sameName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The entry of dir whose name matches name regardless of case; name itself when none does.
std::string resolveComponent(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return name;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (sameName(entry, name)) return entry;
    }
    return name;
}

std::vector<std::string> splitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '\\' || c == '/') {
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
    return path.size() == folder.size() || path[folder.size()] == '\\' || path[folder.size()] == '/';
}

// Wildcards of a file list box: '*' any run, '?' one character; letter case ignored.
bool wildcardMatch(const std::string& name, const std::string& pattern) {
    const std::string n = lowerAscii(name), p = lowerAscii(pattern);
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

std::string programFolder() {
    if (const std::string& set = detail::programFolderOverride(); !set.empty()) return set;
    if (QCoreApplication::instance()) {
        const QString dir = QCoreApplication::applicationDirPath();
        if (QDir(dir).exists("sound")) return dir.toStdString();
        const QString installed = QDir::cleanPath(dir + "/" + LUMBO_DATADIR_REL);
        if (QDir(installed).exists("sound")) return installed.toStdString();
    }
    return LUMBO_DATADIR;
}

std::string dataFolder() {
    std::string base;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
        base = x;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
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
        if (first == "charakter" || first == "besten.sav") root = dataFolder();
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
    return fs::remove(mapPath(gamePath), ec);
}

bool makeFolder(const std::string& gamePath) {
    std::error_code ec;
    const std::string p = mapPath(gamePath);
    fs::create_directories(p, ec);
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
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    const char32_t* hit = std::find(std::begin(kHigh), std::end(kHigh), c);
    return hit != std::end(kHigh) ? 0x80 + int(hit - std::begin(kHigh)) : -1;
}

// Qt's decoder refuses what is no UTF-8 (overlong forms, surrogates, cut
// sequences): they come out as U+FFFD with the error flag set.
QList<uint> decodeUtf8(const std::string& utf8, bool& valid) {
    QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = dec(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    valid = !dec.hasError();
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
    for (uint c : decodeUtf8(utf8, valid)) {
        const int b = cp1252Byte(c);
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

std::optional<std::string> charOutsideCp1252(const std::string& utf8) {
    bool valid;
    const QList<uint> chars = decodeUtf8(utf8, valid);
    if (!valid) return std::string();
    for (uint c : chars)
        if (cp1252Byte(c) < 0) return QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1).toStdString();
    return std::nullopt;
}

std::shared_ptr<const detail::FileBytes> detail::readRealFile(const std::string& realPath) {
    const int fd = ::open(realPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // One byte more than it claims, so a file that grew meanwhile is read to its end.
    std::size_t room = regular && st.st_size > 0 ? std::size_t(st.st_size) + 1 : 4096;
    std::shared_ptr<FileBytes> f(new FileBytes);
    f->bytes_.reset(new std::uint8_t[room]);
    std::size_t got = 0;
    for (;;) {
        if (got == room) {
            std::unique_ptr<std::uint8_t[]> more(new std::uint8_t[room * 2]);
            std::memcpy(more.get(), f->bytes_.get(), got);
            f->bytes_ = std::move(more);
            room *= 2;
        }
        const ssize_t n = ::read(fd, f->bytes_.get() + got, room - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            if (n < 0) return nullptr;
            break;
        }
        got += std::size_t(n);
    }
    f->size_ = got;
    return f;
}

std::optional<std::string> readFileBytes(const std::string& gamePath) {
    std::ifstream in(mapPath(gamePath), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::vector<std::string> textLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string cur;
    bool open = false;  // a line has begun that has no line end yet
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.push_back(cp1252ToUtf8(cur));
            cur.clear();
            open = false;
        } else {
            cur += c;
            open = true;
        }
    }
    if (open) lines.push_back(cp1252ToUtf8(cur));
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& gamePath) {
    const std::optional<std::string> bytes = readFileBytes(gamePath);
    if (!bytes) return std::nullopt;
    return textLines(*bytes);
}

namespace {
// Temporary files of a write: the prefix and mkstemp's six letters or digits.
// No name the game writes (".cha", "besten.sav") has that form.
constexpr char kTempPrefix[] = ".lumbo-tmp-";

bool isTempName(const char* n) {
    const std::size_t p = sizeof kTempPrefix - 1;
    if (std::strncmp(n, kTempPrefix, p) != 0 || std::strlen(n) != p + 6) return false;
    return std::all_of(n + p, n + p + 6, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// What a write cut short left behind (a crash between creating and renaming).
void removeLeftovers(const std::string& folder) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d))
        if (isTempName(e->d_name)) ::unlinkat(::dirfd(d), e->d_name, 0);
    ::closedir(d);
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::size_t fileNameLimit(const std::string& gameFolder) {
    fs::path p = mapPath(gameFolder);
    std::error_code ec;
    while (!p.empty() && !fs::is_directory(p, ec) && p != p.parent_path()) p = p.parent_path();
    const long n = p.empty() ? -1 : ::pathconf(p.c_str(), _PC_NAME_MAX);
    return n > 0 ? std::size_t(n) : 255;
}

bool writeTextLines(const std::string& gamePath, const std::vector<std::string>& lines) {
    if (detail::writesRefused()) return false;
    const fs::path target = mapPath(gamePath);
    const std::string folder = target.parent_path().string();
    std::string bytes;
    for (const std::string& l : lines) bytes += utf8ToCp1252(l) + "\r\n";
    removeLeftovers(folder);
    std::string tmpl = (target.parent_path() / (std::string(kTempPrefix) + "XXXXXX")).string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = true;
    for (size_t off = 0; ok && off < bytes.size();) {
        const ssize_t w = ::write(fd, bytes.data() + off, bytes.size() - off);
        if (w < 0) ok = false;
        else off += size_t(w);
    }
    ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmpl.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tmpl.c_str());
    else syncFolder(folder);  // the rename itself survives a crash
    return ok;
}

std::optional<std::vector<std::uint8_t>> resourceBytes(const std::string& type, int id) {
    QString t = QString::fromStdString(type).toUpper();
    QFile f(QStringLiteral(":/res/%1/%2.png").arg(t).arg(id));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = f.readAll();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

}  // namespace plat
