// The bar chart of the desk's marks.
#pragma once

#include "platform/geometry.h"

namespace brindolet {

// Draws the whole chart in `area`, with the bar of result `selected` in the colour of its category.
void show_results_chart(PixelRect area, int selected);

}  // namespace brindolet
