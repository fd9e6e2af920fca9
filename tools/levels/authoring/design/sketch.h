#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "levels/authoring/variants/generator_options.h"
#include "rules/level/level_variant.h"

namespace ovelin::levels {

/// A level as its designer writes it; docs/levels.md describes the text.
struct Sketch {
    struct Socket {
        int Id = 0;
        /// In the world, before the board is bent and turned.
        Vec2 Point{0};
        std::string Marks;
        /// The digit by which `place` lines know it, or 0.
        char Zone = 0;
        /// Where its word begins in the text.
        std::size_t Line = 0;
        std::size_t Column = 0;
    };

    /// What the variant generator adds to the board.
    struct Placement {
        std::string Mark;
        IntRange Count{1};
        /// Empty for anywhere.
        std::string Zones;
    };

    /// `source` names the text in a `DataError`.
    static Sketch Parse(std::string_view text, const std::string& source);

    /// The rows of the board, with other marks: one text for each socket.
    std::string BoardWith(const std::vector<std::string>& marks) const;
    /// The whole text with such a board, and without the lines that ask for variants.
    std::string TextWith(const std::vector<std::string>& marks) const;

    /// Its mode, goal, `Info` and score; the rest follows from the marks and the solution.
    rules::LevelVariant Level;
    std::vector<rules::InventorySlotData> Abilities;
    std::vector<rules::InventorySlotData> EnemyAbilities;
    int EnemyDepth = 2;
    /// How many moves the limit allows beyond the shortest win.
    int Spare = 0;

    /// In the order of the text.
    std::vector<Socket> Sockets;
    int Seed = 1;
    /// In degrees, anticlockwise.
    float Turn = 0;
    /// The degrees by which the rows arch from end to end.
    float Bend = 0;

    std::vector<Placement> Placements;
    /// What the sketch says of its variants. The numbers of moves also hold for the level itself.
    GeneratorOptions Options{.MaxMoves = 9, .MinMoves = 1, .NumberOfCellsRange = {1, 99}};
    /// Random play may win one in so many tries, at most.
    int Luck = 20;

    std::vector<std::string> Lines;
};

} // namespace ovelin::levels
