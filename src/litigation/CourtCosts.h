#pragma once
#include "litigation/FeeSchedule.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Court costs of every kind of case and application under 诉讼费用交纳办法
// arts. 13-18 and 20: the fee (a range where the law gives one), what is due
// after halving, and the working with the article of each rule. Amounts are
// whole fen; a division that leaves part of a fen is rounded half up.

// An article a calculation applies, for its working and its legal basis.
struct CitedArticle {
    const char* statute; // short name, as the law library names it
    int article;
    bool operator==(const CitedArticle& other) const
    {
        return article == other.article && QString::fromUtf8(statute) == QString::fromUtf8(other.statute);
    }
};
inline constexpr const char* kCourtCostsStatute = "诉讼费用交纳办法";

enum class CaseKind {
    Property,
    Divorce,
    PersonalityRights,
    OtherNonProperty,
    IntellectualProperty,
    LabourDispute,
    TrademarkPatentMaritimeAdministrative,
    OtherAdministrative,
    JurisdictionObjection,
    PaymentOrder,
    PublicNoticeForClaims,
    SetAsideArbitralAward,
    Bankruptcy,
};
enum class Procedure { Ordinary, Simple };
enum class Closing { Judgment, Mediation, Withdrawal };

// The names the lawyer picks from, in the order offered.
const QStringList& CaseKindNames();
const QStringList& ProcedureNames();
const QStringList& ClosingNames();
std::optional<CaseKind> CaseKindNamed(const QString& name);
std::optional<Procedure> ProcedureNamed(const QString& name);
std::optional<Closing> ClosingNamed(const QString& name);

struct CourtCostsCase {
    CaseKind kind = CaseKind::Property;
    // The claim; for a divorce the property to be divided, for personality
    // rights the damages claimed, for a bankruptcy the estate.
    std::optional<std::int64_t> amountFen;
    Procedure procedure = Procedure::Ordinary;
    Closing closing = Closing::Judgment;
    // A counterclaim, or a third party's own claim, heard with the case.
    bool counterclaim = false;
    // The fixed fee per case a province sets within the law's range.
    std::optional<std::int64_t> localStandardFen;
};

struct CourtCosts {
    QString refusal; // not empty: the case cannot be computed, and why
    std::int64_t feeLowFen = 0;
    std::int64_t feeHighFen = 0;
    std::int64_t dueLowFen = 0; // after halving
    std::int64_t dueHighFen = 0;
    QStringList working;
    QList<CitedArticle> articles;
};
CourtCosts ComputeCourtCosts(const CourtCostsCase& courtCase);

// The claim amount behind the acceptance fee of a property case.
struct ClaimBehindFee {
    AmountsForFee amounts;
    QString amountText; // "1000000", "不超过10000元", "无"
    QStringList working;
    QList<CitedArticle> articles;
};
ClaimBehindFee ClaimBehindAcceptanceFee(std::int64_t feeFen);

// Every article the court-costs calculations apply.
QList<CitedArticle> CourtCostsArticles();

// "第十三条" for 13 (articles 1-99).
QString ArticleNumberText(int article);
