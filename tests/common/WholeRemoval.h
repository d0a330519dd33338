#pragma once

// Qt's removal of a folder passes over the entries whose names it cannot read (names not UTF-8,
// which the tests of such names make), and over folders a test left without write access, so
// QTemporaryDir leaves the folder behind in /tmp. The standard library names entries by their
// bytes: a test's home and scratch folders are removed with it, whole.

#include <QFile>
#include <QString>

#include <filesystem>
#include <system_error>

namespace mvtest {

inline void removeWhole(const QString &folder)
{
    namespace fs = std::filesystem;
    const fs::path root(QFile::encodeName(folder).toStdString());
    std::error_code error;
    if (fs::remove_all(root, error) != static_cast<std::uintmax_t>(-1) && !error)
        return;
    // A folder without write access keeps its entries: give the folders back to their owner.
    error.clear();
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    error.clear();
    fs::remove_all(root, error);
}

} // namespace mvtest
