// Shows every colour, then goes to each row typed: one off the screen raises an error.

#include "platform/window/run_in_window.h"

int main() {
    return tavren::run_in_window([](tavren::Console& console) {
        for (int colour = 0; colour < 16; ++colour) {
            console.set_colour(static_cast<tavren::Colour>(colour));
            console.print_line("The quick brown fox jumps over colour", static_cast<float>(colour));
        }
        for (;;) {
            const float row = console.input_number("Row");
            console.check(41);
            console.locate(row, 1);
            console.check(42);
            console.print_line("Went on from", row);
        }
    });
}
