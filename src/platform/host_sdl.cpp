// The host's window, keyboard, mouse and speaker.
#include <SDL.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/text.h"

namespace brindolet::host {
namespace {

// --- Window ---

struct Screen {
    SDL_Window* window = nullptr;
    std::vector<Colour> picture;
    Palette palette{};
    // Where the picture stands in the window.
    SDL_Rect place{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
};

Screen screen;

// The largest place of the picture's shape in the middle of a window of that size. The picture
// is enlarged by whole factors only, so that its pixels stay square and sharp, and shrunk by any
// factor, so that a small window still shows all of it.
SDL_Rect picture_place(int width, int height) {
    int shown_width = SCREEN_WIDTH;
    int shown_height = SCREEN_HEIGHT;
    if (width >= SCREEN_WIDTH && height >= SCREEN_HEIGHT) {
        const int scale = std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT);
        shown_width *= scale;
        shown_height *= scale;
    } else {
        shown_width = std::max(1, std::min(width, height * SCREEN_WIDTH / SCREEN_HEIGHT));
        shown_height = std::max(1, shown_width * SCREEN_HEIGHT / SCREEN_WIDTH);
    }
    return {(width - shown_width) / 2, (height - shown_height) / 2, shown_width, shown_height};
}

// A title bar is allowed for before the picture is enlarged, not before it is shrunk: on a
// desktop that the picture just fills, the window just fills it too.
SDL_Rect opening_place() {
    constexpr int TITLE_BAR_HEIGHT = 32;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen.place;
    const SDL_Rect enlarged = picture_place(desktop.w, desktop.h - TITLE_BAR_HEIGHT);
    return enlarged.w >= SCREEN_WIDTH ? enlarged : picture_place(desktop.w, desktop.h);
}

// Why the window could not be opened, as SDL put it; empty when there is no display at all.
std::string failure;

bool start_video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = SDL_GetError();
        return false;
    }

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // X11 takes pixels as they are; elsewhere SDL has to choose its own way.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a display SDL falls back on drivers whose windows nobody can see.
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return true;
    failure.clear();
    return false;
}

// Along one side, the pixels from `first` up to `end`.
struct Span {
    int first = 0;
    int end = 0;

    int size() const { return end - first; }
    friend bool operator==(Span, Span) = default;
};

// The pixels of the picture that pixel `shown` of the place stands for, along a side that is
// `place_size` long in the window and `picture_size` in the picture.
Span picture_span(int shown, int place_size, int picture_size) {
    const int first = shown * picture_size / place_size;
    return {first, std::max(first + 1, (shown + 1) * picture_size / place_size)};
}

// The pixels of the place that show pixels `first` to `last` of the picture.
Span place_span(int first, int last, int place_size, int picture_size) {
    return {first * place_size / picture_size,
            std::min(place_size, ((last + 1) * place_size + picture_size - 1) / picture_size)};
}

// The mean of the picture's pixels in that block: a shrunk picture keeps its thin lines.
std::uint32_t shown_colour(Span columns, Span rows) {
    const auto pixel = [](int x, int y) {
        return screen.palette[index_of(screen.picture[y * SCREEN_WIDTH + x])];
    };
    if (columns.size() == 1 && rows.size() == 1) return pixel(columns.first, rows.first);

    // 0xRRGGBB: a byte for each channel.
    constexpr int CHANNELS = 3;
    constexpr int CHANNEL_BITS = 8;
    constexpr std::uint32_t CHANNEL_MASK = 0xFF;
    std::array<std::uint32_t, CHANNELS> sums{};
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            for (int channel = 0; channel < CHANNELS; ++channel) {
                sums[channel] += (pixel(x, y) >> (CHANNEL_BITS * channel)) & CHANNEL_MASK;
            }
        }
    }
    const auto count = static_cast<std::uint32_t>(columns.size() * rows.size());
    std::uint32_t mean = 0;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        mean |= sums[channel] / count << (CHANNEL_BITS * channel);
    }
    return mean;
}

