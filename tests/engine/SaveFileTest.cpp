/*
 * Checks that a save survives whatever happens to its file: a failed or interrupted write, damaged
 * contents, a failing read or a bad value. A test prepares save.json and often save.json.bak in a
 * temporary folder, opens them as a new start of the game would, and compares the loaded values,
 * the files left behind and the log. Storage subclasses make chosen operations fail and pass the
 * others on to the real disk. Records such as Camp list their fields once, in Describe, for both
 * reading and writing.
 */
#include "engine/services/SaveFile.h"

#include "engine/platform/Storage.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

// Saved as its number (Rescued is 1), so changing the order would change the meaning of existing
// saves.
enum class Status { Captive, Rescued, Robbed };

struct Purse {
    float weight = 0.0f;

    void Describe(RecordFields& fields) { fields("weight", weight); }
    bool operator==(const Purse&) const = default;
};

struct Camp {
    int level = 0;
    Status status = Status::Captive;
    bool visited = false;
    Purse purse{};

    // The limits are inclusive. One value outside them makes the whole record invalid, while a
    // field that is absent keeps its default.
    void Describe(RecordFields& fields) {
        fields("level", level, 0, 10);
        fields("status", status, Status::Captive, Status::Robbed);
        fields("visited", visited);
        fields("purse", purse);
    }
    bool operator==(const Camp&) const = default;
};

constexpr DateTime LeapDay = local_days(2024y / 2 / 29) + 23h + 59min + 58s + 250ms;

/// A disk on which one operation fails, a write halfway through. A killed process attempts no later ones either.
class FaultyStorage final : public Storage {
public:
    // Operations are counted from 0, starting at this call, so whatever the storage did before
    // does not matter.
    void FailAt(int operation, bool killed) {
        failing = operation;
        staysDown = killed;
        count = 0;
    }
    // Tells whether the chosen operation was reached at all: failing at 4 needs a count of 5.
    bool Failed() const { return count > failing; }

    bool Write(const std::string& path, std::string_view bytes) override {
        // Looks at the count before Works advances it, so half of the bytes land on disk just for
        // the operation that is about to fail.
        if (count == failing) Storage::Write(path, bytes.substr(0, bytes.size() / 2));
        if (!Works()) return false;
        unsynced = path;
        return Storage::Write(path, bytes);
    }
    bool Sync(const std::string& path) override {
        if (!Works()) return false;
        // Syncing another path, such as the folder, does not make the written file durable.
        if (path == unsynced) unsynced.clear();
        return Storage::Sync(path);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        if (!Works()) return false;
        EXPECT_NE(from, unsynced) << "a power cut now would leave an empty file";
        return Storage::Rename(from, to);
    }
    bool Remove(const std::string& path) override { return Works() && Storage::Remove(path); }

private:
    // Each call uses up one number. With failing at 1, operations 0, 1 and 2 give true, false,
    // true, or true, false, false once killed.
    bool Works() {
        const int operation = count++;
        return staysDown ? operation < failing : operation != failing;
    }

    // Nothing fails until FailAt is called.
    int failing = std::numeric_limits<int>::max();
    int count = 0;
    bool staysDown = false;
    std::string unsynced;
};

class SaveFiles : public testing::Test {
protected:
    /// What a new start of the game finds in a folder.
    static std::unique_ptr<SaveFile> Open(const Testing::TemporaryFolder& in, Storage& storage = Storage::Disk()) {
        auto file = std::make_unique<SaveFile>(in.Path() + "save.json", storage);
        file->Read();
        return file;
    }

    Testing::TemporaryFolder folder;
    Testing::LogRecorder log;
};

