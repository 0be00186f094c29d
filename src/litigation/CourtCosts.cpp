/*
 * Works out court costs for each kind of case from a table with one rule per kind.
 * ComputeCourtCosts runs a Computation. The Computation first charges the case, using the property
 * schedule, a per-case range, or both. It then halves the charge for a counterclaim, for mediation
 * or withdrawal, or for simple procedure. Each step appends working lines and the articles it
 * applied, and a refusal stops the run with zero fees. ClaimBehindAcceptanceFee runs the
 * acceptance schedule backwards from a fee to the claim amounts that produce it, then adds a
 * forward check.
 */
#include "litigation/CourtCosts.h"

#include "common/MoneyText.h"
#include "litigation/FeeWording.h"

#include <algorithm>
#include <array>

namespace {
// How the law charges each kind of case.
enum class Charge {
    PerCase,        // a fee or a range per case
    Schedule,       // the property schedule on the claim
    PerCasePlus,    // a range per case plus a schedule on the amount
    ScheduleOrCase, // the property schedule when there is an amount, else a range per case
};

// One row per case kind: how it is charged, its per-case range in fen (zero for kinds charged only
// by the schedule), and the article, item and wording quoted in the working.
struct CaseRule {
    CaseKind kind;
    const char* name;
    Charge charge;
    std::int64_t lowFen; // the fee per case, or its range
    std::int64_t highFen;
    int article;
    const char* item; // "第一项"
    const char* description;
    bool application;    // an application fee (art. 14), not a case acceptance fee
    bool localStandard;  // a province may fix the fee within the range (art. 13, para. 2)
    bool halvedWithCase; // arts. 15, 16 and 18 apply
};

// clang-format off
const std::array<CaseRule, 13> kRules = {{
    {CaseKind::Property, "财产案件", Charge::Schedule, 0, 0, 13, "第一项",
     "财产案件根据诉讼请求的金额或者价额分段累计交纳", false, false, true},
    {CaseKind::Divorce, "离婚案件", Charge::PerCasePlus, 5000, 30000, 13, "第二项",
     "离婚案件每件", false, true, true},
    {CaseKind::PersonalityRights, "人格权案件", Charge::PerCasePlus, 10000, 50000, 13, "第二项",
     "侵害人格权的案件每件", false, true, true},
    {CaseKind::OtherNonProperty, "其他非财产案件", Charge::PerCase, 5000, 10000, 13, "第二项",
     "其他非财产案件每件", false, true, true},
    {CaseKind::IntellectualProperty, "知识产权民事案件", Charge::ScheduleOrCase, 50000, 100000, 13, "第三项",
     "知识产权民事案件没有争议金额或者价额的，每件", false, true, true},
    {CaseKind::LabourDispute, "劳动争议案件", Charge::PerCase, 1000, 1000, 13, "第四项",
     "劳动争议案件每件", false, false, true},
    {CaseKind::TrademarkPatentMaritimeAdministrative, "商标、专利、海事行政案件", Charge::PerCase, 10000, 10000, 13,
     "第五项", "商标、专利、海事行政案件每件", false, false, true},
    {CaseKind::OtherAdministrative, "其他行政案件", Charge::PerCase, 5000, 5000, 13, "第五项",
     "其他行政案件每件", false, false, true},
    {CaseKind::JurisdictionObjection, "管辖权异议", Charge::PerCase, 5000, 10000, 13, "第六项",
     "管辖权异议不成立的，每件", false, true, false},
    {CaseKind::PaymentOrder, "申请支付令", Charge::Schedule, 0, 0, 14, "第三项",
     "申请支付令比照财产案件受理费标准的1/3交纳", true, false, false},
    {CaseKind::PublicNoticeForClaims, "申请公示催告", Charge::PerCase, 10000, 10000, 14, "第四项",
     "申请公示催告每件", true, false, false},
    {CaseKind::SetAsideArbitralAward, "申请撤销仲裁裁决或认定仲裁协议效力", Charge::PerCase, 40000, 40000, 14,
     "第五项", "申请撤销仲裁裁决或者认定仲裁协议效力的，每件", true, false, false},
    {CaseKind::Bankruptcy, "破产案件", Charge::Schedule, 0, 0, 14, "第六项",
     "破产案件依据破产财产总额，按照财产案件受理费标准减半交纳，最高不超过30万元", true, false, false},
}};
// clang-format on

constexpr std::int64_t kBankruptcyMaximumFen = 30'000'000;

// Relies on every CaseKind having a row in kRules; a kind added to the enum needs a row there too.
const CaseRule& ruleOf(CaseKind kind)
{
    return *std::find_if(kRules.begin(), kRules.end(), [kind](const CaseRule& rule) { return rule.kind == kind; });
}

// Equal ends give one amount, as for a fixed fee; for example, (5000, 30000) gives the two amounts
// joined by 至.
QString range(std::int64_t lowFen, std::int64_t highFen)
{
    return lowFen == highFen ? YuanText(lowFen) : YuanText(lowFen) + QStringLiteral("至") + YuanText(highFen);
}

// Gives, for example, （第十三条第二项） for article 13 with item 第二项, or （第十三条） with no item.
QString cite(int article, const QString& item = QString())
{
    return QStringLiteral("（") + ArticleNumberText(article) + item + QStringLiteral("）");
}

// Fee units as a figure in the working: exact, or rounded with "≈".
QString unitsText(std::int64_t units)
{
    // A part fee whose units are not a whole number of fen is marked ≈ before its fen figure.
    const QString sign = units % kFeeUnitsPerFen == 0 ? QStringLiteral("=") : QStringLiteral("≈");
    return sign + YuanText(FeeUnitsToFen(units));
}

// The lines of a part-by-part schedule on an amount.
QStringList partLines(const FeeSchedule& schedule, std::int64_t amountFen, const QString& nothingAdded)
{
    // A part with a fixed fee prints that fee per case, or nothingAdded when the fee is zero. Any
    // other part prints its share of the amount times its rate, then the units that result.
    QStringList lines;
    for (const FeePart& part : FeeParts(schedule, amountFen)) {
        if (part.fixedFeeFen) {
            const QString upTo = FeePartBracket(part) + QStringLiteral("，");
            lines << upTo +
                         (*part.fixedFeeFen == 0 ? nothingAdded : QStringLiteral("每件") + YuanText(*part.fixedFeeFen));
            continue;
        }
        lines << FeePartBracket(part) + YuanText(part.partFen) + QStringLiteral("×") +
                     BracketRateText(part.ratePer100000) + unitsText(part.feeUnits);
    }
    return lines;
}

QString roundingNote(std::int64_t numerator, std::int64_t divisor)
{
    // The note appears only when the division leaves a remainder: 10001 ÷ 2 gets it, 10000 ÷ 2
    // does not.
    return numerator % divisor == 0 ? QString() : QStringLiteral("（按分四舍五入）");
}

class Computation {
public:
    // m_case is held by reference, so a Computation must not outlive the case passed to it;
    // ComputeCourtCosts uses one only as a temporary.
    explicit Computation(const CourtCostsCase& courtCase) : m_case(courtCase), m_rule(ruleOf(courtCase.kind)) {}

