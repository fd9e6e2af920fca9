#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "levels/authoring/design/draft.h"
#include "levels/authoring/proof/solution.h"
#include "levels/authoring/variants/generator_options.h"

namespace ovelin::levels {

/// Scatters the residents that a sketch's `place` lines ask for over its board, and keeps the
/// boards that make good levels. Those are rare, but lie near others that can be won, so most
/// boards that it tries differ from such a one in a resident or two.
class VariantGenerator {
public:
    /// Takes the options from the sketch. `draft` must outlive it.
    VariantGenerator(Draft& draft, int variantsLimit, int seed, int width);

    const GeneratorOptions& Options() const { return _options; }

    /// Tries one more board.
    void Step();
    /// The best so far, longest and least forgiving first. Each has its editors in `Data` and its
    /// figures in `Info`.
    std::vector<rules::LevelVariant> Variants() const;
    /// How many boards were kept, and how many were turned down for each reason.
    const std::map<std::string, int>& Tally() const { return _tally; }

private:
    struct Candidate {
        rules::LevelVariant Variant;
        int Moves;
        int Endings;
    };

    /// One editor that was placed.
    struct Spot {
        /// The number of its builder.
        std::size_t Kind;
        /// Nothing while it is still to be chosen.
        std::optional<std::size_t> Socket;
        /// Which of the builder's combinations of values it has.
        int Choice = 0;
    };

    /// A board that can be won, though it may be no good level yet.
    struct Lead {
        std::vector<Spot> Spots;
        int Moves = 0;
    };

    template <class Items>
    auto& AnyOf(Items& items) {
        return items[_random.Next(static_cast<int>(items.size()))];
    }

    std::vector<Spot> PlanAfresh();
    std::vector<Spot> PlanNearLead();
    bool Place(Spot& spot);
    /// What became of the board, for the tally.
    std::string Judge(const std::vector<Spot>& spots);

    Draft& _draft;
    GeneratorOptions _options;
    int _width;
    Random _random;
    std::vector<std::uint8_t> _fixedEditors;
    std::set<std::vector<std::string>> _seen;
    std::vector<Lead> _leads;
    std::vector<Candidate> _candidates;
    std::map<std::string, int> _tally;
};

} // namespace ovelin::levels