TEST_F(SaveFiles, BringBackEveryKindOfValueAndKeepUnknownKeys) {
    // Neither "newer" nor the "flag" inside the camp is known to the code below; both must still
    // be there after the flush.
    folder.Write("save.json", R"({"newer": [1, 2], "camp": {"flag": "red"}})");
    const Camp camp{3, Status::Robbed, true, {0.1f}};
    auto file = Open(folder);
    file->Save("coins", std::numeric_limits<int>::max());
    file->Save("name", std::string("Привет \"you\""));
    file->Save("due", LeapDay);
    file->Save("camp", camp);
    ASSERT_TRUE(file->Flush());

    file = Open(folder);
    EXPECT_EQ(file->Load("coins", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(file->Load("name", std::string()), "Привет \"you\"");
    EXPECT_EQ(file->Load("due", DateTime()), LeapDay);
    EXPECT_EQ(file->Load("camp", Camp()), camp);
    EXPECT_EQ(file->Load("absent", camp), camp);
    // 0.1f must be written in its short form, not as 0.100000001; the line break after it shows
    // that no more digits follow.
    EXPECT_THAT(folder.Read("save.json"), AllOf(HasSubstr("newer"), HasSubstr("red"), HasSubstr("\"weight\": 0.1\n"),
                                                HasSubstr("2024-02-29T23:59:58.250")));
    // The backup holds the state from before the flush, which had no coins yet.
    EXPECT_THAT(folder.Read("save.json.bak"), Not(HasSubstr("coins")));
    EXPECT_EQ(log.Problems(), "");
}

TEST_F(SaveFiles, LeaveTheOldOrTheNewStateWhicheverOperationOfAFlushFails) {
    for (const bool killed : {false, true}) {
        int operation = 0;
        // Fails operation 0, then 1 and so on, until a flush finishes without reaching the chosen
        // one. By then each of its operations has failed once.
        for (;; ++operation) {
            SCOPED_TRACE(testing::Message() << "operation " << operation << (killed ? ", killed" : ""));
            const Testing::TemporaryFolder data;
            data.Write("save.json", R"({"coins": 1, "keys": 1})");
            FaultyStorage storage;
            const auto file = Open(data, storage);
            file->Save("coins", 2);
            file->Save("keys", 2);
            // Set after opening and saving, so that only the operations of the flush are counted.
            storage.FailAt(operation, killed);
            log.Clear();
            const bool flushed = file->Flush();
            EXPECT_EQ(log.Errors().empty(), flushed);

            log.Clear();
            // Read through the real disk, as the next start would do it.
            const auto found = Open(data);
            // After a reported success the new state must be there. After a failure either will
            // do, because the last sync can fail when the new file is already in place.
            EXPECT_THAT(found->Load("coins", 0), testing::AnyOf(flushed ? 2 : 1, 2));
            // Both keys were changed together, so differing values would mean a mixture of the two
            // states.
            EXPECT_EQ(found->Load("keys", 0), found->Load("coins", 0));
            // What an interrupted flush leaves lying about must not be reported as damage.
            EXPECT_EQ(log.Problems(), "");
            if (!storage.Failed()) break;
        }
        EXPECT_GE(operation, 4) << "write, sync, rename and sync again";
    }
}

TEST_F(SaveFiles, MoveADamagedFileAsideAndFallBackToTheBackup) {
    // Correct JSON, but nested 100000 deep, which could exhaust the stack of a parser that
    // recurses.
    const std::string bottomless = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Empty, cut short, not an object, all zeros, invalid UTF-8 and too deep.
    const std::string damaged[] = {"", R"({"coins": 9)", "[9]", std::string(64, '\0'), "{\"\xff\": 9}", bottomless};
    folder.Write("save.json.bak", R"({"coins": 7})");
    int number = 0;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 20));
        folder.Write("save.json", text);
        log.Clear();
        EXPECT_EQ(Open(folder)->Load("coins", 0), 7);
        EXPECT_EQ(log.Errors().size(), 1u);

        // The first start moved the damaged file away but flushed nothing, so this one finds no
        // save at all and must reach the backup again.
        const auto afterAKill = Open(folder);
        EXPECT_EQ(afterAKill->Load("coins", 0), 7);
        ASSERT_TRUE(afterAKill->Flush());
        // Numbers go up from 1 to 6, so no damaged file replaces an earlier one.
        EXPECT_EQ(folder.Read("save.json.damaged-" + std::to_string(++number)), text);
    }

    folder.Write("save.json", "?");
    folder.Write("save.json.bak", "!");
    // With both files unusable the caller's default is all that remains.
    EXPECT_EQ(Open(folder)->Load("coins", -1), -1);
    EXPECT_EQ(folder.Read("save.json.bak.damaged-1"), "!");
}

