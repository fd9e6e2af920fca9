/*
 * Passes the arguments to `RunProgram` and returns its `ExitCode` as the process status.
 */
#include "app/program.h"

int main(int argc, char* argv[]) {
    return static_cast<int>(ovelin::app::RunProgram(argc, argv));
}
