#include "law/ScreenArticles.h"

#include <QString>

namespace law {

namespace {
// Personal injury (法释〔2022〕14号 text, applied to accidents from 2022-05-01).
// Both screens compute medical costs, lost earnings, nursing, transport,
// hospital meals and lodging, nutrition and the dependants' living expenses;
// the death screens add the funeral expenses and the death compensation.
constexpr ArticleRef kDeath[] = {
    {"人身损害赔偿解释", 15}, {"人身损害赔偿解释", 14}, {"人身损害赔偿解释", 16}, {"人身损害赔偿解释", 17},
    {"人身损害赔偿解释", 18}, {"人身损害赔偿解释", 6},  {"人身损害赔偿解释", 7},  {"人身损害赔偿解释", 8},
    {"人身损害赔偿解释", 9},  {"人身损害赔偿解释", 10}, {"人身损害赔偿解释", 11}, {"人身损害赔偿解释", 22},
    {"人身损害赔偿解释", 24}, {"民法典", 1179},         {"民法典", 1181},
};
constexpr ArticleRef kDisability[] = {
    {"人身损害赔偿解释", 12}, {"人身损害赔偿解释", 13}, {"人身损害赔偿解释", 16}, {"人身损害赔偿解释", 17},
    {"人身损害赔偿解释", 18}, {"人身损害赔偿解释", 6},  {"人身损害赔偿解释", 7},  {"人身损害赔偿解释", 8},
    {"人身损害赔偿解释", 9},  {"人身损害赔偿解释", 10}, {"人身损害赔偿解释", 11}, {"人身损害赔偿解释", 19},
    {"人身损害赔偿解释", 22}, {"人身损害赔偿解释", 24}, {"民法典", 1179},
};

// Work injury: medical treatment, aids, pay during suspension, nursing, and the
// disability grants and allowances of grades 1 to 10; work death: article 39.
constexpr ArticleRef kWorkInjury[] = {
    {"工伤保险条例", 30}, {"工伤保险条例", 32}, {"工伤保险条例", 33}, {"工伤保险条例", 34},
    {"工伤保险条例", 35}, {"工伤保险条例", 36}, {"工伤保险条例", 37},
};
constexpr ArticleRef kWorkDeath[] = {{"工伤保险条例", 39}};

// Severance, double wages without a written contract, unpaid wages with the
// additional compensation, unlawful termination; the one-year time limit.
constexpr ArticleRef kLabor[] = {
    {"劳动合同法", 46}, {"劳动合同法", 47}, {"劳动合同法实施条例", 27}, {"劳动合同法", 82},
    {"劳动合同法", 85}, {"劳动合同法", 87}, {"劳动合同法", 48},         {"劳动争议调解仲裁法", 27},
};

// Court fees: the schedules first, then the halving and appeal rules and who
// pays in advance.
constexpr ArticleRef kAcceptanceFee[] = {
    {"诉讼费用交纳办法", 13}, {"诉讼费用交纳办法", 15}, {"诉讼费用交纳办法", 16},
    {"诉讼费用交纳办法", 17}, {"诉讼费用交纳办法", 18}, {"诉讼费用交纳办法", 20},
};
constexpr ArticleRef kApplicationFee[] = {{"诉讼费用交纳办法", 14}, {"诉讼费用交纳办法", 20}};
// Court costs of every kind of case: the case and application fees, the
// halving on mediation, withdrawal, summary procedure and counterclaims, and
// who pays in advance (as CourtCostsArticles() in litigation/CourtCosts.h).
constexpr ArticleRef kCourtCosts[] = {
    {"诉讼费用交纳办法", 13}, {"诉讼费用交纳办法", 14}, {"诉讼费用交纳办法", 15},
    {"诉讼费用交纳办法", 16}, {"诉讼费用交纳办法", 18}, {"诉讼费用交纳办法", 20},
};

// Arbitration: the fee is the acceptance fee plus the handling fee, the
// acceptance fee within the annex's bands as the commission fixes it.
constexpr ArticleRef kArbitrationFee[] = {
    {"仲裁收费办法", 0, "附件"}, {"仲裁收费办法", 2}, {"仲裁收费办法", 3}, {"仲裁收费办法", 4},
    {"仲裁收费办法", 5},         {"仲裁收费办法", 7}, {"仲裁收费办法", 8}, {"仲裁收费办法", 9},
};

// Wage income tax: the rates and the schedule of the 2018 law and, for the
// 2011 schedule the screen also offers, the 2011 amending decision.
constexpr ArticleRef kIncomeTax[] = {
    {"个人所得税法", 3}, {"个人所得税法", 0, "个人所得税税率表一"}, {"个人所得税法", 6},
    {"个人所得税法", 2}, {"个人所得税法修改决定2011", 0, ""},
};

// Lawyers' fees. Civil agency fees may be tied to the outcome (the screen's
// 结果关联度), so the contingency-fee rules apply: the 2021 opinion's banded
// caps first (the 2006 measures' 30 % cap in their article 13 is superseded
// and not shown); criminal defence is under the government-guided price (the
// Beijing standard's item 一) and may not be charged on a contingency basis;
// counsel and other services are priced freely.
constexpr ArticleRef kCivilLitigationFee[] = {
    {"律师服务收费意见", 0, "(六)"}, {"律师服务收费意见", 0, "(五)"}, {"律师服务收费管理办法", 4},
    {"律师服务收费管理办法", 5},     {"律师服务收费管理办法", 10},    {"律师服务收费管理办法", 11},
};
constexpr ArticleRef kCriminalDefenseFee[] = {
    {"北京律师收费标准", 0, ""},  {"律师服务收费管理办法", 4},  {"律师服务收费管理办法", 5},
    {"律师服务收费管理办法", 10}, {"律师服务收费管理办法", 12}, {"律师服务收费意见", 0, "(五)"},
};
constexpr ArticleRef kFreelyPricedServices[] = {
    {"律师服务收费管理办法", 4}, {"律师服务收费管理办法", 5}, {"律师服务收费管理办法", 10}};

// Statutory deadlines: each period's own article, then the counting rules
// (the day of the event not counted, the corresponding day of the final
// month, the move off rest days and its exception for a person in custody).
constexpr ArticleRef kDeadline[] = {
    {"民事诉讼法", 171},
    {"民事诉讼法", 128},
    {"民事诉讼法", 227},
    {"民事诉讼法", 216},
    {"民事诉讼法", 250},
    {"民法典", 188},
    {"劳动争议调解仲裁法", 27},
    {"劳动争议调解仲裁法", 47},
    {"劳动争议调解仲裁法", 48},
    {"劳动争议调解仲裁法", 49},
    {"劳动争议调解仲裁法", 50},
    {"刑事诉讼法", 230},
    {"民事诉讼法", 85},
    {"民法典", 200},
    {"民法典", 201},
    {"民法典", 202},
    {"民法典", 203},
    {"民法典", 204},
    {"刑事诉讼法", 105},
};
// Date spans: rest and working days follow the holiday arrangement the
// State Council makes under these articles.
constexpr ArticleRef kDateSpan[] = {{"放假办法", 2}, {"放假办法", 6}, {"放假办法", 7}};

// The lawyer's share of fees and the contracting fee are the firm's own
// arrangements: no article in the statute files governs them.
constexpr ScreenArticles kTable[] = {
    {"RuralDeathCompForm", kDeath},
    {"UrbanDeathCompForm", kDeath},
    {"UrbanDisabilityCompForm", kDisability},
    {"RuralDisabilityCompForm", kDisability},
    {"WorkInjuryCompForm", kWorkInjury},
    {"WorkDeathCompForm", kWorkDeath},
    {"LaborCompForm", kLabor},
    {"AcceptanceFeeForm", kAcceptanceFee},
    {"EnforcementFeeForm", kApplicationFee},
    {"PreservationFeeForm", kApplicationFee},
    {"ArbitrationFeeForm", kArbitrationFee},
    {"IncomeTaxForm", kIncomeTax},
    {"CivilLitigationFeeForm", kCivilLitigationFee},
    {"CriminalDefenseFeeForm", kCriminalDefenseFee},
    {"CounselRetainerFeeForm", kFreelyPricedServices},
    {"OtherServicesFeeForm", kFreelyPricedServices},
    {"DeadlineForm", kDeadline},
    {"DateSpanForm", kDateSpan},
    {"LawyerContractingFeeForm", {}},
    {"LawyerIncomeSplitForm", {}},
    {"CourtCostsForm", kCourtCosts},
    {"AmountInWordsForm", {}}, // writing an amount in capitals is a convention, not an article
};
} // namespace

std::span<const ScreenArticles> ScreenArticleTable()
{
    return kTable;
}

std::span<const ArticleRef> ArticlesForScreen(QStringView screenClass)
{
    for (const ScreenArticles& s : kTable)
        if (screenClass == QLatin1String(s.screenClass))
            return s.articles;
    return {};
}

} // namespace law
