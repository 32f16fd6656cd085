// Screen facts, waiting, random numbers, message and input boxes, the beep,
// files and paths: what the game needs of its host, without any Qt or SDL type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"

namespace plat {

// ---- the screen (the 800 x 600 stage) ------------------------------------
int screenDpi();                 // logical DPI, rounded (96 on most screens)
double twipsPerPixelX();         // 1440 / DPI
double twipsPerPixelY();
double screenWidthTwips();       // stage width in twips (800 pixels)
double screenHeightTwips();
constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;

// ---- the event loop and waits ----------------------------------------------
// Processes all pending window events once and returns.
void DoEvents();
// Processes events (without burning CPU) until done() holds or limitMs have
// passed on the game clock. Returns done(). On the virtual clock the wait
// moves time on to the next due timer whenever nothing else is pending.
bool waitUntil(const std::function<bool()>& done, Millis limitMs);
// Lets ms pass on the game clock while windows repaint and timers tick, but
// takes no mouse or key input meanwhile (a sound played with Wait).
void waitBlocked(Millis ms);
// Ends the program's event loop (the program returns from main).
void endProgram();

// ---- random numbers ----------------------------------------------------------
// Uniform in [0, 1), the generator of the original platform.
float Rnd();
// Mixes the time of day into the generator's state; never restarts the sequence.
void Randomize();
// The clock reading of the time of day: seconds since midnight, with its fraction
// (on the virtual clock: its milliseconds, modulo a day).
double secondsSinceMidnight();

// ---- message box, input box, beep -----------------------------------------
// Modal within the stage; title "Lumbo"; OK only.
void MsgBox(const std::string& text);
// Returns the typed text, or "" for Cancel.
std::string InputBox(const std::string& prompt, const std::string& title = "Lumbo",
                     const std::string& defaultText = "");
void Beep();

// ---- paths and files -----------------------------------------------------
// The program's folder as the game sees it (the value of App.Path).
std::string programFolder();
// The user's data folder ($XDG_DATA_HOME/lumbo, else ~/.local/share/lumbo with
// the home folder from the password database when HOME is unset), created when
// first needed; "" when the user has no home folder: nothing is then kept.
std::string dataFolder();
// Maps a path built the game's way (Programmpfad & "\sound\car.wav") to a real
// path: backslashes are separators, letter case is ignored per component, and
// the folders the game writes ("charakter", "besten.sav") live in the user's
// data folder ($XDG_DATA_HOME/lumbo).
std::string mapPath(const std::string& gamePath);

bool fileExists(const std::string& gamePath);
bool deleteFile(const std::string& gamePath);
bool makeFolder(const std::string& gamePath);
// Names of the files in a folder matching a pattern such as "*.cha" (case-insensitive), sorted.
std::vector<std::string> listFiles(const std::string& gameFolder, const std::string& pattern);

// The files the game writes hold a few lines; one larger than this is none of them.
constexpr std::size_t kTextFileLimit = 64 * 1024;
// Text files in Windows-1252 with CR LF line ends; the strings here are UTF-8.
// nullopt when the file cannot be read: missing, no regular file (a folder, a
// FIFO, a device), a link, or larger than kTextFileLimit.
std::optional<std::vector<std::string>> readTextLines(const std::string& gamePath);
// The bytes of such a file as they lie on disk; nullopt when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& gamePath);
// The lines of a text file's bytes: CR LF, CR or LF end a line, a last line
// without an end counts; each converted from Windows-1252 to UTF-8.
std::vector<std::string> textLines(const std::string& bytes);
// Written atomically (a new file with the mode the umask gives, then rename,
// then the folder synced) under the DataLock; what an interrupted write left in
// the folder is removed first. Replaces a regular file only, never a link, a
// folder or a FIFO; more than kTextFileLimit is not written. false on failure.
bool writeTextLines(const std::string& gamePath, const std::vector<std::string>& lines);
// The data folder's lock, shared with every copy of the game running at once:
// hold it around reading, updating and writing back a file, so no copy's
// entry is lost. Re-entrant within a thread. Without locks on the file system
// the writes go on unlocked; usable() is false only when another copy kept
// the lock for seconds, and a write then fails.
class DataLock {
public:
    DataLock();
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
    bool usable() const;
};
// The longest file name (in bytes) the folder's file system takes.
std::size_t fileNameLimit(const std::string& gameFolder);
std::string utf8ToCp1252(const std::string& utf8);  // unmappable characters and invalid UTF-8 become '?'
// Nothing when every character of the text has a byte in Windows-1252; else the
// first that has none, or "" when the text is no valid UTF-8 at all.
std::optional<std::string> charOutsideCp1252(const std::string& utf8);
std::string cp1252ToUtf8(const std::string& bytes);

// ---- the program's own resources -----------------------------------------
// Bytes of a custom resource by type (capitals) and id; nullopt when absent.
std::optional<std::vector<std::uint8_t>> resourceBytes(const std::string& type, int id);

}  // namespace plat
