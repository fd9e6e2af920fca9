/*
 * Reads the text of a sketch into a `Sketch` and writes that text out again with other marks. The
 * reader takes one line at a time and remembers the last setting, which decides how the indented
 * lines below it are understood; ids are given out only once all sockets are known. Every line is
 * kept, and each socket notes the line and column of its word. Writing back can thus put new marks
 * in the old places and leave the rest of the text as it was. The helpers throw errors without a
 * position, and `Sketch::Parse` adds the source and line.
 */
#include "levels/authoring/design/sketch.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "levels/authoring/design/marks.h"

namespace ovelin::levels {
namespace {

using namespace rules;

// Four columns to a socket, and every other row set in by two, make a honeycomb.
constexpr std::size_t ColumnsPerSocket = 4;
// A row set in by two columns is shifted by half a pitch, 1.035. With 1.8 between rows, the
// nearest sockets of two rows are about 2.08 apart, almost the same as two within a row.
constexpr float SocketPitch = 2.07f;
constexpr float RowPitch = 1.8f;

using Words = std::vector<std::string>;

// Any run of white space separates words, so a blank line gives none.
Words Split(const std::string& text) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

float ReadDecimal(std::string_view text) {
    constexpr float largest = 360;
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Written as a negated comparison so that "nan", which `from_chars` accepts, is refused too.
    if (error != std::errc() || stop != end || !(std::abs(number) <= largest))
        throw DataError(fmt::format("\"{0}\" is no number from -{1} to {1}", text, largest));
    return number;
}

// A name sets mode and goal together: "training" and "eliminate" share a goal and differ in mode.
void ReadGoal(LevelVariant& level, const std::string& name) {
    const std::map<std::string, std::pair<GameMode, GameGoal>> goals = {
        {"training", {GameMode::Train, GameGoal::ElliminateAllEnemies}},
        {"eliminate", {GameMode::Battle, GameGoal::ElliminateAllEnemies}},
        {"paint", {GameMode::Battle, GameGoal::PaintSockets}},
        {"score", {GameMode::Battle, GameGoal::GetScore}},
        {"puzzle", {GameMode::Puzzle, GameGoal::PaintSockets}},
    };
    if (!goals.contains(name)) throw DataError(fmt::format("\"{}\" is no goal", name));
    std::tie(level.GameMode, level.GameGoal) = goals.at(name);
}

InventorySlotData ReadAbility(const Words& words) {
    InventorySlotData slot;
    for (const std::string& word : words) {
        // For "count=3" the name is "count=" and `number` reads "3". Without an equals sign,
        // `find` gives `npos`, which plus one wraps to 0, and the name is empty.
        const std::string name = word.substr(0, word.find('=') + 1);
        const auto number = [&] { return ReadNumber(word.substr(name.size())); };
        if (word == "bomb") slot.AbilityType = AbilityType::Bomb;
        else if (word == "freeze") slot.AbilityType = AbilityType::SocketFreezing;
        else if (word == "ends-turn") slot.SwitchPlayerAfterUse = true;
        else if (word == "closes-inventory") slot.DisableInventoryAfterUse = true;
        else if (name == "count=") slot.ItemsCount = number();
        else if (name == "lifetime=") slot.Lifetime = number();
        else if (name == "wait=") slot.NumberOfMovesAfterWhichAbilityCanBeUsed = number();
        else throw DataError(fmt::format("an ability has no \"{}\"", word));
    }
    // `SelectAbility` means that no word has named a kind. The check has to wait until the end, as
    // the words may come in any order.
    if (slot.AbilityType == AbilityType::SelectAbility)
        throw DataError("an ability is \"bomb\" or \"freeze\"");
    return slot;
}

Sketch::Placement ReadPlacement(const Words& words) {
    // "2-3 B in 14" has four words and names zones; "2 B" does not. The count of words is tested
    // first, so `words[1]` exists when its marks are read. "EP" is refused because it holds two
    // marks.
    const bool hasZones = words.size() == 4 && words[2] == "in";
    if ((words.size() != 2 && !hasZones) || ReadMarks(words[1]).size() != 1)
        throw DataError("expected COUNT MARK, or COUNT MARK in ZONES");
    return {words[1], ReadRange(words[0]), hasZones ? words[3] : ""};
}

void ReadMoves(GeneratorOptions& options, const std::string& text) {
    const IntRange moves = ReadRange(text);
    // The ends may come in either order: "5-2" gives 2 to 5. The least number of moves is at least
    // 1.
    options.MinMoves = std::max(1, std::min(moves.From, moves.To));
    options.MaxMoves = std::max(moves.From, moves.To);
}

void ReadRequirements(GeneratorOptions& options, const Words& words) {
    for (const std::string& word : words) {
        // The branch for "cells=" has to stay ahead of the general one, which would take "cells"
        // for a player's name. Any other NAME=NUMBER, such as "Enemy=4", sets that player's count
        // and switches the mode to fixed counts; a repeated name replaces its earlier number.
        const std::size_t equals = word.find('=');
        if (word == "player-ahead") {
            options.Direction = ScanDirection::TargetPlayerAdvantage;
        } else if (word == "enemy-ahead") {
            options.Direction = ScanDirection::EnemyAdvantage;
        } else if (word == "enemy-move") {
            options.NeedEnemyMove = true;
        } else if (word == "empty-inventory") {
            options.InventoryShouldBeEmpty = true;
        } else if (word.starts_with("cells=")) {
            options.NumberOfCellsRange = ReadRange(word.substr(equals + 1));
        } else if (equals != std::string::npos) {
            options.Mode = SeekMode::FixedCellsCount;
            options.PlayersCellsCount[word.substr(0, equals)] = ReadNumber(word.substr(equals + 1));
        } else {
            throw DataError(fmt::format("\"{}\" cannot be required", word));
        }
    }
}

// Takes every line in order through `ReadLine`, then gives the result through `Finish`.
class SketchReader {
public:
    void ReadLine(const std::string& line) {
        // Kept before anything is decided, comments and blank lines included. Indices into `Lines`
        // therefore match the text, and the current line is the last one while it is being read.
        _sketch.Lines.push_back(line);
        // A comment has to start in the first column. Neither comments nor blank lines end the
        // block they stand in.
        if (line.starts_with("//") || Split(line).empty()) return;

        // Only a space counts as indentation; a line that starts with a tab is read as a setting.
        if (line.front() != ' ') ReadSetting(line);
        else if (_block == "board") ReadRow(line);
        else if (_block == "points") ReadPoint(line);
        else if (_block == "ids") ReadIds(line);
        else throw DataError("an indented line belongs below board:, points: or ids:");
    }