TEST_F(SaveFiles, NeverOverwriteADamagedFileThatWillNotMove) {
    struct StuckStorage final : Storage {
        bool Rename(const std::string& from, const std::string& to) override {
            // Refuses to move the save itself but lets other renames through, including one that
            // would put a new file in its place. It is Flush that has to hold back.
            return !from.ends_with("save.json") && Storage::Rename(from, to);
        }
    } storage;
    folder.Write("save.json", "precious");
    EXPECT_FALSE(Open(folder, storage)->Flush());
    EXPECT_EQ(folder.Read("save.json"), "precious");
}

TEST_F(SaveFiles, MoveAsideWithoutOpeningWhatIsNotAPlainFile) {
    folder.Write("save.json.bak", R"({"coins": 7})");
    const std::string file = folder.Path() + "save.json";
    for (const auto& make :
         {+[](const char* path) { return mkfifo(path, 0600); }, +[](const char* path) { return mkdir(path, 0700); }}) {
        ASSERT_EQ(make(file.c_str()), 0);
        log.Clear();
        // Opening a pipe for reading waits for a writer, so a start that opened it would hang
        // here.
        EXPECT_EQ(Open(folder)->Load("coins", 0), 7);
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("save.json is not a plain file; it is kept as")));
    }
    EXPECT_TRUE(std::filesystem::is_directory(file + ".damaged-2"));
}

TEST_F(SaveFiles, TryAFailingReadAgainAndOnlyThenCarryOnFromTheBackupAndSayWhy) {
    /// Reading the save itself fails as often as asked, as the system does: with errno set.
    struct FlakyStorage final : Storage {
        int failures = 0;
        std::optional<std::string> Read(const std::string& path) override {
            // Reads of other paths leave the counter alone, because the name is tested first. With
            // failures at 2, the first two reads of the save fail and the third succeeds.
            if (!path.ends_with("save.json") || failures-- <= 0) return Storage::Read(path);
            errno = EIO;
            return std::nullopt;
        }
    } storage;
    for (const int failures : {1, 2}) {
        folder.Write("save.json", R"({"coins": 2})");
        folder.Write("save.json.bak", R"({"coins": 1})");
        storage.failures = failures;
        log.Clear();
        const auto file = Open(folder, storage);
        // 2 is from the save and 1 from the backup, so falling back too early would show. A read
        // that succeeds in the end leaves nothing in the log.
        EXPECT_EQ(file->Load("coins", 0), 2) << failures;
        ASSERT_TRUE(file->Flush());
        EXPECT_EQ(Open(folder)->Load("coins", 0), 2) << failures;
        EXPECT_EQ(log.Problems(), "");
    }

    // The flushes above replaced the backup, so it needs its old value again.
    folder.Write("save.json.bak", R"({"coins": 1})");
    // Reading never succeeds now, so the attempts must come to an end by themselves.
    storage.failures = std::numeric_limits<int>::max();
    log.Clear();
    EXPECT_EQ(Open(folder, storage)->Load("coins", 0), 1);
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("could not be read (" + std::generic_category().message(EIO)),
                                                Not(HasSubstr("is damaged")))));
    EXPECT_EQ(log.Count("Carrying on from the backup"), 1);
    // The save could not be read but may be intact, so it is set aside with its contents and not
    // overwritten.
    EXPECT_THAT(folder.Read("save.json.damaged-1"), HasSubstr("2"));
}

