/*
 * Judges an insertion by its own characters, and for "decimal" also by the separators already
 * around it.
 */
#include "motor/native/input_filter.h"

#include <algorithm>

namespace motor::native {
namespace {

// Compared by hand because a UTF-8 byte can be a negative char, which std::isdigit does not
// accept.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '.' || c == ','; }
bool isDialSign(char c) { return c == '+' || c == '*' || c == '#' || c == '(' || c == ')' || c == '-' || c == ' '; }

long separatorsIn(const std::string& s) { return std::count_if(s.begin(), s.end(), isSeparator); }

}  // namespace

bool acceptsTyping(const std::string& inputType, const std::string& before, const std::string& inserted,
                   const std::string& after) {
    if (inputType == "number") return std::all_of(inserted.begin(), inserted.end(), isDigit);
    if (inputType == "decimal") {
        if (!std::all_of(inserted.begin(), inserted.end(), [](char c) { return isDigit(c) || isSeparator(c); }))
            return false;
        const long added = separatorsIn(inserted);
        // Typing "," into "1.5" makes two separators and is refused; typing "7" into "1.2.3" adds
        // none and passes, though two are there already.
        return added == 0 || added + separatorsIn(before) + separatorsIn(after) <= 1;
    }
    if (inputType == "phone")
        return std::all_of(inserted.begin(), inserted.end(), [](char c) { return isDigit(c) || isDialSign(c); });
    return true;
}

}  // namespace motor::native
