/*
 * Keeps the list of tool screens the program knows. Each entry holds frame information, home
 * button, category, factory, cursor and place. The list starts from the built-in screens on first
 * use and changes only through Add and Remove. Lookups match the class name exactly.
 * FindScreenInfo and CreateScreen answer the frame's questions through Find, and ScreenClassNames
 * lists the names in registry order. The home screen lays out its buttons from Entries, in this
 * same order.
 */
#include "shell/ScreenRegistry.h"

#include "compensation/DeathCompForm.h"
#include "compensation/DisabilityCompForm.h"
#include "deadlines/DateSpanForm.h"
#include "deadlines/DeadlineForm.h"
#include "docgen/BailApplicationForm.h"
#include "docgen/BreachLetterForm.h"
#include "docgen/CivilEngagementForm.h"
#include "docgen/CriminalEngagementForm.h"
#include "docgen/InfringementLetterForm.h"
#include "drafting/AmountInWordsForm.h"
#include "employment/LaborCompForm.h"
#include "employment/WorkDeathCompForm.h"
#include "employment/WorkInjuryCompForm.h"
#include "frame/ToolForm.h"
#include "interest/DelayInterestForm.h"
#include "interest/InterestForm.h"
#include "lawyerfees/CivilLitigationFeeForm.h"
#include "lawyerfees/CounselRetainerFeeForm.h"
#include "lawyerfees/CriminalDefenseFeeForm.h"
#include "lawyerfees/IncomeTaxForm.h"
#include "lawyerfees/LawyerContractingFeeForm.h"
#include "lawyerfees/LawyerIncomeSplitForm.h"
#include "lawyerfees/OtherServicesFeeForm.h"
#include "litigation/ArbitrationFeeForm.h"
#include "litigation/CourtCostsForm.h"
#include "litigation/CourtFeeForm.h"
#include "shell/RobberySentenceForm.h"

