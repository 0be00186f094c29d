#pragma once
#include <QString>

// What the frame needs to know about each tool screen: caption, the height of
// its panel (which decides the scroll range), which standard buttons it has
// and the page of the maker's site that gives its legal basis.
struct ScreenEntry {
    const char* className;
    const char* caption;
    int panelHeight; // 1/1440 inch
    bool calculator; // 计算/打印/清空 and the two area headings
    int legalPage;   // 0: no 法条依据 button
};

// The entry of a framed screen, or nullptr for an unknown name.
const ScreenEntry* FindScreenEntry(const QString& className);
