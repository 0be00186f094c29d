/*
 * Lays out the labour-dispute screen, works out each claim from the inputs, and builds the
 * calculation sheet. compute() writes every result field, sums the claims read back from those
 * fields, then passes record() the choices it made. record() reads the fields again, so it must
 * run after they are written. Focus handlers keep service in either years or months. Typing in the
 * months field draws a warning but leaves the text unchanged.
 */
#include "employment/LaborCompForm.h"

#include "common/Numbers.h"
#include "common/ShowMessage.h"
#include "employment/EmploymentRecord.h"
#include "employment/FocusEntered.h"
#include "employment/LaborRules.h"
#include "employment/ScreenRecord.h"
#include "frame/RefillList.h"

#include <QLineEdit>

namespace {
constexpr int kFirstRow = 960;
constexpr int kRowPitch = 540;
// Row(0) is at 960 and each row is 540 lower, so Row(10), the last input, is at 6360.
constexpr int Row(int index)
{
    return kFirstRow + index * kRowPitch;
}

const QString kYears = QStringLiteral("工作一年以上的工作年数");
const QString kMonths = QStringLiteral("工作不满一年的工作月数");

// The inputs in screen order, with their units.
const InputUnit kInputs[] = {
    {"是否签订劳动合同", ""},
    {"本人月工资", "元"},
    {"工作一年以上的工作年数", "年"},
    {"工作不满一年的工作月数", "个月"},
    {"周六日加班天数", "天"},
    {"节假日加班天数", "天"},
    {"延长劳动时间的加班小时数", "小时"},
    {"未休年休假天数", "天"},
    {"未缴纳社保的月数", "个月"},
    {"每月应缴纳的社保金额", "元"},
    {"拖欠工资金额", "元"},
};

// The claims in the order of the total and of the printout.
const char* const kClaims[] = {
    "解除劳动关系经济补偿金", "未签订劳动合同的另一倍工资", "周六日加班费", "节假日加班费",
    "延长劳动时间的加班费",   "年休假的另两倍工资",         "社保损失",     "拖欠工资的经济补偿金加工资",
};
} // namespace

