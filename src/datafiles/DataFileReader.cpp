/*
 * Turns a data file's bytes into usable rows and reported problems, caches reads, and overlays
 * files on built-in rows. ReadDataBytes decodes, picks the separator, parses up to one record past
 * the row limit, checks the header, then reads each record's key and cells, keeping the later of
 * two rows with one key. ReadDataFileNow adds the size and regular-file checks; ReadDataFile wraps
 * it in a mutex-guarded cache keyed by path, definition signature and source. DataFileEntries
 * lists candidate files lowest precedence first, and LoadDataTable inserts built-in rows and then
 * each file's rows by key, so a later file's row replaces an earlier one.
 */
#include "datafiles/DataFileReader.h"

#include "common/DataFolders.h"
#include "datafiles/RegularFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <utility>

namespace {
// Appended to each problem clause to say whether only the row or the whole file went unused.
const QString kRowUnused = QStringLiteral("，此行未使用");
const QString kFileUnused = QStringLiteral("，整个文件未使用");
} // namespace

QString ReadDataCell(const DataColumn& column, const QString& cell, DataValue& value)
{
    // The trimmed text is stored before any check; a blank cell in a number column reuses
    // CheckNumberCell's missing message, which names the rule's noun.
    value.text = cell.trimmed();
    value.blank = value.text.isEmpty();
    if (value.blank)
        return column.blankAllowed                 ? QString()
               : column.kind == ColumnKind::Number ? CheckNumberCell(column.number, QString()).problem
                                                   : QStringLiteral("缺少内容");
    switch (column.kind) {
    case ColumnKind::Number: {
        const NumberCheck check = CheckNumberCell(column.number, value.text);
        if (!check.value)
            return check.problem;
        value.number = *check.value;
        return {};
    }
    case ColumnKind::Choice:
        // Matching is exact after trimming, case-sensitive.
        if (!column.choices.contains(value.text))
            return QStringLiteral("“%1”不是可填的内容（应为%2之一）")
                .arg(QuotedCell(value.text), column.choices.join(QStringLiteral("、")));
        return {};
    case ColumnKind::Text:
        break;
    }
    return {};
}

