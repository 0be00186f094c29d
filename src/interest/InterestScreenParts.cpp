/*
 * Holds helpers shared by the interest screens. They lay out the rate controls, check boxes, entry
 * tables and detail table on a panel in twips, and they fill the choice lists. They read typed
 * entries into engine terms and throw CalculationStopped with a message naming the field or the
 * row that cannot be read. Controls are found again through ToolForm by object name, so the names
 * built in AddRateControls must equal the constants below. Other helpers turn the same entries and
 * results back into text: detail rows, print lines, the record's input items and a screen's line
 * of articles.
 */
#include "interest/InterestScreenParts.h"

#include "common/CalculationStopped.h"
#include "frame/ControlTable.h"
#include "frame/RefillList.h"
#include "frame/ToolForm.h"
#include "frame/Twips.h"
#include "interest/InterestRecord.h"
#include "law/ScreenArticles.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {
// Object names of the rate controls. Each must match a name in AddRateControls' table for
// form.text and form.list to find the control.
const QString kMode = QStringLiteral("利率方式");
const QString kYearly = QStringLiteral("年利率");
const QString kMultiple = QStringLiteral("倍数");
const QString kBand = QStringLiteral("借款期限");
const QString kDaily = QStringLiteral("日利率");
const QString kPick = QStringLiteral("LPR取值");
const QString kBasis = QStringLiteral("计息天数口径");

QString CellText(const QTableWidget* table, int row, int column)
{
    // A cell that was never edited has no item and reads as empty text. Any other cell's text is
    // trimmed.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// Drops a "%" or "元" typed after a figure; the figure itself must be exact.
QString WithoutUnit(QString text, const QString& unit)
{
    // Only one trailing unit is removed, after trimming; e.g. "3.65%" becomes "3.65". Any other
    // stray text is left for the parser to reject.
    text = text.trimmed();
    if (text.endsWith(unit))
        text.chop(unit.size());
    return text;
}

void KeepOneEmptyRow(QTableWidget* table)
{
    // If any cell of the last row holds text, one blank row is appended, so there is always a free
    // row to type in. A table with no rows is left alone.
    const int last = table->rowCount() - 1;
    for (int column = 0; last >= 0 && column < table->columnCount(); ++column)
        if (!CellText(table, last, column).isEmpty()) {
            table->insertRow(table->rowCount());
            return;
        }
}

std::optional<Fen> YuanOfText(const QString& text)
{
    return ParseYuan(WithoutUnit(text, QStringLiteral("元")));
}

// The rows of a two-column entry table that have text, as typed.
QList<QStringList> FilledRows(const QTableWidget* table)
{
    // Only the first two columns are read. A row is kept when either of the two has text.
    QList<QStringList> rows;
    for (int row = 0; table && row < table->rowCount(); ++row) {
        const QStringList cells{CellText(table, row, 0), CellText(table, row, 1)};
        if (!cells.join(QString()).isEmpty())
            rows << cells;
    }
    return rows;
}
} // namespace

int AddRateControls(QWidget* panel, int top, int pitch)
{
    // Each row becomes a caption label at left 240 with width 1500, and its control at left 1800
    // with width 2520, all in twips. The rows are spaced by `pitch`, and the function returns the
    // next free top.
    struct Row {
        Ctl kind;
        const char* name;
        const char* caption;
        const char* preset;
    };
    // Only the multiple has a preset, "1"; the other entries start empty.
    const Row rows[] = {
        {Ctl::List, "利率方式", "利率方式", ""},
        {Ctl::Field, "年利率", "年利率(%)", ""},
        {Ctl::Field, "倍数", "倍数", "1"},
        {Ctl::List, "借款期限", "借款期限", ""},
        {Ctl::Field, "日利率", "日利率(万分之)", ""},
        {Ctl::List, "LPR取值", "LPR取值", ""},
        {Ctl::List, "计息天数口径", "计息天数口径", ""},
    };
    for (const Row& row : rows) {
        BuildControl(panel, {Ctl::Label, "", row.caption, 240, top, 1500, 300});
        BuildControl(panel, {row.kind, row.name, row.preset, 1800, top, 2520, 300});
        top += pitch;
    }
    // The long item of the same-period mode is shown whole when the list opens.
    if (auto* mode = panel->findChild<QComboBox*>(kMode))
        mode->view()->setMinimumWidth(Twips(6600));
    return top;
}