namespace {
// Factory for screens built by their default constructor alone; screens that need arguments use
// lambdas instead.
template <class Screen> QWidget* Make()
{
    return new Screen;
}

// One entry a screen: {class name, window caption, panel height (1/1440
// inch), calculator, 法条依据 button[, result layout]}, home button
// objectName and caption, the heading of its box on the home screen, how it
// is made, the home button's hand cursor and place.
QList<ScreenEntry> BuiltInScreens()
{
    // Each screen's objectName must equal its class name here, since ReloadScreen reopens a screen
    // by that name. The first entries give a cursor and a fixed place inside the seven fixed
    // boxes. The last six leave those to ScreenEntry's defaults.
    return {
        {{"AcceptanceFeeForm", "计算受理费", 5652, true, true},
         "计算受理费按钮",
         "计算受理费",
         "诉 讼 成 本",
         []() -> QWidget* {
             // The acceptance, preservation and enforcement screens share CourtFeeForm and differ
             // only in object name, fee name and schedule.
             return new CourtFeeForm(QStringLiteral("AcceptanceFeeForm"), QStringLiteral("受理费"),
                                     AcceptanceFeeSchedule);
         },
         ScreenEntry::Hand::OnMove,
         120,
         720},
        {{"PreservationFeeForm", "计算保全费", 6132, true, true},
         "计算保全费按钮",
         "计算保全费",
         "诉 讼 成 本",
         []() -> QWidget* {
             return new CourtFeeForm(QStringLiteral("PreservationFeeForm"), QStringLiteral("保全费"),
                                     PreservationFeeSchedule);
         },
         ScreenEntry::Hand::OnMove,
         120,
         1320},
        {{"EnforcementFeeForm", "计算执行费", 6012, true, true},
         "计算执行费按钮",
         "计算执行费",
         "诉 讼 成 本",
         []() -> QWidget* {
             return new CourtFeeForm(QStringLiteral("EnforcementFeeForm"), QStringLiteral("执行费"),
                                     EnforcementFeeSchedule);
         },
         ScreenEntry::Hand::OnMove,
         120,
         1920},
        {{"ArbitrationFeeForm", "计算仲裁费", 7932, true, true},
         "Command1",
         "计算仲裁费",
         "诉 讼 成 本",
         Make<ArbitrationFeeForm>,
         ScreenEntry::Hand::Never,
         120,
         2520},
        {{"UrbanDisabilityCompForm", "计算北京城镇伤残赔偿金额", 12252, true, true},
         "计算北京城镇伤残赔偿金按钮",
         "计算北京城镇伤残赔偿金",
         "人 身 伤 害",
         []() -> QWidget* {
             // The urban and rural disability screens share DisabilityCompForm and differ in
             // object name and the table passed.
             return new DisabilityCompForm(QStringLiteral("UrbanDisabilityCompForm"), kUrbanDisability);
         },
         ScreenEntry::Hand::OnMove,
         120,
         4080},
        {{"UrbanDeathCompForm", "计算北京城镇死亡赔偿金额", 11652, true, true},
         "计算北京城镇死亡赔偿金",
         "计算北京城镇死亡赔偿金",
         "人 身 伤 害",
         []() -> QWidget* {
             // The death compensation screens share DeathCompForm and differ in object name,
             // residence kind and title.
             return new DeathCompForm(QStringLiteral("UrbanDeathCompForm"), ResidenceKind::Urban,
                                      "北京城镇死亡赔偿金额计算");
         },
         ScreenEntry::Hand::OnMove,
         120,
         4680},
        {{"RuralDisabilityCompForm", "计算北京农村伤残赔偿金额", 12252, true, true},
         "计算北京农村伤残赔偿金按钮",
         "计算北京农村伤残赔偿金",
         "人 身 伤 害",
         []() -> QWidget* {
             return new DisabilityCompForm(QStringLiteral("RuralDisabilityCompForm"), kRuralDisability);
         },
         ScreenEntry::Hand::OnMove,
         120,
         5280},
        {{"RuralDeathCompForm", "计算北京农村死亡赔偿金额", 11532, true, true},
         "计算北京农村死亡赔偿金按钮",
         "计算北京农村死亡赔偿金",
         "人 身 伤 害",
         []() -> QWidget* {
             return new DeathCompForm(QStringLiteral("RuralDeathCompForm"), ResidenceKind::Rural,
                                      "计算北京农村死亡赔偿金额");
         },
         ScreenEntry::Hand::OnMove,
         120,
         5880},
        {{"CriminalEngagementForm", "生成委托律师合同刑事类", 9612, false, false, &kCriminalEngagementResultLayout},
         "生成委托律师合同刑事类按钮",
         "生成委托律师合同刑事类",
         "刑 事 案 件",
         Make<CriminalEngagementForm>,
         ScreenEntry::Hand::OnPress,
         3600,
         720},
        {{"CriminalDefenseFeeForm", "计算律师收费刑事辩护", 7212, true, true},
         "计算律师收费刑事辩护按钮",
         "计算律师收费刑事辩护",
         "刑 事 案 件",
         Make<CriminalDefenseFeeForm>,
         ScreenEntry::Hand::OnMove,
         3600,
         1320},
        {{"BailApplicationForm", "生成取保侯审申请书", 6132, false, false, &kBailApplicationResultLayout},
         "生成取保侯审按钮",
         "生成申请书之取保侯审",
         "刑 事 案 件",
         Make<BailApplicationForm>,
         ScreenEntry::Hand::OnMove,
         3600,
         1920},
        {{"RobberySentenceForm", "判断刑期之抢劫", 0, false, false},
         "判断刑期之抢劫按钮",
         "判断刑期之抢劫",
         "刑 事 案 件",
         Make<RobberySentenceForm>,
         ScreenEntry::Hand::OnMove,
         3600,
         2520},
        {{"CounselRetainerFeeForm", "计算律师收费法律顾问", 6852, true, true},
         "计算律师收费法律顾问按钮",
         "计算律师收费法律顾问",
         "法 律 顾 问",
         Make<CounselRetainerFeeForm>,
         ScreenEntry::Hand::OnPress,
         3600,
         4200},
        {{"InfringementLetterForm", "生成律师函侵权类", 7932, false, false, &kInfringementLetterResultLayout},
         "生成律师函侵权类按钮",
         "生成律师函侵权类",
         "法 律 顾 问",
         Make<InfringementLetterForm>,
         ScreenEntry::Hand::OnMove,
         3600,
         4920},
        {{"BreachLetterForm", "律师函用于违约类", 6612, false, false, &kBreachLetterResultLayout},
         "生成律师函违约类按钮",
         "生成律师函违约类",
         "法 律 顾 问",
         Make<BreachLetterForm>,
         ScreenEntry::Hand::OnMove,
         3600,
         5640},
        {{"LaborCompForm", "计算劳动赔偿金和补偿金", 9492, true, true},
         "计算劳动赔偿金和赔偿金按钮",
         "计算劳动赔偿金和补偿金",
         "劳 动 类",
         Make<LaborCompForm>,
         ScreenEntry::Hand::Never,
         7080,
         720},
        {{"WorkInjuryCompForm", "计算工伤赔偿金额", 7452, true, true},
         "计算工伤赔偿金额按钮",
         "计算工伤赔偿金额",
         "劳 动 类",
         Make<WorkInjuryCompForm>,
         ScreenEntry::Hand::OnMove,
         7080,
         1320},
        {{"WorkDeathCompForm", "计算工亡赔偿金额", 8772, true, true},
         "计算工亡赔偿金额按钮",
         "计算工亡赔偿金额",
         "劳 动 类",
         Make<WorkDeathCompForm>,
         ScreenEntry::Hand::Never,
         7080,
         1920},
        {{"LawyerContractingFeeForm", "计算律师承包费", 6252, true, false},
         "计算律师承包费按钮",
         "计算律师承包费",
         "律 师 成 本",
         Make<LawyerContractingFeeForm>,
         ScreenEntry::Hand::OnMove,
         7080,
         3480},
        {{"LawyerIncomeSplitForm", "计算律师收入分配", 5052, true, false},
         "计算律师收入分配按钮",
         "计算律师收入分配",
         "律 师 成 本",
         Make<LawyerIncomeSplitForm>,
         ScreenEntry::Hand::OnMove,
         7080,
         4080},
        {{"IncomeTaxForm", "计算个人所得税", 6492, true, true},
         "计算个人所得税按钮",
         "计算个人所得税",
         "律 师 成 本",
         Make<IncomeTaxForm>,
         ScreenEntry::Hand::OnMove,
         7080,
         4680},
        {{"CivilEngagementForm", "生成委托律师合同民事类", 8772, false, false, &kCivilEngagementResultLayout},
         "生成委托律师合同民事类按钮",
         "生成委托律师合同民事类",
         "综 合 类",
         Make<CivilEngagementForm>,
         ScreenEntry::Hand::Never,
         7080,
         6120},
        {{"CivilLitigationFeeForm", "计算律师收费民事诉讼", 7092, true, true},
         "计算律师收费民事诉讼按钮",
         "计算律师收费民事诉讼",
         "综 合 类",
         Make<CivilLitigationFeeForm>,
         ScreenEntry::Hand::OnMove,
         7080,
         6720},
        {{"OtherServicesFeeForm", "计算律师收费其它", 7092, true, true},
         "计算律师收费其它按钮",
         "计算律师收费其它",
         "综 合 类",
         Make<OtherServicesFeeForm>,
         ScreenEntry::Hand::OnMove,
         7080,
         7320},
        {{"InterestForm", "计算利息", 14120, true, true},
         "计算利息按钮",
         "计算利息",
         "利 息 计 算",
         Make<InterestForm>},
        {{"DelayInterestForm", "计算迟延履行期间的债务利息", 15720, true, true},
         "计算迟延履行利息按钮",
         "计算迟延履行利息",
         "利 息 计 算",
         Make<DelayInterestForm>},
        {{"CourtCostsForm", "计算各类案件诉讼费", 9240, true, true},
         "计算诉讼费用按钮",
         "计算各类案件诉讼费",
         "诉 讼 费 用",
         Make<CourtCostsForm>},
        {{"AmountInWordsForm", "金额大写", 5052, true, false},
         "金额大写按钮",
         "金额大写",
         "实 用 工 具",
         Make<AmountInWordsForm>},
        {{"DeadlineForm", "计算期间届满日", 8172, true, true},
         "计算期间按钮",
         "计算期间届满日",
         "期 间 计 算",
         Make<DeadlineForm>},
        {{"DateSpanForm", "计算日期间隔", 5412, true, true},
         "计算日期间隔按钮",
         "计算日期间隔",
         "期 间 计 算",
         Make<DateSpanForm>},
    };
}

// A function-local static, built from BuiltInScreens on first use; Add and Remove change this one
// list for the rest of the run.
QList<ScreenEntry>& registry()
{
    static QList<ScreenEntry> entries = BuiltInScreens();
    return entries;
}
} // namespace

