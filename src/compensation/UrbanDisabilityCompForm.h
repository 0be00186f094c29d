/*
 * Declares the urban disability screen, a disability form with the urban variant.
 */
#pragma once
#include "DisabilityCompForm.h"

class UrbanDisabilityCompForm : public DisabilityCompForm {
    Q_OBJECT
public:
    explicit UrbanDisabilityCompForm(QWidget* parent = nullptr);
};
