/*
 * Opens one SDL surface and keeps it in step with the pictures it is given. show() compares each
 * cell with shown_, the last picture painted, draws the differing ones into the surface's pixels
 * and hands their rectangles to SDL in one update. With shown_ empty it paints the whole page.
 * Video starts SDL ahead of the surface and quits it when the window goes.
 */
#include "platform/window/window.h"

#include "platform/font.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavren {
namespace {

[[noreturn]] void fail_to_open() {
    // Reads SDL's last error, so no other SDL call may come between the failure and this.
    throw std::runtime_error{std::string{"cannot open the window: "} + SDL_GetError()};
}

// Without a display SDL still starts, on a driver that shows nothing.
bool has_display() {
    std::array<char, 32> name{};
    SDL_VideoDriverName(name.data(), name.size());
    const std::string_view driver = name.data();
    return driver != "offscreen" && driver != "dummy";
}

SDL_Surface* open_surface() {
    if (!has_display()) {
        throw std::runtime_error{"there is no display to open a window on"};
    }
    SDL_WM_SetCaption("Untitled", "Untitled");
    // paint_cell() writes whole Uint32 pixels without locking, which needs 32 bits per pixel and a
    // surface in main memory.
    SDL_Surface* surface = SDL_SetVideoMode(screen_width, screen_height, 32, SDL_SWSURFACE);
    if (surface == nullptr) {
        fail_to_open();
    }
    return surface;
}

Uint32 pixel_value(const SDL_Surface& surface, Colour colour) {
    const std::uint32_t rgb = palette.at(static_cast<std::size_t>(colour));
    return SDL_MapRGB(surface.format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

SDL_Rect cell_area(int row, int column) {
    return {static_cast<Sint16>((column - 1) * cell_width),
            static_cast<Sint16>((row - 1) * cell_height), cell_width, cell_height};
}

} // namespace

Window::Video::Video() {
    // For so few pixels the software path costs a fraction of OpenGL's time and memory.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // The last argument, 0, lets a value already in the environment win.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    // Keeps the characters sharp on a full screen.
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail_to_open();
    }
}

Window::Video::~Video() {
    // Runs also when open_surface() throws, as video_ is complete by then.
    SDL_Quit();
}

Window::Window() : surface_(open_surface()) {
    // Fills keysym.unicode, from which key_of() tells the characters.
    SDL_EnableUNICODE(1);
}

void Window::show(const Picture& picture) {
    std::vector<SDL_Rect> changed;
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell cell = picture.at(row, column);
            if (!shown_ || shown_->at(row, column) != cell) {
                paint_cell(row, column, cell);
                changed.push_back(cell_area(row, column));
            }
        }
    }
    if (!changed.empty()) {
        SDL_UpdateRects(surface_, static_cast<int>(changed.size()), changed.data());
        // SDL holds a partial update back until events are next pumped, which is a frame away.
        SDL_PumpEvents();
    }
    shown_ = picture;
}

void Window::toggle_full_screen() {
    SDL_WM_ToggleFullScreen(surface_);
    repaint_next_time();
}

void Window::paint_cell(int row, int column, Cell cell) {
    const Uint32 foreground = pixel_value(*surface_, cell.foreground);
    const Uint32 background = pixel_value(*surface_, cell.background);
    const SDL_Rect area = cell_area(row, column);
    // The pitch counts bytes and can include padding: 2560 bytes at 4 per pixel make 640 pixels.
    const std::ptrdiff_t stride = surface_->pitch / surface_->format->BytesPerPixel;

    std::ptrdiff_t y = area.y;
    // The cast keeps characters from 128 up from becoming negative indices.
    for (const std::uint8_t bits : font.at(static_cast<unsigned char>(cell.character))) {
        Uint32* pixels = static_cast<Uint32*>(surface_->pixels) + y++ * stride + area.x;
        for (int x = 0; x < cell_width; ++x) {
            // The top bit is the leftmost pixel: 0xC0 sets the first two.
            pixels[x] = (bits & (0x80 >> x)) != 0 ? foreground : background;
        }
    }
}

} // namespace tavren
