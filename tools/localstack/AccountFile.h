#pragma once
// The accounts kept in a small SQLite file in the stack's state folder, so a returning player is the same
// player after a restart: the account, and beside it everything the player has (bags, homes, pots, books,
// quests, tutorials) and what players share, each change in one transaction, so a stack killed at any
// moment leaves the file whole. Every call reads or writes the file itself, so two stacks on one folder
// share their players. A file that is no readable accounts file, or one of a later layout, is moved aside
// with one line and a fresh one started.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tools/localstack/Accounts.h"

struct sqlite3;

namespace localstack {

class AccountFile : public AccountBook {
public:
    static constexpr const char* FileName = "accounts.sqlite";

    // Opens or makes <folder>/accounts.sqlite, making the folder; `log` hears what became of an
    // unreadable file. Throws std::runtime_error when no accounts file can be opened there.
    AccountFile(const std::filesystem::path& folder, std::function<void(const std::string&)> log);
    ~AccountFile() override;
    AccountFile(const AccountFile&) = delete;
    AccountFile& operator=(const AccountFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    std::optional<Account> Find(const std::string& identity) override;
    Account Add(Account account, const std::string& namePrefix) override;
    void Save(const Account& account) override;
    void Hold(bool held) override { _held = held; }
    void Keep(const Change& change) override;
    std::optional<std::string> StateOf(uint64_t userId) override;
    std::optional<std::string> SharedState() override;
    std::vector<Account> All() override;

    // The layout this stack writes. A file of the first layout (accounts only) is brought to it in
    // place; a file of a later one is moved aside.
    static constexpr int SchemaVersion = 2;

private:
    // SQLITE_OK, or the code of what went wrong with `why` said; `news` tells of a file brought up to
    // this layout, `later` is set for a file of a later layout.
    int Open(std::string& why, std::string& news, bool& later);
    void Close();

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    bool _held = false;
};

}  // namespace localstack
