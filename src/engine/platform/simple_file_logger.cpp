/*
 * Opens the file anew for each append, and flushes before testing the stream so that buffered text
 * cannot fail unnoticed.
 */
#include "engine/platform/simple_file_logger.h"

#include <fstream>

#include "engine/core/error.h"

namespace ovelin::engine {

void SimpleFileLogger::Append(std::string_view text) const {
    std::ofstream file(Path, std::ios::app);
    if (!(file << text << std::flush))
        throw DataError("The log file \"" + Path.string() + "\" cannot be written");
}

} // namespace ovelin::engine
