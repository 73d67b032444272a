// What the shared desk code must know about one trainer.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "desk/parameter_rows.h"
#include "platform/bytes.h"
#include "platform/text.h"

namespace brindolet {

// A trainer's own part of a desk file. Each of the two always has the same size.
struct StoredChoices {
    Bytes menus;   // inside the parameter block
    Bytes levels;  // behind it
};

// These work on the choices of the desk in memory.
struct ChoicesHooks {
    std::function<void()> reset;
    std::function<StoredChoices()> encode;
    // Is given bytes of the right sizes, whose values cannot be trusted.
    std::function<void(const StoredChoices&)> decode;
};

enum class ResultLayout { arithmetic, number_words };

// How the single-station build's files differ.
struct FileManners {
    bool creates_list_file = false;    // a missing one does not stop start-up
    bool reports_failed_open = false;  // a save says so itself, before its caller does
    bool needs_results_read = false;   // a results file that opens but cannot be read fails a load
    bool save_clears_modified = true;  // or else only the save prompt does
};

enum class ResultField { place, name, type, time, date, rights, wrongs, duration, fuse, mark };

// A piece of a result's line, and what follows it on paper and on screen.
struct ResultColumn {
    ResultField field;
    const char* printer_separator;
    const char* screen_separator;
};

// An item of "Résultats".
struct ResultsOutput {
    int item = 0;
    bool prints = false;
    bool whole_desk = true;  // or else the current type of exercise alone
};

struct ResultsStyle {
    std::span<const ResultColumn> columns;
    Text screen_header;  // of the columns after the name
    Text printer_header;
    Text printer_rule;
    std::span<const ResultsOutput> outputs;
    // Empty in a trainer that does not tell results apart by type of exercise.
    std::function<int()> current_type;
    std::function<Text()> chart_title;
    bool closes_with_arrow = true;  // the window gives the pointer its usual shape back

    std::optional<ResultsOutput> find_output(int item) const {
        for (const ResultsOutput& output : outputs) {
            if (output.item == item) return output;
        }
        return std::nullopt;
    }
};

struct DeskFormat {
    Text extension;          // "ZEP"
    Text results_extension;  // "RZE"
    Text list_file;          // "burvask.bur"
    ResultLayout result_layout = ResultLayout::arithmetic;
    FileManners manners;
    ChoicesHooks choices;

    ParameterTable settings;
    ParameterTable lengths;
    ChoiceLetters choice_letters;
    int selector_width = 0;
    ResultsStyle results;

    const ParameterTable& table(ParameterSetId set) const {
        return set == ParameterSetId::settings ? settings : lengths;
    }
    Text default_desk_name() const { return "DEFAUT." + extension; }
};

}  // namespace brindolet
