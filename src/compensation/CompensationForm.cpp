/*
 * Base form for the personal-injury screens. It lays out input rows on the left and result rows on
 * the right from running counters, fills the date and family lists, finds the accident year's
 * standards, writes the items every screen shares and builds the printed working. A computation
 * calls standardsOfAccidentYear first, because that sets m_origin and m_standardsFound, which
 * figuresKindForAccident, ageSteps and publishRecord then read. The write methods fill result
 * fields that the step methods read back as text, so results are written before steps are built.
 * Controls are found again by the names they were built with.
 */
#include "compensation/CompensationForm.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/ShowMessage.h"
#include "compensation/CompRules.h"
#include "frame/RefillList.h"
#include "standards/StandardsDialog.h"
#include "standards/StandardsReport.h"

#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>

#include <algorithm>

namespace {
// A row's top is 960 + 340 × n and its height 300, leaving a gap of 40; the third row on a side (n
// = 2) starts at 1640.
constexpr int kFirstRowTop = 960;
constexpr int kRowPitch = 340;
constexpr int kRowHeight = 300;
constexpr int kLeftLabel = 240, kLeftLabelWidth = 2000;
constexpr int kLeftField = 2280, kLeftFieldWidth = 2040;
constexpr int kRightLabel = 4680, kRightLabelWidth = 1680;
constexpr int kRightField = 6360, kRightFieldWidth = 2160;

// The earliest accident year the standards table holds.
constexpr int kFirstTableYear = 2011;
// The birth-year list runs from the current year down to this year.
constexpr int kFirstBirthYear = 1920;

const QString kRuleLabel = QStringLiteral("计算标准说明");
const QString kRuleShown = QStringLiteral("依法释〔2022〕14号，2022年5月1日以后的事故按城镇居民标准计算");
// Printed on the record; the part after the ':' also serves as the rule label's tooltip.
const QString kRulePrinted =
    QStringLiteral("计算标准:事故发生在2022年5月1日以后，依法释〔2022〕14号，赔偿金按城镇居民人均可支配收入、"
                   "被扶养人生活费按城镇居民人均消费支出计算");

QStringList numberItems(int from, int to)
{
    QStringList items;
    // Both ends are included, in either direction: numberItems(3, 1) gives 3, 2, 1, and equal ends
    // give one item.
    const int step = from <= to ? 1 : -1;
    for (int n = from; n != to + step; n += step)
        items << QString::number(n);
    return items;
}

// The current year down to 2011, so that both years of the table can be
// picked whatever today's year; never fewer than the current year and the
// one before it.
QStringList accidentYearItems()
{
    const int year = Clock::currentYear();
    // Example: in 2025 the list runs from 2025 down to 2011, fifteen items. With the clock at
    // 2011, min gives 2010, so the list is 2011 and 2010.
    return numberItems(year, std::min(kFirstTableYear, year - 1));
}
} // namespace

CompensationForm::CompensationForm(const QString& className, ResidenceKind residence, const char* title,
                                   QWidget* parent)
    : ToolForm(className, parent), m_residence(residence)
{
    setText(QStringLiteral("标题"), QString::fromUtf8(title));
}

int CompensationForm::nextLeftTop()
{
    // Post-increment means the first left row sits at kFirstRowTop and each call moves one pitch
    // down.
    return kFirstRowTop + kRowPitch * m_leftRow++;
}
int CompensationForm::nextRightTop()
{
    // m_rightExtra carries every gap addResultField has added so far, so one gap shifts all later
    // right rows.
    return kFirstRowTop + kRowPitch * m_rightRow++ + m_rightExtra;
}