// Puts `area` of the picture, enlarged or shrunk, into the window's surface, and tells where.
SDL_Rect paint(SDL_Surface* surface, PixelRect area) {
    const SDL_Rect& place = screen.place;
    const Span columns = place_span(area.left, area.right, place.w, SCREEN_WIDTH);
    const Span rows = place_span(area.top, area.bottom, place.h, SCREEN_HEIGHT);
    const SDL_Rect target{place.x + columns.first, place.y + rows.first, columns.size(),
                          rows.size()};
    std::vector<std::uint32_t> row(target.w);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> row_surface(
        SDL_CreateRGBSurfaceWithFormatFrom(row.data(), target.w, 1, 32, target.w * 4,
                                           SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);

    std::vector<Span> picture_columns(target.w);
    for (int x = 0; x < target.w; ++x) {
        picture_columns[x] = picture_span(columns.first + x, place.w, SCREEN_WIDTH);
    }
    std::optional<Span> painted_rows;
    for (int y = rows.first; y < rows.end; ++y) {
        const Span picture_rows = picture_span(y, place.h, SCREEN_HEIGHT);
        // The rows of an enlarged pixel are alike.
        if (picture_rows != painted_rows) {
            std::ranges::transform(picture_columns, row.begin(), [&](Span picture_column) {
                return shown_colour(picture_column, picture_rows);
            });
            painted_rows = picture_rows;
        }
        SDL_Rect line{target.x, place.y + y, target.w, 1};
        SDL_BlitSurface(row_surface.get(), nullptr, surface, &line);
    }
    return target;
}

void repaint_window() {
    SDL_Surface* surface = SDL_GetWindowSurface(screen.window);
    if (surface == nullptr) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    paint(surface, SCREEN_RECT);
    SDL_UpdateWindowSurface(screen.window);
}

// --- Input ---

std::deque<Input> inputs;
Input mouse{.kind = Input::Kind::mouse};
// SDL reports a key first, and the characters that it types afterwards. Releases count too: an
// input method may send characters without a key, which must not inherit an earlier Ctrl.
SDL_KeyboardEvent last_key{};

struct NamedKey {
    Key key;
    SDL_Keycode main_key;
    SDL_Keycode pad_key;
};

constexpr auto NAMED_KEYS = std::to_array<NamedKey>({
    {Key::backspace, SDLK_BACKSPACE, SDLK_KP_BACKSPACE},
    {Key::tab, SDLK_TAB, SDLK_KP_TAB},
    {Key::enter, SDLK_RETURN, SDLK_KP_ENTER},
    {Key::escape, SDLK_ESCAPE, SDLK_ESCAPE},
    {Key::home, SDLK_HOME, SDLK_KP_7},
    {Key::up, SDLK_UP, SDLK_KP_8},
    {Key::page_up, SDLK_PAGEUP, SDLK_KP_9},
    {Key::left, SDLK_LEFT, SDLK_KP_4},
    {Key::right, SDLK_RIGHT, SDLK_KP_6},
    {Key::end, SDLK_END, SDLK_KP_1},
    {Key::down, SDLK_DOWN, SDLK_KP_2},
    {Key::page_down, SDLK_PAGEDOWN, SDLK_KP_3},
    {Key::insert, SDLK_INSERT, SDLK_KP_0},
    {Key::del, SDLK_DELETE, SDLK_KP_PERIOD},
});

// The right-hand Alt key is AltGr: it types characters, and is no Alt.
int shift_flags_of(const SDL_Keysym& key) {
    const auto flag = [&](int modifier, int bit) { return (key.mod & modifier) != 0 ? bit : 0; };
    return flag(KMOD_RSHIFT, SHIFT_RIGHT) | flag(KMOD_LSHIFT, SHIFT_LEFT) |
           flag(KMOD_CTRL, SHIFT_CTRL) | flag(KMOD_LALT, SHIFT_ALT);
}

// Tells a digit of the numeric pad from its arrow, whatever the layout makes of NumLock and Shift.
bool characters_follow() {
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) == 1 &&
           next.type == SDL_TEXTINPUT;
}

// Empty for a key that types characters, and for one that means nothing here.
std::optional<KeyWord> command_key_word(const SDL_Keysym& key) {
    const int flags = shift_flags_of(key);
    const bool is_letter = key.sym >= SDLK_a && key.sym <= SDLK_z;
    if ((flags & SHIFT_ALT) != 0) {
        if (is_letter) return alt_key_word(static_cast<char>(key.sym));
        return std::nullopt;  // Alt+Tab and the like are the desktop's
    }
    if ((flags & SHIFT_CTRL) != 0 && is_letter) return ctrl_key_word(static_cast<char>(key.sym));
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
        return key_word(Key::f1) + ((key.sym - SDLK_F1) << 8);
    }
    for (const NamedKey& named : NAMED_KEYS) {
        if (key.sym == named.main_key || (key.sym == named.pad_key && !characters_follow())) {
            return key_word(named.key);
        }
    }
    return std::nullopt;
}

void hand_over_key(KeyWord word) {
    inputs.push_back({.key = word,
                      .shift_flags = shift_flags_of(last_key.keysym),
                      .repeated = last_key.repeat != 0});
}

void on_key(const SDL_KeyboardEvent& event) {
    last_key = event;
    if (const auto word = command_key_word(event.keysym)) hand_over_key(*word);
}

void on_characters(const Text& characters) {
    if ((shift_flags_of(last_key.keysym) & (SHIFT_CTRL | SHIFT_ALT)) != 0) return;
    for (const char character : characters) hand_over_key(key_word(character));
}

// The pixel of the picture that the window shows under the pointer, or the first of several.
std::optional<Point> picture_position(Point in_window) {
    const SDL_Rect& place = screen.place;
    const Point offset{in_window.x - place.x, in_window.y - place.y};
    if (offset.x < 0 || offset.y < 0 || offset.x >= place.w || offset.y >= place.h) {
        return std::nullopt;
    }
    return Point{picture_span(offset.x, place.w, SCREEN_WIDTH).first,
                 picture_span(offset.y, place.h, SCREEN_HEIGHT).first};
}

