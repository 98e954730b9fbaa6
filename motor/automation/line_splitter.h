#pragma once
// Cuts the automation input into command lines. A line longer than the limit is one broken
// command, however long it grows and however many reads bring it: it gets one "too long" mark when
// it passes the limit, and its tail, up to its newline, is skipped, so every later line keeps its
// own answer. Internal to the driver's standard-stream session.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace motor::automation {

class LineSplitter {
public:
    explicit LineSplitter(std::size_t longestLine) : longest_(longestLine) {}

    struct Line {
        bool tooLong = false;  // the line passed the limit: answer it as such, and only once
        std::string text;      // the command, without its newline (and a final "\r")
    };

    void feed(std::string_view bytes) { pending_.append(bytes); }
    // The input ended: a last line without its newline still counts.
    void end();
    // The next whole line (or too-long mark), nullopt until one is complete.
    std::optional<Line> next();

private:
    std::size_t longest_;
    std::string pending_;
    std::size_t scanned_ = 0;  // bytes of pending_ already known to hold no newline
    bool skipping_ = false;    // inside a line already answered as too long
};

}  // namespace motor::automation
