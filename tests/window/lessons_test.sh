# Whole lessons in the packaged trainers, followed as far as the results file.

# One line for each result in the file: the pupil's name and the whole part of the mark.
results_in() {
    local start name mark
    for ((start = 2; start < $(stat -c %s "$1"); start += 152)); do
        name=$(tail -c +$((start + 1)) "$1" | head -c 17 | tr -d '\0' | iconv -f CP437 -t UTF-8)
        mark=$(od -An -tf4 -j $((start + 49)) -N 4 "$1")
        echo $name ${mark%.*}
    done
}

# play_lesson SHORTCUT PUPIL SOLVER: two questions, both answered right.
play_lesson() {
    begin_lesson "$1" "$2"
    answer_questions "$3" 2
    wait_until shows_script '20 sur 20'
    leave_lesson
}

test_arithmetic_lesson_on_a_french_keyboard() {
    install_package network_vask vask
    set_question_count vask/DEFAUT.ZEP 2
    start_desktop
    setxkbmap fr
    start vask/vask
    reach_main_screen vask/vask
    play_lesson ctrl+d zoé solve_product
    save_and_quit_trainer
    expect_exit 0
    expect_equal "$(results_in vask/DEFAUT.RZE)" 'Zoé 20'
}

# There ":" has a key of its own and "x" is a letter: both type the signs that the keypad shows.
test_calculator_signs_typed_on_a_french_keyboard() {
    install_package network_vask vask
    start_desktop
    setxkbmap fr
    start vask/vask
    reach_main_screen vask/vask
    xdotool type --delay 100 '7,5:2='
    wait_until question_is 100,90,600,130 '^7,5/2=3,75$'
    xdotool type --delay 100 '3X4x2:5='
    wait_until question_is 100,90,600,130 '^3\*4\*2/5=4$'
    xdotool key ctrl+q
    answer_yes 'Confirmez-vous votre sortie'
    expect_exit 0
}

test_single_station_lesson_saved_on_closing_the_window() {
    install_package single 'école'
    set_question_count école/DEFAUT.KIB 2
    ask_digits_in_words école/DEFAUT.KIB
    start_desktop
    start école/tolba
    reach_main_screen école/tolba
    play_lesson ctrl+e Hugo solve_digit

    # In the middle of something, and with no launcher afterwards.
    xdotool key ctrl+z
    wait_until shows Informations
    onlooker close
    answer_yes 'Voulez-vous sauvegarder'
    expect_exit 0
    expect_equal "$(results_in école/DEFAUT.RKI)" 'Hugo 20'
}

test_closing_the_window_cancelled_then_left_without_saving() {
    install_package network_vask vask
    set_question_count vask/DEFAUT.ZEP 2
    start_desktop
    start vask/vask
    reach_main_screen vask/vask
    play_lesson ctrl+d Zoé solve_product

    onlooker close
    wait_until shows 'Voulez-vous sauvegarder DEFAUT \(O/N\) \? OUI'
    xdotool key Escape
    wait_until not shows 'Voulez-vous sauvegarder'
    play_lesson ctrl+d Léo solve_product

    onlooker close
    wait_until shows 'Voulez-vous sauvegarder'
    xdotool key n Return
    expect_exit 0
    [[ ! -e vask/DEFAUT.RZE ]] || fail "the results were saved"
}

test_two_network_stations_save_into_one_desk() {
    install_package network_tolba server
    set_question_count server/DEFAUT.KIB 2

    # Both have read the desk before either saves.
    local pupil
    local -A desktops programs
    for pupil in Anna Basile; do
        start_desktop
        start server/tolba 2
        reach_main_screen server/tolba
        play_lesson ctrl+e $pupil solve_number_in_words
        desktops[$pupil]=$DISPLAY programs[$pupil]=$PID
    done
    for pupil in Anna Basile; do
        DISPLAY=${desktops[$pupil]} PID=${programs[$pupil]}
        save_and_quit_trainer
        expect_exit 0
    done
    expect_equal "$(results_in server/DEFAUT.RZE | sort | xargs)" 'Anna 20 Basile 20'
}

# Everything in the folder, as one line a file, hidden ones included.
folder_content() { (cd "$1" && find . -type f -exec md5sum {} + | sort); }

# The network trainer in the folder "classe", where a station has saved Anna's lesson.
save_a_lesson_in_a_class_folder() {
    install_package network_vask classe
    set_question_count classe/DEFAUT.ZEP 2
    start_desktop
    start classe/vask 2
    reach_main_screen classe/vask
    play_lesson ctrl+d Anna solve_product
    save_and_quit_trainer
    expect_exit 0
}

