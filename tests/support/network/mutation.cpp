#include "support/network/mutation.h"

namespace ovelin::test {

std::string Mutation(const std::vector<std::string>& samples, Random& random) {
    const auto below = [&](std::size_t bound) { return random.Next(static_cast<int>(bound)); };
    const auto anyByte = [&] { return static_cast<char>(below(256)); };

    if (below(8) == 0) {
        std::string noise(below(below(50) == 0 ? 5000 : 64), 0);
        for (char& byte : noise) byte = anyByte();
        return noise;
    }

    std::string bytes = samples[below(samples.size())];
    for (int edits = 1 + below(3); edits > 0 && !bytes.empty(); --edits) {
        const int place = below(bytes.size());
        switch (below(8)) {
            case 0: bytes.resize(place); break;
            case 1: bytes.insert(place, 1, anyByte()); break;
            case 2: bytes[place] = anyByte(); break;
            case 3: bytes[place] = bytes[below(bytes.size())]; break;
            // Single bits most often: they leave the message well formed enough to get far.
            default: bytes[place] = static_cast<char>(bytes[place] ^ 1 << below(8));
        }
    }
    return bytes;
}

} // namespace ovelin::test
