#pragma once
// Starting and running the engine. The app's main builds an Application, which owns the Qt
// application object; tests start and stop the engine around each case on the manual clock.
#include <memory>
#include <string>

#include "motor/time/clock.h"

namespace motor {

struct StartOptions {
    std::string profile = "phone";
    bool manualClock = false;
    bool hasStartTime = false;  // manual clock: the local date and time it starts at
    DateTime startTime{};
    // A first frame is painted soon after the start (a window, a first-frame measurement): work
    // that would compete with it for the processor or the dynamic loader waits for it.
    bool firstFrameAhead = false;
    // The network module loads from the start (after that first frame, if one is ahead) instead
    // of with the first transfer: for an app that sends at once.
    bool networkAhead = false;
};

// Starts loading the network module at once, off the main thread, before the Application exists:
// for a run that paints no first frame to wait for (automation, a screenshot) and sends at once.
void loadNetworkAhead();

// Needs the Application (or a test's QApplication). Starting again resets the whole engine.
void start(const StartOptions& options);
// Removes every object, cancels every timer and transition, forgets touch owners.
void shutdown();
bool started();

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Runs the event loop until exit; returns the exit code.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Shows the stage in a desktop window sized to the profile.
void showWindow();
// Runs pending events of the event loop (tests, the automation driver).
void processEvents();
// Ends the event loop with a code.
void quit(int code = 0);

}  // namespace motor
