# Keys typed faster than the screen is drawn, in the packaged trainers.

LONGEST_NUMBER='neuf milliards neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf'

# Each key comes within a tick of the one before, and none is lost.
test_the_longest_number_typed_in_one_burst_reads_as_itself() {
    install_package network_tolba tolba
    set_desk_byte tolba/DEFAUT.KIB 260 2 # "Chiffres en lettres"
    start_desktop
    start tolba/tolba
    reach_main_screen tolba/tolba
    local delay
    for delay in 30 10; do
        xdotool type --delay $delay "$LONGEST_NUMBER"
        xdotool key Return
        wait_until shows_script "Votre nombre s'écrit :|Traduction impossible !"
        shows_script '^9 999 999 999$' || fail "typed with $delay ms between the keys"
    done
    quit_trainer
    expect_exit 0
}

# A click in a burst comes after the keys typed before it, even while the first key still opens the
# calculator and the others wait.
test_a_click_in_a_burst_comes_after_the_keys_before_it() {
    install_package network_vask vask
    start_desktop
    start vask/vask
    reach_main_screen vask/vask
    local plus_key=(97 236)
    xdotool type --delay 10 1234
    xdotool mousemove "${plus_key[@]}" click 1
    xdotool type --delay 10 '5='
    wait_until question_is 100,90,600,130 '='
    question_is 100,90,600,130 '^1234\+5=1239$' || fail "the click overtook the keys before it"
    park_mouse
    quit_trainer
    expect_exit 0
}

# A click that comes while the keys of a burst fill the queue waits for room, and validates.
test_the_longest_number_typed_in_one_burst_is_validated_by_a_click_on_ok() {
    install_package network_tolba tolba
    set_desk_byte tolba/DEFAUT.KIB 260 2 # "Chiffres en lettres"
    start_desktop
    start tolba/tolba
    reach_main_screen tolba/tolba
    local validate_key=(565 418)
    xdotool type --delay 10 "$LONGEST_NUMBER"
    xdotool mousemove "${validate_key[@]}" click 1
    wait_until shows_script "Votre nombre s'écrit :|Traduction impossible !"
    shows_script '^9 999 999 999$' || fail "read as another number"
    park_mouse
    quit_trainer
    expect_exit 0
}
