#pragma once

#include <memory>

#include "engine/core/math.h"

namespace ovelin::foundation {
class EnumeratorLock;
class IExecutor;
class IMatchCamera;
class LocalizationBehaviour;
class OvelinSounds;
} // namespace ovelin::foundation

namespace ovelin::rules {
class GameEvents;
class GameField;
class ICellViewFactory;
class IGame;
} // namespace ovelin::rules

namespace ovelin::board {
class IClearSocketHiglight;
class TrainHighlightedActions;
class TrainSocketTouchBlocker;
} // namespace ovelin::board

namespace ovelin::match {
class PauseButton;
struct InventoryBlock;
} // namespace ovelin::match

namespace ovelin::tutorial {

/// The parts of one match on which the steps of its lesson act.
struct LessonStage {
    std::shared_ptr<rules::IGame> Game;
    std::shared_ptr<rules::GameEvents> GameEvents;
    std::shared_ptr<rules::ICellViewFactory> CellViewFactory;
    const foundation::IExecutor& Executor;
    std::shared_ptr<const foundation::EnumeratorLock> AnimationLock;

    std::shared_ptr<board::TrainSocketTouchBlocker> TouchBlocker;
    std::shared_ptr<board::TrainHighlightedActions> HighlightedActions;
    std::shared_ptr<board::IClearSocketHiglight> Highlights;
    std::shared_ptr<match::InventoryBlock> InventoryBlock;
    std::shared_ptr<const match::PauseButton> PauseButton;

    std::shared_ptr<const foundation::IMatchCamera> MatchCamera;
    std::shared_ptr<foundation::LocalizationBehaviour> Localization;
    std::shared_ptr<foundation::OvelinSounds> Sounds;

    rules::GameField& Field() const;
    /// In the world.
    Vec3 CenterOf(int socketId) const;

    /// Each replaces whatever filter an earlier step has left on the sockets.
    void LockBoard() const;
    void UnlockBoard() const;
};

using LessonStagePtr = std::shared_ptr<const LessonStage>;

} // namespace ovelin::tutorial
