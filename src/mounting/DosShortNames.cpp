#include "mounting/DosShortNames.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <dirent.h>

#include "core/Dialect.h"
#include "core/TextCleanup.h"
#include "mounting/DosboxXNameTables.h"
#include "platform/TextCompare.h"

namespace mounting {

namespace {

// One folder of DOSBox's directory cache while it is read in. The numbers a long name gets
// depend on the names already cached, so the names are taken strictly in the host's order, and
// the searches below keep DOSBox's own comparisons (and their quirks).
class FolderCache
{
public:
    // `madeUp`: the emulator makes up a short name for the entry whatever its length (DOSBox-X
    // for a name with a character that became a control byte, now "_").
    std::string add(const std::string &name, bool madeUp = false)
    {
        m_entries.push_back({name, {}, 0});
        Entry &entry = m_entries.back();
        createShortName(entry, madeUp);
        insertSorted(m_files, &entry);
        return entry.shortname;
    }

private:
    struct Entry
    {
        std::string orgname;
        std::string shortname;
        long shortNr = 0;
    };

    static int compareBytes(const std::string &a, const std::string &b)
    {
        return std::strcmp(a.c_str(), b.c_str());
    }

    // Before the first name that sorts after it, as DOSBox inserts; the list is kept sorted, so
    // a binary search finds that place (a folder may hold thousands of games).
    static void insertSorted(std::vector<Entry *> &list, Entry *entry)
    {
        const auto at
            = std::upper_bound(list.begin(), list.end(), entry, [](const Entry *a, const Entry *b) {
                  return compareBytes(a->shortname, b->shortname) < 0;
              });
        list.insert(at, entry);
    }

    static std::string upcase(std::string text)
    {
        for (char &ch : text) {
            if (ch >= 'a' && ch <= 'z')
                ch = char(ch - 'a' + 'A');
        }
        return text;
    }

    static std::string removeTrailingDot(std::string name)
    {
        const std::size_t len = name.size();
        if (len && name[len - 1] == '.') {
            if (len == 1 || (len == 2 && name[0] == '.'))
                return name;
            name.pop_back();
        }
        return name;
    }

    // Whether a cached entry has this short name already.
    bool shortNameTaken(const std::string &name) const
    {
        const std::string wanted = removeTrailingDot(name);
        long low = 0;
        long high = long(m_files.size()) - 1;
        while (low <= high) {
            const long mid = (low + high) / 2;
            const int res = compareBytes(wanted, m_files[std::size_t(mid)]->shortname);
            if (res > 0)
                low = mid + 1;
            else if (res < 0)
                high = mid - 1;
            else
                return true;
        }
        return false;
    }

    // Compares a long name with a short name up to the "~" of the short name, so that all the
    // short names made from one beginning compare equal.
    static int compareShortname(const std::string &compareName, const std::string &shortName)
    {
        const std::size_t tilde = shortName.find('~');
        if (tilde == std::string::npos)
            return compareBytes(compareName, shortName);
        std::size_t compareCount1 = tilde;
        const std::size_t numberSize = std::strcspn(shortName.c_str() + tilde, ".");
        std::size_t compareCount2 = std::strcspn(compareName.c_str(), ".");
        if (compareCount2 > 8)
            compareCount2 = 8;
        if (compareCount2 > compareCount1 + numberSize)
            compareCount1 = compareCount2 - numberSize;
        return std::strncmp(compareName.c_str(), shortName.c_str(), compareCount1);
    }

    // The number the next short name of this beginning gets: one more than the number of the
    // last one found by a binary search, not necessarily the highest.
    long shortNameId(const std::string &name) const
    {
        if (m_longNames.empty())
            return 1;
        long foundNr = 0;
        long low = 0;
        long high = long(m_longNames.size()) - 1;
        while (low <= high) {
            long mid = (low + high) / 2;
            const int res = compareShortname(name, m_longNames[std::size_t(mid)]->shortname);
            if (res > 0) {
                low = mid + 1;
            } else if (res < 0) {
                high = mid - 1;
            } else {
                do {
                    foundNr = m_longNames[std::size_t(mid)]->shortNr;
                    ++mid;
                } while (std::size_t(mid) < m_longNames.size()
                         && compareShortname(name, m_longNames[std::size_t(mid)]->shortname) == 0);
                break;
            }
        }
        return foundNr + 1;
    }

