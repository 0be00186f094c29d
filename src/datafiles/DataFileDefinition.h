#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The shape of a data file a firm maintains (a CSV file in one of the data
// folders: the yearly standards, rates, holidays ...): one key column that
// names a row (a year, a date or any text), and the columns of the row, each
// of one kind. Reading (datafiles/DataFileReader.h) and writing
// (datafiles/DataFileWriter.h) go by this definition alone.

// The limits of one data file: larger files are refused before they are
// parsed; what a message quotes of a cell and how many problems a report
// lists are bounded too.
inline constexpr qint64 kDataFileMaxBytes = 1024 * 1024;
inline constexpr int kDataFileMaxRows = 10'000;
inline constexpr int kQuotedCellMaxChars = 40;
inline constexpr int kReportedProblemsMax = 20;
// Years a key or a date may have: before 1900 or after 2100 is a slip.
inline constexpr int kFirstDataYear = 1900;
inline constexpr int kLastDataYear = 2100;

// A decimal number read exactly: `units` in steps of 10^-decimals
// ("4.35" with two decimals is 435). Never a binary fraction.
struct Decimal {
    qint64 units = 0;
    int decimals = 0;

    double toDouble() const;
    // "36469", "4.35", "-0.5": no exponent, no trailing zeros after the point.
    QString text() const;
    bool operator==(const Decimal& other) const = default;
};

// What a number column accepts: at most `decimals` places after the point
// (zeros beyond them are allowed) and a value from `min` to `max`, both in
// units of 10^-decimals. `noun` names the figure in messages ("数额", "利率").
struct NumberRule {
    int decimals = 0;
    qint64 min = 0;
    qint64 max = 0;
    QString noun = QStringLiteral("数额");
};

// How a number cell is read under a rule: the value, or why not (a clause of
// a message: "“0.5”应为整数").
struct NumberCheck {
    std::optional<Decimal> value;
    QString problem;
};
// A number as a file or a field holds it: blanks around it, an optional minus
// sign, digits and one point. Thousands separators, units, exponents and
// full-width digits are not guessed at. A blank cell gives "缺少<noun>".
NumberCheck CheckNumberCell(const NumberRule& rule, const QString& cell);

enum class ColumnKind {
    Number, // a number under the column's rule; blank only when blankAllowed
    Text,   // any text; blank only when blankAllowed
    Choice, // one of `choices`, exactly; blank only when blankAllowed
};

struct DataColumn {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    NumberRule number;   // Number columns
    QStringList choices; // Choice columns
    bool blankAllowed = false;
    // A column the header may lack (notes such as "核对"); its cells then
    // read as blank.
    bool mayBeAbsent = false;

    static DataColumn numberColumn(const QString& name, const NumberRule& rule);
    static DataColumn optionalNumberColumn(const QString& name, const NumberRule& rule);
    static DataColumn textColumn(const QString& name, bool blankAllowed = true);
    static DataColumn choiceColumn(const QString& name, const QStringList& choices);
};

// What names a row: its key column's kind.
enum class KeyKind {
    Year, // "2013" (also "2013年" as lists show it), 1900 to 2100; key text "2013"
    Date, // "2019-08-20" (also "2019/8/20" as Excel rewrites it); key text "2019-08-20"
    Text, // any text but blank, compared after trimming
};

struct DataFileDefinition {
    QString folder;   // data folder name: "标准数据"
    QString fileName; // "人身损害赔偿标准.csv"
    QString keyColumn;
    KeyKind keyKind = KeyKind::Year;
    QList<DataColumn> columns; // the values of a row, in this order

    // Index in `columns`, or -1.
    int columnIndex(const QString& name) const;
    // Identifies the definition's shape (for caching what was read by it).
    QByteArray signature() const;
};

// The key text of a cell under a key kind ("2013年" -> "2013",
// "2019/8/20" -> "2019-08-20"), or why it is not one (a clause of a message).
struct KeyCheck {
    QString key;
    QString problem;
};
KeyCheck CheckKeyCell(const DataFileDefinition& definition, const QString& cell);

// A cell as a message quotes it: trimmed, cut to kQuotedCellMaxChars
// characters (with "…" after a cut), line breaks shown as blanks.
QString QuotedCell(const QString& cell);
