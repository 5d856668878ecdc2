#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/prefs.h"

struct sqlite3;

namespace Kestrune::Prefs {

using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamaged) : std::runtime_error(message), damaged(isDamaged) {}

    bool damaged;  ///< The fault lies in the file's content, not in the disk or its permissions.
};

/// The file behind the preferences store. Every operation throws `DatabaseError`.
class Database {
public:
    /// Creates the file when it is missing, and checks it when it is not.
    explicit Database(const std::string& path);

    Values ReadAll();
    /// Stores the `changed` keys, all or none. A key that `values` lacks is deleted.
    void Write(const Keys& changed, const Values& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Kestrune::Prefs
