/*
 * Starts a virtual X server, a window manager and one program in that order, then looks at the
 * program's window and sends it input. Each child is started only once the one before has reported
 * itself ready, as a client needs its server and the active window is announced by the window
 * manager. Looking goes through the Xlib connection: the window's image is sampled pixel by pixel
 * and matched against the font to give back characters and colours. Input goes either through an
 * xdotool child process or as an event sent over the same connection.
 */
#include "tools/desktop.h"

#include "platform/font.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace tavren {
namespace {

void require(bool condition, const std::string& failure) {
    if (!condition) {
        throw std::runtime_error{failure};
    }
}

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The position in the palette is the colour's value, so the two must keep the same order. Only the
// low 24 bits are compared, which hold the red, green and blue.
std::optional<Colour> colour_of(unsigned long pixel) {
    const auto* const found = std::find(palette.begin(), palette.end(), pixel & 0xFFFFFF);
    if (found == palette.end()) {
        return std::nullopt;
    }
    return static_cast<Colour>(found - palette.begin());
}

// The blank glyph goes in first and emplace keeps an existing entry, so every empty glyph reads as
// a space. Where two codes share a shape, the lower one wins.
std::map<Glyph, char> index_font() {
    std::map<Glyph, char> characters{{Glyph{}, ' '}};
    for (int code = '!'; code < std::ssize(font); ++code) {
        characters.emplace(font.at(code), static_cast<char>(code));
    }
    return characters;
}

// Samples the middle of each magnified pixel: at scale 2 the first pixel of column 1 is read at 0
// * 2 + 1 = 1.
Cell read_cell(XImage& image, int row, int column) {
    static const std::map<Glyph, char> characters = index_font();
    const int scale = std::max(1, image.width / screen_width);
    const auto colour_at = [&](int x, int y) {
        return colour_of(XGetPixel(&image, ((column - 1) * cell_width + x) * scale + scale / 2,
                                   ((row - 1) * cell_height + y) * scale + scale / 2));
    };

    // No character that is ever printed covers its top right corner.
    const std::optional<Colour> background = colour_at(cell_width - 1, 0);
    std::optional<Colour> foreground;
    Glyph glyph{};
    for (int y = 0; y < cell_height; ++y) {
        for (int x = 0; x < cell_width; ++x) {
            const std::optional<Colour> colour = colour_at(x, y);
            // A colour outside the palette, or a third colour within the cell, makes it
            // unreadable. The corner pixel is visited too, so the background is known to have a
            // value once the loop is done.
            if (!colour || (colour != background && foreground && colour != foreground)) {
                return Desktop::unreadable;
            }
            if (colour != background) {
                foreground = colour;
                // The leftmost pixel is the highest bit of a row: x = 2 sets 0x20.
                glyph.at(y) |= 0x80 >> x;
            }
        }
    }
    const auto found = characters.find(glyph);
    if (found == characters.end()) {
        return Desktop::unreadable;
    }
    // A blank cell has no foreground pixel, so it reports its background colour for both.
    return {found->second, foreground.value_or(*background), *background};
}

} // namespace

class Desktop::Connection {
public:
    explicit Connection(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
        require(display_ != nullptr, "cannot connect to Xvfb");
        // A window may change between two requests; the failed one then reports it by its result.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~Connection() { XCloseDisplay(display_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] Display* display() const { return display_; }
    [[nodiscard]] Window root() const { return XDefaultRootWindow(display_); }
    [[nodiscard]] Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

    // The window that a property of the root window names, or None.
    [[nodiscard]] Window named_window(const char* property) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        // Asks for one 32-bit item at most. A property that is not set leaves the count at zero,
        // which gives None.
        XGetWindowProperty(display_, root(), atom(property), 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &remaining, &data);
        // Xlib hands over items of format 32 as longs, which is the size of a Window.
        const Window window = count == 1 ? *reinterpret_cast<Window*>(data) : None;
        XFree(data);
        return window;
    }

private:
    Display* display_;
};

