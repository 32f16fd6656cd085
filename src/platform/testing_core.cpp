// The test seams of the platform's core: recorded boxes, scripted draws,
// the DPI override, waiting actions and the test environment.
#include <stdlib.h>

#include <deque>
#include <new>
#include <filesystem>

#include "clock.h"
#include "core_internal.h"
#include "internal.h"
#include "testing.h"

namespace plat {

namespace {
bool inTestMode = false;
std::vector<std::string> recorded;
std::vector<std::string> prompts;
std::deque<std::string> answers;
int beepCount = 0;
std::deque<std::function<void()>> waitingActions;
std::deque<float> scripted;
int draws = 0;
int dpi = 0;
bool dataReadOnly = false;
std::string programFolderSet;
std::string currentDataHome;
Application* testApplication = nullptr;

void removeDataHome() {
    if (currentDataHome.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(currentDataHome, ec);
    currentDataHome.clear();
}
}  // namespace

namespace detail {

bool testMode() { return inTestMode; }
void setTestMode(bool on) { inTestMode = on; }
bool writesRefused() { return dataReadOnly; }

void recordMessage(const std::string& text) { recorded.push_back(text); }

std::string nextInputAnswer(const std::string& prompt) {
    prompts.push_back(prompt);
    if (answers.empty()) return "";
    std::string a = answers.front();
    answers.pop_front();
    return a;
}

void countBeep() { ++beepCount; }

bool runWaitingAction() {
    if (waitingActions.empty()) return false;
    auto action = std::move(waitingActions.front());
    waitingActions.pop_front();
    if (action) action();
    return true;
}

// Called for every draw, so it also counts them.
bool nextScriptedRnd(float& v) {
    ++draws;
    if (scripted.empty()) return false;
    v = scripted.front();
    scripted.pop_front();
    return true;
}

int dpiOverride() { return dpi; }

std::function<void()>& startAction() {
    static std::function<void()> a;
    return a;
}
const std::string& programFolderOverride() { return programFolderSet; }

}  // namespace detail

namespace testing {

void setUpTestEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    freshDataFolder();
    clock::useVirtual();
    detail::setTestMode(true);
    static int argc = 1;
    static char name[] = "lumbo_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: windows may still be around at exit.
    alignas(Application) static unsigned char storage[sizeof(Application)];
    if (!testApplication) testApplication = new (storage) Application(argc, argv);
    atexit(removeDataHome);
}

void setDataReadOnly(bool on) { dataReadOnly = on; }

std::string freshDataFolder() {
    removeDataHome();
    dataReadOnly = false;
    std::string tmpl = (std::filesystem::temp_directory_path() / "lumbo-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return {};
    currentDataHome = tmpl;
    setenv("XDG_DATA_HOME", tmpl.c_str(), 1);
    return tmpl;
}

void removeDataFolder() { removeDataHome(); }

void setDpi(int d) { dpi = d; }
void setProgramFolder(const std::string& folder) { programFolderSet = folder; }

void scriptRnd(const std::vector<float>& values) { scripted.insert(scripted.end(), values.begin(), values.end()); }
int rndDraws() { return draws; }
void resetRndCount() {
    draws = 0;
    scripted.clear();
}

const std::vector<std::string>& messages() { return recorded; }
void clearMessages() {
    recorded.clear();
    prompts.clear();
    answers.clear();
    beepCount = 0;
    waitingActions.clear();
}
void answerInputBox(const std::string& text) { answers.push_back(text); }
const std::vector<std::string>& inputPrompts() { return prompts; }
int beeps() { return beepCount; }

void whenWaiting(std::function<void()> action) { waitingActions.push_back(std::move(action)); }

void atStart(std::function<void()> action) { detail::startAction() = std::move(action); }

}  // namespace testing

}  // namespace plat
