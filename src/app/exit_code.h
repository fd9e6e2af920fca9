/*
 * The statuses with which the program ends, numbered because `main` casts them to int.
 */
#pragma once

namespace ovelin::app {

enum class ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

} // namespace ovelin::app