test_a_read_only_classroom_folder_serves_its_results_and_keeps_them() {
    save_a_lesson_in_a_class_folder

    chmod -R a-w classe
    local before
    before=$(folder_content classe)
    start_as_pupil classe/vask 2
    wait_until is_running classe/vask
    wait_until shows_picture
    xdotool key Return
    wait_until shows 'Bureau en lecture seule : rien ne sera sauvegardé !'
    xdotool key Return
    wait_until shows Utilitaires
    xdotool key ctrl+g
    wait_until shows 'Anna'
    xdotool key Escape
    play_lesson ctrl+d Hugo solve_product
    xdotool key ctrl+w
    wait_until shows 'Sélecteur de fichier'
    xdotool key Return
    wait_until shows "Erreur d'écriture !"
    xdotool key Return
    xdotool key ctrl+q
    answer_yes 'Voulez-vous sauvegarder'
    wait_until shows 'Bureau non sauvegardé !'
    xdotool key Return
    wait_until not shows 'Bureau non sauvegardé !'
    not shows 'Confirmez-vous votre sortie' || fail "it would leave a desk that it could not save"
    xdotool key ctrl+q
    wait_until shows 'Voulez-vous sauvegarder'
    xdotool key n Return
    answer_yes 'Confirmez-vous votre sortie'
    expect_exit 0
    expect_equal "$(folder_content classe)" "$before"
    chmod -R u+w classe
}

# What the blame shows until it is put away, in each lesson.
shows_blame() { shows_script 'faux|inexact|Non !|trompez|Erreur|erreur|fausse|erronée|Faux'; }
blame_stands_in_arithmetic() { shows_blame && not shows_script 'Essayez une autre fois'; }
blame_stands_in_digits() { shows_blame && not shows_script 'Ecrivez un autre nombre'; }
blame_stands_in_words() { shows_script "Votre nombre s'écrit"; }

# double_click X Y: as a child does by habit, 0.1 s apart.
double_click() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 100 1; }

# quick_answer X Y ANSWER: a click that puts the message away, the answer and, 0.1 s after its last
# key, a click on the same key.
quick_answer() {
    xdotool mousemove "$1" "$2" click 1
    xdotool type --delay 100 "$3"
    sleep 0.1
    xdotool click 1
}

# Each of these sets WRONG too, to a wrong answer.
miss_product() {
    solve_product
    WRONG=$((ANSWER + 1))
}
miss_number_in_words() {
    solve_number_in_words
    WRONG=$((ANSWER + 1))
}
miss_digit() {
    local first_letters=('' u de tro quatr 'cinq ' si sep h n)
    solve_digit
    WRONG=${first_letters[BASH_REMATCH[1] % 9 + 1]}
}

# play_double_clicks OK_X OK_Y SOLVER BLAME_STANDS: a wrong answer and a right one, each given by a
# double click on the validate key, and an answer typed between two quick clicks.
play_double_clicks() {
    "$3"
    xdotool type --delay 100 "$WRONG"
    sleep 0.1
    double_click "$1" "$2"
    sleep 1
    "$4" || fail "the blame was put away by the end of the double click"

    quick_answer "$1" "$2" "$ANSWER"
    wait_until shows_praise
    xdotool key Return
    wait_until not shows_praise

    "$3"
    xdotool type --delay 100 "$ANSWER"
    sleep 0.1
    double_click "$1" "$2"
    wait_until shows_praise
    sleep 1
    shows_praise || fail "the praise was put away by the end of the double click"
    park_mouse
}

# Many children double-click by habit.
test_a_double_click_on_ok_leaves_the_blame_and_the_praise_to_be_read() {
    install_package network_vask vask
    set_question_count vask/DEFAUT.ZEP 2
    start_desktop
    start vask/vask
    reach_main_screen vask/vask
    begin_lesson ctrl+d Zoé
    play_double_clicks 541 338 miss_product blame_stands_in_arithmetic
}

test_a_double_click_on_the_validate_key_of_digits_leaves_the_blame_and_the_praise_to_be_read() {
    install_package network_tolba tolba
    set_question_count tolba/DEFAUT.KIB 2
    start_desktop
    start tolba/tolba
    reach_main_screen tolba/tolba
    begin_lesson ctrl+e Zoé
    play_double_clicks 557 424 miss_number_in_words blame_stands_in_digits
}

