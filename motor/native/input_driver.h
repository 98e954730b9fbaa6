#pragma once
// Driving native inputs as a worker would, for tests and the automation driver: the same paths as
// a click and the keyboard in a window, without a window. Typing goes through the input type's
// filter (a "number" field takes digits only) and gives one "editing" per character that went in.
#include <string>
#include <vector>

#include "motor/native/text_input.h"

namespace motor::native::driver {

// Gives the input the focus ("ended" to the one that had it, then "began"), as a tap on it does.
void focus(const TextInput& input);
// Focuses the input when it has not the focus, then types the text character by character.
// Returns how many characters went in.
int type(const TextInput& input, const std::string& text);
// Backspace `count` times at the cursor, one "editing" per character removed; returns how many.
int erase(const TextInput& input, int count = 1);
// Removes the whole text as one change (one "editing"), focusing first.
void clear(const TextInput& input);
// The return key on a field: focuses first, then "submitted". Boxes take no submit.
void submit(const TextInput& input);
// The back key while the input is being edited: "cancelled", and the focus is gone.
void cancel(const TextInput& input);
// Takes the focus from whichever input has it ("ended").
void clearFocus();

std::string text(const TextInput& input);
std::string inputType(const TextInput& input);
bool isSecure(const TextInput& input);
// Where the input's widget is shown, in stage units (x, y of its centre), and whether it shows.
struct Placement {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool visible = false;
};
Placement placement(const TextInput& input);

// Every input in the scene, in the order they were made.
std::vector<TextInput> inputs();

}  // namespace motor::native::driver
