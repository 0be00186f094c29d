/*
 * Lists each framed tool screen with its caption, panel height in twips, whether it is a
 * calculator, and the legal-basis page number. FindScreenEntry finds an entry by class name.
 */
#include "ScreenCatalog.h"

#include <iterator>

namespace {
// panelHeight places the frame: for AcceptanceFeeForm, 5652 puts the buttons at 5652 - 1920 = 3732
// and the footer at 4692. A legalPage of 0 means no legal-basis button.
constexpr ScreenEntry kScreens[] = {
    {"RuralDeathCompForm", "计算北京农村死亡赔偿金额", 11532, true, 15598},
    {"UrbanDeathCompForm", "计算北京城镇死亡赔偿金额", 11652, true, 15598},
    {"UrbanDisabilityCompForm", "计算北京城镇伤残赔偿金额", 12252, true, 15598},
    {"RuralDisabilityCompForm", "计算北京农村伤残赔偿金额", 12252, true, 15598},
    {"WorkInjuryCompForm", "计算工伤赔偿金额", 7452, true, 15599},
    {"WorkDeathCompForm", "计算工亡赔偿金额", 8772, true, 15599},
    {"LaborCompForm", "计算劳动赔偿金和补偿金", 9492, true, 15930},
    {"AcceptanceFeeForm", "计算受理费", 5652, true, 15600},
    {"EnforcementFeeForm", "计算执行费", 6012, true, 15600},
    {"PreservationFeeForm", "计算保全费", 6132, true, 15600},
    {"ArbitrationFeeForm", "计算仲裁费", 7932, true, 15600},
    {"IncomeTaxForm", "计算个人所得税", 6492, true, 0},
    {"LawyerIncomeSplitForm", "计算律师收入分配", 5052, true, 0},
    {"LawyerContractingFeeForm", "计算律师承包费", 6252, true, 0},
    {"CivilLitigationFeeForm", "计算律师收费民事诉讼", 7092, true, 0},
    {"CriminalDefenseFeeForm", "计算律师收费刑事辩护", 7212, true, 0},
    {"CounselRetainerFeeForm", "计算律师收费法律顾问", 6852, true, 0},
    {"OtherServicesFeeForm", "计算律师收费其它", 7092, true, 0},
    {"BreachLetterForm", "律师函用于违约类", 6612, false, 0},
    {"InfringementLetterForm", "生成律师函侵权类", 7932, false, 0},
    {"BailApplicationForm", "生成取保侯审申请书", 6132, false, 0},
    {"CivilEngagementForm", "生成委托律师合同民事类", 8772, false, 0},
    {"CriminalEngagementForm", "生成委托律师合同刑事类", 9612, false, 0},
    {"InterestForm", "计算利息", 14120, true, 0},
    {"DelayInterestForm", "计算迟延履行期间的债务利息", 15720, true, 0},
};
} // namespace

// A linear scan comparing against Latin-1 names, so class names must be ASCII. The pointer refers
// into the static table and stays valid for the life of the program.
const ScreenEntry* FindScreenEntry(const QString& className)
{
    for (const ScreenEntry& entry : kScreens)
        if (className == QLatin1String(entry.className))
            return &entry;
    return nullptr;
}
