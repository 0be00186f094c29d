// The reader of a firm's data files on any bytes, driven by libFuzzer: as a
// standards file, as a rate file (date keys, decimals, blank bands) and as a
// holiday file (a fixed set of values). Rows and problems are both fine; a
// crash, a sanitizer report, a hang or runaway memory is a fault. A file read
// in full must read the same when written back the way a save writes it.
#include "datafiles/CsvText.h"
#include "datafiles/DataFileReader.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

namespace {
DataFileDefinition Standards()
{
    DataFileDefinition definition{
        QStringLiteral("标准数据"), QStringLiteral("工亡补助标准.csv"), QStringLiteral("年份"), KeyKind::Year, {}};
    for (const char* name : {"统筹地区职工月平均工资", "全国城镇居民人均可支配收入"})
        definition.columns << DataColumn::numberColumn(QString::fromUtf8(name), {0, 1, 100'000'000});
    return definition;
}

DataFileDefinition Rates()
{
    const NumberRule percent{2, 0, 10000, QStringLiteral("利率")};
    DataColumn note = DataColumn::textColumn(QStringLiteral("核对"));
    note.mayBeAbsent = true;
    return {QStringLiteral("利率数据"),
            QStringLiteral("贷款基准利率.csv"),
            QStringLiteral("调整日期"),
            KeyKind::Date,
            {DataColumn::numberColumn(QStringLiteral("六个月以内"), percent),
             DataColumn::optionalNumberColumn(QStringLiteral("五年以上"), percent), note}};
}

DataFileDefinition Holidays()
{
    return {QStringLiteral("节假日数据"),
            QStringLiteral("法定节假日.csv"),
            QStringLiteral("日期"),
            KeyKind::Date,
            {DataColumn::choiceColumn(QStringLiteral("安排"), {QStringLiteral("休息"), QStringLiteral("上班")}),
             DataColumn::textColumn(QStringLiteral("节日"), false)}};
}

// The file's text as a save writes it (UTF-8, its separator, CRLF).
QByteArray WrittenBack(const DataFileText& text)
{
    QString content;
    for (const QStringList& cells : QList<QStringList>{text.header}) {
        QStringList written;
        for (const QString& cell : cells)
            written << CsvCellText(cell, text.separator);
        content += written.join(text.separator) + QStringLiteral("\r\n");
    }
    for (const CsvRecord& record : text.records) {
        QStringList written;
        for (const QString& cell : record.cells)
            written << CsvCellText(cell, text.separator);
        content += written.join(text.separator) + QStringLiteral("\r\n");
    }
    return content.toUtf8();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argc > 0 ? (*argv)[0] : const_cast<char*>("fuzz_data_file_reader")), nullptr};
    static QCoreApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    static const DataFileDefinition kDefinitions[] = {Standards(), Rates(), Holidays()};
    for (const DataFileDefinition& definition : kDefinitions) {
        const DataFileRead read = ReadDataBytes(bytes, QStringLiteral("f.csv"), definition, DataSource::UserFile);
        (void)ProblemReportLines(read.problems);
        if (!read.complete || read.text.header.isEmpty())
            continue;
        // Written back, the file reads to the same rows.
        const DataFileRead again =
            ReadDataBytes(WrittenBack(read.text), QStringLiteral("f.csv"), definition, DataSource::UserFile);
        if (!again.complete || again.rows.size() != read.rows.size())
            __builtin_trap();
        for (qsizetype i = 0; i < read.rows.size(); ++i)
            if (again.rows.at(i).key != read.rows.at(i).key)
                __builtin_trap();
    }
    return 0;
}
