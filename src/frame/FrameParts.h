#pragma once

class QLabel;
class QWidget;

// The pieces every tool screen shares besides the panel: the blue link to the
// maker's home page (`主页`) and the two-line credit `FooterLine` under it.
QLabel* MakeLinkLabel(QWidget* parent);
QLabel* MakeFooterLine(QWidget* parent);
// The link keeps its designed size (1812 x 252) but shows and takes clicks
// only over the web address it lies on, so the footer's telephone number
// beside it stays readable. Call after both are placed.
void FitLinkOverFooter(QLabel* link, const QLabel* footer);
