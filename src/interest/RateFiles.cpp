#include "interest/RateFiles.h"

#include "standards/StandardsCsv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

RateFileText ParseRateFileBytes(const QByteArray& bytes, const QString& path, RowSource source)
{
    RateFileText file;
    file.path = path;
    file.source = source;
    file.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    const QList<CsvRecord> records = ParseCsv(DecodeCsvText(bytes));
    if (records.isEmpty())
        return file;
    file.headerLine = records.first().line;
    for (const QString& name : records.first().cells)
        file.header << name.trimmed();
    for (qsizetype r = 1; r < records.size(); ++r) {
        RateFileRecord record{records.at(r).line, {}};
        for (int c = 0; c < file.header.size(); ++c)
            record.cells.insert(file.header.at(c), records.at(r).cells.value(c).trimmed());
        file.records << record;
    }
    return file;
}

QList<RateFileText> ReadRateFiles(const QString& fileName)
{
    QList<RateFileText> files;
    for (const StandardsFile& found : StandardsFiles(fileName)) {
        QFile in(found.path);
        if (!in.open(QIODevice::ReadOnly)) {
            RateFileText file;
            file.path = found.path;
            file.source = found.source;
            file.unreadable = QStringLiteral("无法读取（%1），未使用").arg(in.errorString());
            files << file;
            continue;
        }
        files << ParseRateFileBytes(in.readAll(), found.path, found.source);
    }
    return files;
}

QString UserRateFile(const QString& fileName)
{
    return UserStandardsFile(fileName);
}

StandardsProblem RateFileProblem(const RateFileText& file, int line, const QString& column, const QString& what)
{
    return StandardsProblem{file.path, file.digest, line, column, what};
}

bool SaveUserRateRow(const QString& fileName, const QString& keyColumn, const QStringList& columns,
                     const QMap<QString, QString>& row, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString path = UserRateFile(fileName);
    if (path.isEmpty())
        return fail(QStringLiteral("找不到用户数据文件夹"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(folder)));

    // The rows already there stay as they are, unknown columns included.
    QStringList header;
    QList<QStringList> rows;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("无法读取 %1：%2").arg(QDir::toNativeSeparators(path), existing.errorString()));
        const QList<CsvRecord> records = ParseCsv(DecodeCsvText(existing.readAll()));
        if (!records.isEmpty()) {
            for (const QString& name : records.first().cells)
                header << name.trimmed();
            for (qsizetype r = 1; r < records.size(); ++r)
                rows << records.at(r).cells;
        }
    }
    for (const QString& name : columns)
        if (!header.contains(name))
            header << name;
    const int key = header.indexOf(keyColumn);
    const QString keyText = row.value(keyColumn);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const QStringList& cells) { return cells.value(key).trimmed() == keyText; }),
               rows.end());
    QStringList cells(header.size());
    for (int c = 0; c < header.size(); ++c)
        cells[c] = row.value(header.at(c));
    rows << cells;
    std::stable_sort(rows.begin(), rows.end(), [key](const QStringList& a, const QStringList& b) {
        return a.value(key).trimmed() < b.value(key).trimmed();
    });

    QString text;
    for (const QStringList& record : QList<QStringList>{header} + rows) {
        QStringList written;
        for (const QString& cell : record)
            written << CsvCell(cell);
        text += written.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        return fail(QStringLiteral("无法写入 %1：%2").arg(QDir::toNativeSeparators(path), out.errorString()));
    return true;
}
