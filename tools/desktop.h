// A private X desktop on which tests and benchmarks use a real window as a player would.
#pragma once

#include "platform/screen.h"
#include "tools/process.h"

#include <memory>
#include <optional>
#include <string>

namespace tavren {

struct Area {
    int x;
    int y;
    int width;
    int height;
};

// Xvfb and a window manager, with one program in a window. Failures throw std::runtime_error.
class Desktop {
public:
    static constexpr int width = 1280;
    static constexpr int height = 960;

    // Returns when the program's window has the focus.
    explicit Desktop(const Words& command);
    ~Desktop();

    Process& program() { return *program_; }
    [[nodiscard]] std::string caption() const;
    [[nodiscard]] Area window_area() const;

    // Reads the cells back from the window's pixels, at any whole magnification. A cell that is no
    // glyph in two palette colours reads as `unreadable`.
    [[nodiscard]] Picture picture() const;
    static constexpr Cell unreadable{'\xFF', Colour::bright_white, Colour::black};

    // Keys have their X names, such as "8", "KP_Enter" and "alt+Return".
    void press(const Words& keys) const;
    // Straight to the window, without the time that xdotool takes to start.
    void send_key(char character) const;
    void click(int row, int column) const;
    // As by the button in the title bar.
    void close_window() const;
    void xdotool(const Words& arguments) const;

private:
    class Connection;

    [[nodiscard]] Words on_display(const Words& command) const;

    std::optional<Process> server_;
    std::string display_;
    std::unique_ptr<Connection> x_;
    std::optional<Process> window_manager_;
    std::optional<Process> program_;
    unsigned long window_ = 0;
};

} // namespace tavren
