/*
 * Maps each tool screen's class name to a function that constructs that screen, so a screen can be
 * opened from a name string, as HomeForm's buttons and Navigator do. The table is built once, on
 * first use, and is then only read. CreateScreen calls the maker whose name matches.
 * ScreenClassNames lists the names in table order. The new widget is returned unshown and nothing
 * here keeps it, so the caller must own it.
 */
#include "ScreenFactory.h"

#include "AcceptanceFeeForm.h"
#include "ArbitrationFeeForm.h"
#include "BailApplicationForm.h"
#include "BreachLetterForm.h"
#include "CivilEngagementForm.h"
#include "CivilLitigationFeeForm.h"
#include "CounselRetainerFeeForm.h"
#include "CriminalDefenseFeeForm.h"
#include "CriminalEngagementForm.h"
#include "EnforcementFeeForm.h"
#include "IncomeTaxForm.h"
#include "InfringementLetterForm.h"
#include "LaborCompForm.h"
#include "LawyerContractingFeeForm.h"
#include "LawyerIncomeSplitForm.h"
#include "OtherServicesFeeForm.h"
#include "PreservationFeeForm.h"
#include "RobberySentenceForm.h"
#include "RuralDeathCompForm.h"
#include "RuralDisabilityCompForm.h"
#include "UrbanDeathCompForm.h"
#include "UrbanDisabilityCompForm.h"
#include "WorkDeathCompForm.h"
#include "WorkInjuryCompForm.h"
#include "interest/DelayInterestForm.h"
#include "interest/InterestForm.h"

#include <functional>
#include <utility>
#include <vector>

namespace {
using Maker = std::function<QWidget*()>;

// A function-local static is built on the first call; C++ makes that one-time initialization
// thread-safe. Each maker constructs its form with no arguments.
const std::vector<std::pair<QString, Maker>>& makers()
{
    static const std::vector<std::pair<QString, Maker>> table = {
        {QStringLiteral("RuralDeathCompForm"), [] { return new RuralDeathCompForm; }},
        {QStringLiteral("UrbanDeathCompForm"), [] { return new UrbanDeathCompForm; }},
        {QStringLiteral("UrbanDisabilityCompForm"), [] { return new UrbanDisabilityCompForm; }},
        {QStringLiteral("RuralDisabilityCompForm"), [] { return new RuralDisabilityCompForm; }},
        {QStringLiteral("WorkInjuryCompForm"), [] { return new WorkInjuryCompForm; }},
        {QStringLiteral("WorkDeathCompForm"), [] { return new WorkDeathCompForm; }},
        {QStringLiteral("LaborCompForm"), [] { return new LaborCompForm; }},
        {QStringLiteral("AcceptanceFeeForm"), [] { return new AcceptanceFeeForm; }},
        {QStringLiteral("EnforcementFeeForm"), [] { return new EnforcementFeeForm; }},
        {QStringLiteral("PreservationFeeForm"), [] { return new PreservationFeeForm; }},
        {QStringLiteral("ArbitrationFeeForm"), [] { return new ArbitrationFeeForm; }},
        {QStringLiteral("IncomeTaxForm"), [] { return new IncomeTaxForm; }},
        {QStringLiteral("LawyerIncomeSplitForm"), [] { return new LawyerIncomeSplitForm; }},
        {QStringLiteral("LawyerContractingFeeForm"), [] { return new LawyerContractingFeeForm; }},
        {QStringLiteral("CivilLitigationFeeForm"), [] { return new CivilLitigationFeeForm; }},
        {QStringLiteral("CriminalDefenseFeeForm"), [] { return new CriminalDefenseFeeForm; }},
        {QStringLiteral("CounselRetainerFeeForm"), [] { return new CounselRetainerFeeForm; }},
        {QStringLiteral("OtherServicesFeeForm"), [] { return new OtherServicesFeeForm; }},
        {QStringLiteral("BreachLetterForm"), [] { return new BreachLetterForm; }},
        {QStringLiteral("InfringementLetterForm"), [] { return new InfringementLetterForm; }},
        {QStringLiteral("BailApplicationForm"), [] { return new BailApplicationForm; }},
        {QStringLiteral("CivilEngagementForm"), [] { return new CivilEngagementForm; }},
        {QStringLiteral("CriminalEngagementForm"), [] { return new CriminalEngagementForm; }},
        {QStringLiteral("RobberySentenceForm"), [] { return new RobberySentenceForm; }},
        {QStringLiteral("InterestForm"), [] { return new InterestForm; }},
        {QStringLiteral("DelayInterestForm"), [] { return new DelayInterestForm; }},
    };
    return table;
}
} // namespace

// An exact, case-sensitive match; with duplicate names the first entry wins. An unknown name
// yields nullptr, and nothing is constructed.
QWidget* CreateScreen(const QString& className)
{
    for (const auto& [name, make] : makers())
        if (name == className)
            return make();
    return nullptr;
}

// The result follows table order, and a duplicate name would appear twice.
QStringList ScreenClassNames()
{
    QStringList names;
    for (const auto& entry : makers())
        names << entry.first;
    return names;
}
