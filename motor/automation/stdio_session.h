#pragma once
// The app's automation mode: the driver's verbs over standard input and output, one JSON command
// a line in, one JSON answer a line out, in order. From the moment the session starts, standard
// output carries answers only: whatever else the process writes there goes to standard error.
// The session ends the event loop after "quit" or at the end of its input.
namespace motor::automation {

// Call once, after the first screen is built and before the event loop runs.
void serveStandardStreams();

}  // namespace motor::automation
