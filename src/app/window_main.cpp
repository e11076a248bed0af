// contrail-window: the game in its window, a scenario or the autoplay drawn
// in one. contrail starts it for those commands; it runs the others too.
#include "app/commands.h"

int main(int argc, char** argv) {
  return contrail::app::RunProgram(argc, argv, [](contrail::app::CommandLine& line, char**) {
    return contrail::app::RunInWindow(line);
  });
}
