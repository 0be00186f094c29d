// The user's choices are data: closing the print screen or the standards
// dialog never changes a list's choice or a typed text, on every calculator.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "frame/RefillList.h"
#include "support/ScreenDriver.h"
#include "support/StandardsFolders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace driver;

namespace {
// Every list's choice and text and every field's text, "name=text".
QStringList Inputs(QWidget* screen)
{
    QStringList state;
    for (const QComboBox* box : screen->findChildren<QComboBox*>())
        state << box->objectName() + u'=' + box->currentText() + u'|' +
                     (box->isEditable() ? box->lineEdit()->text() : QString());
    for (const QLineEdit* edit : screen->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            state << edit->objectName() + u'=' + edit->text();
    return state;
}

// Chooses the last item of every list (not the preset) and types into every
// empty field, as a lawyer fills a screen in.
void FillIn(QWidget* screen)
{
    for (QComboBox* box : screen->findChildren<QComboBox*>())
        if (box->count() > 1)
            Choose(screen, box->objectName(), box->itemText(box->count() - 1));
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()) && edit->isEnabled() && !edit->isReadOnly() &&
            edit->text().isEmpty() && !edit->objectName().isEmpty())
            TypeInto(edit, QStringLiteral("12"));
}

// Closes whatever modal screen opens next.
void CloseNextModal()
{
    OnNextModal([](QWidget* modal) {
        for (const char* name : {"取消按钮", "返回按钮"})
            if (auto* button = modal->findChild<QPushButton*>(QString::fromUtf8(name)); button && button->isVisible()) {
                button->click();
                return;
            }
        modal->close();
    });
}
} // namespace

class EnteredInputsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Clock::setToday(QDate(2026, 6, 1)); }
    void cleanupTestCase() { Clock::reset(); }

    void keptWhenChildScreensClose_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* name :
             {"UrbanDisabilityCompForm", "RuralDisabilityCompForm", "UrbanDeathCompForm", "RuralDeathCompForm",
              "WorkDeathCompForm", "WorkInjuryCompForm", "IncomeTaxForm", "LaborCompForm", "LawyerContractingFeeForm",
              "LawyerIncomeSplitForm", "CivilLitigationFeeForm", "CriminalDefenseFeeForm", "CounselRetainerFeeForm",
              "OtherServicesFeeForm", "AcceptanceFeeForm", "ArbitrationFeeForm"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void keptWhenChildScreensClose()
    {
        QFETCH(QString, screen);
        standards::TestFolders folders;
        MessageCapture capture;
        auto form = OpenScreen(screen);
        QVERIFY(form);
        QVERIFY(ShowActive(form.get()));
        FillIn(form.get());
        const QStringList entered = Inputs(form.get());

        CloseNextModal();
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        Settle();
        QCOMPARE(Inputs(form.get()), entered);
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("重新计算提示"))->isVisible());

        if (form->findChild<QPushButton*>(QStringLiteral("标准数据按钮"))) {
            CloseNextModal();
            Click(form.get(), QStringLiteral("标准数据按钮"));
            Settle();
            QCOMPARE(Inputs(form.get()), entered);
        }
    }

    // The first filling gives the preset; a refill keeps the choice while it
    // is offered, and an editable list keeps what was typed.
    void refillKeepsTheChoice()
    {
        QComboBox box;
        const QStringList items{"一", "二", "三"};
        RefillList(&box, items, QStringLiteral("二"));
        QCOMPARE(box.currentText(), QStringLiteral("二"));
        box.setCurrentIndex(2);
        RefillList(&box, items, QStringLiteral("二"));
        QCOMPARE(box.currentText(), QStringLiteral("三"));
        RefillList(&box, {"一", "二"}, QStringLiteral("二"));
        QCOMPARE(box.currentText(), QStringLiteral("一")); // no longer offered

        QComboBox editable;
        editable.setEditable(true);
        RefillList(&editable, items);
        editable.setEditText(QStringLiteral("12.5"));
        RefillList(&editable, items);
        QCOMPARE(editable.currentText(), QStringLiteral("12.5"));
    }
};

QTEST_MAIN(EnteredInputsTest)
#include "tst_entered_inputs.moc"
