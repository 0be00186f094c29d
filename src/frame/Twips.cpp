/*
 * Converts twips to pixels at the primary screen's logical DPI, or 96 without a screen: 1440 twips
 * at 96 DPI give 96 pixels.
 */
#include "frame/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int Twips(int twips)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