TEST_F(SaveFiles, SayWhyAWriteFailed) {
    struct RefusingStorage final : Storage {
        int reason = 0;
        bool Write(const std::string&, std::string_view) override {
            // The reason must reach the log unchanged, so nothing between the failed write and the
            // message may disturb errno. Two different codes show that the text follows it.
            errno = reason;
            return false;
        }
    } storage;
    for (const int reason : {ENOSPC, EROFS}) {
        storage.reason = reason;
        log.Clear();
        EXPECT_FALSE(Open(folder, storage)->Flush());
        EXPECT_THAT(log.Errors(),
                    ElementsAre(HasSubstr("could not be written: " + std::generic_category().message(reason))));
    }
}

TEST_F(SaveFiles, GiveTheDefaultAndAWarningForABadValueAndLoadTheRest) {
    // For each bad value, the fallback must come back with exactly one warning, and the good value
    // beside it must still load.
    const auto expectFallback = [&](const auto& fallback, std::initializer_list<std::string> values) {
        for (const std::string& value : values) {
            SCOPED_TRACE(value);
            folder.Write("save.json", R"({"good": 5, "bad": )" + value + "}");
            log.Clear();
            const auto file = Open(folder);
            EXPECT_EQ(file->Load("bad", fallback), fallback);
            EXPECT_EQ(file->Load("good", 0), 5);
            EXPECT_EQ(log.Warnings().size(), 1u);
        }
    };
    // No conversion is attempted: text, fractions and true are not numbers here. The last three
    // are just above and just below the range of int, and 2^64 - 1, which would become -1 if cut
    // to 32 bits.
    expectFallback(3, {"\"4\"", "4.5", "null", "true", "2147483648", "-2147483649", "18446744073709551615"});
    // 1e39 is valid JSON but above the largest float, about 3.4e38.
    expectFallback(0.5f, {"1e39", "[]"});
    expectFallback(true, {"0"});
    expectFallback(std::string("none"), {"4"});
    // 2023 had no 29 February, hours end at 23, and a decimal point needs digits after it.
    expectFallback(LeapDay, {"0", R"("soon")", R"("2023-02-29T00:00:00")", R"("2024-01-01T24:00:00")",
                             R"("2024-01-01T00:00:00.")"});
    // A record is taken whole or not at all: level 2 is fine but status 3 lies beyond Robbed, so
    // the result is the fallback with level 1, not a camp with level 2.
    expectFallback(Camp{.level = 1}, {"7", R"({"level": 11})", R"({"level": 2, "status": 3})", R"({"purse": 1})",
                                      R"({"visited": true, "purse": {"weight": "a"}})"});
    // The limits of a plain value work the same way: the stored 5 is above 4, so the default 1 is
    // returned.
    EXPECT_EQ(Open(folder)->Load("good", 1, 0, 4), 1);
}

TEST_F(SaveFiles, ShareTheirRecordsWithCompactJsonText) {
    EXPECT_EQ(ToJson(Camp{2, Status::Rescued, true, {2.5f}}),
              R"({"level":2,"status":1,"visited":true,"purse":{"weight":2.5}})");
    EXPECT_EQ(FromJson<Camp>(R"({"status":2})"), Camp{.status = Status::Robbed});
    // Text that is cut short or holds a value out of range gives no record, and not one with
    // defaults.
    EXPECT_EQ(FromJson<Camp>(R"({"status":)"), std::nullopt);
    EXPECT_EQ(FromJson<Camp>(R"({"level":-1})"), std::nullopt);
    // Each float must return bit for bit, including a third, which has no exact decimal form, and
    // the largest one.
    for (const float weight : {1.0f / 3.0f, 7.038531e-26f, 16777216.0f, std::numeric_limits<float>::max()})
        EXPECT_EQ(FromJson<Purse>(ToJson(Purse{weight})), Purse{weight});
}

} // namespace
} // namespace Engine
