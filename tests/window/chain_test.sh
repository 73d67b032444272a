# How the packaged programs start, start one another, and fail to start.

test_launcher_found_through_a_link_starts_vask() {
    install_package single single
    mkdir bin
    ln -s ../single/savu bin/brindolet
    start_desktop
    PATH=$PWD/bin:$PATH start brindolet
    wait_until shows_launcher
    xdotool mousemove 300 320 click 1
    park_mouse
    reach_main_screen single/vask
    quit_trainer
    expect_exit 0
}

test_tolba_returns_to_the_launcher() {
    install_package single single
    start_desktop
    start single/savu
    wait_until shows_launcher
    xdotool key Down Return
    reach_main_screen single/tolba
    quit_trainer
    wait_until shows_launcher
    onlooker close
    expect_exit 0
}

test_launcher_names_the_trainer_that_it_cannot_start() {
    install_package single single
    start_desktop
    chmod a-x single/vask
    rm single/tolba
    local key
    for key in 1 2; do
        start single/savu 2>>said
        wait_until shows_launcher
        xdotool key $key
        expect_exit 8
    done
    expect_equal "$(<said)" "savu : $(realpath single)/vask ne peut pas être lancé
savu : tolba introuvable dans $(realpath single)"
}

test_network_trainers_start_their_third_argument() {
    start_desktop
    local name
    for name in vask tolba; do
        install_package network_$name $name
        mkdir $name/a
        printf '#!/bin/sh\nexit 42\n' >$name/menu
        printf '#!/bin/sh\nexit 43\n' >$name/a/menu
        chmod +x $name/menu $name/a/menu
        start $name/$name 2 '' MENU.EXE
        reach_main_screen $name/$name
        # A pupil lists another folder, then leaves the selector: the program stays the same.
        xdotool key ctrl+o
        wait_until shows 'Sélecteur de fichier'
        xdotool key Prior BackSpace BackSpace BackSpace BackSpace BackSpace
        xdotool type 'a/*.*'
        xdotool key Return
        wait_until shows '/a/\*\.\*'
        wait_until shows ' menu {8}'
        xdotool key Escape
        wait_until not shows 'Sélecteur de fichier'
        quit_trainer
        expect_exit 42
    done
}

# expect_reason PROGRAM REASON: the one line that it wrote on standard error.
expect_reason() {
    expect_equal "$(<said)" "$1 : impossible d'ouvrir une fenêtre ($2)"
}

test_start_without_a_display() {
    install_package single single
    install_package network_tolba network
    # Nor may SDL find a desktop by way of its default socket.
    export XDG_RUNTIME_DIR=$PWD

    local program
    for program in single/vask network/tolba; do
        start $program 2>said
        expect_exit 1
        expect_reason "$(basename $program)" "aucun écran graphique n'est accessible"
    done
    # The launcher has its own words, on the text screen.
    start single/savu >out
    expect_exit 1
    expect_equal "$(<out)" "Pas de carte graphique !"
    # It starts the launcher, which has no window either.
    start single/tolba 2>said >out
    expect_exit 1
    expect_equal "$(sed -n 's/ :.*//p' said | xargs)" 'tolba'
    expect_equal "$(<out)" "Pas de carte graphique !"
    # In the system's own words, when it has some.
    SDL_VIDEODRIVER=nothing start single/vask 2>said
    expect_exit 1
    expect_reason vask 'nothing not available'
}

# start_without NAME FILE: a network trainer whose folder lacks that file.
start_without() {
    install_package "network_$1" "$1"
    rm "$1/$2"
    start "$1/$1"
}

expect_last_words() {
    wait_until shows "$1"
    xdotool key Return
    expect_exit 0
}

test_start_with_a_file_missing() {
    start_desktop
    local name title
    for name in vask tolba; do
        start_without $name 8x14.BIT >said
        wait_until grep -q 'Fichier 8x14.BIT non trouvé !' said
        xdotool key Return
        expect_exit 4

        title=$(basename $name/tit*.tif)
        start_without $name "$title"
        expect_last_words "Utilisation impossible. Fichier .*(${title^^}|$title) non trouvé"

        start_without $name bur$name.bur
        wait_until shows_picture
        xdotool key Return
        expect_last_words "Utilisation impossible. Fichier BUR${name^^}.BUR non trouvé"
    done
}

test_installing_again_keeps_the_desks() {
    install_package single single
    local file
    for file in DEFAUT.ZEP DEFAUT.RZE burtolba.bur SCRIPT.CHR; do echo changed >single/$file; done
    install_package single single
    expect_equal "$(cd single && grep -lx changed DEFAUT.* *.bur *.CHR | xargs)" \
        'DEFAUT.RZE DEFAUT.ZEP burtolba.bur'
}