    // Halving runs only after the charge succeeds. After a refusal the result holds the reason,
    // the articles cited so far, and zero fees.
    CourtCosts run()
    {
        if (!chargeCase())
            return m_result;
        halve();
        return m_result;
    }

private:
    void refuse(const QString& reason) { m_result.refusal = reason; }
    // Keeps the article list free of duplicates, in the order each article is first cited.
    void cite(int article)
    {
        const CitedArticle cited{kCourtCostsStatute, article};
        if (!m_result.articles.contains(cited))
            m_result.articles << cited;
    }
    void say(const QString& line) { m_result.working << line; }
    // Calls the file-level cite, because the member cite hides it and takes only an article.
    QString ruleCite() const { return ::cite(m_rule.article, QString::fromUtf8(m_rule.item)); }
    QString name() const { return QString::fromUtf8(m_rule.name); }

    // A missing amount and an amount of 0 both count as no amount.
    bool hasAmount() const { return m_case.amountFen && *m_case.amountFen != 0; }

    bool chargeCase()
    {
        // The kind's own article is cited first, even if the case is then refused.
        cite(m_rule.article);
        // A negative amount is refused for every kind, including per-case kinds that otherwise
        // ignore the amount.
        if (m_case.amountFen && *m_case.amountFen < 0) {
            refuse(QStringLiteral("标的额不能为负数"));
            return false;
        }
        switch (m_rule.charge) {
        case Charge::Schedule:
            return chargeSchedule();
        case Charge::ScheduleOrCase:
            if (hasAmount())
                return chargeSchedule();
            return chargePerCase();
        case Charge::PerCase:
        case Charge::PerCasePlus:
            return chargePerCase();
        }
        // Reached only if a Charge value has no case in the switch.
        return false;
    }

