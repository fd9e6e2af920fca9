#pragma once

#include "engine/container/container_builder.h"

namespace ovelin::app::LessonRegistration {

/// Gives a match's scope its `ILesson`, with every level's script for it to choose from.
void RegisterLesson(ContainerBuilder& builder);

} // namespace ovelin::app::LessonRegistration
