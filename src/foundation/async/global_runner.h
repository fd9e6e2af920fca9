#pragma once

#include "engine/core/routines/routine.h"

namespace ovelin::foundation {

/// Starts a routine that outlives whoever started it, and performs its first step at once.
///
/// It runs on the object "CoroutineExecutor", which is made in the active scene on first use and
/// takes its routines with it when that scene is unloaded. An error is logged and ends the routine.
RoutineHandle StartCoroutineGlobal(Routine routine);

/// Runs `routine`, and logs what it throws instead of passing it on.
Routine InternalRoutine(Routine routine);

} // namespace ovelin::foundation
