#pragma once

namespace ovelin::match {

/// What a match asks of the lesson that runs over it.
class ILesson {
public:
    virtual ~ILesson() = default;

    /// Once, when the board is set up and the in-game menu is on the screen.
    virtual void Start() = 0;
    /// Whether it is going through its steps just now.
    virtual bool IsPerforming() const = 0;
};

/// For a match in which nothing is taught.
class NoLesson final : public ILesson {
public:
    void Start() override {}
    bool IsPerforming() const override { return false; }
};

} // namespace ovelin::match