    void createShortName(Entry &entry, bool madeUp)
    {
        std::string upper = upcase(entry.orgname);
        const std::size_t before = upper.size();
        upper.erase(std::remove(upper.begin(), upper.end(), ' '), upper.end());
        bool createShort = madeUp || upper.size() != before;

        std::string tmpName = upper;
        std::size_t len = 0;
        std::size_t pos = tmpName.find('.');
        if (pos != std::string::npos) {
            // Leading dots go when the "extension" is longer than three letters.
            if (tmpName.size() - pos > 4) {
                const std::size_t dots = tmpName.find_first_not_of('.');
                tmpName.erase(0, dots == std::string::npos ? tmpName.size() : dots);
                createShort = true;
            }
            pos = tmpName.find('.');
            len = pos != std::string::npos ? pos : tmpName.size();
        } else {
            len = tmpName.size();
        }

        createShort = createShort || len > 8;
        if (!createShort)
            createShort = shortNameTaken(tmpName);

        if (createShort) {
            entry.shortNr = shortNameId(tmpName);
            const std::string number = std::to_string(entry.shortNr);
            const std::size_t tocopy = len + number.size() + 1 > 8 ? 8 - number.size() - 1 : len;
            std::string shortname = tmpName.substr(0, tocopy) + '~' + number;
            if (pos != std::string::npos) {
                const std::size_t last = tmpName.rfind('.');
                shortname += tmpName.substr(last, 4);
                if (shortname.size() > 12)
                    shortname.resize(12);
            }
            entry.shortname = shortname;
            insertSorted(m_longNames, &entry);
        } else {
            entry.shortname = tmpName;
        }
        entry.shortname = removeTrailingDot(entry.shortname);
    }

public:
    // The short name of an entry that DOS takes as it is, before the other names of its folder are
    // looked at: its name in capitals, without a trailing dot. None for a name DOSBox shortens
    // whatever its folder holds (blanks, a base longer than 8, an extension longer than 3).
    static std::optional<std::string> unchangedName(const std::string &name)
    {
        const std::string upper = upcase(name);
        if (upper.find(' ') != std::string::npos)
            return std::nullopt;
        const std::size_t pos = upper.find('.');
        if (pos != std::string::npos && upper.size() - pos > 4)
            return std::nullopt;
        if ((pos != std::string::npos ? pos : upper.size()) > 8)
            return std::nullopt;
        return removeTrailingDot(upper);
    }

private:
    std::deque<Entry> m_entries;
    std::vector<Entry *> m_files;
    std::vector<Entry *> m_longNames;
};

} // namespace

namespace {

using RawNames = std::vector<std::string>;

std::vector<std::string> shortNamesOf(const RawNames &names, const std::vector<bool> &madeUp = {})
{
    FolderCache cache;
    std::vector<std::string> shortNames;
    shortNames.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        shortNames.push_back(cache.add(names[i], i < madeUp.size() && madeUp[i]));
    return shortNames;
}

// Whether the name reaches us: Qt leaves out of its listings a name whose bytes are not UTF-8 (a
// Latin-1 or code page 437 name from an old archive), and so does DOSBox-X.
bool isUtf8Name(const std::string &name)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(name.data(), qsizetype(name.size())));
    return !utf8.hasError();
}

bool isAsciiName(const std::string &name)
{
    return std::all_of(name.begin(), name.end(), [](char ch) { return uchar(ch) < 0x80; });
}

// A name as one emulator's directory cache takes it: the bytes it numbers it by, and whether it
// makes up a short name for it whatever its length.
struct SeenName
{
    std::string bytes;
    bool madeUp = false;
};

// One way an emulator reads a folder's names: byte for byte (DOSBox, Staging 0.80), only the
// UTF-8 ones byte for byte (as Qt lists them), or turned into a code page as DOSBox-X does.
struct NameView
{
    enum class Kind { Bytes, Utf8, Page };
    Kind kind = Kind::Bytes;
    const FileNamePage *page = nullptr;

    // How the view sees the entry `name`; nullopt for an entry it does not list.
    std::optional<SeenName> see(const std::string &name) const
    {
        if (kind == Kind::Bytes || isAsciiName(name))
            return SeenName {name, false};
        if (kind == Kind::Utf8)
            return isUtf8Name(name) ? std::optional<SeenName>(SeenName {name, false})
                                    : std::nullopt;
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = utf8(QByteArrayView(name.data(), qsizetype(name.size())));
        if (utf8.hasError())
            return std::nullopt;
        SeenName seen;
        seen.bytes.reserve(std::size_t(decoded.size()));
        for (const QChar ch : decoded) {
            const char16_t u = ch.unicode();
            if (u < 0x80) {
                seen.bytes.push_back(char(u));
                continue;
            }
            const auto at = std::lower_bound(
                page->chars.begin(), page->chars.end(), u,
                [](const CodePageChar &c, char16_t wanted) { return c.unicode < wanted; });
            if (at == page->chars.end() || at->unicode != u)
                return std::nullopt;
            if (at->byte == 0) {
                seen.bytes.push_back('_');
                seen.madeUp = true;
            } else {
                seen.bytes.push_back(char(at->byte));
            }
        }
        return seen;
    }

