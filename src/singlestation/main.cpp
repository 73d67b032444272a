/*
 * Builds the single-station trainer and hands it to `run_trainer`.
 */
#include "singlestation/trainer.h"

int main() {
    brindolet::run_trainer(brindolet::tolba::make_single_station_trainer());
}
