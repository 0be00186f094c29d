/*
 * Urban disability screen: grades start on "一", dates carry unit labels, and the compensation line
 * names its formula.
 */
#include "UrbanDisabilityCompForm.h"

namespace {
const DisabilityVariant kUrban{
    ResidenceKind::Urban, "北京城镇伤残赔偿金额计算", false, true, "元，为城镇居民人均可支配收入 * 年限 * 伤残等级系数",
    "残疾辅助器具",
};
} // namespace

UrbanDisabilityCompForm::UrbanDisabilityCompForm(QWidget* parent)
    : DisabilityCompForm(QStringLiteral("UrbanDisabilityCompForm"), kUrban, parent)
{
}
