#pragma once

#include "app/exit_code.h"

namespace ovelin::app {

/// The whole run, from the command line to the closed window. Failures go to standard error.
ExitCode RunProgram(int argc, const char* const* argv);

} // namespace ovelin::app
