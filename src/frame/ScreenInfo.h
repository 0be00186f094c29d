#pragma once
#include <QString>

struct ResultScreenLayout;

// What the frame needs to know about a tool screen: its window caption, the
// height of its panel (which decides the scroll range), which standard
// buttons it has, its legal-basis topic and, for a document generator, the
// layout of its result screen.
struct ScreenInfo {
    const char* className;   // the screen's objectName, by which it is looked up
    const char* caption;     // window caption (and title of a calculator)
    int panelHeight = 0;     // 1/1440 inch
    bool calculator = false; // 计算/打印/清空 and the two area headings
    bool legalBasis = false; // a 法条依据 button, showing the articles law::ArticlesForScreen names
    const ResultScreenLayout* resultLayout = nullptr;
};

class QWidget;

// What the frame asks of the program above it. The frame declares these and
// the shell defines them (the registry and the navigation), so that the frame
// never includes the layer above it and every screen, however it was made,
// follows the program's navigation.

// The facts of the screen registered under `className`, or nullptr for a name
// no screen has.
const ScreenInfo* FindScreenInfo(const QString& className);
// A tool screen has closed (after its closed() signal): the home screen returns.
void ScreenClosed(QWidget* screen);
// A tool screen asked to be loaded anew, "清空" (after its reloadRequested()
// signal).
void ScreenReloadRequested(QWidget* screen);
