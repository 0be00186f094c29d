/*
 * Shows one year's listed days in a four-column table, rebuilt from a fresh LoadHolidayTable
 * whenever the year changes, and writes the year back through SaveUserHolidayYear. Built-in rows
 * are read-only; rows from any holiday file are editable. showYear fills the table and snapshots
 * its texts, accept compares the table with that snapshot and only validates and saves when
 * something changed, and readRows turns the editable rows into HolidayDay values, stopping at the
 * first bad row.
 */
#include "deadlines/HolidayDialog.h"

#include "common/Clock.h"
#include "common/DialogParts.h"
#include "deadlines/DateText.h"
#include "deadlines/HolidayFile.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
enum Column { DateColumn, KindColumn, FestivalColumn, SourceColumn };

// Built-in and user-file rows get a fixed label; shared-folder and beside-program rows show the
// path of their file.
QString SourceText(const HolidayDay& day)
{
    switch (day.source) {
    case HolidaySource::BuiltIn:
        return QStringLiteral("程序内置");
    case HolidaySource::UserFile:
        return QStringLiteral("您的文件");
    case HolidaySource::SharedFolder:
    case HolidaySource::BesideProgram:
        break;
    }
    return QDir::toNativeSeparators(day.file);
}

// A year with a built-in notice is described as read-only with that notice; any other year gets
// instructions for entering it.
QString NoticeOf(int year)
{
    for (const HolidayNotice& notice : BuiltInHolidayNotices())
        if (notice.year == year)
            return QStringLiteral("%1年的程序内置数据依据国务院办公厅%2（%3），只能查看，不能修改；可以添加更正的行。")
                .arg(year)
                .arg(QString::fromUtf8(notice.notice), QString::fromUtf8(notice.address));
    return QStringLiteral("%1年的节假日安排尚未内置。国务院办公厅的通知发布后，请逐日录入放假（休息）和调休上班的日期；"
                          "普通周末不必录入。确定后保存到您自己的标准数据文件。")
        .arg(year);
}
} // namespace

HolidayDialog::HolidayDialog(int year, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HolidayDialog"));
    setWindowTitle(QStringLiteral("节假日数据"));
    setModal(true);
    resize(640, 520);

    auto* layout = new QVBoxLayout(this);
    auto* yearRow = new QHBoxLayout;
    auto* yearLabel = new QLabel(QStringLiteral("年份"), this);
    m_year = new QComboBox(this);
    m_year->setObjectName(QStringLiteral("年份"));
    // The list is the years the calendar has rows for, plus this year, next year and the requested
    // year when absent, newest first; the requested year is always added, so findData finds it.
    QList<int> years = LoadHolidayTable().calendar.years();
    // This year and the next, whose notice comes out in the autumn.
    for (const int y : {Clock::currentYear(), Clock::currentYear() + 1, year})
        if (!years.contains(y))
            years << y;
    std::sort(years.begin(), years.end(), std::greater<int>());
    for (const int y : years)
        m_year->addItem(QString::number(y), y);
    m_year->setCurrentIndex(m_year->findData(year));
    yearLabel->setBuddy(m_year);
    yearRow->addWidget(yearLabel);
    yearRow->addWidget(m_year);
    yearRow->addStretch();
    layout->addLayout(yearRow);

    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("数据来源"));
    m_source->setWordWrap(true);
    m_source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_source);

    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("节假日表"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("日期"), QStringLiteral("安排"), QStringLiteral("节日"), QStringLiteral("来源")});
    m_table->horizontalHeader()->setSectionResizeMode(SourceColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table);

    auto* rowButtons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("添加一行"), this);
    add->setObjectName(QStringLiteral("添加行按钮"));
    auto* remove = new QPushButton(QStringLiteral("删除所选行"), this);
    remove->setObjectName(QStringLiteral("删除行按钮"));
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    layout->addLayout(rowButtons);

    m_error = AddErrorLine(this, layout);
    AddOkCancelButtons(this, layout);

    // The row is made editable with 1 January as a placeholder, then its date text is cleared and
    // its editor opened, so the user types the date.
    connect(add, &QPushButton::clicked, this, [this] {
        addRow({QDate(this->year(), 1, 1), DayArrangement::Rest, QString(), HolidaySource::UserFile, QString()}, true);
        m_table->item(m_table->rowCount() - 1, DateColumn)->setText(QString());
        m_table->setCurrentCell(m_table->rowCount() - 1, DateColumn);
        m_table->editItem(m_table->item(m_table->rowCount() - 1, DateColumn));
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_table->currentRow();
        // Only editable rows can be removed, so built-in rows stay; currentRow is -1 when nothing
        // is selected.
        if (row >= 0 && m_table->item(row, DateColumn)->flags().testFlag(Qt::ItemIsEditable))
            m_table->removeRow(row);
    });
    // Connected after setCurrentIndex, so choosing the initial year emits nothing and showYear is
    // called once by hand.
    connect(m_year, &QComboBox::currentIndexChanged, this, &HolidayDialog::showYear);
    showYear();
}

