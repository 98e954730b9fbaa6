#pragma once
// Whether the session bus answers at all. QtDBus connects to the bus in a thread of its own and
// blocks there, unbounded, on a bus that accepts the connection and never speaks; the exit then
// waits for it. So before QtDBus is first asked for the bus, the keychain says hello itself: it
// opens the bus's socket and starts the authentication, which a live bus answers at once.
namespace motor::secure::keychain {

// True when the bus answered within limitMs, or when its address is not a local socket this can
// check (QtDBus is then left to find out). Blocks the calling thread (the jobs' own) meanwhile.
bool sessionBusAnswers(int limitMs);

}  // namespace motor::secure::keychain
