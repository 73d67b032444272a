// What a desk of the arithmetic trainer holds beyond what every desk has.
#pragma once

#include <array>

#include "arithmetic/levels.h"
#include "desk/desk_format.h"
#include "desk/parameters.h"

namespace brindolet::vask {

constexpr ParameterId FUSE_SPEED{ParameterSetId::settings, 1};
constexpr ParameterId LEARNING_MODE{ParameterSetId::settings, 2};  // yes: "app"; no: "ctl"
constexpr ParameterId POSITIVE_ANSWERS{ParameterSetId::settings, 3};
constexpr ParameterId WAIT_WHEN_RIGHT{ParameterSetId::settings, 4};
constexpr ParameterId FUSE_LENGTH{ParameterSetId::lengths, 2};
constexpr ParameterId EVOLUTION{ParameterSetId::lengths, 3};
constexpr ParameterId REPEAT_INTERVAL{ParameterSetId::lengths, 4};

struct Choices {
    std::array<bool, 6> operation_choices{};  // by `Operation`
    int level_operation = 1;                  // 1 to 4 for the four operations, 5 for expressions
    LevelTables level_tables;
    ExpressionOptions expression_options;
};

// Those of the desk in memory.
Choices& choices();

DeskFormat make_desk_format();

}  // namespace brindolet::vask