    std::string key() const
    {
        switch (kind) {
        case Kind::Bytes:
            return "b";
        case Kind::Utf8:
            return "u";
        case Kind::Page:
            break;
        }
        return "p" + std::to_string(page->codePage);
    }
};

// Every way of reading a folder the program knows of: byte for byte, only the UTF-8 names, and
// DOSBox-X in each of its code pages (one for each list of characters).
std::vector<NameView> everyNameView()
{
    std::vector<NameView> views {{NameView::Kind::Bytes, nullptr}, {NameView::Kind::Utf8, nullptr}};
    std::vector<const CodePageChar *> lists;
    for (const FileNamePage &page : dosboxXFileNamePages()) {
        if (std::find(lists.begin(), lists.end(), page.chars.data()) != lists.end())
            continue;
        lists.push_back(page.chars.data());
        views.push_back({NameView::Kind::Page, &page});
    }
    return views;
}

// The ways the emulator of `reading` may read a folder. DOSBox 0.74-3 and Staging 0.80.1 take the
// names byte for byte; DOSBox-X 2023.03.31 (and the DOSBox-X releases the program knows with it)
// turns them into the code page DOS is in. For another emulator, a DOSBox-X in a code page it was
// not seen in, or one older than those, every way the program knows.
std::vector<NameView> nameViewsOf(const NameReading &reading)
{
    const EmulatorFacts &facts = reading.emulator;
    if (facts.variant == core::EmulatorVariant::None)
        return everyNameView();
    switch (core::familyOf(facts)) {
    case core::EmulatorFamily::PlainDOSBox:
        return {{NameView::Kind::Bytes, nullptr}};
    case core::EmulatorFamily::Staging:
        if (core::stagingRelease(facts) == 80)
            return {{NameView::Kind::Bytes, nullptr}};
        return everyNameView();
    case core::EmulatorFamily::DOSBoxX:
        break;
    }
    const int year = facts.buildYear();
    if (year != 0 && year < 2022)
        return everyNameView();
    if (const FileNamePage *page = dosboxXFileNamePage(reading.codePage))
        return {{NameView::Kind::Page, page}};
    std::vector<NameView> views = everyNameView();
    views.erase(views.begin(), views.begin() + 2);
    return views;
}

std::string viewsKey(const std::vector<NameView> &views)
{
    std::string key;
    for (const NameView &view : views)
        key += view.key() + ' ';
    return key;
}

// The entries of the folder byte for byte, as the system reads them and DOSBox and Staging see
// them, names that are not UTF-8 among them; nullopt when the folder cannot be read.
std::optional<RawNames> rawFolderEntries(const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    RawNames names;
    while (const dirent *entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// The short names of a folder's entries as the emulator gives them, read in each of the ways
// `views` it may read the folder. Where they differ, or one of them does not list the entry, DOS
// could start or enter another entry than the one meant: such an entry has no name the program
// can give (empty). `shared` tells whether the entry's short name is another entry's too, in any
// of them.
struct AgreedNames
{
    std::vector<std::string> names;
    std::vector<bool> shared;
};

// Whether each made-up name (with a "~") is another entry's too; counted once for the folder,
// which may hold thousands of games.
std::vector<bool> sharedMadeUpNames(const std::vector<std::string> &names)
{
    std::unordered_map<std::string, int> counts;
    for (const std::string &name : names) {
        if (name.find('~') != std::string::npos)
            ++counts[name];
    }
    std::vector<bool> shared(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto count = counts.find(names[i]);
        shared[i] = count != counts.end() && count->second > 1;
    }
    return shared;
}

AgreedNames agreedShortNames(const RawNames &entries, std::vector<NameView> views)
{
    // A folder of ASCII names reads alike in every way.
    if (views.size() > 1 && std::all_of(entries.begin(), entries.end(), isAsciiName))
        views.resize(1);
    AgreedNames agreed;
    agreed.names.resize(entries.size());
    agreed.shared.assign(entries.size(), false);
    std::vector<bool> differ(entries.size(), false);
    for (std::size_t v = 0; v < views.size(); ++v) {
        RawNames seen;
        std::vector<bool> madeUp;
        std::vector<std::size_t> seenAt;
        std::vector<bool> listed(entries.size(), false);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (std::optional<SeenName> name = views[v].see(entries[i])) {
                seen.push_back(std::move(name->bytes));
                madeUp.push_back(name->madeUp);
                seenAt.push_back(i);
                listed[i] = true;
            }
        }
        const std::vector<std::string> names = shortNamesOf(seen, madeUp);
        const std::vector<bool> shared = sharedMadeUpNames(names);
        for (std::size_t j = 0; j < seen.size(); ++j) {
            const std::size_t i = seenAt[j];
            if (v == 0)
                agreed.names[i] = names[j];
            else if (agreed.names[i] != names[j])
                differ[i] = true;
            if (shared[j])
                agreed.shared[i] = true;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!listed[i])
                differ[i] = true;
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (differ[i])
            agreed.names[i].clear();
    }
    return agreed;
}

std::optional<std::size_t> firstIndexOf(const RawNames &entries, const std::string &name)
{
    const auto at = std::find(entries.begin(), entries.end(), name);
    if (at == entries.end())
        return std::nullopt;
    return std::size_t(at - entries.begin());
}

} // namespace

