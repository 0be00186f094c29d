#pragma once
#include <QString>

// How a generated-document screen looks and which template it fills. Each
// generator keeps its own layout beside its input screen, and its registry
// entry names it.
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
