#include "litigation/CourtFeeForm.h"

#include "common/Numbers.h"
#include "litigation/CourtFeeRecords.h"

CourtFeeForm::CourtFeeForm(const QString& className, const QString& feeName, const FeeSchedule& schedule,
                           QWidget* parent)
    : ToolForm(className, parent), m_feeName(feeName), m_schedule(schedule)
{
    const QByteArray fee = feeName.toUtf8();
    const QByteArray halved = halvedName().toUtf8();
    addControls({
        {Ctl::Label, "", "标的额", 240, 1020, 1080, 300},
        {Ctl::Field, "标的额", "", 1500, 1020, 2400, 300},
        {Ctl::Label, "", fee.constData(), 4680, 1020, 1200, 300},
        {Ctl::Field, fee.constData(), "", 6060, 1020, 2400, 300},
        {Ctl::Label, "", halved.constData(), 4680, 1500, 1200, 300},
        {Ctl::Field, halved.constData(), "", 6060, 1500, 2400, 300},
    });
}

QString CourtFeeForm::halvedName() const
{
    return m_feeName + QStringLiteral("减半");
}

void CourtFeeForm::compute()
{
    // An amount no bracket covers (0 or less, also an empty field) leaves the
    // fee as it stands; the half always follows the fee field as shown, so a
    // fee typed by hand is halved too.
    const double amount = number(QStringLiteral("标的额"));
    const std::optional<double> fee = LookUpFee(m_schedule, amount);
    if (fee)
        setText(m_feeName, NumText(*fee));
    setText(halvedName(), NumText(number(m_feeName) / 2));
    setCalculationRecord(CourtFeeRecord({m_feeName, &m_schedule, text(QStringLiteral("标的额")), amount,
                                         fee.has_value(), text(m_feeName), text(halvedName())}));
}

QStringList CourtFeeForm::printLines() const
{
    return {
        QStringLiteral("标的额:") + text(QStringLiteral("标的额")),
        m_feeName + QStringLiteral(":") + text(m_feeName),
        halvedName() + QStringLiteral(":") + text(halvedName()),
    };
}
