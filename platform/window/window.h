// The desktop window, which shows a picture of the page.
#pragma once

#include "platform/screen.h"

#include <optional>

struct SDL_Surface;

namespace tavren {

// Throws std::runtime_error when the window cannot be had.
class Window {
public:
    Window();

    // Paints only the cells that changed.
    void show(const Picture& picture);
    void repaint_next_time() { shown_.reset(); }
    void toggle_full_screen();

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void paint_cell(int row, int column, Cell cell);

    Video video_;
    SDL_Surface* surface_; // owned by SDL
    std::optional<Picture> shown_;
};

} // namespace tavren
