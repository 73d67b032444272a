/*
 * Passes the arguments, without the program name, to the network reader before the trainer starts.
 */
#include <string>
#include <vector>

#include "numberwords/trainer.h"

int main(int argc, char** argv) {
    brindolet::read_network_arguments(std::vector<std::string>(argv + 1, argv + argc));
    brindolet::run_trainer(brindolet::tolba::make_trainer());
}