namespace ScreenRegistry {
const QList<ScreenEntry>& Entries()
{
    return registry();
}

// A linear search returning the first entry whose class name matches, or null. The pointer points
// into the list, so an Add or Remove may invalidate it, and likewise the entry pointers held by a
// home layout.
const ScreenEntry* Find(const QString& className)
{
    for (const ScreenEntry& entry : registry())
        if (className == QLatin1String(entry.info.className))
            return &entry;
    return nullptr;
}

void Add(const ScreenEntry& entry)
{
    // Removing first keeps class names unique: adding a name already present replaces its entry.
    // The new entry goes to the end, which also moves its button to the end of the flowing order.
    Remove(QString::fromUtf8(entry.info.className));
    registry().append(entry);
}

void Remove(const QString& className)
{
    // Removes every entry with that name; an unknown name leaves the list as it is.
    registry().removeIf([&](const ScreenEntry& entry) { return className == QLatin1String(entry.info.className); });
}
} // namespace ScreenRegistry

// The frame's question, answered from the registry.
const ScreenInfo* FindScreenInfo(const QString& className)
{
    // Null for a class name not in the registry.
    const ScreenEntry* entry = ScreenRegistry::Find(className);
    return entry ? &entry->info : nullptr;
}

QWidget* CreateScreen(const QString& className)
{
    const ScreenEntry* entry = ScreenRegistry::Find(className);
    if (!entry)
        return nullptr;
    // Each call makes a new widget, which the caller then owns; Navigator's showNew sets it to
    // delete on close.
    return entry->make();
}

QStringList ScreenClassNames()
{
    QStringList names;
    for (const ScreenEntry& entry : registry())
        names << QString::fromUtf8(entry.info.className);
    return names;
}
