/*
 * Urban death screen: the death form with its urban class name and title.
 */
#include "UrbanDeathCompForm.h"

UrbanDeathCompForm::UrbanDeathCompForm(QWidget* parent)
    : DeathCompForm(QStringLiteral("UrbanDeathCompForm"), ResidenceKind::Urban, "北京城镇死亡赔偿金额计算", parent)
{
}