test_a_double_click_on_the_validate_key_of_words_leaves_the_blame_and_the_praise_to_be_read() {
    install_package network_tolba tolba
    set_question_count tolba/DEFAUT.KIB 2
    ask_digits_in_words tolba/DEFAUT.KIB
    start_desktop
    start tolba/tolba
    reach_main_screen tolba/tolba
    begin_lesson ctrl+e Léo
    play_double_clicks 565 418 miss_digit blame_stands_in_words
}

# hold FILE: another station holds the file, as it does while it writes it, until let_go.
hold() {
    coproc HOLDER { "$BUILD_DIR/tests/window/file_holder" "$1"; }
    local answer
    read -r -u "${HOLDER[0]}" answer && [[ $answer == held ]] || fail "could not hold $1"
}
let_go() {
    local holder=$HOLDER_PID
    exec {HOLDER[1]}>&-
    wait "$holder"
}

test_a_station_that_does_not_wait_for_a_held_file_at_start_ends_and_keeps_the_class_desk() {
    save_a_lesson_in_a_class_folder

    local before file
    before=$(folder_content classe)
    for file in DEFAUT.RZE DEFAUT.ZEP burvask.bur; do
        hold classe/$file
        start classe/vask 2
        wait_until is_running classe/vask
        wait_until shows_picture
        xdotool key Return
        wait_until shows 'Un autre utilisateur a ouvert le fichier. Recommencer \(O/N\) \? NON'
        xdotool key Return
        wait_until shows "Utilisation impossible. Fichier ${file^^} ouvert sur un autre poste !"
        xdotool key Return
        expect_exit 0
        let_go
        expect_equal "$(folder_content classe)" "$before"
    done
}

# "Sauve un bureau" under the name CM1, answering OUI to the copy question.
save_desk_as_cm1() {
    xdotool key ctrl+w
    wait_until shows 'Sélection : DEFAUT.ZEP'
    xdotool key --repeat 10 BackSpace
    xdotool type CM1
    xdotool key Return
    answer_yes 'Voulez-vous recopier DEFAUT.ZEP dans CM1.ZEP \(O/N\) \?'
}

# The class desk CM1 is there, but a pupil's account may not read it: that station runs on the
# built-in desk and keeps its results beside it, and the list of desks still names CM1.
test_a_station_that_cannot_read_the_class_desk_leaves_the_list_naming_it() {
    save_a_lesson_in_a_class_folder
    start classe/vask 2
    reach_main_screen classe/vask
    save_desk_as_cm1
    wait_until not shows 'Voulez-vous recopier'
    quit_trainer
    expect_exit 0
    chmod 777 classe
    chmod a+rw classe/*
    chmod 600 classe/CM1.ZEP

    start_as_pupil classe/vask 2
    wait_until is_running classe/vask
    wait_until shows_picture
    xdotool key Return
    wait_until shows 'Bureau illisible ! Chargement du résident.'
    xdotool key Return
    wait_until shows Utilitaires
    begin_lesson ctrl+d Hugo
    answer_questions solve_product 20
    wait_until shows_script 'sur 20'
    leave_lesson
    save_and_quit_trainer
    expect_exit 0
    expect_equal "$(tr -d '\0' <classe/burvask.bur)" CM1.ZEP
    expect_equal "$(results_in classe/CM1.RZE)" 'Anna 20'
    expect_equal "$(results_in classe/DEFAUT.RZE)" $'Anna 20\nHugo 20'
}

# A pupil's account copies its desk over CM1, whose results file it may write, but not its desk file.
test_a_copy_over_a_desk_file_that_cannot_be_written_keeps_the_results_file_as_it_was() {
    save_a_lesson_in_a_class_folder
    cp classe/DEFAUT.RZE classe/CM1.RZE
    chown -R 65534:65534 classe
    chmod 777 classe
    cp classe/DEFAUT.ZEP classe/CM1.ZEP
    chmod 444 classe/CM1.ZEP
    local before
    before=$(folder_content classe)

    start_as_pupil classe/vask 2
    reach_main_screen classe/vask
    play_lesson ctrl+d Hugo solve_product
    save_desk_as_cm1
    wait_until shows "Erreur d'écriture !"
    xdotool key Return
    wait_until not shows "Erreur d'écriture !"
    expect_equal "$(folder_content classe)" "$before"
    expect_equal "$(results_in classe/CM1.RZE)" 'Anna 20'
    xdotool key ctrl+q
    wait_until shows 'Voulez-vous sauvegarder'
    xdotool key n Return
    answer_yes 'Confirmez-vous votre sortie'
    expect_exit 0
}
