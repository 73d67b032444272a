// The values that the teacher edits in "Paramètres" and "Longueurs et niveaux".
#pragma once

#include <array>

#include "platform/text.h"

namespace brindolet {

constexpr int PARAMETER_ROWS = 20;

// How a two-choice row is stored.
constexpr int CHOICE_YES = -1;
constexpr int CHOICE_NO = -2;

// The numbers are those of the utilities items that open the editors.
enum class ParameterSetId { settings = 5, lengths = 6 };

// Each row's value, and the text of at most three characters that shows it.
struct ParameterSet {
    std::array<int, PARAMETER_ROWS> values{};
    std::array<Text, PARAMETER_ROWS> texts;
};

struct ParameterId {
    ParameterSetId set;
    int row;

    friend constexpr bool operator==(ParameterId, ParameterId) = default;
};

// The rows that stand at the same place in both trainers.
namespace parameter {
constexpr ParameterId RESULTS_KEPT{ParameterSetId::settings, 0};
constexpr ParameterId COMMENTS{ParameterSetId::settings, 5};
constexpr ParameterId STATUS_LINE{ParameterSetId::settings, 6};
constexpr ParameterId SOUND_ON{ParameterSetId::settings, 7};
constexpr ParameterId QUESTION_COUNT{ParameterSetId::lengths, 0};
constexpr ParameterId INSISTENCE{ParameterSetId::lengths, 1};
}  // namespace parameter

struct DeskParameters {
    ParameterSet settings;
    ParameterSet lengths;
    int results_output = 0;  // the item of "Résultats" chosen last

    ParameterSet& set(ParameterSetId id) {
        return id == ParameterSetId::settings ? settings : lengths;
    }
    int value(ParameterId id) const {
        return (id.set == ParameterSetId::settings ? settings : lengths).values[id.row];
    }
    bool is_yes(ParameterId id) const { return value(id) == CHOICE_YES; }
};

// Sets a value of the desk in memory together with its text.
void set_parameter(ParameterId id, int value);

}  // namespace brindolet
