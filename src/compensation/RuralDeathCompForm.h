/*
 * Declares the rural death screen, a death form fixed to rural residence.
 */
#pragma once
#include "DeathCompForm.h"

class RuralDeathCompForm : public DeathCompForm {
    Q_OBJECT
public:
    explicit RuralDeathCompForm(QWidget* parent = nullptr);
};
