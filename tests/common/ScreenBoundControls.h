#pragma once

// A dialog whose one control is as large as its screen allows: a text area's or a log's lines, a
// list's rows or a paragraph's width, each larger than a screen of a few hundred pixels has room
// for at a large text size, between a caption and a button.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/ControlFit.h"
#include "ui/WindowFit.h"

namespace mvtest {

// The kinds of control screenBoundDialog makes.
inline QStringList screenBoundControls()
{
    return {QStringLiteral("short text"), QStringLiteral("log"), QStringLiteral("list"),
            QStringLiteral("paragraph")};
}

// A dialog that keeps its texts whole, holding a control of `kind`, which `control` is given.
inline QDialog *screenBoundDialog(const QString &kind, QWidget *&control)
{
    auto *window = new QDialog;
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("The lines as the emulator reads them"), window));
    QStringList lines;
    for (int line = 1; line <= 30; ++line)
        lines << QStringLiteral("Line %1").arg(line);
    const auto atPoints = [](QWidget *widget, int points) {
        QFont font = widget->font();
        font.setPointSize(points);
        widget->setFont(font);
    };
    if (kind == QLatin1String("list")) {
        auto *list = new QListWidget(window);
        atPoints(list, 36);
        list->addItems(lines);
        ui::keepRowsInSight(list, 20, 1, 2);
        control = list;
    } else if (kind == QLatin1String("paragraph")) {
        auto *paragraph = new QLabel(lines.mid(0, 8).join(u' '), window);
        paragraph->setWordWrap(true);
        // Twenty characters, which it keeps at the least, fit a small screen.
        atPoints(paragraph, 16);
        ui::keepParagraphReadable(paragraph, 200);
        control = paragraph;
    } else {
        auto *text = new QPlainTextEdit(window);
        atPoints(text, 36);
        text->setPlainText(lines.join(QLatin1Char('\n')));
        if (kind == QLatin1String("log"))
            ui::keepLogLinesInSight(text, 20);
        else
            ui::showShortTextWhole(text, 20);
        control = text;
    }
    layout->addWidget(control);
    layout->addWidget(new QLabel(QStringLiteral("Close"), window));
    ui::keepTextsWhole(window);
    return window;
}

// Whether what the controls of `window` need at the least fits the room its screen has.
inline bool fitsItsScreen(const QDialog *window)
{
    const QSize room = ui::roomOnItsScreen(window);
    const QSize needed = window->layout()->totalMinimumSize();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace mvtest
