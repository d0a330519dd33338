/*
 * Holds the rules of the resolution dialogs as plain functions without state: which sizes a
 * display is offered, how odd stored values are shown, what a reset changes and how the lines with
 * the display size read. Sizes travel as "WIDTHxHEIGHT" text, the form sizeText makes and
 * screenSizesFor splits again.
 */
#include "settings/display/ResolutionChoices.h"

#include "platform/TextCompare.h"
#include "settings/display/DisplayTexts.h"

namespace settings {

QString sizeText(QSize size)
{
    return QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

QStringList screenSizes()
{
    return {"320x200",   "640x480",   "720x480",   "800x500",  "800x600",  "1024x640",
            "1024x768",  "1152x720",  "1280x768",  "1280x800", "1280x960", "1280x1024",
            "1600x1200", "1680x1050", "1920x1080", "1920x1200"};
}

// On a 1280x800 display the list ends with 1280x960: 1600x1200 and the larger ones are too wide,
// and 1280x1024 goes for its four-digit height. An invalid display size gives an empty list.
QStringList screenSizesFor(QSize display)
{
    QStringList sizes;
    for (const QString &size : screenSizes()) {
        const int width = size.section(QLatin1Char('x'), 0, 0).toInt();
        const QString heightText = size.section(QLatin1Char('x'), 1, 1);
        if (display.width() < width)
            continue;
        if (heightText.size() == 4 && display.height() < heightText.toInt())
            continue;
        sizes << size;
    }
    return sizes;
}

bool isListedSize(const QString &size)
{
    for (const QString &listed : screenSizes()) {
        if (platform::sameText(listed, size))
            return true;
    }
    return false;
}

QString shownSize(const QString &stored)
{
    return isListedSize(stored) ? stored : QStringLiteral("640x480");
}

qint64 shownKind(qint64 stored)
{
    return stored >= 0 && stored <= 2 ? stored : 0;
}

// The row number is the stored zeroToZero value, so the order must stay.
QStringList displayPopupRows(QSize display)
{
    return {sizeText(display), QStringLiteral("0x0")};
}

ResolutionValues resetResolutions(ResolutionValues values, bool fullscreen)
{
    if (fullscreen)
        values.full = QStringLiteral("640x480");
    else
        values.window = QStringLiteral("640x480");
    // Both kinds go to 0, but zeroToZero and the other page's size stay.
    values.kinds = {0, 0};
    return values;
}

// For any value but 0 and 1 the line keeps its previous text.
QString fullCurrentLine(qint64 zeroToZero, QSize display, const QString &previous)
{
    if (zeroToZero == 0)
        return FullCurrentSubtext1() + sizeText(display);
    if (zeroToZero == 1)
        return FullCurrentSubtext1() + QStringLiteral("0x0");
    return previous;
}

QString windowCurrentLine(QSize display)
{
    return FensterCurrentSubtext1() + sizeText(display) + QLatin1Char(' ')
        + FensterCurrentSubtext2() + QLatin1Char('\n') + FensterCurrentSubtext3();
}

} // namespace settings
