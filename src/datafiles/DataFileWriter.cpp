#include "datafiles/DataFileWriter.h"

#include "datafiles/DataFileReader.h"
#include "datafiles/RegularFile.h"
#include "common/SaveFailure.h" // brings errno too

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <atomic>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#else
#include <filesystem>
#include <system_error>
#endif

namespace {
std::atomic<int> g_simulatedFailure{0};

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Removes what a save killed half-way left beside the file.
void RemoveStrayTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QRegularExpression stray(QStringLiteral("^") +
                                   QRegularExpression::escape(target.fileName() + kSaveTemporaryInfix) +
                                   QStringLiteral("[A-Za-z0-9]{6}$"));
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList({target.fileName() + kSaveTemporaryInfix + QLatin1Char('*')},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (stray.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

QString RandomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return suffix;
}

int RenameOver(const QString& from, const QString& to)
{
#ifdef Q_OS_UNIX
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
#else
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdWString()), std::filesystem::path(to.toStdWString()),
                            error);
    // The system's error as the errno value it corresponds to.
    return error ? error.default_error_condition().value() : 0;
#endif
}

// Writes `bytes` as the file `target` (a regular file or none) through a
// temporary file beside it. Returns the reason of a failure; empty when
// written. errno is cleared before each step, so that what it holds after a
// failure comes from that step. The flush is ours: Qt's buffer would
// otherwise reach the disk only at close, unchecked.
QString WriteWhole(const QString& target, const QString& shownPath, const QByteArray& bytes)
{
    RemoveStrayTemporaries(target);
    QFile file;
    QString temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = target + kSaveTemporaryInfix + RandomSuffix();
        file.setFileName(temporary);
        errno = 0;
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        const int systemError = errno;
        if (systemError != EEXIST || attempt == 10)
            return SaveFailureReason(shownPath, systemError);
    }
    const auto failed = [&](int systemError) {
        file.close();
        QFile::remove(temporary);
        return SaveFailureReason(shownPath, systemError);
    };
    if (const int simulated = g_simulatedFailure.exchange(0); simulated != 0)
        return failed(simulated);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failed(errno ? errno : EIO);
#ifdef Q_OS_UNIX
    // On the disk before it replaces the old file, so that a power cut
    // cannot leave an empty file in its place.
    errno = 0;
    if (::fsync(file.handle()) != 0)
        return failed(errno);
#endif
    if (QFileInfo::exists(target))
        file.setPermissions(QFile::permissions(target));
    file.close();
    if (const int systemError = RenameOver(temporary, target); systemError != 0) {
        QFile::remove(temporary);
        return SaveFailureReason(shownPath, systemError);
    }
#ifdef Q_OS_UNIX
    // The rename itself on the disk, too (best effort: not every file system
    // lets a folder be synced).
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
    return {};
}

// Rows keyed by year or date sort by their key text; a row whose key cannot
// be read goes first, as it was.
QString SortKey(const DataFileDefinition& definition, const CsvRecord& record, int keyIndex)
{
    return CheckKeyCell(definition, record.cells.value(keyIndex)).key;
}

QByteArray Encoded(const DataFileText& text)
{
    QString content;
    const auto addLine = [&](const QStringList& cells) {
        QStringList written;
        for (const QString& cell : cells)
            written << CsvCellText(cell, text.separator);
        content += written.join(text.separator) + QStringLiteral("\r\n");
    };
    addLine(text.header);
    for (const CsvRecord& record : text.records)
        addLine(record.cells);
    const bool marked = text.encoding == TextEncoding::Utf8WithBom || text.encoding == TextEncoding::Utf16WithBom;
    return (marked ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + content.toUtf8();
}
} // namespace

void SimulateNextWriteFailure(int systemError)
{
    g_simulatedFailure = systemError;
}