Desktop::Desktop(const Words& command) {
    Pipe display_number;
    const std::string size = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    // With exec the shell becomes Xvfb, so the signal that ends this process reaches the server
    // itself. Its messages are dropped because only the display number may arrive in the pipe.
    server_.emplace(Words{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 " + size + " 2>/dev/null"},
                    display_number.input());
    // The newline shows that the number is complete; without it, the first digit of a longer
    // number could be taken for the whole.
    require(eventually([&] { return display_number.written_so_far().ends_with('\n'); }),
            "Xvfb did not start");
    display_ = ':' + std::to_string(std::stoi(display_number.written_so_far()));
    x_ = std::make_unique<Connection>(display_);

    // Openbox names itself on the root window before it is ready; it runs this command after.
    Pipe greeting;
    window_manager_.emplace(on_display({"openbox", "--sm-disable", "--startup", "echo ready"}),
                            greeting.input());
    require(
        eventually([&] { return greeting.written_so_far().find("ready") != std::string::npos; }),
        "openbox did not start");

    program_.emplace(on_display(command));
    // The poll stores what it finds, so window_ stays fixed on the first window that became
    // active.
    require(eventually([&] { return (window_ = x_->named_window("_NET_ACTIVE_WINDOW")) != None; }),
            "no window appeared");
}

// Defined here, where Connection is complete. Members go in reverse order of declaration: program,
// window manager, connection and last the server, so that the connection is closed while its
// server still runs.
Desktop::~Desktop() = default;

std::string Desktop::caption() const {
    const std::string name =
        run_command(on_display({"xdotool", "getwindowname", std::to_string(window_)})).output;
    return name.substr(0, name.find('\n'));
}

Area Desktop::window_area() const {
    XWindowAttributes attributes{};
    require(XGetWindowAttributes(x_->display(), window_, &attributes) != 0, "the window is gone");
    Area area{0, 0, attributes.width, attributes.height};
    Window child = None;
    // A window manager may put the window inside a frame, and its own position is then relative to
    // that. Translating its corner to the root gives the place on the screen.
    XTranslateCoordinates(x_->display(), window_, x_->root(), 0, 0, &area.x, &area.y, &child);
    return area;
}

Picture Desktop::picture() const {
    const Area area = window_area();
    Picture picture;
    // The window may have changed size since its area was read, and the request then fails. The
    // picture stays as constructed, and a caller that polls simply looks again.
    XImage* image =
        XGetImage(x_->display(), window_, 0, 0, area.width, area.height, AllPlanes, ZPixmap);
    if (image != nullptr) {
        for (int row = 1; row <= screen_rows; ++row) {
            for (int column = 1; column <= screen_columns; ++column) {
                picture.at(row, column) = read_cell(*image, row, column);
            }
        }
        XDestroyImage(image);
    }
    return picture;
}

void Desktop::press(const Words& keys) const {
    xdotool(Words{"key"} + keys);
}

void Desktop::send_key(char character) const {
    for (const int type : {KeyPress, KeyRelease}) {
        XEvent event{};
        event.xkey.type = type;
        event.xkey.window = window_;
        // For Latin characters the X key symbol equals the character code, so '6' needs no
        // translation. The modifier state stays zero, as if no Shift were held.
        event.xkey.keycode = XKeysymToKeycode(x_->display(), character);
        XSendEvent(x_->display(), window_, False, KeyPressMask | KeyReleaseMask, &event);
    }
    // XSendEvent only queues the events; without the flush they could wait for the next request.
    XFlush(x_->display());
}

void Desktop::click(int row, int column) const {
    const Area area = window_area();
    const int scale = area.width / screen_width;
    // Cells count from 1, so this is the middle of the cell: with a cell width of 8, column 1
    // gives 8 - 4 = 4, before magnification and the window's offset.
    const int x = area.x + (column * cell_width - cell_width / 2) * scale;
    const int y = area.y + (row * cell_height - cell_height / 2) * scale;
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void Desktop::close_window() const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = x_->atom("_NET_CLOSE_WINDOW");
    event.xclient.format = 32;
    // The request goes to the root window, where the window manager picks it up. This returns
    // without waiting for the program to end.
    XSendEvent(x_->display(), x_->root(), False, SubstructureRedirectMask, &event);
    XFlush(x_->display());
}

void Desktop::xdotool(const Words& arguments) const {
    const Finished finished = run_command(on_display(Words{"xdotool"} + arguments));
    // An empty exit code differs from 0, so a run that hung or was killed throws as well.
    require(finished.exit_code == 0, "xdotool failed: " + finished.output);
}

// Words of the form NAME=value at the head of the command are taken by env as further variables.
// It then replaces itself with the program, which keeps the process id.
Words Desktop::on_display(const Words& command) const {
    return Words{"env", "DISPLAY=" + display_, "SDL_VIDEODRIVER=x11"} + command;
}

} // namespace tavren
