/*
 * Turns a percentage into a random yes or no.
 */
#include "foundation/helpers/random_helper.h"

#include <stdexcept>

namespace ovelin::foundation::RandomHelper {

bool PercentProbabilityThatReturnTrue(int percents) {
    constexpr int Certain = 100;
    if (percents > Certain) throw std::invalid_argument("вероятность не может быть больше 100%");
    // The draw is from 0 to 99, so 30 succeeds for 0 to 29, and zero or less never does.
    return Random().Next(Certain) < percents;
}

} // namespace ovelin::foundation::RandomHelper
