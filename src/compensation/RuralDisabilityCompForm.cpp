#include "RuralDisabilityCompForm.h"

namespace {
// The rural grade list starts on an empty item, so nothing is owed until a
// grade is picked.
const DisabilityVariant kRural{
    ResidenceKind::Rural, "北京农村伤残赔偿金额计算", true, false, "", "残疾辅助器具费",
};
} // namespace

RuralDisabilityCompForm::RuralDisabilityCompForm(QWidget* parent)
    : DisabilityCompForm(QStringLiteral("RuralDisabilityCompForm"), kRural, parent)
{
}