void FillRateLists(ToolForm& form)
{
    // The band list falls back to the second name when nothing is chosen yet, so LoanBandNames
    // must have at least two entries.
    RefillList(form.list(kMode), RateModeNames(), form.text(kMode));
    // Most loans priced off the benchmark ran for six months to a year.
    RefillList(form.list(kBand), LoanBandNames(),
               form.text(kBand).isEmpty() ? LoanBandNames().at(1) : form.text(kBand));
    RefillList(form.list(kPick), LprPickNames(), form.text(kPick));
    RefillList(form.list(kBasis), DayBasisNames(), form.text(kBasis));
}

RateTerms ReadRateTerms(const ToolForm& form)
{
    RateTerms terms;
    // Text that is not in the list gives indexOf −1, which is clamped to 0 and so selects the
    // first mode or band. The enums must therefore follow the order of the name lists.
    terms.mode = static_cast<RateMode>(std::max<qsizetype>(0, RateModeNames().indexOf(form.text(kMode))));
    terms.band = static_cast<LoanBand>(std::max<qsizetype>(0, LoanBandNames().indexOf(form.text(kBand))));
    // Only an exact match of the second name selects FixedAtStart or Actual360. Any other text,
    // blank included, selects the other value.
    terms.pick = form.text(kPick) == LprPickNames().at(1) ? LprPick::FixedAtStart : LprPick::EachFixing;
    terms.basis = form.text(kBasis) == DayBasisNames().at(1) ? DayBasis::Actual360 : DayBasis::Actual365;
    // Only the field that the chosen mode uses is checked. Entries in the other rate fields are
    // ignored.
    switch (terms.mode) {
    case RateMode::AgreedYearly: {
        const std::optional<Rate> rate = ParsePercent(WithoutUnit(form.numberText(kYearly), QStringLiteral("%")));
        if (!rate || rate->e10 <= 0)
            throw CalculationStopped(QStringLiteral("“年利率”应填年利率的百分数，如3.65"));
        terms.agreedYearly = *rate;
        break;
    }
    case RateMode::DailyPerTenThousand: {
        // Parsed to four decimals and scaled by 10⁴, the same scale as the blank multiple's 10'000
        // reading as 1. For example, "1.5" becomes 15000.
        const std::optional<qint64> daily = ParseDecimal(form.numberText(kDaily), 4);
        if (!daily || *daily <= 0)
            throw CalculationStopped(QStringLiteral("“日利率”应填万分之几的数，如万分之五填5"));
        terms.dailyE4 = *daily;
        break;
    }
    case RateMode::OneYearLprMultiple:
    case RateMode::OverFiveLprMultiple:
    case RateMode::SamePeriodLoanRate: {
        const QString text = form.numberText(kMultiple).trimmed();
        // A blank multiple counts as 1 (10'000 at four decimals). RateInputItems records it as "1"
        // to match.
        const std::optional<qint64> multiple = text.isEmpty() ? std::optional<qint64>(10'000) : ParseDecimal(text, 4);
        if (!multiple || *multiple <= 0)
            throw CalculationStopped(QStringLiteral("“倍数”应填大于0的数，如1或1.5（至多四位小数）"));
        terms.multipleE4 = *multiple;
        break;
    }
    }
    return terms;
}

QCheckBox* AddCheckBox(QWidget* panel, const char* name, const char* caption, int left, int top, int width)
{
    // The panel becomes the box's parent and so owns it. The height is fixed at 300 twips.
    auto* box = new QCheckBox(QString::fromUtf8(caption), panel);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(TwipsRect(left, top, width, 300));
    return box;
}

QTableWidget* AddEntryTable(QWidget* panel, const char* name, const QStringList& headers, int left, int top, int width,
                            int height)
{
    // The table starts with six rows. Whenever an item changes, KeepOneEmptyRow adds a row if the
    // last one has been filled.
    auto* table = new QTableWidget(6, headers.size(), panel);
    table->setObjectName(QString::fromUtf8(name));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(Twips(300));
    table->setGeometry(TwipsRect(left, top, width, height));
    QObject::connect(table, &QTableWidget::itemChanged, table, [table] { KeepOneEmptyRow(table); });
    return table;
}

QTableWidget* AddDetailTable(QWidget* panel, int left, int top, int width, int height)
{
    const QStringList headers = SegmentHeaders();
    auto* table = new QTableWidget(0, headers.size(), panel);
    table->setObjectName(QStringLiteral("计算明细"));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(Twips(300));
    // Figures in narrow columns, so that the source of each rate is in sight.
    const int widths[] = {1150, 1150, 600, 1300, 900, 1150, 3000};
    for (int column = 0; column < headers.size(); ++column)
        table->setColumnWidth(column, Twips(widths[column]));
    table->setGeometry(TwipsRect(left, top, width, height));
    return table;
}

std::optional<Fen> ReadYuan(const ToolForm& form, const QString& name, bool optional)
{
    // Blank text in an optional field gives nullopt. Any other text must parse, or the message
    // names the field. Zero and negative amounts are not rejected here.
    const QString text = form.numberText(name);
    if (optional && text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<Fen> fen = YuanOfText(text);
    if (!fen)
        throw CalculationStopped(QStringLiteral("“%1”应填金额（元，至多两位小数，不带逗号），如1000000.00").arg(name));
    return fen;
}

QDate ReadDate(const ToolForm& form, const QString& name, bool optional)
{
    // An optional field left blank returns an invalid QDate, which callers test with isValid.
    const QString text = form.text(name);
    if (optional && text.trimmed().isEmpty())
        return QDate();
    const std::optional<QDate> date = DateOfText(text);
    if (!date)
        throw CalculationStopped(QStringLiteral("“%1”应填日期，如2024-01-01").arg(name));
    return *date;
}

QList<Repayment> ReadRepayments(const QTableWidget* table)
{
    QList<Repayment> repayments;
    for (int row = 0; table && row < table->rowCount(); ++row) {
        const QString dateText = CellText(table, row, 0);
        const QString amountText = CellText(table, row, 1);
        // Blank rows are skipped wherever they fall. Row numbers in the messages are table rows
        // counted from 1, blank rows included. Repayments keep the table's order and are not
        // sorted here.
        if (dateText.isEmpty() && amountText.isEmpty())
            continue;
        const std::optional<QDate> date = DateOfText(dateText);
        if (!date)
            throw CalculationStopped(QStringLiteral("还款记录第%1行的还款日期应填日期，如2024-01-01").arg(row + 1));
        const std::optional<Fen> amount = YuanOfText(amountText);
        if (!amount || *amount <= 0)
            throw CalculationStopped(
                QStringLiteral("还款记录第%1行的还款金额应填大于0的金额（元，至多两位小数，不带逗号）").arg(row + 1));
        repayments << Repayment{*date, *amount};
    }
    return repayments;
}

QList<DatePeriod> ReadPeriods(const QTableWidget* table)
{
    QList<DatePeriod> periods;
    for (int row = 0; table && row < table->rowCount(); ++row) {
        const QString firstText = CellText(table, row, 0);
        const QString lastText = CellText(table, row, 1);
        if (firstText.isEmpty() && lastText.isEmpty())
            continue;
        const std::optional<QDate> first = DateOfText(firstText);
        const std::optional<QDate> last = DateOfText(lastText);
        // Both dates of a filled row are required. This function does not check whether the first
        // date comes before the last.
        if (!first || !last)
            throw CalculationStopped(QStringLiteral("暂停计息期间第%1行应填起始日和截止日，如2024-01-01").arg(row + 1));
        periods << DatePeriod{*first, *last};
    }
    return periods;
}

void ShapeNoteLabels(ToolForm& form)
{
    for (const char* name : {"数据提示", "计算说明"}) {
        // Both note labels wrap and align to the top left, and the data note is also shown in red.
        if (auto* label = form.control<QLabel>(QString::fromUtf8(name))) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
    if (auto* note = form.control<QLabel>(QStringLiteral("数据提示")))
        note->setStyleSheet(QStringLiteral("color: #c00000"));
}

void FillDetailTable(QTableWidget* table, const QList<InterestSegment>& segments)
{
    // Repainting is held off while every cell is replaced, and turned back on at the end.
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(segments.size());
    for (int row = 0; row < segments.size(); ++row) {
        const QStringList cells = SegmentCells(segments.at(row));
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            // Columns 2 to 5 (天数, 计息本金, 年利率(%), 利息) hold figures and are right-aligned.
            if (column >= 2 && column <= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    // The sources are long: the column takes the widest, the table scrolls.
    // Measured on the longest text alone, which is quick for a long loan.
    qsizetype longest = -1;
    // The longest source is picked by character count and only that one is measured, so the width
    // is an estimate. The column gets at least 3000 twips, or the measured width plus 240 twips.
    for (qsizetype i = 0; i < segments.size(); ++i)
        if (longest < 0 || segments.at(i).basis.size() > segments.at(longest).basis.size())
            longest = i;
    if (longest >= 0)
        table->setColumnWidth(
            6, std::max(Twips(3000), table->fontMetrics().horizontalAdvance(segments.at(longest).basis) + Twips(240)));
    table->setUpdatesEnabled(true);
}

QStringList DetailPrintLines(const QList<InterestSegment>& segments)
{
    QStringList lines;
    for (int i = 0; i < segments.size(); ++i) {
        const InterestSegment& s = segments.at(i);
        // A daily segment is labelled 日利率 and any other segment 年利率, matching RateFactor's choice
        // of formatter.
        const QString rate = s.daily ? QStringLiteral("日利率%1%").arg(ShortPercentText(s.yearly))
                                     : QStringLiteral("年利率%1%").arg(PercentText(s.yearly));
        lines << QStringLiteral("计算明细第%1段:%2至%3，%4天，计息本金%5元，%6，利息%7元，依据：%8")
                     .arg(i + 1)
                     .arg(DateText(s.first), DateText(s.last))
                     .arg(s.days)
                     .arg(FenText(s.principal), rate, FenText(s.interest), s.basis);
    }
    return lines;
}

QStringList EntryPrintLines(const QTableWidget* table, const QString& title)
{
    QStringList lines;
    int shown = 0;
    // Blank rows are skipped and the numbering counts only filled rows, so gaps in the table leave
    // no gaps in the numbers. Every column is printed, joined with "，".
    for (int row = 0; table && row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << CellText(table, row, column);
        if (cells.join(QString()).isEmpty())
            continue;
        lines << QStringLiteral("%1第%2行:%3").arg(title).arg(++shown).arg(cells.join(QStringLiteral("，")));
    }
    return lines;
}

QString ArticlesLine(const QString& screenClass)
{
    QStringList statutes;
    const char* previous = nullptr;
    for (const law::ArticleRef& article : law::ArticlesForScreen(screenClass)) {
        const QString number = QStringLiteral("第%1条").arg(article.number);
        // Adjacent articles with the same statute key are merged, e.g. 民法典 676 then 680 gives
        // "民法典第676条、第680条". Only runs next to each other merge, because the key is compared with
        // the one just before.
        if (previous && qstrcmp(previous, article.key) == 0)
            statutes.last() += QStringLiteral("、") + number;
        else
            statutes << QString::fromUtf8(article.key) + number;
        previous = article.key;
    }
    return statutes.join(QStringLiteral("；"));
}

calc::Item EnteredItem(const ToolForm& form, const QString& name, const QString& unit)
{
    // Text is trimmed, and the unit is stripped only when one is given, so a value is stored
    // without its unit.
    const QString typed = form.text(name).trimmed();
    return {name, unit.isEmpty() ? typed : WithoutUnit(typed, unit), unit};
}

QList<calc::Item> RateInputItems(const ToolForm& form, RateMode mode)
{
    // The mode always comes first and the day basis last. The same-period mode adds the loan term,
    // then falls through to add the multiple and the LPR pick.
    QList<calc::Item> items{EnteredItem(form, kMode)};
    switch (mode) {
    case RateMode::AgreedYearly:
        items << EnteredItem(form, kYearly, QStringLiteral("%"));
        break;
    case RateMode::DailyPerTenThousand:
        items << calc::Item{QStringLiteral("日利率（万分之）"), form.text(kDaily).trimmed(), QString()};
        break;
    case RateMode::SamePeriodLoanRate:
        items << EnteredItem(form, kBand);
        [[fallthrough]];
    case RateMode::OneYearLprMultiple:
    case RateMode::OverFiveLprMultiple: {
        calc::Item multiple = EnteredItem(form, kMultiple);
        if (multiple.value.isEmpty())
            multiple.value = QStringLiteral("1"); // a blank multiple reads as 1
        items << multiple << EnteredItem(form, kPick);
        break;
    }
    }
    items << EnteredItem(form, kBasis);
    return items;
}

QList<calc::Item> RepaymentItems(const QTableWidget* table)
{
    QList<calc::Item> items;
    // Each label carries the repayment date as typed. The amount is stored with any "元" removed.
    for (const QStringList& row : FilledRows(table))
        items << calc::Item{QStringLiteral("还款（%1）").arg(row.at(0)), WithoutUnit(row.at(1), QStringLiteral("元")),
                            QStringLiteral("元")};
    return items;
}

QList<calc::Item> PeriodItems(const QTableWidget* table)
{
    QList<calc::Item> items;
    for (const QStringList& row : FilledRows(table))
        items << calc::Item{QStringLiteral("暂停计息期间"), row.at(0) + QStringLiteral("至") + row.at(1), QString()};
    return items;
}

QString YesNo(const QCheckBox* box)
{
    // A null box reads as "否".
    return box && box->isChecked() ? QStringLiteral("是") : QStringLiteral("否");
}
