/*
 * Hands out the buffered input one line at a time: the caller feeds bytes, then calls next() until
 * it returns nothing. Between calls the object remembers how far the newline search got and
 * whether the rest of an over-long line is still to be dropped. end() belongs after the last feed.
 */
#include "motor/automation/line_splitter.h"

namespace motor::automation {

void LineSplitter::end() {
    if (!pending_.empty() && pending_.back() != '\n') pending_.push_back('\n');
}

std::optional<LineSplitter::Line> LineSplitter::next() {
    for (;;) {
        const std::size_t newline = pending_.find('\n', scanned_);
        if (newline == std::string::npos) {
            scanned_ = pending_.size();
            if (skipping_) {
                // The tail of an answered line: nothing of it is kept.
                pending_.clear();
                scanned_ = 0;
                return std::nullopt;
            }
            if (pending_.size() <= longest_) return std::nullopt;
            pending_.clear();
            scanned_ = 0;
            skipping_ = true;
            return Line{true, {}};
        }
        const bool wasSkipping = skipping_;
        // Catches a long line whose newline is already buffered: with a limit of 10, a newline at
        // index 10 passes and one at index 11 does not.
        const bool tooLong = !wasSkipping && newline > longest_;
        Line line{tooLong, tooLong || wasSkipping ? std::string() : pending_.substr(0, newline)};
        pending_.erase(0, newline + 1);
        scanned_ = 0;
        skipping_ = false;
        if (wasSkipping) continue;  // its answer has gone already
        if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
        return line;
    }
}

}  // namespace motor::automation