    bool localStandardAllowed() const
    {
        // An intellectual property case with an amount is charged by the schedule, so it has no
        // per-case range for a local fee to fall within.
        return m_rule.localStandard && !(m_rule.charge == Charge::ScheduleOrCase && hasAmount());
    }

    bool checkLocalStandard()
    {
        // With no local standard given, the check passes.
        if (!m_case.localStandardFen)
            return true;
        cite(13);
        const std::int64_t local = *m_case.localStandardFen;
        if (!localStandardAllowed()) {
            refuse(
                QStringLiteral(
                    "地方标准只适用于第十三条第二项、第三项、第六项规定了交纳幅度的案件（第十三条第二款）；%1%2不适用")
                    .arg(name(), m_rule.charge == Charge::ScheduleOrCase ? QStringLiteral("有争议金额的") : QString()));
            return false;
        }
        // The local fee must lie within the rule's range, both ends included; for a divorce that
        // is 5000 to 30000 fen.
        if (local < m_rule.lowFen || local > m_rule.highFen) {
            refuse(QStringLiteral("地方标准%1不在%2%3的幅度内%4")
                       .arg(YuanText(local), QString::fromUtf8(m_rule.description),
                            range(m_rule.lowFen, m_rule.highFen), ruleCite()));
            return false;
        }
        return true;
    }

