#pragma once

class QLabel;
class QWidget;

// The pieces every tool screen shares besides the panel: the blue link to the
// maker's home page (`主页`) and the two-line credit `FooterLine` under it.
QLabel* MakeLinkLabel(QWidget* parent);
QLabel* MakeFooterLine(QWidget* parent);