    Sketch Finish() {
        auto& sockets = _sketch.Sockets;
        if (sockets.empty()) throw DataError("there is no socket");
        if (!_ids.empty() && _ids.size() != sockets.size())
            throw DataError(fmt::format("{} ids for {} sockets", _ids.size(), sockets.size()));
        // Without an ids block this fills the list with empty entries, so that all sockets are
        // numbered below.
        _ids.resize(sockets.size());

        // Ids claimed in the text are skipped wherever they stand. The ids "3 . 0 ." give 3, 1, 0
        // and 2.
        int freeId = 0;
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            while (std::ranges::count(_ids, freeId) > 0) ++freeId;
            sockets[i].Id = _ids[i] ? *_ids[i] : freeId++;
        }
        return _sketch;
    }

private:
    void ReadSetting(const std::string& line) {
        // The first colon ends the name, so a value may hold more of them.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) throw DataError("expected NAME: VALUE, or an indented row");
        const std::string name = line.substr(0, colon);
        const Words words = Split(line.substr(colon + 1));
        // Joining the words again trims the value and shrinks runs of spaces to one.
        const std::string value = fmt::to_string(fmt::join(words, " "));

        // Set for every setting, so indented lines below one that has no rows, such as `goal`, are
        // refused.
        _block = name;
        // Abilities, enemy abilities and placements add up over repeated lines. The simple values
        // are replaced by the last line that sets them.
        if (name == "info") _sketch.Level.Info = value;
        else if (name == "goal") ReadGoal(_sketch.Level, value);
        else if (name == "score") _sketch.Level.CellsCountToGet = ReadNumber(value);
        else if (name == "ability") _sketch.Abilities.push_back(ReadAbility(words));
        else if (name == "enemy-ability") _sketch.EnemyAbilities.push_back(ReadAbility(words));
        else if (name == "depth") _sketch.EnemyDepth = std::max(1, ReadNumber(value));
        else if (name == "spare") _sketch.Spare = ReadNumber(value);
        else if (name == "seed") _sketch.Seed = ReadNumber(value);
        else if (name == "turn") _sketch.Turn = ReadDecimal(value);
        else if (name == "bend") _sketch.Bend = ReadDecimal(value);
        else if (name == "place") _sketch.Placements.push_back(ReadPlacement(words));
        else if (name == "moves") ReadMoves(_sketch.Options, value);
        else if (name == "require") ReadRequirements(_sketch.Options, words);
        else if (name == "luck") _sketch.Luck = ReadNumber(value);
        else if (name != "board" && name != "points" && name != "ids")
            throw DataError(fmt::format("there is no setting \"{}\"", name));
    }