QString SaveDataRow(const QString& path, const DataFileDefinition& definition, const QString& key,
                    const QStringList& cells)
{
    const QString shown = Shown(path);
    // The row first: one the reader would refuse is not written.
    const KeyCheck keyCheck = CheckKeyCell(definition, key);
    if (keyCheck.key.isEmpty())
        return QStringLiteral("“%1”：%2，未保存").arg(definition.keyColumn, keyCheck.problem);
    for (int i = 0; i < definition.columns.size(); ++i) {
        DataValue value;
        if (const QString why = ReadDataCell(definition.columns.at(i), cells.value(i), value); !why.isEmpty())
            return QStringLiteral("“%1”：%2，未保存").arg(definition.columns.at(i).name, why);
    }

    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir())
        return QStringLiteral("“%1”是一个文件，不是文件夹，无法在其中保存").arg(QDir::toNativeSeparators(folder));
    errno = 0;
    if (!QDir().mkpath(folder))
        return SaveFailureReason(path, errno);
    if (const QString reason = NotRegularFileReason(path); !reason.isEmpty())
        return QStringLiteral("无法保存到“%1”：%2").arg(shown, reason);
    // A link to a file: the file it leads to is replaced, the link kept.
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path;
    // A file made read-only is left so, though its folder would let a
    // rename replace it.
    if (QFileInfo::exists(target) && !QFileInfo(target).isWritable())
        return SaveFailureReason(path, EACCES);

    const DataFileRead existing = ReadDataFileNow(path, definition, DataSource::UserFile);
    if (!existing.complete) {
        const QString why = existing.notReadInFull < 0 ? QStringLiteral("“%1”未能完整读取").arg(shown)
                                                       : existing.problems.at(existing.notReadInFull).message();
        return QStringLiteral("%1。为免丢失文件中已有的数据，没有改写该文件；请先修正或移走它").arg(why);
    }

    DataFileText text = existing.text;
    if (text.header.isEmpty())
        text.encoding = TextEncoding::Utf8;
    const auto indexOf = [&](const QString& name) {
        qsizetype index = text.header.indexOf(name);
        if (index < 0) {
            index = text.header.size();
            text.header << name;
        }
        return int(index);
    };
    const int keyIndex = indexOf(definition.keyColumn);
    CsvRecord row{0, QStringList(text.header.size())};
    row.cells[keyIndex] = keyCheck.key;
    for (int i = 0; i < definition.columns.size(); ++i) {
        const DataColumn& column = definition.columns.at(i);
        const QString cell = cells.value(i).trimmed();
        // A note column the file lacks is added only for a note to write.
        if (column.mayBeAbsent && cell.isEmpty() && !text.header.contains(column.name))
            continue;
        const int index = indexOf(column.name);
        if (row.cells.size() <= index)
            row.cells.resize(index + 1);
        row.cells[index] = cell;
    }
    const auto sameKey = [&](const CsvRecord& record) {
        return CheckKeyCell(definition, record.cells.value(keyIndex)).key == keyCheck.key;
    };
    const auto first = std::find_if(text.records.begin(), text.records.end(), sameKey);
    if (definition.keyKind == KeyKind::Text && first != text.records.end()) {
        *first = row; // in its place
        text.records.erase(std::remove_if(first + 1, text.records.end(), sameKey), text.records.end());
    } else {
        text.records.erase(std::remove_if(text.records.begin(), text.records.end(), sameKey), text.records.end());
        text.records << row;
    }
    if (definition.keyKind != KeyKind::Text)
        std::stable_sort(text.records.begin(), text.records.end(), [&](const CsvRecord& a, const CsvRecord& b) {
            return SortKey(definition, a, keyIndex) < SortKey(definition, b, keyIndex);
        });
    if (text.records.size() > kDataFileMaxRows)
        return QStringLiteral("“%1”已有%2行，达到数据文件的上限，未保存").arg(shown).arg(kDataFileMaxRows);

    const QByteArray bytes = Encoded(text);
    if (bytes.size() > kDataFileMaxBytes)
        return QStringLiteral("保存后“%1”将超过数据文件%2的上限，未保存").arg(shown, SizeText(kDataFileMaxBytes));
    const QString failure = WriteWhole(target, path, bytes);
    ForgetDataFileCache();
    return failure;
}

QString SaveUserDataRow(const DataFileDefinition& definition, const QString& key, const QStringList& cells)
{
    const QString path = UserDataFile(definition);
    if (path.isEmpty())
        return QStringLiteral("找不到用户数据文件夹，未保存");
    return SaveDataRow(path, definition, key, cells);
}
