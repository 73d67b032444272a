# What a teacher and a pupil do in the trainers. Sourced after desktop.sh.

# set_desk_byte DESK OFFSET VALUE: changes a first desk, counting from the start of its parameters.
set_desk_byte() {
    local parameters_start=12
    printf "\\x$(printf %02x "$3")" |
        dd of="$1" bs=1 seek=$((parameters_start + $2)) conv=notrunc status=none
}

set_question_count() { set_desk_byte "$1" 120 "$2"; }
show_comments() { set_desk_byte "$1" 10 255; }

# "Chiffres en lettres", from 1 to 9.
ask_digits_in_words() {
    set_desk_byte "$1" 260 2
    set_desk_byte "$1" 261 2
    set_desk_byte "$1" 275 0
}

shows_launcher() { grep -q Mirelune <<<"$(onlooker gothic)"; }
shows_praise() { shows_script "C'est (juste|exact|très|ça|bien)|Bravo|Félicit|Bonne|Parfait|Oui"; }

# reach_main_screen PROGRAM: waits for that trainer's title picture and leaves it.
reach_main_screen() {
    wait_until is_running "$1"
    wait_until shows_picture
    xdotool key Return
    wait_until shows Utilitaires
}

# begin_lesson SHORTCUT PUPIL
begin_lesson() {
    xdotool key "$1"
    wait_until shows 'Tapez votre nom'
    xdotool type "$2"
    xdotool key Return
}

# question_is AREA PATTERN: of a line of script text. The pattern's groups go to BASH_REMATCH.
question_is() {
    local line
    while read -r line; do
        if [[ $line =~ $2 ]]; then return; fi
    done <<<"$(onlooker script "$1")"
    return 1
}

# Each of these three sets ANSWER to what must be typed for the question on the screen.

solve_product() {
    wait_until question_is 100,90,600,130 '([0-9])\*([0-9])=\|'
    ANSWER=$((BASH_REMATCH[1] * BASH_REMATCH[2]))
}

# Up to 99.
solve_number_in_words() {
    local -A values=([un]=1 [deux]=2 [trois]=3 [quatre]=4 [cinq]=5 [six]=6 [sept]=7 [huit]=8
        [neuf]=9 [dix]=10 [onze]=11 [douze]=12 [treize]=13 [quatorze]=14 [quinze]=15 [seize]=16
        [vingt]=20 [vingts]=20 [trente]=30 [quarante]=40 [cinquante]=50 [soixante]=60)
    local word any_word
    any_word=$(IFS='|' && echo "${!values[*]}")
    wait_until question_is 30,60,60,80 "^((($any_word|et)[- ]?)+)\\."
    ANSWER=0
    for word in ${BASH_REMATCH[1]//-/ }; do
        ANSWER=$((ANSWER == 4 ? ANSWER * values[$word] : ANSWER + ${values[$word]:-0}))
    done
}

# Up to 9. The word keyboard takes a word as soon as its first letters leave no choice, and Enter
# right after them validates.
solve_digit() {
    local first_letters=('' u de tro quatr 'cinq ' si sep h n)
    wait_until question_is 120,100,140,120 '^([1-9])$'
    ANSWER=${first_letters[BASH_REMATCH[1]]}
}

# answer_questions SOLVER COUNT: answers right, and goes on after each praise.
answer_questions() {
    local asked
    for ((asked = 1; asked <= $2; ++asked)); do
        wait_until not shows_praise
        "$1"
        xdotool type "$ANSWER"
        xdotool key Return
        wait_until shows_praise
        xdotool key Return
    done
}

# From the mark, by way of the results list and the next pupil's name, to the main screen.
leave_lesson() {
    xdotool key Return
    wait_until shows 'Heure'
    xdotool key Escape
    wait_until shows 'Tapez votre nom'
    xdotool key Escape
    wait_until not shows 'Tapez votre nom'
}

# answer_yes QUESTION
answer_yes() {
    wait_until shows "$1"
    xdotool key o Return
}

quit_trainer() {
    xdotool key ctrl+q
    answer_yes 'Confirmez-vous votre sortie'
}

save_and_quit_trainer() {
    xdotool key ctrl+q
    answer_yes 'Voulez-vous sauvegarder'
    answer_yes 'Confirmez-vous votre sortie'
}