    void ReadRow(const std::string& line) {
        // The row is the line's number in the whole text, so a blank or comment line inside the
        // board leaves an empty row. Where the board starts does not matter, as `ShapePebbles`
        // centres the points. Later lines lie lower, hence the minus sign below.
        const auto row = static_cast<float>(_sketch.Lines.size());
        std::size_t column = 0;
        for (const std::string& word : Split(line)) {
            // Searching on from the end of the previous word finds this word's own place, even
            // when the same marks occur earlier in the row.
            column = line.find(word, column);
            const float across = static_cast<float>(column) / ColumnsPerSocket;
            AddSocket({across * SocketPitch, -row * RowPitch}, word, column);
            column += word.size();
        }
    }

    void ReadPoint(const std::string& line) {
        const Words words = Split(line);
        if (words.size() != 3) throw DataError("expected X Y MARKS");
        // The marks are the last word, so the last occurrence is theirs even in "1 1 1", where a
        // search from the front would find X.
        AddSocket({ReadDecimal(words[0]), ReadDecimal(words[1])}, words[2], line.rfind(words[2]));
    }

    void ReadIds(const std::string& line) {
        // A dot leaves the socket to be numbered by `Finish`.
        for (const std::string& word : Split(line))
            _ids.push_back(word == "." ? std::nullopt : std::optional(ReadNumber(word)));
    }

    void AddSocket(Vec2 point, const std::string& word, std::size_t column) {
        // "2Ep" is zone '2' with the marks "Ep", and "." is a socket with no marks. `Split` gives
        // no empty words, so `front` is valid.
        const char zone = word.front() >= '1' && word.front() <= '9' ? word.front() : '\0';
        const std::string marks = word.substr(zone || word.front() == '.' ? 1 : 0);
        // Here an unknown mark is reported with its line.
        ReadMarks(marks);
        // The id stays 0 until `Finish`. The column is that of the whole word, zone digit
        // included.
        _sketch.Sockets.push_back({0, point, marks, zone, _sketch.Lines.size() - 1, column});
    }

    Sketch _sketch;
    std::string _block;
    std::vector<std::optional<int>> _ids;
};

// `marks` needs one text for each socket, in the order of `Sockets`.
std::vector<std::string> LinesWith(const Sketch& sketch, const std::vector<std::string>& marks) {
    std::vector<std::string> lines = sketch.Lines;
    for (std::size_t i = 0; i < sketch.Sockets.size(); ++i) {
        const Sketch::Socket& socket = sketch.Sockets[i];
        std::string& line = lines[socket.Line];
        const bool isFirst = i == 0 || sketch.Sockets[i - 1].Line != socket.Line;
        // At least one space has to remain between words. For sockets in columns 2 and 6, three
        // characters fit in the first place; four would bring the line to size 6 and are refused.
        if (!isFirst && line.size() >= socket.Column)
            throw DataError(fmt::format("\"{}\" is too wide for its place", marks[i - 1]));
        // For the first socket of a line this cuts off the old words from there on, zone digits
        // too, and keeps what stands before them, such as the X and Y of a point. For the later
        // ones it pads with spaces.
        line.resize(socket.Column, ' ');
        line += marks[i].empty() ? "." : marks[i];
    }
    return lines;
}

} // namespace

Sketch Sketch::Parse(std::string_view text, const std::string& source) {
    SketchReader reader;
    std::istringstream stream{std::string(text)};
    // Counted up before each line is read, so it starts from 1 in messages. Errors from `Finish`
    // carry the number of the last line.
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(stream, line);) {
            ++lineNumber;
            reader.ReadLine(line);
        }
        return reader.Finish();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}:{}: {}", source, lineNumber, error.what()));
    }
}

std::string Sketch::BoardWith(const std::vector<std::string>& marks) const {
    const std::vector<std::string> lines = LinesWith(*this, marks);
    std::string text;
    // Takes all lines from the first socket to the last, along with any comments between them.
    // There has to be at least one socket.
    for (std::size_t i = Sockets.front().Line; i <= Sockets.back().Line; ++i)
        text += lines[i] + '\n';
    return text;
}

std::string Sketch::TextWith(const std::vector<std::string>& marks) const {
    std::string text;
    for (const std::string& line : LinesWith(*this, marks)) {
        // Indented lines keep their leading spaces in `name`, so only settings themselves can be
        // dropped here.
        const std::string name = line.substr(0, line.find(':'));
        if (name != "place" && name != "luck" && name != "require") text += line + '\n';
    }
    return text;
}

} // namespace ovelin::levels
