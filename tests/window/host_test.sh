# The window host against a real X server, and the printer against stand-ins for its commands.

PROBE=$BUILD_DIR/tests/window/host_probe

start_probe() {
    start "$PROBE" >reported
    wait_until pixel_is "$1" "$2" FFFFFF
}

keys_reported() { [[ $(sed -n 's/^key //p' reported | xargs) == "$1" ]]; }
last_report_is() { [[ $(tail -n 1 reported) == "$1" ]]; }

# Keys are given by their X key codes, that is by their places on the keyboard.
SHIFT=50 CTRL=37 ALT=64 ALT_GR=108 NUM_LOCK=77

test_french_keyboard() {
    start_desktop
    setxkbmap fr
    start_probe 10 20

    local expected="" keys words
    while IFS='|' read -r keys words _; do
        xdotool key $keys
        expected=$(xargs <<<"$expected $words")
        wait_until keys_reported "$expected"
    done <<END
24 38 $SHIFT+25       | 1E61 1071 2C5A           | a q Z
$SHIFT+10 $SHIFT+19   | 0231 0B30                | 1 0
11 16 19 18 48        | 0082 008A 0085 0087 0097 | é è à ç ù
$ALT_GR+26 $ALT_GR+19 | 0340                     | the code page has no euro sign, but it has @
$CTRL+38 $CTRL+52     | 1011 1117                | Ctrl+Q Ctrl+W
34 26 $SHIFT+34 31    | 0088 008B                | ê ï, by dead keys
$ALT+40 $ALT+23 76    | 2000 4400                | Alt+D, no Alt+Tab, F10
83 80 91 104          | 4B00 4800 5300 1C0D      | the pad as left, up, delete, enter
$NUM_LOCK 83 80 63 86 | 0534 0938 092A 0D2B      | the pad as 4 8 * +
BackSpace Escape Left | 0E08 011B 4B00           |
END
}

test_held_key_repeats() {
    start_desktop
    start_probe 10 20
    xdotool keydown a
    wait_until grep -qx 'key 1E61 repeated' reported
    xdotool keyup a
    expect_equal "$(grep -m 1 '^key' reported)" 'key 1E61'
}

test_picture_and_mouse_at_any_size() {
    start_desktop 1920x1080
    # Twice as large, in the middle of the desktop.
    start_probe $((320 + 20)) $((60 + 40))
    xdotool mousemove $((320 + 21)) $((60 + 41)) mousedown 3
    wait_until last_report_is 'mouse 10 20 buttons 2'
    xdotool mouseup 3 mousemove 10 10
    wait_until last_report_is 'mouse outside'

    # Too low for that: the picture is its own size again, between black borders.
    xdotool getwindowfocus windowmove 0 0 windowsize 1400 800
    wait_until pixel_is $((380 + 10)) $((160 + 20)) FFFFFF
    pixel_is $((380 + 11)) $((160 + 20)) 0000AA
    pixel_is 379 200 000000
    xdotool mousemove $((380 + 639)) $((160 + 479))
    wait_until last_report_is 'mouse 639 479 buttons 0'
    xdotool mousemove 379 160
    wait_until last_report_is 'mouse outside'

    onlooker close
    expect_exit 0
}

test_picture_shrinks_to_a_small_desktop_or_window() {
    start_desktop 320x240
    start "$PROBE" >reported
    # Half as large: the window's pixel (5, 10) is the mean of the white pixel and three blue ones.
    wait_until pixel_is 5 10 3F3FBF
    pixel_is 4 10 0000AA
    pixel_is 6 11 0000AA
    xdotool mousemove 5 10 mousedown 1
    wait_until last_report_is 'mouse 10 20 buttons 1'
    xdotool mouseup 1 mousemove 319 239
    wait_until last_report_is 'mouse 638 478 buttons 0'

    # A quarter, in the middle of a window that is too wide for that.
    xdotool getwindowfocus windowsize 200 120
    wait_until pixel_is $((20 + 2)) 5 0F0FAF
    pixel_is 19 5 000000
    xdotool mousemove $((20 + 2)) 5
    wait_until last_report_is 'mouse 8 20 buttons 0'
    xdotool mousemove 19 5
    wait_until last_report_is 'mouse outside'
    onlooker close
    expect_exit 0
}

test_a_trainer_on_a_small_desktop_is_whole_and_follows_the_mouse() {
    install_package single single
    start_desktop 320x240
    start single/vask
    wait_until shows_picture
    expect_equal "$(xdotool getwindowfocus getwindowgeometry --shell | grep -E 'WIDTH|HEIGHT' | xargs)" \
        'WIDTH=320 HEIGHT=240'
    xdotool key Return
    # The colours of the main screen's floor, then of a pull-down, then of a dialog box.
    wait_until pixel_is 160 230 00AAAA
    xdotool mousemove $((345 / 2)) $((20 / 2)) click 1
    wait_until pixel_is 235 70 0000AA
    # "Quitter", at the bottom of the menu.
    xdotool mousemove $((316 / 2)) $((217 / 2)) click 1
    wait_until pixel_is 200 150 AAAAAA
    xdotool key o Return
    expect_exit 0
}

test_printer() {
    local job=$'Élève; $(reboot)\r'
    BRINDOLET_PRINTER=paper "$PROBE" print "$job"
    BRINDOLET_PRINTER=paper "$PROBE" print "$job"
    expect_equal "$(<paper)" "$job$job"
    expect_equal "$(BRINDOLET_PRINTER=missing/paper "$PROBE" print "$job")" 'not ready'

    command_does() { printf '#!/bin/sh\n%s\n' "$2" >"$1" && chmod +x "$1"; }
    PATH=$PWD:$PATH
    command_does lp 'cat >queue'
    command_does lpstat 'echo no system default destination'
    expect_equal "$("$PROBE" print "$job")" 'not ready'
    command_does lpstat 'echo system default destination: classe'
    expect_equal "$("$PROBE" print "$job")" printed
    expect_equal "$(<queue)" "$job"
    command_does lp 'exit 1'
    expect_equal "$("$PROBE" print "$job")" refused
}
