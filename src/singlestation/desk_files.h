// The desks of the single-station build, which no other station shares.
#pragma once

#include "desk/desk_format.h"

namespace brindolet::tolba {

DeskFormat make_single_station_desk_format();

}  // namespace brindolet::tolba
