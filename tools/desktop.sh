# Plays the programs in real windows, on a desktop of their own that nobody sees. Sourced, with
# BUILD_DIR set, by the real-window tests, the benchmark and the screenshots.

SCRATCH=$(mktemp -d)
PATIENCE=60 # seconds; only a failure waits that long
REACTION=0.2 # seconds
PATH=$BUILD_DIR/tools:$PATH
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XMODIFIERS BRINDOLET_PRINTER

clean_up() {
    for PID in $(jobs -p | tac); do stop 2>/dev/null || true; done
    rm -rf "$SCRATCH"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    if [[ -v DISPLAY ]]; then screen_text >&2 || true; fi
    exit 1
}

expect_equal() { [[ $1 == "$2" ]] || fail "got '$1' instead of '$2'"; }

not() { ! "$@"; }

# Then pauses as a person would before acting on what shows: a program takes what was typed before
# its screen stood for a slip, and drops it.
wait_until() {
    local deadline=$((SECONDS + PATIENCE))
    until "$@"; do
        ((SECONDS <= deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
    sleep "$REACTION"
}

# --- Desktops and programs ---

# Starts another desktop and points DISPLAY at it. By default a window just fills it.
start_desktop() {
    local number_file
    number_file=$(mktemp -p "$SCRATCH")
    Xvfb -displayfd 3 -screen 0 "${1:-640x480}x24" -nolisten tcp -noreset -nocursor \
        3>"$number_file" 2>/dev/null &
    wait_until grep -q . "$number_file"
    export DISPLAY=:$(<"$number_file")
    park_mouse
}

# Where the pointer hides no text and opens no menu.
park_mouse() { xdotool mousemove 639 478; }

# install_package COMPONENT FOLDER
install_package() { cmake --install "$BUILD_DIR" --component "$1" --prefix "$2" >/dev/null; }

# Starts a program and sets PID, which stays the same along a chain of programs.
start() {
    "$@" &
    PID=$!
}

# Starts a program as start does, with the rights of an account that owns nothing, as a pupil's
# does; root takes those of nobody.
start_as_pupil() {
    if ((EUID == 0)); then
        chmod a+rx "$SCRATCH"
        start setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        start "$@"
    fi
}

stop() {
    kill "$PID"
    wait "$PID" || true
}

is_running() { [[ $(readlink "/proc/$PID/exe") == "$(realpath "$1")" ]]; }
has_ended() { ! kill -0 "$PID" 2>/dev/null; }

expect_exit() {
    local code=0
    wait_until has_ended
    wait "$PID" || code=$?
    expect_equal "$code" "$1"
}

# --- Looking ---

screen_text() { (onlooker cells && onlooker script) | grep '[[:alnum:]]\{2\}\|[0-9]'; }
# Each takes an extended regular expression.
shows() { grep -Eq -- "$1" <<<"$(onlooker cells)"; }
shows_script() { grep -Eq -- "$1" <<<"$(onlooker script)"; }
pixel_is() { [[ $(onlooker pixel "$1" "$2") == "$3" ]]; }
shows_picture() { (($(onlooker lit) > 0)); }