LaborCompForm::LaborCompForm(QWidget* parent) : ToolForm(QStringLiteral("LaborCompForm"), parent)
{
    // Inputs: label 240..2640, control 2700..4320.
    addControls({
        {Ctl::Label, "", "是否签订劳动合同", 240, Row(0), 2400, 300},
        {Ctl::List, "是否签订劳动合同", "", 2700, Row(0), 1620, 300},
        {Ctl::Label, "", "本人月工资", 240, Row(1), 2400, 300},
        {Ctl::Field, "本人月工资", "0", 2700, Row(1), 1620, 300},
        {Ctl::Label, "", "工作一年以上的工作年数", 240, Row(2), 2400, 300},
        {Ctl::Field, "工作一年以上的工作年数", "", 2700, Row(2), 1620, 300},
        {Ctl::Label, "", "工作不满一年的工作月数", 240, Row(3), 2400, 300},
        {Ctl::Field, "工作不满一年的工作月数", "", 2700, Row(3), 1620, 300},
        {Ctl::Label, "", "周六日加班天数", 240, Row(4), 2400, 300},
        {Ctl::Field, "周六日加班天数", "0", 2700, Row(4), 1620, 300},
        {Ctl::Label, "", "节假日加班天数", 240, Row(5), 2400, 300},
        {Ctl::Field, "节假日加班天数", "0", 2700, Row(5), 1620, 300},
        {Ctl::Label, "", "延长劳动时间的加班小时数", 240, Row(6), 2400, 300},
        {Ctl::Field, "延长劳动时间的加班小时数", "0", 2700, Row(6), 1620, 300},
        {Ctl::Label, "", "未休年休假天数", 240, Row(7), 2400, 300},
        {Ctl::Field, "未休年休假天数", "0", 2700, Row(7), 1620, 300},
        {Ctl::Label, "", "未缴纳社保的月数", 240, Row(8), 2400, 300},
        {Ctl::Field, "未缴纳社保的月数", "0", 2700, Row(8), 1620, 300},
        {Ctl::Label, "", "每月应缴纳的社保金额", 240, Row(9), 2400, 300},
        {Ctl::Field, "每月应缴纳的社保金额", "0", 2700, Row(9), 1620, 300},
        {Ctl::Label, "", "拖欠工资金额", 240, Row(10), 2400, 300},
        {Ctl::Field, "拖欠工资金额", "0", 2700, Row(10), 1620, 300},
    });
    // Results: label 4560..6900, field 7020..8580.
    addControls({
        {Ctl::Label, "", "解除劳动关系经济补偿金", 4560, Row(0), 2340, 300},
        {Ctl::Field, "解除劳动关系经济补偿金", "", 7020, Row(0), 1560, 300},
        {Ctl::Label, "", "未签订劳动合同的另一倍工资", 4560, Row(1), 2340, 300},
        {Ctl::Field, "未签订劳动合同的另一倍工资", "", 7020, Row(1), 1560, 300},
        {Ctl::Label, "", "周六日加班费", 4560, Row(2), 2340, 300},
        {Ctl::Field, "周六日加班费", "", 7020, Row(2), 1560, 300},
        {Ctl::Label, "", "节假日加班费", 4560, Row(3), 2340, 300},
        {Ctl::Field, "节假日加班费", "", 7020, Row(3), 1560, 300},
        {Ctl::Label, "", "延长劳动时间的加班费", 4560, Row(4), 2340, 300},
        {Ctl::Field, "延长劳动时间的加班费", "", 7020, Row(4), 1560, 300},
        {Ctl::Label, "", "年休假的另两倍工资", 4560, Row(5), 2340, 300},
        {Ctl::Field, "年休假的另两倍工资", "", 7020, Row(5), 1560, 300},
        {Ctl::Label, "", "社保损失", 4560, Row(6), 2340, 300},
        {Ctl::Field, "社保损失", "", 7020, Row(6), 1560, 300},
        {Ctl::Label, "", "拖欠工资的经济补偿金加工资", 4560, Row(7), 2340, 300},
        {Ctl::Field, "拖欠工资的经济补偿金加工资", "", 7020, Row(7), 1560, 300},
        {Ctl::Label, "", "合计", 4560, Row(8), 2340, 300},
        {Ctl::Field, "合计", "", 7020, Row(8), 1560, 300},
    });

    // Service is given either in whole years or, under a year, in months:
    // entering one field clears the other.
    OnFocusEntered(field(kYears), [this] { guarded([this] { setText(kMonths, QString()); }); });
    // Whichever of the two fields takes focus empties the other. If both still hold text,
    // compute() uses the years.
    OnFocusEntered(field(kMonths), [this] { guarded([this] { setText(kYears, QString()); }); });
    // The check runs on every change, including the clearing done by the years handler. That
    // passes an empty text, which draws no message.
    connect(field(kMonths), &QLineEdit::textChanged, this,
            [this](const QString& monthsText) { guarded([this, monthsText] { checkMonthsOfService(monthsText); }); });
}

void LaborCompForm::checkMonthsOfService(const QString& monthsText)
{
    // The text stays as typed; the message only warns.
    const QString problem = ShortServiceMonthsProblem(monthsText);
    if (!problem.isEmpty())
        ShowMessage(problem);
}

void LaborCompForm::onActivate()
{
    // The first item, "否", is chosen each time the screen is shown, so the double wage is counted
    // unless "是" is picked.
    RefillList(list(QStringLiteral("是否签订劳动合同")), ContractSignedItems());
}