DataFileRead ReadDataBytes(const QByteArray& bytes, const QString& path, const DataFileDefinition& definition,
                           DataSource source)
{
    DataFileRead read;
    read.path = path;
    // ReadDataFile compares this digest with a fresh hash of the bytes to trust an unsettled cache
    // entry.
    read.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    const auto problem = [&](int line, const QString& column, const QString& what) {
        read.problems << DataProblem{path, read.digest, line, column, what};
    };
    // A problem that leaves the file not read in full.
    const auto refusal = [&](int line, const QString& column, const QString& what) {
        // Only the first refusal sets the index; later ones keep it.
        if (read.notReadInFull < 0)
            read.notReadInFull = int(read.problems.size());
        problem(line, column, what);
    };

    const DecodedText decoded = DecodeDataText(bytes);
    if (!decoded.encoding) {
        refusal(decoded.problemLine, QString(), decoded.problem + kFileUnused);
        return read;
    }
    read.text.encoding = *decoded.encoding;
    read.text.separator = SeparatorOf(decoded.text);
    // The header is not counted against the limit: with 10,000, a header plus 10,000 rows is
    // 10,001 records and passes, one more row is refused.
    const CsvRecords parsed = ParseCsvRecords(decoded.text, read.text.separator, kDataFileMaxRows + 1);
    if (parsed.tooManyRecords) {
        refusal(0, QString(), QStringLiteral("超过了数据文件%1行的上限").arg(kDataFileMaxRows) + kFileUnused);
        return read;
    }
    // header.value gives an empty column name when the open cell lies beyond the header.
    const auto openQuote = [&](const QStringList& header) {
        refusal(parsed.openQuoteLine, header.value(parsed.openQuoteCell),
                QStringLiteral("这一格的引号没有配对，从这里到文件末尾都成了这一格的内容，此行及以后各行未使用"));
    };
    // A blank file is complete with no rows; a file that is one unclosed quote is not.
    if (parsed.records.isEmpty()) {
        read.complete = parsed.openQuoteLine == 0;
        if (!read.complete)
            openQuote({});
        return read;
    }

    const CsvRecord& headerRecord = parsed.records.first();
    QHash<QString, int> columnOf;
    bool usable = true;
    // Blank names stay in text.header, so positions still match the records, but are not mapped.
    for (int i = 0; i < headerRecord.cells.size(); ++i) {
        const QString name = headerRecord.cells.at(i).trimmed();
        read.text.header << name;
        if (name.isEmpty())
            continue;
        if (columnOf.contains(name)) {
            // Which of the two holds the figures cannot be told.
            refusal(headerRecord.line, name,
                    QStringLiteral("标题行中这个列名出现了两次（第%1列和第%2列）")
                            .arg(columnOf.value(name) + 1)
                            .arg(i + 1) +
                        kFileUnused);
            // Every duplicate name is reported before returning.
            usable = false;
        } else {
            columnOf.insert(name, i);
        }
    }
    if (!usable)
        return read;
    // The missing key column and each missing required column are all reported before giving up.
    if (!columnOf.contains(definition.keyColumn)) {
        refusal(headerRecord.line, definition.keyColumn, QStringLiteral("标题行缺少此列") + kFileUnused);
        usable = false;
    }
    for (const DataColumn& column : definition.columns)
        if (!column.mayBeAbsent && !columnOf.contains(column.name)) {
            refusal(headerRecord.line, column.name, QStringLiteral("标题行缺少此列") + kFileUnused);
            usable = false;
        }
    if (!usable)
        return read;
    // Stored only once the header is usable, for a later save to write back.
    read.text.records = parsed.records.mid(1);

    const int keyIndex = columnOf.value(definition.keyColumn);
    QList<std::optional<DataRow>> rows;
    QHash<QString, qsizetype> rowOfKey;
    for (const CsvRecord& record : std::as_const(read.text.records)) {
        // A record shorter than the header yields empty strings through QStringList::value, which
        // read as blank.
        const KeyCheck key = CheckKeyCell(definition, record.cells.value(keyIndex));
        if (key.key.isEmpty()) {
            problem(record.line, definition.keyColumn, key.problem + kRowUnused);
            continue;
        }
        DataRow row{key.key, {}, source, path, record.line};
        bool rowUsable = true;
        for (const DataColumn& column : definition.columns) {
            DataValue value;
            // A column absent from the header reads as blank, so its blankAllowed decides whether
            // each row passes.
            const QString cell =
                columnOf.contains(column.name) ? record.cells.value(columnOf.value(column.name)) : QString();
            // One report per row: the first cell that cannot be used.
            if (const QString why = ReadDataCell(column, cell, value); !why.isEmpty()) {
                problem(record.line, column.name, why + kRowUnused);
                rowUsable = false;
                break;
            }
            row.values << value;
        }
        if (!rowUsable)
            continue;
        if (const auto earlier = rowOfKey.constFind(row.key); earlier != rowOfKey.cend()) {
            const int earlierLine = rows.at(*earlier)->line;
            problem(record.line, definition.keyColumn,
                    QStringLiteral("“%1”与第%2行重复：使用本行，第%2行未使用").arg(row.key).arg(earlierLine));
            rows[*earlier].reset();
        }
        rowOfKey.insert(row.key, rows.size());
        rows << row;
    }
    // Emptied slots are skipped, leaving file order with each key once.
    for (const std::optional<DataRow>& row : std::as_const(rows))
        if (row)
            read.rows << *row;
    // Rows before an unclosed quote are still returned, but the file is not complete.
    read.complete = parsed.openQuoteLine == 0;
    if (!read.complete)
        openQuote(read.text.header);
    return read;
}

DataFileRead ReadDataFileNow(const QString& path, const DataFileDefinition& definition, DataSource source)
{
    // ReadRegularFile applies the size limit and regular-file check; on a problem nothing is
    // parsed.
    const RegularFileBytes file = ReadRegularFile(path, kDataFileMaxBytes);
    if (file.problem.isEmpty())
        return ReadDataBytes(file.bytes, path, definition, source);
    DataFileRead read;
    read.path = path;
    // What can be seen of the file, so that another one is reported again.
    const QFileInfo info(path);
    // The digest is of size and time, not bytes.
    read.digest = QCryptographicHash::hash(QByteArray::number(info.size()) + ' ' +
                                               QByteArray::number(info.lastModified().toMSecsSinceEpoch()),
                                           QCryptographicHash::Sha1);
    // Points at the single problem added next.
    read.notReadInFull = 0;
    read.problems << DataProblem{path, read.digest, 0, QString(), file.problem + kFileUnused};
    return read;
}