    bool chargeSchedule()
    {
        // Every kind that gets here with a local standard is refused. The kinds charged only by
        // the schedule have no local range, and an intellectual property case with an amount is
        // excluded by localStandardAllowed.
        if (m_case.localStandardFen && !checkLocalStandard())
            return false;
        // Only the kinds charged purely by the schedule can reach this point without an amount.
        if (!hasAmount()) {
            refuse(QStringLiteral("请填写标的额：%1按金额计算%2").arg(name(), ruleCite()));
            return false;
        }
        const std::int64_t amount = *m_case.amountFen;
        // An empty result is reported as an amount too large to compute.
        const std::optional<std::int64_t> units = LookUpExactFee(AcceptanceFeeSchedule, amount);
        if (!units) {
            refuse(QStringLiteral("标的额过大，无法计算"));
            return false;
        }
        // The schedule fee is rounded to fen once; the payment order and bankruptcy cases below
        // divide this fen figure, not the exact units.
        const std::int64_t scheduleFee = FeeUnitsToFen(*units);
        QString head;
        // A property case gets no heading; an intellectual property case quotes its own rule for
        // claims with an amount; every other kind quotes its description.
        if (m_case.kind == CaseKind::IntellectualProperty)
            head = QStringLiteral("知识产权民事案件有争议金额或者价额的，按照财产案件的标准交纳%1；").arg(ruleCite());
        else if (m_case.kind != CaseKind::Property)
            head = QString::fromUtf8(m_rule.description) + ruleCite() + QStringLiteral("；");
        say(head +
            QStringLiteral("财产案件受理费按%1分段累计（第十三条第一项）：")
                .arg((m_case.kind == CaseKind::Bankruptcy ? QStringLiteral("破产财产总额") : QStringLiteral("标的额")) +
                     YuanText(amount)));
        // Article 13 is cited because payment orders and bankruptcies use its schedule, although
        // their own rule is in article 14.
        cite(13);
        for (const QString& line : partLines(AcceptanceFeeSchedule, amount, QString()))
            say(line + QStringLiteral("；"));
        const QString total =
            QStringLiteral("财产案件受理费合计") + YuanText(scheduleFee) + roundingNote(*units, kFeeUnitsPerFen);

        std::int64_t fee = scheduleFee;
        if (m_case.kind == CaseKind::PaymentOrder) {
            // For example, a schedule fee of 10000 fen gives 3333 fen, with the rounding note
            // because 10000 is not a multiple of 3.
            fee = DivideFenRounded(scheduleFee, 3);
            say(total + QStringLiteral("，申请费为其1/3：%1÷3=%2%3。")
                            .arg(YuanText(scheduleFee), YuanText(fee), roundingNote(scheduleFee, 3)));
        } else if (m_case.kind == CaseKind::Bankruptcy) {
            const std::int64_t half = DivideFenRounded(scheduleFee, 2);
            // Half the schedule fee, capped at 30000000 fen. If the half is 35000000 fen, the fee
            // drops to the cap and the line says so.
            fee = std::min(half, kBankruptcyMaximumFen);
            QString line = total + QStringLiteral("，减半：%1÷2=%2%3")
                                       .arg(YuanText(scheduleFee), YuanText(half), roundingNote(scheduleFee, 2));
            if (half > kBankruptcyMaximumFen)
                line +=
                    QStringLiteral("，超过30万元，按最高") + YuanText(kBankruptcyMaximumFen) + QStringLiteral("交纳");
            say(line + QStringLiteral("。"));
            cite(20);
            say(QStringLiteral("破产申请费不由申请人预交，清算后交纳（第二十条第二款）。"));
        } else {
            say(total + QStringLiteral("。"));
        }
        // A schedule charge is a single fee, so both ends of the range are the same.
        m_result.feeLowFen = m_result.feeHighFen = fee;
        return true;
    }

    bool chargePerCase()
    {
        // Called even without a local standard, since the check simply passes then.
        if (!checkLocalStandard())
            return false;
        std::int64_t low = m_rule.lowFen;
        std::int64_t high = m_rule.highFen;
        QString line = QString::fromUtf8(m_rule.description) + range(low, high) + ruleCite();
        if (m_case.localStandardFen) {
            // A valid local standard replaces the range with one fee, before any schedule amount
            // is added.
            low = high = *m_case.localStandardFen;
            line += QStringLiteral("；按地方标准每件%1（第十三条第二款）").arg(YuanText(low));
        }
        if (m_rule.charge == Charge::PerCasePlus) {
            const bool divorce = m_case.kind == CaseKind::Divorce;
            // Only Divorce and PersonalityRights are charged PerCasePlus, so the other branch is
            // always the personality-damages schedule.
            const FeeSchedule& schedule = divorce ? DivorcePropertyFeeSchedule : PersonalityDamagesFeeSchedule;
            if (hasAmount()) {
                const std::optional<std::int64_t> units = LookUpExactFee(schedule, *m_case.amountFen);
                if (!units) {
                    refuse(QStringLiteral("标的额过大，无法计算"));
                    return false;
                }
                const QString subject =
                    divorce ? QStringLiteral("涉及财产分割，财产总额") : QStringLiteral("涉及损害赔偿，赔偿金额");
                // Parts whose fixed fee is zero read as nothing further to pay.
                const QString nothing = QStringLiteral("不另行交纳");
                say(line + QStringLiteral("；") + subject + YuanText(*m_case.amountFen) + QStringLiteral("：") +
                    partLines(schedule, *m_case.amountFen, nothing).join(QStringLiteral("；")) + QStringLiteral("。"));
                const std::int64_t added = FeeUnitsToFen(*units);
                // The schedule fee is added to both ends. For example, a divorce range of 5000 to
                // 30000 fen plus 2000 fen gives 7000 to 32000 fen.
                low += added;
                high += added;
                say(QStringLiteral("受理费合计%1%2。").arg(range(low, high), roundingNote(*units, kFeeUnitsPerFen)));
            } else {
                say(line + QStringLiteral("；未填写%1，不另行交纳。")
                               .arg(divorce ? QStringLiteral("分割的财产") : QStringLiteral("赔偿金额")));
            }
        } else {
            say(line + QStringLiteral("。"));
            // A per-case kind ignores any amount given, and the working says so.
            if (hasAmount())
                say(QStringLiteral("%1按件交纳，不按标的额计算。").arg(name()));
        }
        if (m_case.kind == CaseKind::LabourDispute) {
            cite(20);
            say(QStringLiteral("追索劳动报酬的案件可以不预交案件受理费（第二十条第一款）。"));
        }
        m_result.feeLowFen = low;
        m_result.feeHighFen = high;
        return true;
    }

