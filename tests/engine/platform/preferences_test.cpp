/*
 * Tests a preference store that keeps typed values in an SQLite file, above all when saving goes
 * wrong. A store reads the file when it is made, answers from memory and writes its changes on a
 * flush or when it is destroyed. The tests therefore use short-lived stores to save and to look at
 * what is really on disk. Around them they damage, lock or write-protect the file, or kill the
 * process, and the log tells what was reported.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/platform/preferences/database.h"
#include "engine/platform/preferences/preferences.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Takes the right to write from a folder and its files, even when the tests run as root.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : _folder(std::move(folder)) {
        constexpr uid_t nobody = 65534;
        // Rights go first, while the process may still change them. Root ignores file rights, so
        // it then acts as another user; the real user id stays, which lets the destructor switch
        // back.
        Permit(fs::perms{0555});
        EXPECT_EQ(seteuid(getuid() == 0 ? nobody : getuid()), 0);
    }
    ~ReadOnly() {
        // The reverse order: only the owner or root may give the rights back.
        EXPECT_EQ(seteuid(getuid()), 0);
        Permit(fs::perms{0755});
    }

private:
    void Permit(fs::perms rights) const {
        for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, rights);
        fs::permissions(_folder, rights);
    }

    fs::path _folder;
};

struct PreferenceStore : testing::Test {
    // The temporary store is destroyed at the end of the statement, and that saves the value.
    void SaveLevel(int level) const { Preferences(Folder).SetInt("Level", level); }
    int SavedLevel() const { return Preferences(Folder).GetInt("Level"); }

    TestWorld Log;
    TempFolder Temp;
    fs::path Folder = Temp.Path();
    fs::path File = Folder / "preferences.db";
};

TEST_F(PreferenceStore, KeepsEachValueWithItsTypeWithoutAFlush) {
    // The characters %, ? and # have a meaning in SQLite's URI file names and must be taken
    // literally here.
    const fs::path folder = Folder / "not yet made" / "50%25?#";
    // The length of 35 bytes is given because the text contains a zero byte, at which a plain
    // literal would end.
    const std::string text("Да\0'); DROP TABLE preferences; --", 35);
    {
        Preferences store(folder);
        store.SetString(text, text);
        store.SetString("Digits", "007");
        store.SetString("Empty", "");
        store.SetFloat("Volume", -11);
        store.SetInt("Count", -3);
        store.SetInt("Gone", 1);
        store.Flush();
        // The flush has already saved this key, so the deletion must reach the file too.
        store.DeleteKey("Gone");
    }
    ASSERT_TRUE(exists(folder / "preferences.db"));
    const Preferences store(folder);
    EXPECT_EQ(store.GetString(text), text);
    EXPECT_EQ(store.GetString("Digits"), "007");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetFloat("Volume"), -11);
    EXPECT_EQ(store.GetInt("Count"), -3);
    // A string is not converted to a number: the default comes back, not 7.
    EXPECT_EQ(store.GetInt("Digits", 5), 5);
    EXPECT_FALSE(store.HasKey("Gone"));
}

TEST_F(PreferenceStore, SetsAsideWhatItCannotReadAndBeginsAnew) {
    // In turn: no SQLite file at all, one cut off within a page (5000 is no multiple of 512, the
    // smallest page size), one with overwritten bytes in the middle, and a sound database with the
    // wrong columns.
    const std::function<void()> damages[] = {
        [&] { Temp.Write("preferences.db", "This is no database, and never was."); },
        [&] { fs::resize_file(File, 5000); },
        [&] { std::fstream(File).seekp(8192) << "The index is broken, not the rows."; },
        [&] {
            Database(File, Database::Access::ReadWrite)
                .Execute("ALTER TABLE preferences RENAME COLUMN value TO other");
        },
    };
    int count = 0;
    for (const auto& damage : damages) {
        // Files set aside in earlier rounds stay in the folder, so the number rises with each
        // round.
        const std::string aside = fmt::format("preferences.db.unreadable-{}", ++count);
        SaveLevel(3);
        damage();
        // Read before a store opens the file, to show that it is set aside byte for byte.
        const std::string damaged = ReadFile(File);

        EXPECT_EQ(SavedLevel(), 0);
        EXPECT_THAT(Log.TakeWarnings(), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(ReadFile(Folder / aside), damaged);
        SaveLevel(4);
        EXPECT_EQ(SavedLevel(), 4);
    }
}

TEST_F(PreferenceStore, PlaysOnInAReadOnlyFolderAndSavesOnceItCan) {
    SaveLevel(3);
    auto readOnly = std::make_unique<ReadOnly>(Folder);
    Preferences store(Folder);
    EXPECT_EQ(store.GetInt("Level"), 3);

    store.SetInt("Level", 4);
    EXPECT_FALSE(store.Flush());
    // The second failure must not be logged again; the check below expects a single error.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetInt("Level"), 4);
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr(File.string())));

    readOnly.reset();
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(PreferenceStore, ReportsAFolderThatCannotBeMade) {
    const fs::path folder = Temp.Write("file", "") / "data";
    // The parent is a plain file, so no folder can be created below it.
    Preferences(folder).SetInt("Level", 1);
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));

    // The reason says what is wrong with the place.
    fs::create_symlink(Folder / "gone" / "preferences.db", File);
    Preferences(Folder).SetInt("Level", 1);
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("No such file or directory")));
}

TEST_F(PreferenceStore, KeepsTheWritesOfASecondRunningCopy) {
    SaveLevel(1);
    {
        Preferences first(Folder);
        Preferences second(Folder);
        first.SetInt("Level", 2);
        EXPECT_TRUE(first.Flush());
        // This copy still remembers Level as 1. It may write only the key it changed, or it would
        // undo the 2 saved by the first.
        second.SetString("Language", "French");
    }
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_EQ(Preferences(Folder).GetString("Language"), "French");
}

TEST_F(PreferenceStore, MergesAKeyWithWhatASecondCopySavedAfterItsOwnWriteFailed) {
    const PreferenceMerge higher = [](const PreferenceValue& saved, const PreferenceValue& own) {
        return std::max(std::get<int>(saved), std::get<int>(own));
    };
    SaveLevel(1);
    auto readOnly = std::make_unique<ReadOnly>(Folder);
    Preferences first(Folder);
    first.SetMerge("Level", higher);
    first.SetInt("Level", 2);
    EXPECT_FALSE(first.Flush());
    readOnly.reset();

    Preferences second(Folder);
    second.SetInt("Level", 3);
    EXPECT_TRUE(second.Flush());

    // A write of another key carries the failed one along, which must not undo the other copy's.
    first.SetString("Language", "French");
    EXPECT_TRUE(first.Flush());
    // The merge gets the saved 3 and the failed 2 and keeps 3. The first copy also takes the
    // result into its own memory.
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_EQ(first.GetInt("Level"), 3);
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PreferenceStore, NeverOverwritesAStoreThatWasLockedAtTheStart) {
    SaveLevel(30);
    // Optional, so that the lock can be released in the middle of the test.
    std::optional<Database> holder(std::in_place, File, Database::Access::ReadWrite);
    holder->Execute("PRAGMA locking_mode = EXCLUSIVE");
    holder->Execute("BEGIN EXCLUSIVE");
    {
        Preferences store(Folder);
        holder.reset();
        // The file could be written by now, but this store never learned what is in it, so it must
        // refuse to the end.
        store.SetInt("Level", 1);
    }
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("another program"), HasSubstr("saved")));
    EXPECT_EQ(SavedLevel(), 30);
}

/// Makes every new connection kill the process as it writes its fourth row.
int KillAtFourthRow(sqlite3* connection, char**, const sqlite3_api_routines*) {
    // SQLite calls this for each changed row while the transaction is still open, so the kill
    // comes before the commit.
    const auto onRow = [](void*, int, const char*, const char*, sqlite3_int64 row) {
        if (row == 4) std::raise(SIGKILL);
    };
    sqlite3_update_hook(connection, onRow, nullptr);
    return SQLITE_OK;
}

TEST_F(PreferenceStore, HasTheLastWholeFlushAfterAKillWhileSaving) {
    const auto saveTwice = [this] {
        // Applies to every connection opened later in this process. The exit test runs the
        // function in a child process, so the parent's own stores are not affected.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(KillAtFourthRow));
        Preferences store(Folder);
        // Each flush writes two rows, so the fourth one is Level in the second flush.
        for (const int level : {1, 2}) {
            // Too long for the cache, so that the unfinished write reaches the disk.
            store.SetString("Campaign", std::string(4'000'000, static_cast<char>('0' + level)));
            store.SetInt("Level", level);
            store.Flush();
        }
    };
    EXPECT_EXIT(saveTwice(), testing::KilledBySignal(SIGKILL), "");
    {
        // Here the remains of the broken write cannot be cleared away on disk, yet the old value
        // must be readable. The next read may repair the file.
        const ReadOnly readOnly(Folder);
        EXPECT_EQ(SavedLevel(), 1);
    }
    EXPECT_EQ(SavedLevel(), 1);
    // The last character names the flush that the long text came from, so a mix of both would
    // show.
    EXPECT_EQ(Preferences(Folder).GetString("Campaign").back(), '1');
}

} // namespace
} // namespace ovelin::test
