#include "drafting/AmountInWordsForm.h"

#include "common/AmountInWords.h"
#include "common/CalculationStopped.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kAmount = QStringLiteral("金额");
const QString kWords = QStringLiteral("大写金额");
} // namespace

AmountInWordsForm::AmountInWordsForm(QWidget* parent) : ToolForm(QStringLiteral("AmountInWordsForm"), parent)
{
    addControls({
        {Ctl::Label, "", "金额（元）", 240, 1020, 1020, 300},
        {Ctl::Field, "金额", "", 1320, 1020, 3060, 300},
        {Ctl::Label, "", "大写金额", 4680, 1020, 1020, 300},
        {Ctl::Field, "大写金额", "", 4680, 1440, 3840, 300},
        {Ctl::Button, "复制按钮", "复制", 7185, 1860, 1335, 375},
    });
    field(kAmount)->setPlaceholderText(QStringLiteral("如50000或1,234,567.89"));
    field(kWords)->setReadOnly(true);
    connect(control<QPushButton>(QStringLiteral("复制按钮")), &QPushButton::clicked, this,
            [this] { guarded([this] { copyWords(); }); });
}

void AmountInWordsForm::compute()
{
    // No capitals of an earlier amount beside a refusal.
    setText(kWords, QString());
    const AmountWords words = AmountInWords(text(kAmount));
    if (!words.ok())
        throw CalculationStopped(words.problem);
    setText(kWords, words.words);
    // The sheet holds the amount as typed and its capitals; writing them is a
    // convention of financial documents, with no figure or article behind it.
    calc::Record record;
    record.title = QStringLiteral("金额大写");
    QString amount = text(kAmount).trimmed();
    if (amount.endsWith(u'元')) // "50000元": the unit is the item's own
        amount.chop(1);
    record.inputs = {{kAmount, amount, QStringLiteral("元")}};
    record.results = {{kWords, words.words, QString()}};
    setCalculationRecord(std::move(record));
}

// What goes on the clipboard is always the capitals of the amount shown.
void AmountInWordsForm::copyWords()
{
    compute();
    QGuiApplication::clipboard()->setText(text(kWords));
}

QStringList AmountInWordsForm::printLines() const
{
    return {kAmount + QStringLiteral(":") + text(kAmount), kWords + QStringLiteral(":") + text(kWords)};
}