    // Arts. 15, 16 and 18 halve the case acceptance fee; application fees and
    // the fee of a failed jurisdiction objection are not halved.
    void halve()
    {
        std::int64_t low = m_result.feeLowFen;
        std::int64_t high = m_result.feeHighFen;
        // Mediation and withdrawal both count as not closing by judgment.
        const bool mediationOrWithdrawal = m_case.closing != Closing::Judgment;
        const bool simple = m_case.procedure == Procedure::Simple;
        // Application fees and the jurisdiction objection are never halved. The note appears only
        // when some halving reason was chosen, and the amount due equals the fee.
        if (!m_rule.halvedWithCase) {
            if (mediationOrWithdrawal || simple || m_case.counterclaim)
                say(m_rule.application
                        ? QStringLiteral("申请费不是案件受理费，不适用第十五条、第十六条、第十八条的减半。")
                        : QStringLiteral(
                              "管辖权异议的费用按异议不成立的每件计收，不随本案的结案方式、简易程序或反诉"
                              "减半（第十五条、第十六条、第十八条减半的是本案的案件受理费）；以法院决定为准。"));
            m_result.dueLowFen = low;
            m_result.dueHighFen = high;
            say(QStringLiteral("应交纳%1。").arg(range(low, high)));
            return;
        }
        // Halves both ends, rounding half up, and adds the rounding note if either end needed it.
        // For example, 5001 and 10000 fen become 2501 and 5000.
        const auto halveBoth = [&](const QString& why) {
            const std::int64_t newLow = DivideFenRounded(low, 2);
            const std::int64_t newHigh = DivideFenRounded(high, 2);
            const QString rounding = roundingNote(low, 2).isEmpty() ? roundingNote(high, 2) : roundingNote(low, 2);
            say(why + QStringLiteral("：") + halfText(low, newLow, high, newHigh) + rounding + QStringLiteral("。"));
            low = newLow;
            high = newHigh;
        };
        // Counterclaim halving comes first. Mediation, withdrawal or simple procedure then halve
        // the already halved amount, so 10000 fen can end as 2500.
        if (m_case.counterclaim) {
            cite(18);
            halveBoth(QStringLiteral("被告提起反诉或者有独立请求权的第三人提出与本案有关的诉讼请求，法院决定合并审理的"
                                     "，分别减半交纳（第十八条）"));
            cite(20);
            say(QStringLiteral("反诉的案件受理费由被告预交，有独立请求权的第三人的由该第三人预交（第二十条第一款）。"));
        }
        // Mediation or withdrawal together with simple procedure give one halving between them,
        // not two.
        if (mediationOrWithdrawal || simple) {
            QStringList reasons;
            QStringList articles;
            if (mediationOrWithdrawal) {
                cite(15);
                reasons << (m_case.closing == Closing::Mediation ? QStringLiteral("以调解方式结案")
                                                                 : QStringLiteral("当事人申请撤诉"));
                articles << QStringLiteral("第十五条");
            }
            if (simple) {
                cite(16);
                reasons << QStringLiteral("适用简易程序审理");
                articles << QStringLiteral("第十六条");
            }
            QString why = reasons.join(QStringLiteral("，且")) + QStringLiteral("，减半交纳案件受理费（") +
                          articles.join(QStringLiteral("、")) + QStringLiteral("）");
            if (articles.size() > 1)
                why += QStringLiteral("，两项同时适用的只减半一次");
            halveBoth(why);
            QString note = QStringLiteral("是否减半、减半几次以法院决定为准，法院可能另行决定");
            if (m_case.counterclaim)
                note += QStringLiteral("；反诉已依第十八条减半的能否再依第十五条、第十六条减半，各地做法不一");
            say(note + QStringLiteral("。"));
        }
        m_result.dueLowFen = low;
        m_result.dueHighFen = high;
        say(QStringLiteral("应交纳%1。").arg(range(low, high)));
    }