void hand_over_mouse(std::optional<Point> position) {
    // Over the picture, the pointer is part of what `show` is given.
    SDL_ShowCursor(position ? SDL_DISABLE : SDL_ENABLE);
    mouse.position = position;
    inputs.push_back(mouse);
}

void on_button(const SDL_MouseButtonEvent& event) {
    constexpr std::array BUTTONS{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto* button = std::ranges::find(BUTTONS, event.button);
    if (button == BUTTONS.end()) return;
    const int bit = 1 << (button - BUTTONS.begin());
    mouse.buttons = event.state == SDL_PRESSED ? mouse.buttons | bit : mouse.buttons & ~bit;
    hand_over_mouse(picture_position({event.x, event.y}));
}

void on_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: repaint_window(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size that the event tells, not the latest: the mouse events after it were
            // made in a window of that size.
            screen.place = picture_place(event.data1, event.data2);
            repaint_window();
            break;
        case SDL_WINDOWEVENT_LEAVE: hand_over_mouse(std::nullopt); break;
        case SDL_WINDOWEVENT_CLOSE: inputs.push_back({.kind = Input::Kind::close}); break;
        default: break;
    }
}

void on_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: on_key(event.key); break;
        case SDL_KEYUP: last_key = event.key; break;
        case SDL_TEXTINPUT: on_characters(event.text.text); break;
        case SDL_MOUSEMOTION:
            hand_over_mouse(picture_position({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: on_button(event.button); break;
        case SDL_WINDOWEVENT: on_window_event(event.window); break;
        default: break;
    }
}

// --- Speaker ---

constexpr int SAMPLE_RATE = 44100;

struct Speaker {
    SDL_AudioDeviceID device = 0;  // 0 when the machine has none
    // In 1 / SAMPLE_RATE of a period. Kept from tone to tone, so that a sweep does not crackle.
    int phase = 0;
};

std::optional<Speaker> speaker;

Speaker open_speaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {};
    const SDL_AudioSpec format{
        .freq = SAMPLE_RATE, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    SDL_PauseAudioDevice(device, 0);
    return {.device = device};
}

}  // namespace

bool open_window(const std::string& title) {
    if (!start_video()) {
        close_window();
        return false;
    }
    const SDL_Rect place = opening_place();
    screen.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     place.w, place.h, SDL_WINDOW_RESIZABLE);
    const SDL_Surface* surface =
        screen.window == nullptr ? nullptr : SDL_GetWindowSurface(screen.window);
    if (surface == nullptr) {
        failure = SDL_GetError();
        close_window();
        return false;
    }
    screen.place = picture_place(surface->w, surface->h);
    // Below a quarter, nothing could be read.
    SDL_SetWindowMinimumSize(screen.window, SCREEN_WIDTH / 4, SCREEN_HEIGHT / 4);
    screen.picture.assign(SCREEN_WIDTH * SCREEN_HEIGHT, Colour::black);
    repaint_window();
    return true;
}

std::string window_failure() {
    return failure;
}

void close_window() {
    SDL_Quit();
    screen = {};
    speaker.reset();
}

void show(PixelRect area, std::span<const Colour> pixels, const Palette& palette) {
    const int width = area.width() + 1;
    for (int y = area.top; y <= area.bottom; ++y) {
        std::ranges::copy(pixels.subspan((y - area.top) * width, width),
                          &screen.picture[y * SCREEN_WIDTH + area.left]);
    }
    screen.palette = palette;

    SDL_Surface* surface = SDL_GetWindowSurface(screen.window);
    if (surface == nullptr) return;
    const SDL_Rect changed = paint(surface, area);
    SDL_UpdateWindowSurfaceRects(screen.window, &changed, 1);
}

bool has_mouse() {
    return true;
}

std::optional<Input> next_input() {
    for (SDL_Event event; inputs.empty() && SDL_PollEvent(&event) != 0;) on_event(event);
    if (inputs.empty()) return std::nullopt;
    const Input input = inputs.front();
    inputs.pop_front();
    return input;
}

void play_tone(int hertz, Milliseconds duration) {
    constexpr std::int16_t AMPLITUDE = 3000;

    if (!speaker) speaker = open_speaker();
    if (speaker->device == 0) return;
    std::vector<std::int16_t> samples(duration.count() * SAMPLE_RATE / 1000);
    for (std::int16_t& sample : samples) {
        sample = speaker->phase < SAMPLE_RATE / 2 ? AMPLITUDE : -AMPLITUDE;
        speaker->phase = (speaker->phase + hertz) % SAMPLE_RATE;
    }
    SDL_QueueAudio(speaker->device, samples.data(), std::span(samples).size_bytes());
}

}  // namespace brindolet::host