QStringList dosShortNamesForTesting(const QStringList &names)
{
    RawNames raw;
    raw.reserve(std::size_t(names.size()));
    for (const QString &name : names)
        raw.push_back(QFile::encodeName(name).toStdString());
    QStringList shortNames;
    shortNames.reserve(names.size());
    for (const std::string &shortName : shortNamesOf(raw))
        shortNames << QFile::decodeName(QByteArray::fromStdString(shortName));
    return shortNames;
}

QStringList hostFolderEntriesForTesting(const QString &folder)
{
    // Unsorted, as the system reads them: DOSBox reads them so.
    const std::optional<RawNames> raw = rawFolderEntries(folder);
    QStringList names;
    if (!raw)
        return names;
    for (const std::string &name : *raw) {
        if (isUtf8Name(name))
            names << QFile::decodeName(QByteArray::fromStdString(name));
    }
    return names;
}

namespace {

// The names of a host folder, and the short names DOSBox gives them, kept while the folder is
// unchanged: a folder of thousands of games is read once, not at every start of one of them.
struct FolderNames
{
    QDateTime modified;
    QDateTime changed;
    RawNames names;
    QHash<QByteArray, std::size_t> firstAt;
    // Worked out for the whole folder at the first look-up of each way of reading it.
    std::unordered_map<std::string, AgreedNames> shortNames;
};

struct KeptShortName
{
    QString name;
    bool shared = false;
};

class FolderNamesCache
{
public:
    static FolderNamesCache &instance()
    {
        static FolderNamesCache cache;
        return cache;
    }

    // The short name of `name` in `folder` when the folder's names are kept; nullopt when they
    // cannot be kept (the folder has just changed, or cannot be read), so that the caller reads it.
    std::optional<KeptShortName> shortName(const QString &folder, const QString &name,
                                           const std::vector<NameView> &views)
    {
        const QFileInfo info(folder);
        if (!info.isDir())
            return std::nullopt;
        const QDateTime modified = info.lastModified();
        const QDateTime changed = info.metadataChangeTime();
        // An entry added or taken away within the same tick of the file system's clock as the
        // look-up would leave the time as it was; a folder changed a moment ago is read afresh.
        // The change time only tells that something else of the folder, such as its
        // permissions, has changed.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (!modified.isValid() || modified.msecsTo(now) < kSettledMs)
            return std::nullopt;

        QMutexLocker lock(&m_mutex);
        auto kept = m_folders.find(folder);
        if (kept == m_folders.end() || kept->modified != modified || kept->changed != changed) {
            std::optional<RawNames> raw = rawFolderEntries(folder);
            if (!raw)
                return std::nullopt;
            if (m_folders.size() >= kFoldersKept)
                m_folders.clear();
            FolderNames names;
            names.modified = modified;
            names.changed = changed;
            names.names = std::move(*raw);
            for (std::size_t i = names.names.size(); i-- > 0;)
                names.firstAt.insert(QByteArray::fromStdString(names.names[i]), i);
            kept = m_folders.insert(folder, names);
        }
        const auto at = kept->firstAt.constFind(QFile::encodeName(name));
        if (at == kept->firstAt.constEnd())
            return KeptShortName();
        const std::string key = viewsKey(views);
        auto agreed = kept->shortNames.find(key);
        if (agreed == kept->shortNames.end())
            agreed = kept->shortNames.emplace(key, agreedShortNames(kept->names, views)).first;
        return KeptShortName {
            QFile::decodeName(QByteArray::fromStdString(agreed->second.names.at(*at))),
            agreed->second.shared.at(*at)};
    }

private:
    static constexpr qint64 kSettledMs = 2000;
    static constexpr qsizetype kFoldersKept = 64;