    // A fixed fee shows one division; a range shows one division for each end.
    static QString halfText(std::int64_t low, std::int64_t newLow, std::int64_t high, std::int64_t newHigh)
    {
        if (low == high)
            return YuanText(low) + QStringLiteral("÷2=") + YuanText(newLow);
        return QStringLiteral("%1÷2=%2，%3÷2=%4")
            .arg(YuanText(low), YuanText(newLow), YuanText(high), YuanText(newHigh));
    }

    const CourtCostsCase& m_case;
    // A reference into the static kRules, found once in the constructor.
    const CaseRule& m_rule;
    CourtCosts m_result;
};

QStringList namesOf(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromUtf8(name);
    return list;
}
} // namespace

// Built once from kRules, so the names follow table order and always match what CaseKindNamed
// accepts.
const QStringList& CaseKindNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const CaseRule& rule : kRules)
            list << QString::fromUtf8(rule.name);
        return list;
    }();
    return names;
}

const QStringList& ProcedureNames()
{
    // A name's position in this list is the Procedure value that ProcedureNamed returns, so the
    // order must follow the enum's declaration.
    static const QStringList names = namesOf({"普通程序", "简易程序"});
    return names;
}

const QStringList& ClosingNames()
{
    // As with procedures, the position is the Closing value: judgment, then mediation, then
    // withdrawal.
    static const QStringList names = namesOf({"判决", "调解", "撤诉"});
    return names;
}

std::optional<CaseKind> CaseKindNamed(const QString& name)
{
    for (const CaseRule& rule : kRules)
        if (name == QString::fromUtf8(rule.name))
            return rule.kind;
    return std::nullopt;
}

std::optional<Procedure> ProcedureNamed(const QString& name)
{
    const qsizetype index = ProcedureNames().indexOf(name);
    // A name not in the list gives no value, so the caller chooses the default.
    return index < 0 ? std::nullopt : std::optional<Procedure>(static_cast<Procedure>(index));
}

std::optional<Closing> ClosingNamed(const QString& name)
{
    const qsizetype index = ClosingNames().indexOf(name);
    return index < 0 ? std::nullopt : std::optional<Closing>(static_cast<Closing>(index));
}

CourtCosts ComputeCourtCosts(const CourtCostsCase& courtCase)
{
    return Computation(courtCase).run();
}

