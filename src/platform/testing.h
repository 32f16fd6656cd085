// Seams for tests and screenshots: drive windows like a player, script the
// random generator, answer message and input boxes, render windows to PNG.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "clock.h"
#include "ui.h"

namespace plat::testing {

// Call first thing in a test program: offscreen platform, dummy audio, virtual clock,
// a fresh temporary data folder.
void setUpTestEnvironment();
// A new empty data folder ($XDG_DATA_HOME) for the next test.
std::string freshDataFolder();
// Writes fail as in a read-only folder, for tests run as root, whom file modes
// do not stop (until the next fresh data folder).
void setDataReadOnly(bool on);
// Removes the data folder; for a child process that ends with _Exit, which
// skips the clean-up at exit.
void removeDataFolder();

// The program's folder as the game sees it, for a test that lays out an
// installation of its own ("" gives back the real one).
void setProgramFolder(const std::string& folder);

// Screen DPI as the game reads it (96 is what the offscreen platform reports).
void setDpi(int dpi);

// Random draws: scripted values are returned first, in order; counts every draw.
void scriptRnd(const std::vector<float>& values);
int rndDraws();
void resetRndCount();
// Puts the generator back to its state at program start.
void restartRnd();
// On the virtual clock, the time of day (which reseeding mixes in) is midnight now.
void restartTimeOfDay();

// Message boxes: recorded instead of shown (returns at once).
const std::vector<std::string>& messages();
void clearMessages();
// Input boxes: answered from this queue ("" when empty), prompts recorded.
void answerInputBox(const std::string& text);
const std::vector<std::string>& inputPrompts();
int beeps();

// For a test that runs the real program (real clock, real start-up): the
// action runs once the program's event loop has started.
void atStart(std::function<void()> action);

// Actions a test wants done when the program waits (a nested wait with nothing due).
void whenWaiting(std::function<void()> action);

// Driving controls as a player would (positions in the control's own units).
void click(Control& c);
void mouseDown(Control& c, double x = 0, double y = 0, int button = LeftButton);
void mouseMove(Control& c, double x = 0, double y = 0, int button = 0);
void mouseUp(Control& c, double x = 0, double y = 0, int button = LeftButton);
// Drags a control with automatic drag mode over a path of targets and drops it on the last.
void drag(Control& source, const std::vector<Control*>& over);
void typeText(Control& c, const std::string& text);
void pressKey(Form& f, int keyAscii);
// A player's hand on the stage: the press and release (or the key) go through
// the program's whole input handling, held while input is blocked and refused
// under a modal box. A key goes to the window with the keyboard, or the stage.
void userClick(Control& c);
void userDoubleClick(Control& c);  // two clicks at once: Qt makes the second a double click
void userKey(char character);
// The stage's close button on the desktop.
void closeStage();
// The desktop destroys the stage's window (a window manager's kill): the X11
// event of it, as the window system hands it to the program.
void destroyStageWindow();
// The program was asked to end (its event loop returns).
bool programEnded();
// True when the control would take a click now: visible, enabled, window visible and enabled,
// no modal box open.
bool clickable(const Control& c);

// Renders a window (or the whole stage) as it stands to a PNG file.
bool grab(Form& f, const std::string& pngPath);
bool grabStage(const std::string& pngPath);
// A window as it is rendered now, as a picture (window pixels).
Picture snapshot(Form& f);
// Saves a picture to a PNG file.
bool savePicture(const Picture& p, const std::string& pngPath);
// Colour (0x00BBGGRR) of a pixel of a picture, or of a window as rendered.
Color pixelAt(const Picture& p, int x, int y);
// How opaque a pixel of a picture is: 0 clear to 255 solid.
int alphaAt(const Picture& p, int x, int y);

// Opens a real message box on the stage, runs the action while it is open, then closes it.
void withModalBox(const std::function<void()>& whileOpen);
// Colour of a pixel of a window as rendered (window pixels).
Color pixelAt(Form& f, int x, int y);

// The lines of a label's caption as it paints them, each wholly inside the
// label (a line cut off at its bottom is not among them).
std::vector<std::string> shownLines(const Label& l);

// The entries of a list that lie wholly in its view as it is scrolled now.
std::vector<std::string> shownRows(const ListBox& l);

// Whole-stage facts.
Form* topmostVisibleForm();

}  // namespace plat::testing
