/*
 * Declares the urban death screen, a death form fixed to urban residence.
 */
#pragma once
#include "DeathCompForm.h"

class UrbanDeathCompForm : public DeathCompForm {
    Q_OBJECT
public:
    explicit UrbanDeathCompForm(QWidget* parent = nullptr);
};