    QMutex m_mutex;
    QHash<QString, FolderNames> m_folders;
};

// The short name of the entry, and whether another entry has it too (only asked for a name
// DOSBox made up).
KeptShortName shortNameInFolder(const QString &folder, const QString &name, bool askShared,
                                const NameReading &reading)
{
    if (folder.isEmpty())
        return {};
    const std::vector<NameView> views = nameViewsOf(reading);
    if (std::optional<KeptShortName> kept
        = FolderNamesCache::instance().shortName(folder, name, views))
        return *kept;
    const std::optional<RawNames> names = rawFolderEntries(folder);
    if (!names)
        return {};
    const std::string wanted = QFile::encodeName(name).toStdString();
    const std::optional<std::size_t> at = firstIndexOf(*names, wanted);
    if (!at)
        return {};
    // A name DOS takes as it is keeps it unless an entry the host lists before it has taken it
    // already; only then does the rest of the folder matter. A folder of thousands of games is
    // then read, not worked through. An entry listed before it whose name is not ASCII never
    // takes an ASCII name, however an emulator reads it.
    const std::optional<std::string> unchanged = FolderCache::unchangedName(wanted);
    if (unchanged && unchanged->find('~') == std::string::npos && isAsciiName(wanted)) {
        bool taken = false;
        for (std::size_t i = 0; i < *at && !taken; ++i)
            taken = FolderCache::unchangedName(names->at(i)) == unchanged;
        if (!taken)
            return {QFile::decodeName(QByteArray::fromStdString(*unchanged)), false};
    }
    if (!askShared) {
        const AgreedNames agreed
            = agreedShortNames(RawNames(names->begin(), names->begin() + long(*at) + 1), views);
        return {QFile::decodeName(QByteArray::fromStdString(agreed.names.back())), false};
    }
    const AgreedNames agreed = agreedShortNames(*names, views);
    return {QFile::decodeName(QByteArray::fromStdString(agreed.names.at(*at))),
            agreed.shared.at(*at)};
}

} // namespace

QString dosShortNameForTesting(const QString &folder, const QString &name,
                               const NameReading &reading)
{
    return shortNameInFolder(folder, name, false, reading).name;
}

QString enterableShortName(const QString &folder, const QString &name, const NameReading &reading)
{
    const KeptShortName shortName = shortNameInFolder(folder, name, true, reading);
    if (!isEnterableDosName(shortName.name))
        return {};
    // Names DOSBox makes up carry a "~"; an entry that is really called so, or one made up later
    // in the listing, may end up with the same name, and DOS would take whichever it finds first.
    if (shortName.shared)
        return {};
    return shortName.name;
}

QString startableDosName(const QString &folder, const QString &program, const NameReading &reading)
{
    const bool plainName = !folder.isEmpty() && !program.contains(QLatin1Char('/'))
        && !program.contains(QLatin1Char('\\'));
    if (plainName && QFileInfo(folder, program).isFile())
        return enterableShortName(folder, program, reading);
    if (plainName) {
        // A stored name the folder now holds in other letter case (an unpacker's renaming) is
        // that file: DOSBox finds a name of up to eight letters in any case, but "Run Me Now.bat"
        // typed as it stands is no command, when RUN ME NOW.BAT is RUNMEN~1.BAT.
        const QStringList files
            = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        const qsizetype twin = platform::indexOfFileName(files, program);
        if (twin >= 0)
            return enterableShortName(folder, files.at(twin), reading);
    }
    return core::toSingleLine(program);
}

bool isEnterableDosName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // DOS reads a path part as a name of up to eight characters and an extension of up to three
    // after one dot; DOSBox keeps names such as "DOOM.1.9" that DOS cannot read back.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const qsizetype baseLength = dot < 0 ? name.size() : dot;
    if (baseLength == 0 || baseLength > 8 || (dot >= 0 && name.size() - dot - 1 > 3)
        || name.count(QLatin1Char('.')) > 1)
        return false;
    // The shell splits a command at blanks, commas, semicolons and equals signs; DOS refuses the
    // rest in paths.
    static const QString refused = QStringLiteral("\",;=[]<>|:?*/\\");
    for (const QChar ch : name) {
        const char16_t u = ch.unicode();
        if (u <= 0x20 || u >= 0x7f || refused.contains(ch))
            return false;
    }
    return true;
}

} // namespace mounting
