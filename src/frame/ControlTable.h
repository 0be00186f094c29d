#pragma once
#include <QString>
#include <initializer_list>

class QWidget;

// One row of a screen's control table: what it is, its name (the widget's
// objectName), its caption and its place in 1/1440 inch.
enum class Ctl {
    Label,    // plain label, default font
    Title,    // bold 12 pt, centred
    Heading,  // bold 10.8 pt, centred ("原始数据区", "计算结果区")
    Field,    // single-line text field
    List,     // drop-down list that accepts only its items
    EditList, // drop-down list the user may also type into
    Button,
    Box,      // outline rectangle
    Line,     // horizontal line
    RichText, // editable rich-text block
};

struct ControlSpec {
    Ctl kind;
    const char* name; // UTF-8; may be empty for captions nobody looks up
    const char* text; // caption or initial text, UTF-8
    int left, top, width, height;
};

QWidget* BuildControl(QWidget* parent, const ControlSpec& row);
void BuildControls(QWidget* parent, std::initializer_list<ControlSpec> rows);