void LaborCompForm::compute()
{
    const QString contract = text(QStringLiteral("是否签订劳动合同"));
    // Any text other than "否", including an edited one, counts as having a contract.
    const double withoutContract = contract == QStringLiteral("否") ? 1 : 0;
    const double wage = number(QStringLiteral("本人月工资"));
    // Years of service decide when both fields hold text; the months are
    // then not read at all.
    const QString yearsText = numberText(kYears);
    // An empty years field means service under a year, and only then are the months read;
    // otherwise they count as 0.
    const bool underAYear = yearsText.isEmpty();
    const double months = underAYear ? number(kMonths) : 0;

    // For example, a wage of 5000 and 3 years give 15000. With the years field empty, 8 months
    // give the full 5000 and 3 months give half, 2500.
    const double compensation = underAYear ? ShortServiceCompensation(wage, months) : wage * ValOf(yearsText);
    setText(QStringLiteral("解除劳动关系经济补偿金"), NumText(compensation));

    // Under a year the double wage runs for the months worked; otherwise it runs for the 11-month
    // maximum. With a contract the factor 0 makes it 0. For example, 5000 without a contract and 2
    // years give 5000 × 11 = 55000.
    const double doubleWage =
        underAYear ? wage * months * withoutContract : wage * kMissingContractMaxMonths * withoutContract;
    setText(QStringLiteral("未签订劳动合同的另一倍工资"), NumText(doubleWage));

    setText(QStringLiteral("拖欠工资的经济补偿金加工资"),
            NumText(kOwedWagesFactor * number(QStringLiteral("拖欠工资金额"))));
    // The daily wage is the monthly wage over 21.75 days: 5000 / 21.75 ≈ 229.89. So 3 weekend days
    // give about 229.89 × 2 × 3 ≈ 1379.31 before NumText formats the figure.
    setText(QStringLiteral("周六日加班费"), NumText(wage / kLaborWorkingDaysPerMonth * kWeekendOvertimeFactor *
                                                    number(QStringLiteral("周六日加班天数"))));
    setText(QStringLiteral("节假日加班费"), NumText(wage / kLaborWorkingDaysPerMonth * kHolidayOvertimeFactor *
                                                    number(QStringLiteral("节假日加班天数"))));
    // The hourly wage is the daily wage over 8 hours. For example, 10 extra hours at 5000 a month
    // give 5000 / 21.75 / 8 × 1.5 × 10 ≈ 431.03.
    setText(QStringLiteral("延长劳动时间的加班费"),
            NumText(wage / kLaborWorkingDaysPerMonth / kWorkingHoursPerDay * kExtendedHoursOvertimeFactor *
                    number(QStringLiteral("延长劳动时间的加班小时数"))));
    setText(QStringLiteral("年休假的另两倍工资"),
            NumText(wage / kLaborWorkingDaysPerMonth * kUntakenLeaveFactor * number(QStringLiteral("未休年休假天数"))));
    // This is a plain product of unpaid months and the monthly contribution; the wage plays no
    // part.
    setText(QStringLiteral("社保损失"),
            NumText(number(QStringLiteral("未缴纳社保的月数")) * number(QStringLiteral("每月应缴纳的社保金额"))));

    // The total adds the claims as read back from their fields, so it matches the figures shown.
    // Every claim must therefore be written above first.
    double total = 0;
    for (const char* claim : kClaims)
        total += number(QString::fromUtf8(claim));
    setText(QStringLiteral("合计"), NumText(total));
    // record() reads the result fields, so it comes last.
    setCalculationRecord(record(underAYear, months, withoutContract != 0));
}

