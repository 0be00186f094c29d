/*
 * Rural death screen: the death form with its rural class name and title.
 */
#include "RuralDeathCompForm.h"

RuralDeathCompForm::RuralDeathCompForm(QWidget* parent)
    : DeathCompForm(QStringLiteral("RuralDeathCompForm"), ResidenceKind::Rural, "计算北京农村死亡赔偿金额", parent)
{
}