void CompensationForm::addDateRows(bool unitLabels)
{
    // Each date takes one left row holding three lists named by the prefix plus 年, 月 or 日.
    // datesChosen, victimAge, figuresKindForAccident and ageSteps read them back by those names.
    for (const char* prefix : {"受害人生日", "事故发生日"}) {
        const int top = nextLeftTop();
        const QByteArray name(prefix);
        const QByteArray year = name + "年", month = name + "月", day = name + "日";
        BuildControl(panel(), {Ctl::Label, "", prefix, kLeftLabel, top, 1080, kRowHeight});
        BuildControl(panel(), {Ctl::List, year.constData(), "", 1320, top, 960, kRowHeight});
        BuildControl(panel(), {Ctl::List, month.constData(), "", 2540, top, 660, kRowHeight});
        BuildControl(panel(), {Ctl::List, day.constData(), "", 3460, top, 660, kRowHeight});
        if (unitLabels) {
            BuildControl(panel(), {Ctl::Label, "", "年", 2300, top, 220, kRowHeight});
            BuildControl(panel(), {Ctl::Label, "", "月", 3220, top, 220, kRowHeight});
            BuildControl(panel(), {Ctl::Label, "", "日", 4140, top, 220, kRowHeight});
        }
    }
}

void CompensationForm::addInputList(const char* name, const char* label)
{
    const int top = nextLeftTop();
    BuildControl(panel(), {Ctl::Label, "", label, kLeftLabel, top, kLeftLabelWidth, kRowHeight});
    BuildControl(panel(), {Ctl::List, name, "", kLeftField, top, kLeftFieldWidth, kRowHeight});
    // Recorded so that inputItems lists the field under its label, in the order the rows were
    // built.
    m_inputRows << InputRow{QString::fromUtf8(name), QString::fromUtf8(label)};
}

void CompensationForm::addInputField(const char* name, const char* label)
{
    const int top = nextLeftTop();
    // A null label uses the field name both as the caption and in the record.
    BuildControl(panel(), {Ctl::Label, "", label ? label : name, kLeftLabel, top, kLeftLabelWidth, kRowHeight});
    BuildControl(panel(), {Ctl::Field, name, "", kLeftField, top, kLeftFieldWidth, kRowHeight});
    m_inputRows << InputRow{QString::fromUtf8(name), QString::fromUtf8(label ? label : name)};
}

void CompensationForm::addResultField(const char* name, int extraGap)
{
    // The gap is added before the top is taken, so it opens above this row.
    m_rightExtra += extraGap;
    const int top = nextRightTop();
    BuildControl(panel(), {Ctl::Label, "", name, kRightLabel, top, kRightLabelWidth, kRowHeight});
    BuildControl(panel(), {Ctl::Field, name, "", kRightField, top, kRightFieldWidth, kRowHeight});
    m_resultFields << QString::fromUtf8(name);
}

void CompensationForm::addSharedInputs()
{
    // Call order is layout order: each name takes the next left row.
    for (const char* name : {"最近三年日平均收入", "护理人员1的工资", "护理人员2的工资", "人员1的护理天数",
                             "人员2的护理天数", "住院天数", "误工天数", "住宿天数"})
        addInputField(name);
    addInputList("夫妻或单亲", "夫妻或单亲");
    for (int i = 1; i <= kChildren; ++i)
        addInputField(childAgeField(i).toUtf8().constData());
    addInputField("兄弟姐妹人数", "兄弟姐妹人数不含自己");
    for (int i = 1; i <= kElders; ++i)
        addInputField(elderAgeField(i).toUtf8().constData());
    for (const char* name : {"交通费", "医疗费", "营养费"})
        addInputField(name);
}

void CompensationForm::addSharedResults()
{
    for (const char* name : {"人员1的护理费", "人员2的护理费", "住院伙食补助", "误工费", "住宿费"})
        addResultField(name);
    for (int i = 1; i <= kChildren; ++i)
        addResultField(childSupportField(i).toUtf8().constData());
    for (int i = 1; i <= kElders; ++i)
        addResultField(elderSupportField(i).toUtf8().constData());
    for (const char* name : {"扶养费合计", "计算交通费", "计算医疗费", "计算营养费"})
        addResultField(name);
}

void CompensationForm::fillList(QComboBox* list, const QStringList& items, const QString& preset)
{
    // A preset that is not among the items (a clock set before 1988, say)
    // leaves the first item selected.
    RefillList(list, items, preset);
}