namespace {
// A file's times are kept by the file system to a clock tick (two seconds on
// FAT): a file changed again within that time may show the same time and
// size, so an entry read that soon after a change is checked by content
// until it is older.
constexpr qint64 kTimeResolutionMs = 2'000;

// size and modified are what the file showed at the read; settled means the read came more than
// kTimeResolutionMs after modification, so matching size and time alone is trusted.
struct CachedRead {
    qint64 size = -1;
    qint64 modified = 0;
    bool settled = false;
    DataFileRead read;
};

QMutex& CacheLock()
{
    static QMutex lock;
    return lock;
}

QHash<QByteArray, CachedRead>& Cache()
{
    static QHash<QByteArray, CachedRead> cache;
    return cache;
}
} // namespace

DataFileRead ReadDataFile(const QString& path, const DataFileDefinition& definition, DataSource source)
{
    // Missing paths and directories bypass the cache and are read each call.
    const QFileInfo info(path);
    if (!info.isFile())
        return ReadDataFileNow(path, definition, source);
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    // The same file read under another definition or source is cached separately.
    const QByteArray key = QFile::encodeName(path) + '\0' + definition.signature() + char('0' + int(source));

    // The lock is held for the rest of the call, file reads included, so lookups and inserts are
    // serialised.
    QMutexLocker locker(&CacheLock());
    const auto cached = Cache().find(key);
    // Example: modified at t and read at t+500 ms, the entry is unsettled; at t+3000 with the same
    // size and time the bytes are hashed, and an equal digest settles it so later calls skip the
    // file.
    if (cached != Cache().end() && cached->size == size && cached->modified == modified) {
        if (cached->settled)
            return cached->read;
        const RegularFileBytes file = ReadRegularFile(path, kDataFileMaxBytes);
        if (file.problem.isEmpty() &&
            QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha1) == cached->read.digest) {
            cached->settled = QDateTime::currentMSecsSinceEpoch() - modified > kTimeResolutionMs;
            return cached->read;
        }
    }
    // Otherwise the file is read afresh and the entry replaced.
    const qint64 readAt = QDateTime::currentMSecsSinceEpoch();
    CachedRead entry{size, modified, readAt - modified > kTimeResolutionMs, ReadDataFileNow(path, definition, source)};
    Cache().insert(key, entry);
    return entry.read;
}

void ForgetDataFileCache()
{
    QMutexLocker locker(&CacheLock());
    Cache().clear();
}

QList<DataFileEntry> DataFileEntries(const QString& folder, const QString& fileName)
{
    // Paths are cleaned so they compare with each folder; any folder that is neither the user's
    // nor beside the program counts as shared.
    const QString user = QDir::cleanPath(UserDataFolder(folder));
    const QString beside = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(folder));
    QList<DataFileEntry> entries;
    for (const QString& each : DataFolders(folder)) {
        const QString clean = QDir::cleanPath(each);
        const DataSource source = clean == user     ? DataSource::UserFile
                                  : clean == beside ? DataSource::BesideProgram
                                                    : DataSource::SharedFolder;
        const QString path = QDir(clean).filePath(fileName);
        const QFileInfo info(path);
        // isSymLink keeps a link whose target is missing, which exists() alone would drop.
        if (info.exists() || info.isSymLink())
            entries << DataFileEntry{path, source};
    }
    // The user's corrections win, then a copy beside the program (a firm's
    // shared drive), then the installed one.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DataFileEntry& a, const DataFileEntry& b) { return a.source < b.source; });
    return entries;
}

QString UserDataFile(const DataFileDefinition& definition)
{
    const QString folder = UserDataFolder(definition.folder);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(definition.fileName);
}

const DataRow* DataTable::row(const QString& key) const
{
    const auto it = rows.constFind(key);
    // The pointer is into the map and valid only while the table is unchanged.
    return it == rows.cend() ? nullptr : &*it;
}

DataTable LoadDataTable(const DataFileDefinition& definition, const QList<DataRow>& builtIn)
{
    DataTable table;
    // Built-in rows go in first; files come lowest precedence first, so each insert by key lets
    // the user's file win. Problems are gathered from every file.
    for (const DataRow& row : builtIn)
        table.rows.insert(row.key, row);
    for (const DataFileEntry& entry : DataFileEntries(definition.folder, definition.fileName)) {
        const DataFileRead read = ReadDataFile(entry.path, definition, entry.source);
        for (const DataRow& row : read.rows)
            table.rows.insert(row.key, row);
        table.problems << read.problems;
    }
    return table;
}
