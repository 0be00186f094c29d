/*
 * Declares the criminal engagement screen as a ToolForm that takes an optional parent widget.
 */
#pragma once
#include "ToolForm.h"

class CriminalEngagementForm : public ToolForm {
    Q_OBJECT
public:
    explicit CriminalEngagementForm(QWidget* parent = nullptr);
};