void CompensationForm::fillMonthLists()
{
    // An empty preset leaves the first item, 1, selected.
    for (const char* name : {"受害人生日月", "事故发生日月"})
        fillList(list(QString::fromUtf8(name)), numberItems(1, 12), QString());
}

void CompensationForm::presetDateAndFamilyLists(bool refillMonths)
{
    // The defaults are a couple (夫妻), a birth on 1988-8-8 and an accident on 2011-11-11, the
    // table's first year.
    fillList(list(QStringLiteral("夫妻或单亲")), {QStringLiteral("单亲"), QStringLiteral("夫妻")},
             QStringLiteral("夫妻"));
    fillList(list(QStringLiteral("受害人生日年")), numberItems(Clock::currentYear(), kFirstBirthYear),
             QStringLiteral("1988"));
    fillList(list(QStringLiteral("受害人生日日")), numberItems(1, 31), QStringLiteral("8"));
    fillList(list(QStringLiteral("事故发生日年")), accidentYearItems(), QStringLiteral("2011"));
    fillList(list(QStringLiteral("事故发生日日")), numberItems(1, 31), QStringLiteral("11"));
    if (refillMonths) {
        fillList(list(QStringLiteral("受害人生日月")), numberItems(1, 12), QStringLiteral("8"));
        fillList(list(QStringLiteral("事故发生日月")), numberItems(1, 12), QStringLiteral("11"));
    } else {
        // The month lists keep their items as they are; only the chosen months, 8 and 11, are set.
        setText(QStringLiteral("受害人生日月"), QStringLiteral("8"));
        setText(QStringLiteral("事故发生日月"), QStringLiteral("11"));
    }
}