ClaimBehindFee ClaimBehindAcceptanceFee(std::int64_t feeFen)
{
    ClaimBehindFee claim;
    claim.articles << CitedArticle{kCourtCostsStatute, 13};
    claim.amounts = AmountsGivingFee(AcceptanceFeeSchedule, feeFen);
    const QString fee = QStringLiteral("受理费") + YuanText(feeFen);
    const AmountsForFee& amounts = claim.amounts;
    switch (amounts.kind) {
    // A fee under 5000 fen is below the minimum per case; any other miss lies outside what
    // AmountsGivingFee can invert.
    case AmountsForFee::None:
        claim.amountText = QStringLiteral("无");
        claim.working << (feeFen < 5000
                              ? fee + QStringLiteral(
                                          "不足50元：财产案件每件至少交纳50元（第十三条第一项），没有对应的标的额。")
                              : fee + QStringLiteral("超出可以反算的范围，没有对应的标的额。"));
        return claim;
    case AmountsForFee::Exact:
        // A single exact amount. A second look-up then reports the wider range of amounts whose
        // fee also rounds to this fen figure.
        if (amounts.lowestFen == amounts.highestFen) {
            claim.amountText = FenText(amounts.lowestFen);
            claim.working << fee + QStringLiteral("对应的标的额为") + YuanText(amounts.lowestFen) +
                                 QStringLiteral("（第十三条第一项的分段累计标准反算）。");
            const AmountsForFee rounded = AmountsRoundingToFee(AcceptanceFeeSchedule, feeFen);
            if (rounded.lowestFen < rounded.highestFen)
                claim.working << QStringLiteral("按分四舍五入，标的额%1的受理费也都是%2。")
                                     .arg(range(rounded.lowestFen, rounded.highestFen), YuanText(feeFen));
        } else if (amounts.lowestFen == 1) {
            claim.amountText = QStringLiteral("不超过") + YuanText(amounts.highestFen);
            claim.working << fee + QStringLiteral("对应的标的额不超过") + YuanText(amounts.highestFen) +
                                 QStringLiteral("：不超过1万元的，每件交纳50元（第十三条第一项）。");
        } else {
            claim.amountText = range(amounts.lowestFen, amounts.highestFen);
            claim.working << fee + QStringLiteral("对应的标的额为") + claim.amountText +
                                 QStringLiteral("（第十三条第一项）。");
        }
        break;
    // No amount gives the fee exactly, so the range shown holds the amounts whose fee rounds to
    // it.
    case AmountsForFee::Rounded:
        claim.amountText = range(amounts.lowestFen, amounts.highestFen);
        claim.working << QStringLiteral("没有哪个以分计的标的额按第十三条第一项恰好算得") + fee +
                             QStringLiteral("；按分四舍五入后") + fee + QStringLiteral("的标的额为") +
                             claim.amountText + QStringLiteral("。");
        break;
    }
    // The calculation the other way, for the lawyer to check.
    const std::int64_t check = amounts.kind == AmountsForFee::Exact ? amounts.highestFen : amounts.lowestFen;
    claim.working << QStringLiteral("验算：标的额%1，").arg(YuanText(check)) +
                         partLines(AcceptanceFeeSchedule, check, QString()).join(QStringLiteral("；")) +
                         QStringLiteral("；合计") + YuanText(*LookUpFeeFen(AcceptanceFeeSchedule, check)) +
                         QStringLiteral("。");
    claim.working << QStringLiteral("反算以减半前的全额受理费为准；法院通知中已减半的受理费，请先乘以2再反算。");
    return claim;
}

QList<CitedArticle> CourtCostsArticles()
{
    QList<CitedArticle> articles;
    // These are the articles the Computation can cite: 13, 14, 15, 16, 18 and 20.
    for (int article : {13, 14, 15, 16, 18, 20})
        articles << CitedArticle{kCourtCostsStatute, article};
    return articles;
}

// For example, 13 gives 十 then 三, so 第十三条. For 20 the tens digit 二 comes before 十 and no unit
// digit follows. For 7 only 七 is written, and 10 gives 十 alone.
QString ArticleNumberText(int article)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    QString number;
    const int tens = article / 10;
    const int units = article % 10;
    if (tens > 1)
        number += digits[tens];
    if (tens > 0)
        number += QStringLiteral("十");
    if (units > 0 || tens == 0)
        number += digits[units];
    return QStringLiteral("第") + number + QStringLiteral("条");
}
