#include "BreachLetterForm.h"

BreachLetterForm::BreachLetterForm(QWidget* parent) : ToolForm(QStringLiteral("BreachLetterForm"), parent) {}
