#pragma once
#include <QString>

// How each generated-document screen looks and which template it fills.
// Positions and sizes in 1/1440 inch.
struct ResultScreenLayout {
    const char* className;
    const char* caption;
    bool dialogBorder; // fixed dialog (no task-bar entry) or fixed single
    int clientWidth, clientHeight;
    const char* templateName; // source document in 模板通用
    int buttonsTop;
    int viewLeft, viewTop, viewWidth, viewHeight;
    int hintLeft, hintTop, hintWidth, hintHeight;
    const char* hintLabelName;
    int labelLeft, labelTop, labelWidth, labelHeight; // inside the hint panel
    const char* hintText;
    double hintPoints;
    bool hintCentred;
    bool hintHighlight; // the system highlight colour, else the default text colour
};

// The layout of a result screen, or nullptr for an unknown class name.
const ResultScreenLayout* FindResultScreenLayout(const QString& className);
