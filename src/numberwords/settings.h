// What a desk of the number-writing trainer holds beyond what every desk has.
#pragma once

#include <array>

#include "desk/desk_format.h"
#include "desk/parameters.h"

namespace brindolet::tolba {

constexpr ParameterId CLASS_POINTS{ParameterSetId::settings, 2};
constexpr ParameterId COUNT_ET{ParameterSetId::settings, 3};
constexpr ParameterId COUNT_HYPHENS{ParameterSetId::settings, 4};
constexpr ParameterId DELAY_SECONDS{ParameterSetId::lengths, 2};
constexpr ParameterId MIN_ZEROS{ParameterSetId::lengths, 3};
constexpr ParameterId MAX_ZEROS{ParameterSetId::lengths, 4};
constexpr ParameterId MIN_TENS{ParameterSetId::lengths, 5};
constexpr ParameterId MAX_TENS{ParameterSetId::lengths, 6};

// The numbers are the items of "Menu", and are stored in desks and results.
enum class ExerciseType { words_to_digits = 1, digits_to_words = 2 };

Text name_of(ExerciseType type);

// The items of "Résultats".
constexpr int TYPE_ON_SCREEN = 1;
constexpr int DESK_ON_SCREEN = 2;
constexpr int TYPE_ON_PRINTER = 4;
constexpr int DESK_ON_PRINTER = 5;

// Level L asks numbers of L + 1 digits.
constexpr int DIGIT_LEVELS = 10;
using LevelFlags = std::array<bool, DIGIT_LEVELS>;

struct Choices {
    ExerciseType exercise_type = ExerciseType::words_to_digits;
    ExerciseType menu_exercise_type = ExerciseType::words_to_digits;
    LevelFlags level_flags_1{};
    LevelFlags level_flags_2{};
    int last_level_item = 0;

    // Those of the type that the menus show.
    LevelFlags& level_flags() {
        return menu_exercise_type == ExerciseType::words_to_digits ? level_flags_1 : level_flags_2;
    }
};

// Those of the desk in memory.
Choices& choices();

// Of the network edition.
DeskFormat make_desk_format();

}  // namespace brindolet::tolba