calc::Record LaborCompForm::record(bool underAYear, double months, bool withoutContract) const
{
    // shown gives a field's text as it stands. figure reads the field's number and formats it
    // again with NumText.
    const auto shown = [this](const char* name) { return text(QString::fromUtf8(name)); };
    const auto figure = [this](const char* name) { return NumText(number(QString::fromUtf8(name))); };
    const QString wage = figure("本人月工资");
    const QString daily = QStringLiteral("%1元 ÷ %2天").arg(wage, NumText(kLaborWorkingDaysPerMonth));
    // Articles are collected in the order cited below and become r.articles at the end.
    ArticleList articles;
    constexpr char kContractLaw[] = "劳动合同法";
    calc::Record r;
    r.title = QStringLiteral("劳动争议赔偿金和补偿金计算书");
    r.inputs = EnteredItems(*this, kInputs);

    // Severance: whole years, or under a year by the six-month line.
    QString severance;
    // The branches follow compute(): years decide first, then the six-month threshold, then any
    // positive months. With no service the line states 0.
    if (!underAYear)
        severance = QStringLiteral("解除劳动关系经济补偿金 = %1元 × %2年 = %3元（每满一年支付一个月工资）")
                        .arg(wage, NumText(ValOf(numberText(kYears))), shown(kClaims[0]));
    else if (months >= kShortServiceThresholdMonths)
        severance = QStringLiteral("解除劳动关系经济补偿金：工作%1个月，六个月以上不满一年按一年计算 = %2元")
                        .arg(NumText(months), shown(kClaims[0]));
    else if (months > 0)
        severance = QStringLiteral("解除劳动关系经济补偿金：工作%1个月，不满六个月支付半个月工资 = %2元 ÷ 2 = %3元")
                        .arg(NumText(months), wage, shown(kClaims[0]));
    else
        severance = QStringLiteral("解除劳动关系经济补偿金：未填写工作年数或月数 = 0元");
    // Articles are cited only when the field does not read "0". Article 27 of the regulation joins
    // the sheet's articles, but only article 47's citation ends the line.
    if (shown(kClaims[0]) != QStringLiteral("0")) {
        articles.cite("劳动合同法实施条例", 27); // what the monthly wage includes
        severance += articles.cite(kContractLaw, 47);
    }
    r.steps << calc::Step{severance, {}};

    // A contract step is always written. With a contract it is a zero line. Without one it is wage
    // × months, or wage × 11 for a year or more, followed by article 82.
    if (!withoutContract)
        r.steps << calc::Step{QStringLiteral("已签订劳动合同，未签订劳动合同的另一倍工资为0元"), {}};
    else
        r.steps << calc::Step{QStringLiteral("未签订劳动合同的另一倍工资 = %1元 × %2个月 = %3元%4")
                                      .arg(wage, NumText(underAYear ? months : kMissingContractMaxMonths),
                                           shown(kClaims[1]),
                                           underAYear ? QString() : QStringLiteral("（至多十一个月）")) +
                                  articles.cite(kContractLaw, 82),
                              {}};
    // Overtime and leave at the daily wage; each line only when there is a count.
    struct DailyClaim {
        int claim;
        const char* count;
        QString formula;
    };
    // claim is an index into kClaims. Each formula leaves its last placeholder open (%3, or %4 for
    // the hours). The later claim.formula.arg fills it with the count, because arg replaces the
    // lowest placeholder left.
    const DailyClaim dailyClaims[] = {
        {2, "周六日加班天数", QStringLiteral("%1 × %2倍 × %3天").arg(daily, NumText(kWeekendOvertimeFactor))},
        {3, "节假日加班天数", QStringLiteral("%1 × %2倍 × %3天").arg(daily, NumText(kHolidayOvertimeFactor))},
        {4, "延长劳动时间的加班小时数",
         QStringLiteral("%1 ÷ %2小时 × %3倍 × %4小时")
             .arg(daily, NumText(kWorkingHoursPerDay), NumText(kExtendedHoursOvertimeFactor))},
        {5, "未休年休假天数", QStringLiteral("%1 × %2倍 × %3天").arg(daily, NumText(kUntakenLeaveFactor))},
    };
    // A step is written only for a non-zero count.
    for (const DailyClaim& claim : dailyClaims)
        if (number(QString::fromUtf8(claim.count)) != 0)
            r.steps << calc::Step{QStringLiteral("%1 = %2 = %3元")
                                      .arg(QString::fromUtf8(kClaims[claim.claim]),
                                           claim.formula.arg(figure(claim.count)), shown(kClaims[claim.claim])),
                                  {}};
    if (number(QStringLiteral("未缴纳社保的月数")) != 0)
        r.steps << calc::Step{QStringLiteral("社保损失 = %1个月 × %2元 = %3元")
                                  .arg(figure("未缴纳社保的月数"), figure("每月应缴纳的社保金额"), shown(kClaims[6])),
                              {}};
    // For example, 8000 owed gives 8000 × 1.25 = 10000, with article 85.
    if (number(QStringLiteral("拖欠工资金额")) != 0)
        r.steps << calc::Step{QStringLiteral("拖欠工资的经济补偿金加工资 = %1元 × %2 = %3元")
                                      .arg(figure("拖欠工资金额"), NumText(kOwedWagesFactor), shown(kClaims[7])) +
                                  articles.cite(kContractLaw, 85),
                              {}};
    QStringList claims;
    for (const char* claim : kClaims)
        claims << QString::fromUtf8(claim);
    // The sum step and the results list every claim, including zero ones, and then the total.
    r.steps << SumStep(*this, claims, QStringLiteral("合计"));
    r.results = YuanResults(*this, claims, QStringLiteral("合计"));
    r.total = calc::MoneyTotal{QStringLiteral("合计"), shown("合计")};
    // The sources state the working days, hours and factors from the same constants compute()
    // used.
    r.sources << QStringLiteral("月计薪天数 %1天、每日工作 %2小时（程序内置）")
                     .arg(NumText(kLaborWorkingDaysPerMonth), NumText(kWorkingHoursPerDay))
              << QStringLiteral(
                     "加班费倍数：周六日 %1倍、节假日 %2倍、延长工作时间 %3倍；未休年休假另付 %4倍（程序内置）")
                     .arg(NumText(kWeekendOvertimeFactor), NumText(kHolidayOvertimeFactor),
                          NumText(kExtendedHoursOvertimeFactor), NumText(kUntakenLeaveFactor));
    r.articles = articles.refs();
    return r;
}

// The printout gives each claim and the total as their fields show them, in kClaims order.
QStringList LaborCompForm::printLines() const
{
    QStringList lines;
    for (const char* claim : kClaims)
        lines << QString::fromUtf8(claim) + u':' + text(QString::fromUtf8(claim));
    lines << QStringLiteral("合计:") + text(QStringLiteral("合计"));
    return lines;
}