bool CompensationForm::datesChosen(const QString& emptyAccidentMessage) const
{
    const auto anyEmpty = [this](const char* prefix) {
        const QString name = QString::fromUtf8(prefix);
        for (const QString& part : {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")})
            if (text(name + part).isEmpty())
                return true;
        return false;
    };
    // The birth date is checked first, so when both dates are incomplete only the birth message
    // shows. The caller supplies the wording of the accident message.
    if (anyEmpty("受害人生日")) {
        ShowMessage(QStringLiteral("请选择受害人生日."));
        return false;
    }
    if (anyEmpty("事故发生日")) {
        ShowMessage(emptyAccidentMessage);
        return false;
    }
    return true;
}

void CompensationForm::addStandardsControls()
{
    // Only rural screens get the rule label, since FiguresKindFor never changes an urban victim's
    // kind.
    if (m_residence == ResidenceKind::Rural) {
        const int top = nextRightTop();
        nextRightTop(); // two rows: the text wraps
        // The label's height of 340 + 300 = 640 spans both reserved rows.
        auto* rule =
            static_cast<QLabel*>(BuildControl(panel(), {Ctl::Label, "计算标准说明", "", kRightLabel, top,
                                                        kRightLabelWidth + kRightFieldWidth, kRowPitch + kRowHeight}));
        rule->setWordWrap(true);
        rule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        rule->setToolTip(kRulePrinted.section(QLatin1Char(':'), 1));
    }
    const int top = nextRightTop();
    auto* button = static_cast<QPushButton*>(
        BuildControl(panel(), {Ctl::Button, "标准数据按钮", "标准数据", kRightField, top, 1335, kRowHeight}));
    button->setToolTip(QStringLiteral("查看或录入所选事故年份的赔偿标准"));
    connect(button, &QPushButton::clicked, this, [this] { guarded([this] { showStandards(); }); });
}

void CompensationForm::showStandards()
{
    // Not a screen of its own: no activation afterwards, the lists keep what
    // the user chose.
    ShowStandardsDialog(this, CompStandardsFile(), &LoadCompStandards, YearOfText(text(QStringLiteral("事故发生日年"))),
                        kFirstTableYear);
}

CompStandards CompensationForm::standardsOfAccidentYear()
{
    // The table is read again on every computation rather than kept between computations.
    const StandardsTable table = LoadCompStandards();
    ReportStandardsProblems(table);
    const QString yearText = text(QStringLiteral("事故发生日年"));
    const std::optional<int> year = YearOfText(yearText);
    // Reset before the lookup: a year that does not parse is stored as 0, and the row stays empty
    // until one is found or entered.
    m_origin = StandardsOrigin{year.value_or(0), {}, false};
    if (const StandardsRow* row = year ? table.row(*year) : nullptr) {
        m_standardsFound = true;
        m_origin.row = *row;
        return CompStandardsOf(*row);
    }
    m_standardsFound = false;
    // A year text that does not parse gets only the message and zero figures, with no offer to
    // enter them.
    if (!year) {
        ShowMessage(QStringLiteral("请升级"));
        return ZeroStandards;
    }
    // Enter and Esc go on as the program always has, with every figure 0.
    const int answer = AskMessage(
        QStringLiteral("请升级"),
        QStringLiteral("程序中没有%1年事故适用的赔偿标准。可以现在录入该年的七项标准数据（保存后以后计算直接使用），"
                       "也可以继续计算（赔偿金、扶养费、伙食补助、住宿费、丧葬费按0计算）。")
            .arg(*year),
        {QStringLiteral("录入标准"), QStringLiteral("继续计算")}, 1);
    // Results from zeros are marked as such until a computation with the
    // figures, and named before printing.
    const auto computedWithZeros = [this, year = *year] {
        noteMissingFigures(QStringLiteral("缺少%1年赔偿标准，相关项目按0计算").arg(year),
                           QStringLiteral("%1年赔偿标准未录入，按0计算").arg(year));
        return ZeroStandards;
    };
    // Answer 0 is 录入标准; any other answer, including the default 1, goes on with zeros.
    if (answer != 0)
        return computedWithZeros();
    StandardsDialog dialog(CompStandardsFile(), &LoadCompStandards, {*year}, *year, true, this);
    dialog.exec();
    // Figures the user accepts are used at once as a user-file row, and enteredNow lets the source
    // lines say they were typed during this calculation. Closing the dialog without figures falls
    // back to zeros, as 继续计算 does.
    if (const auto figures = dialog.acceptedFigures()) {
        m_standardsFound = true;
        const StandardsRow entered{*year, *figures, RowSource::UserFile,
                                   UserStandardsFile(CompStandardsFile().fileName)};
        m_origin.row = entered;
        m_origin.enteredNow = true;
        return CompStandardsOf(entered);
    }
    return computedWithZeros();
}

ResidenceKind CompensationForm::figuresKindForAccident()
{
    // Parses the three accident lists again. When MakeDate yields an invalid date, FiguresKindFor
    // keeps the victim's own kind.
    const auto part = [this](const char* name) { return int(RoundInt(text(QString::fromUtf8(name)))); };
    const QDate accident = MakeDate(part("事故发生日年"), part("事故发生日月"), part("事故发生日日"));
    const ResidenceKind kind = FiguresKindFor(m_residence, accident);
    if (m_residence == ResidenceKind::Rural)
        setText(kRuleLabel, kind == m_residence || !m_standardsFound ? QString() : kRuleShown);
    return kind;
}

QStringList CompensationForm::rulePrintLines() const
{
    // Only the rural screens have the rule's label.
    if (m_residence != ResidenceKind::Rural || text(kRuleLabel).isEmpty())
        return {};
    return {kRulePrinted};
}

int CompensationForm::victimAge() const
{
    const auto date = [this](const QString& prefix) {
        return DateTexts{text(prefix + QStringLiteral("年")), text(prefix + QStringLiteral("月")),
                         text(prefix + QStringLiteral("日"))};
    };
    return AgeAtAccident(date(QStringLiteral("受害人生日")), date(QStringLiteral("事故发生日")));
}

void CompensationForm::writeNumber(const QString& name, double value)
{
    setText(name, NumText(value));
}

void CompensationForm::writeDailyItems(const CompStandards& standards)
{
    // Example: 30 hospital days at a standard meal allowance of 50 give 住院伙食补助 1500.
    const auto value = [this](const char* name) { return number(QString::fromUtf8(name)); };
    writeNumber(QStringLiteral("人员1的护理费"), value("护理人员1的工资") * value("人员1的护理天数"));
    writeNumber(QStringLiteral("人员2的护理费"), value("护理人员2的工资") * value("人员2的护理天数"));
    writeNumber(QStringLiteral("住院伙食补助"), standards.hospitalMealPerDay * value("住院天数"));
    writeNumber(QStringLiteral("误工费"), value("最近三年日平均收入") * value("误工天数"));
    writeNumber(QStringLiteral("住宿费"), standards.lodgingPerDay * value("住宿天数"));
}

void CompensationForm::writeTypedCosts(const QStringList& costFields)
{
    // Copies each typed cost into its computed field, for example 交通费 into 计算交通费, the names
    // addSharedResults built.
    for (const QString& name : costFields)
        writeNumber(QStringLiteral("计算") + name, number(name));
}

double CompensationForm::sumOfFields(const QStringList& names) const
{
    double sum = 0;
    for (const QString& name : names)
        sum += number(name);
    return sum;
}

QString CompensationForm::printLine(const QString& label, const QString& field) const
{
    return label + QStringLiteral(":") + text(field);
}

QStringList CompensationForm::middlePrintLines() const
{
    // The three typed costs print under their plain names, but their values come from the computed
    // fields.
    return {printLine(QStringLiteral("误工费"), QStringLiteral("误工费")),
            printLine(QStringLiteral("人员1的护理费"), QStringLiteral("人员1的护理费")),
            printLine(QStringLiteral("人员2的护理费"), QStringLiteral("人员2的护理费")),
            printLine(QStringLiteral("扶养费合计"), QStringLiteral("扶养费合计")),
            printLine(QStringLiteral("住院伙食补助"), QStringLiteral("住院伙食补助")),
            printLine(QStringLiteral("住宿费"), QStringLiteral("住宿费")),
            printLine(QStringLiteral("交通费"), QStringLiteral("计算交通费")),
            printLine(QStringLiteral("医疗费"), QStringLiteral("计算医疗费")),
            printLine(QStringLiteral("营养费"), QStringLiteral("计算营养费"))};
}

QString CompensationForm::recordTitle(const QString& what) const
{
    // Example: a rural screen given 伤残 produces 人身损害赔偿计算书（农村·伤残）.
    return QStringLiteral("人身损害赔偿计算书（%1·%2）")
        .arg(m_residence == ResidenceKind::Urban ? QStringLiteral("城镇") : QStringLiteral("农村"), what);
}

namespace {
QString InputUnit(const QString& name)
{
    // Suffixes are tested before exact names: 人员1的护理天数 gives 天, 兄弟姐妹人数 gives 人, and wages and
    // daily income fall through to 元.
    if (name.endsWith(QStringLiteral("天数")))
        return QStringLiteral("天");
    if (name.endsWith(QStringLiteral("年龄")))
        return QStringLiteral("岁");
    if (name.endsWith(QStringLiteral("人数")))
        return QStringLiteral("人");
    if (name == QStringLiteral("伤残等级"))
        return QStringLiteral("级");
    if (name == QStringLiteral("夫妻或单亲"))
        return QString();
    return QStringLiteral("元");
}
} // namespace

QList<calc::Item> CompensationForm::inputItems() const
{
    QList<calc::Item> items;
    // The two dates come first as one item each, followed by the rows in build order.
    for (const QString& date : {QStringLiteral("受害人生日"), QStringLiteral("事故发生日")})
        items << calc::Item{date,
                            QStringLiteral("%1年%2月%3日")
                                .arg(text(date + QStringLiteral("年")), text(date + QStringLiteral("月")),
                                     text(date + QStringLiteral("日"))),
                            {}};
    // A field left empty counts as 0 and is not listed.
    for (const InputRow& row : m_inputRows)
        if (!text(row.name).isEmpty())
            items << calc::Item{row.label, text(row.name), InputUnit(row.name)};
    return items;
}

QList<calc::Item> CompensationForm::resultItems() const
{
    QList<calc::Item> items;
    for (const QString& name : m_resultFields)
        items << calc::Item{name, text(name), resultUnit(name)};
    return items;
}

QList<calc::Step> CompensationForm::ageSteps(int age, ResidenceKind kind, CompArticles& articles) const
{
    const auto date = [this](const char* prefix) {
        const auto part = [this, prefix](const char* which) {
            return int(RoundInt(text(QString::fromUtf8(prefix) + QString::fromUtf8(which))));
        };
        return MakeDate(part("年"), part("月"), part("日"));
    };
    // Example: born 1988-8-8 and injured 2011-11-11 gives 8495 days ÷ 365 = 23 years.
    const QDate birth = date("受害人生日"), accident = date("事故发生日");
    QList<calc::Step> steps{{QStringLiteral("受害人年龄 = (%1 − %2) %3天 ÷ 365 = %4岁（不满一年的部分不计）")
                                 .arg(DateText(accident), DateText(birth))
                                 .arg(DaysBetween(birth, accident))
                                 .arg(age),
                             {}}};
    // An age of 0 or below replaces the years rule with a step saying compensation is 0. The rule
    // step after it uses the same condition as the rule label in figuresKindForAccident, so the
    // two agree, and it cites article 24.
    if (age > 0)
        steps << calc::Step{QStringLiteral("赔偿年限：") + CompensationYearsText(age), {}};
    else
        steps << calc::Step{QStringLiteral("受害人事故时不满一岁（365天），赔偿金按0计算"), {}};
    // Without the year's figures nothing is computed from the urban ones.
    if (kind != m_residence && m_standardsFound)
        steps << calc::Step{kRuleShown + articles.cite(24), {}};
    return steps;
}

QList<calc::Step> CompensationForm::dailyItemSteps(const CompStandards& standards, CompArticles& articles) const
{
    struct DailyItem {
        const char* result;
        const char* rateField; // null: the standard below
        double standardRate;
        const char* daysField;
        int article;
    };
    // Wage items take their rate from a typed field and the two allowances from the year's
    // standards; the last number of each entry is the article it cites.
    const DailyItem items[] = {
        {"误工费", "最近三年日平均收入", 0, "误工天数", 7},
        {"人员1的护理费", "护理人员1的工资", 0, "人员1的护理天数", 8},
        {"人员2的护理费", "护理人员2的工资", 0, "人员2的护理天数", 8},
        {"住院伙食补助", nullptr, standards.hospitalMealPerDay, "住院天数", 10},
        {"住宿费", nullptr, standards.lodgingPerDay, "住宿天数", 10},
    };
    QList<calc::Step> steps;
    for (const DailyItem& item : items) {
        const double days = number(QString::fromUtf8(item.daysField));
        // Items with no days are left out of the working, so their articles are not cited either.
        if (days == 0)
            continue;
        const double rate = item.rateField ? number(QString::fromUtf8(item.rateField)) : item.standardRate;
        const QString result = QString::fromUtf8(item.result);
        // The amount shown is the result field's text, so writeDailyItems has to run before this.
        steps << calc::Step{
            QStringLiteral("%1 = %2元/天 × %3天 = %4元").arg(result, NumText(rate), NumText(days), text(result)) +
                articles.cite(item.article),
            {}};
    }
    return steps;
}

QList<calc::Step> CompensationForm::typedCostSteps(const QStringList& costFields, CompArticles& articles) const
{
    // The articles on medical, transport, nutrition costs and disability aids.
    const QMap<QString, int> articleOf{{QStringLiteral("医疗费"), 6},
                                       {QStringLiteral("交通费"), 9},
                                       {QStringLiteral("营养费"), 11},
                                       {QStringLiteral("残疾辅助器具"), 13}};
    QList<calc::Step> steps;
    for (const QString& name : costFields) {
        const QString result = QStringLiteral("计算") + name;
        // A cost whose computed field reads exactly "0" is left out.
        if (text(result) == QStringLiteral("0"))
            continue;
        steps << calc::Step{QStringLiteral("%1 = %2元（按实际发生的数额）").arg(name, text(result)) +
                                articles.cite(articleOf.value(name)),
                            {}};
    }
    return steps;
}

QList<calc::Step> CompensationForm::supportSteps(const QString& formula,
                                                 const std::function<double(Dependant, const QString&)>& years,
                                                 CompArticles& articles) const
{
    calc::Table table{QStringLiteral("被扶养人生活费"),
                      {QStringLiteral("被扶养人"), QStringLiteral("年龄（岁）"), QStringLiteral("扶养年限（年）"),
                       QStringLiteral("分担人数"), QStringLiteral("生活费（元）")},
                      {}};
    QStringList shares;
    // Only dependants with a typed age get a row. The dependant column drops the last two
    // characters of the age field's name.
    const auto addRow = [&](Dependant who, const QString& ageField, const QString& supportField, double divisor) {
        const QString age = text(ageField);
        if (age.isEmpty())
            return;
        // years is passed in, so each screen chooses between the rounded and the exact support
        // years.
        table.rows << QStringList{ageField.chopped(2), age, NumText(years(who, numberText(ageField))), NumText(divisor),
                                  text(supportField)};
        shares << text(supportField);
    };
    const double childDivisor = ChildDivisor(text(QStringLiteral("夫妻或单亲")));
    for (int i = 1; i <= kChildren; ++i)
        addRow(Dependant::Child, childAgeField(i), childSupportField(i), childDivisor);
    const double elderDivisor = ElderDivisor(numberText(QStringLiteral("兄弟姐妹人数")));
    for (int i = 1; i <= kElders; ++i)
        addRow(Dependant::Elder, elderAgeField(i), elderSupportField(i), elderDivisor);
    // With no dependant at all there are no steps, and articles 16 and 17 stay uncited.
    if (table.rows.isEmpty())
        return {};
    // Called only to record article 16; the formula step ends with article 17's citation.
    articles.cite(16);
    // The total sums every support field through sumOfFields, whether or not its age was typed.
    return {calc::Step{formula + articles.cite(17), {}}, calc::Step{{}, table},
            calc::Step{QStringLiteral("扶养费合计 = %1 = %2元")
                           .arg(shares.join(QStringLiteral(" + ")), NumText(sumOfFields(supportFields()))),
                       {}}};
}

QStringList CompensationForm::supportFields()
{
    QStringList fields;
    // Children come first, then elders, matching the order of the result rows.
    for (int i = 1; i <= kChildren; ++i)
        fields << childSupportField(i);
    for (int i = 1; i <= kElders; ++i)
        fields << elderSupportField(i);
    return fields;
}

calc::Step CompensationForm::sumStep(const QString& label, const QStringList& fields, const QString& resultField) const
{
    QStringList terms;
    for (const QString& name : fields)
        terms << text(name);
    // Example: fields reading 100 and 200 with a result of 300 give label = 100 + 200 = 300元.
    return {QStringLiteral("%1 = %2 = %3元").arg(label, terms.join(QStringLiteral(" + ")), text(resultField)), {}};
}

void CompensationForm::publishRecord(calc::Record record, ResidenceKind kind, bool funeralWage)
{
    // Results, total and sources are taken from the form at publish time; the total reads the 合计
    // field.
    record.results = resultItems();
    record.total = calc::MoneyTotal{QStringLiteral("赔偿总额"), text(QStringLiteral("合计"))};
    record.sources = CompStandardsSources(m_origin, {kind, funeralWage});
    // No row in m_origin means every figure was 0, so the record carries a note saying so.
    if (!m_origin.row)
        record.notes << QStringLiteral("缺少%1年赔偿标准，相关项目按0计算").arg(m_origin.accidentYear);
    // The heads of damage for a personal injury, behind every item.
    record.articles << law::ArticleRef{"民法典", 1179};
    setCalculationRecord(std::move(record));
}
