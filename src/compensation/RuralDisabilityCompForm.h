/*
 * Declares the rural disability screen, a disability form with the rural variant.
 */
#pragma once
#include "DisabilityCompForm.h"

class RuralDisabilityCompForm : public DisabilityCompForm {
    Q_OBJECT
public:
    explicit RuralDisabilityCompForm(QWidget* parent = nullptr);
};