int HolidayDialog::year() const
{
    return m_year->currentData().toInt();
}

void HolidayDialog::addRow(const HolidayDay& day, bool editable)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    // A cell not meant for editing loses ItemIsEditable; readRows and the remove button read that
    // flag on the date cell to tell built-in rows from the user's.
    const auto cell = [&](int column, const QString& text, bool canEdit) {
        auto* item = new QTableWidgetItem(text);
        if (!canEdit)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, column, item);
    };
    cell(DateColumn, DateText(day.date), editable);
    cell(FestivalColumn, day.festival, editable);
    // A newly added row has no file yet, so it is labelled as the user's file rather than with a
    // path.
    cell(SourceColumn, editable && day.file.isEmpty() ? QStringLiteral("您的文件") : SourceText(day), false);
    // The arrangement lives in the combo box laid over this empty cell; readRows reads index 1 as
    // 上班 and anything else as 休息.
    cell(KindColumn, QString(), false); // under the list box below
    auto* kind = new QComboBox(m_table);
    kind->addItems({QStringLiteral("休息"), QStringLiteral("上班")});
    kind->setCurrentIndex(day.arrangement == DayArrangement::Rest ? 0 : 1);
    kind->setEnabled(editable);
    m_table->setCellWidget(row, KindColumn, kind);
}

QStringList HolidayDialog::tableTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto* kind = qobject_cast<QComboBox*>(m_table->cellWidget(row, KindColumn));
        // Each row becomes date|arrangement|festival, read-only rows included, so the list changes
        // when any row is added, removed or edited.
        texts << m_table->item(row, DateColumn)->text() + u'|' + (kind ? kind->currentText() : QString()) + u'|' +
                     m_table->item(row, FestivalColumn)->text();
    }
    return texts;
}

void HolidayDialog::showYear()
{
    // The files are reread each time, so switching years shows what is on disk now and drops
    // unsaved edits of the previous year.
    const HolidayCalendar calendar = LoadHolidayTable().calendar;
    m_table->setRowCount(0);
    for (const HolidayDay& day : calendar.daysOf(year()))
        addRow(day, day.source != HolidaySource::BuiltIn);
    m_table->resizeColumnsToContents();
    m_source->setText(NoticeOf(year()));
    // Taken after filling the table, so accept can tell a dialog that was only looked at from one
    // that was changed.
    m_shownTexts = tableTexts();
    m_error->clear();
}

bool HolidayDialog::readRows(QList<HolidayDay>& days)
{
    days.clear();
    QSet<QDate> seen;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem* dateItem = m_table->item(row, DateColumn);
        // The program's own rows stay as they are; a row of the user's for
        // the same date corrects it.
        if (!dateItem->flags().testFlag(Qt::ItemIsEditable))
            continue;
        // Checked in order: the text must parse as a date, lie in the chosen year and not repeat
        // an earlier user row; duplicates are only checked among editable rows, so a user row may
        // share a built-in row's date.
        const std::optional<QDate> date = ReadDate(dateItem->text());
        QString problem;
        if (!date)
            problem = QStringLiteral("第%1行的日期“%2”不是日期，应如%3-01-01。")
                          .arg(row + 1)
                          .arg(dateItem->text())
                          .arg(year());
        else if (date->year() != year())
            problem = QStringLiteral("第%1行的日期%2不在%3年。").arg(row + 1).arg(DateText(*date)).arg(year());
        else if (seen.contains(*date))
            problem = QStringLiteral("第%1行的日期%2重复。").arg(row + 1).arg(DateText(*date));
        // Stops at the first bad row, shows why and selects its date cell; the rows already put
        // into days are dropped by accept.
        if (!problem.isEmpty()) {
            m_error->setText(problem);
            m_table->setCurrentCell(row, DateColumn);
            return false;
        }
        seen << *date;
        const auto* kind = qobject_cast<QComboBox*>(m_table->cellWidget(row, KindColumn));
        days << HolidayDay{*date, kind && kind->currentIndex() == 1 ? DayArrangement::Work : DayArrangement::Rest,
                           m_table->item(row, FestivalColumn)->text().trimmed(), HolidaySource::UserFile, QString()};
    }
    return true;
}

void HolidayDialog::accept()
{
    m_error->clear();
    // An unchanged table closes without writing, so merely viewing a year never touches the user's
    // file.
    if (tableTexts() == m_shownTexts) {
        QDialog::accept(); // looked at, not changed
        return;
    }
    QList<HolidayDay> days;
    if (!readRows(days))
        return;
    QString error;
    // On failure the dialog stays open with the reason, so nothing typed is lost.
    if (!SaveUserHolidayYear(year(), days, &error)) {
        m_error->setText(QStringLiteral("未能保存：%1").arg(error));
        return;
    }
    QDialog::accept();
}
