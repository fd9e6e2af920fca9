/*
 * Reads the command line into one `Arguments`, finds the levels that its patterns name and hands
 * them to the `Commands` method for the chosen subcommand. The options are bound to the fields by
 * reference, so the values are there only once the parse in `main` is over. A command's `false`
 * and an exception both end in a failing exit code, but only the exception is logged here.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "levels/authoring/commands.h"

namespace {

using namespace ovelin;
using namespace ovelin::levels;

struct Arguments {
    std::string Root = OVELIN_PROJECT_ROOT;
    std::vector<std::string> Patterns;
    std::string Picture;
    int Width = SolverSettings().Width;
    // Stays empty unless the option is given, and is passed on that way, so `Commands` can tell
    // "not given" from a number.
    std::optional<int> Tries;
    int Variant = 1;
    VarySettings Vary;
};

void DescribeCommands(CLI::App& app, Arguments& arguments) {
    // Exactly one subcommand must be given. The fallthrough lets shared options such as `--width`
    // also stand after its name. Subcommands take over these settings when they are created, so
    // both lines have to come before the first `add`.
    app.require_subcommand(1)->fallthrough();
    app.option_defaults()->always_capture_default();
    app.add_option("--root", arguments.Root, "The working copy")->check(CLI::ExistingDirectory);
    app.add_option("--width", arguments.Width, "The positions that are followed after each move")
        ->check(CLI::PositiveNumber);
    app.add_option("--tries", arguments.Tries, "The games of random play on each level");

    // All subcommands fill the same `Patterns`, which cannot clash because only one of them is
    // accepted in a run.
    const auto add = [&](const char* name, const char* purpose) {
        CLI::App* command = app.add_subcommand(name, purpose);
        command->add_option("levels", arguments.Patterns,
                            "Files, or such as 1.2/7, 1.6/3H, 1.2 or 1; all when none is given");
        return command;
    };
    add("build", "Make sketches into solved levels of the game");
    add("check", "Prove that levels are valid, up to date and won by their hints");
    add("refresh", "Write the goal records, the previews and the scene list");
    add("pick", "Write a stored variant into the sketch, and build it")
        ->add_option("-n,--number", arguments.Variant, "Which variant");

    CLI::App* vary = add("vary", "Try the placements that a sketch asks for, and store the best");
    vary->add_option("-s,--seconds", arguments.Vary.Seconds, "How long to look");
    vary->add_option("-n,--number", arguments.Vary.Variants, "How many variants to keep");
    vary->add_option("--seed", arguments.Vary.Seed, "Another seed tries other boards");

    for (CLI::App* command : {add("draw", "Draw levels with their ids, links and markers"),
                              add("sheet", "Draw a contact sheet")})
        command->add_option("-o,--output", arguments.Picture, "The PNG file")->required();
}

bool Run(const std::string& command, const Arguments& arguments) {
    const Project project(arguments.Root);
    const std::vector<LevelName> levels = project.Find(arguments.Patterns);
    Commands commands(project, std::cout);
    commands.Width = arguments.Width;
    commands.Tries = arguments.Tries;

    if (command == "build") return commands.Build(levels);
    if (command == "check") return commands.Check(levels);
    if (command == "refresh") return commands.Refresh(levels);

    // The commands below other than "pick" return no verdict, so they count as done well unless
    // they throw.
    bool isWell = true;
    if (command == "vary") {
        for (const LevelName& level : levels) commands.Vary(level, arguments.Vary);
    } else if (command == "pick") {
        // `&=` evaluates its right side even after a failure, so one level that fails does not
        // keep the rest from being picked. `isWell && ...` would skip them.
        for (const LevelName& level : levels) isWell &= commands.Pick(level, arguments.Variant);
    } else {
        // Takes whatever name is left, which is "draw" or "sheet" among the subcommands described
        // above. A new subcommand needs its own branch, or it ends up here.
        commands.Draw(levels, /*withOverlay=*/command == "draw", arguments.Picture);
    }
    return isWell;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Arguments arguments;
        CLI::App app("Makes and proves the levels of Ovelin; see docs/levels.md.", "ovelin-levels");
        DescribeCommands(app, arguments);
        // The macro returns from `main` itself on a usage error or a request for help, so nothing
        // below runs then.
        CLI11_PARSE(app, argc, argv);
        const std::string command = app.get_subcommands().front()->get_name();
        return Run(command, arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log(LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}
