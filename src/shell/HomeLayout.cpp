/*
 * Computes where the home screen's boxes and buttons go. The seven fixed boxes come first, with
 * the buttons of screens that carry their own place. Actions, and screens without a place, are
 * grouped by category in order of first mention; each group becomes a box stacked below kFlowTop,
 * three boxes a row, with buttons listed downward. The panel height starts at kFixedPanelHeight
 * and grows to cover the last row.
 */
#include "shell/HomeLayout.h"

#include <algorithm>

namespace {
struct FixedBox {
    const char* heading;
    QRect box;
};

constexpr FixedBox kFixedBoxes[] = {
    {"诉 讼 成 本", {0, 0, 3252, 3252}},    {"人 身 伤 害", {0, 3360, 3252, 3132}},
    {"刑 事 案 件", {3480, 0, 3252, 3252}}, {"法 律 顾 问", {3480, 3360, 3252, 3012}},
    {"劳 动 类", {6960, 0, 3252, 2652}},    {"律 师 成 本", {6960, 2760, 3252, 2532}},
    {"综 合 类", {6960, 5400, 3252, 2532}},
};
// Below the fixed boxes and the footer box of the download link.
constexpr int kFlowTop = 8052;
constexpr int kBoxWidth = 3252;
constexpr int kColumnPitch = 3480;
constexpr int kFirstButtonOffset = 720; // below the box's heading
constexpr int kButtonPitch = 600;
constexpr int kBoxBottomMargin = 132;
constexpr int kRowGap = 108;
constexpr int kPanelBottomMargin = 240;
constexpr int kFixedPanelHeight = 8172;
} // namespace

HomeLayout LayOutHome(const QList<ScreenEntry>& entries, const QList<HomeAction>& actions)
{
    HomeLayout layout;
    for (const FixedBox& fixed : kFixedBoxes)
        layout.boxes.append({QString::fromUtf8(fixed.heading), fixed.box});
    layout.panelHeight = kFixedPanelHeight;

    // The flowing buttons, grouped by category in the order of first mention.
    QList<QString> categories;
    QList<QList<HomeButtonPlace>> members; // places still to be set
    // A category not seen before opens a new group at the end, so box order follows first mention
    // in entries, then actions.
    const auto addFlowing = [&](const char* heading, const HomeButtonPlace& button) {
        const QString category = QString::fromUtf8(heading);
        qsizetype index = categories.indexOf(category);
        if (index < 0) {
            categories.append(category);
            members.append(QList<HomeButtonPlace>());
            index = categories.size() - 1;
        }
        members[index].append(button);
    };
    // Places hold pointers into entries and actions, so both lists must outlive the returned
    // layout and must not be changed while it is used.
    for (const ScreenEntry& entry : entries) {
        // A place counts as fixed only when both coordinates are non-negative. Such a screen adds
        // nothing to its category's flowing box.
        if (entry.buttonLeft >= 0 && entry.buttonTop >= 0)
            layout.buttons.append({&entry, QPoint(entry.buttonLeft, entry.buttonTop)});
        else
            addFlowing(entry.category, {&entry, QPoint()});
    }
    for (const HomeAction& action : actions)
        addFlowing(action.category, {nullptr, QPoint(), &action});

    int rowTop = kFlowTop;
    for (qsizetype first = 0; first < categories.size(); first += 3) {
        int rowHeight = 0;
        for (qsizetype i = first; i < std::min(first + 3, categories.size()); ++i) {
            const int left = static_cast<int>(i - first) * kColumnPitch;
            const int count = static_cast<int>(members[i].size());
            // For a box of two buttons: 720 + 600 + 495 + 132 = 1947 twips. With count 1 the pitch
            // term drops out.
            const int height = kFirstButtonOffset + (count - 1) * kButtonPitch + kHomeButtonHeight + kBoxBottomMargin;
            layout.boxes.append({categories[i], QRect(left, rowTop, kBoxWidth, height)});
            for (int n = 0; n < count; ++n) {
                HomeButtonPlace place = members[i][n];
                place.topLeft = QPoint(left + 120, rowTop + kFirstButtonOffset + n * kButtonPitch);
                layout.buttons.append(place);
            }
            // A row is as tall as its tallest box, so shorter boxes in the same row leave space
            // below them.
            rowHeight = std::max(rowHeight, height);
        }
        rowTop += rowHeight + kRowGap;
        // For example, one row of height 1947 moves rowTop to 8052 + 1947 + 108 = 10107. The panel
        // then becomes max(8172, 10107 − 108 + 240) = 10239.
        layout.panelHeight = std::max(layout.panelHeight, rowTop - kRowGap + kPanelBottomMargin);
    }
    return layout;
}
