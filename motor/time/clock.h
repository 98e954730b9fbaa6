#pragma once
// One clock drives timers, transitions, the frame tick, the current date and time and the
// start-up snapshot. It is the real clock in the app and a hand-driven one in tests and automation.
#include <string>

namespace motor {

struct DateTime {
    int year = 2026;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // 1 = Sunday .. 7 = Saturday
    bool operator==(const DateTime&) const = default;
};

namespace clock {

// Milliseconds since the engine started, on the engine's clock.
double nowMs();

// Local date and time now, and as it was when the process started.
DateTime now();
DateTime startSnapshot();

bool isManual();

// The manual clock: advance fires every due timer and frame tick in time order.
void advance(double ms);

// Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]"; false when malformed.
bool parseDateTime(const std::string& text, DateTime& out);

}  // namespace clock

namespace date {
// Weekday of a date, 1 = Sunday .. 7 = Saturday.
int weekday(int year, int month, int day);
// Brings a month outside 1..12 into the adjacent year(s): (2026, 13) -> (2027, 1), (2026, 0) -> (2025, 12).
void normalizeMonth(int& year, int& month);
int daysInMonth(int year, int month);
// A date plus whole days, normalised.
DateTime addDays(const DateTime& d, int days);
}  // namespace date

}  // namespace motor
