// Results as lines of text, for the screen and for the printer.
#pragma once

#include <vector>

#include "desk/desk_format.h"
#include "desk/results.h"

namespace brindolet {

enum class LineForm { screen, printer };

Text format_result_line(const ResultRecord& result, const ResultsStyle& style, LineForm form);

// The indexes of the results that item `output` of "Résultats" lists.
std::vector<int> listed_results(const Results& results, const ResultsStyle& style, int output);

// The whole printout of the `listed` results.
std::vector<Text> results_printout(const Text& desk_name, const Results& results,
                                   const std::vector<int>& listed, const ResultsStyle& style);

}  // namespace brindolet
