#pragma once

// The program's own style over one of Qt's, and a font size of its own, as a user who chose
// them sees the program.

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QString>
#include <QStyleFactory>

#include "ui/FocusFrameStyle.h"

namespace mvtest {

// Gives the application the program's style over Qt's style `base` ("Fusion", "Windows") while
// it lives, and the style it had before afterwards.
class ProgramStyleOver
{
public:
    explicit ProgramStyleOver(const QString &base)
    {
        const QStyle *before = QApplication::style();
        m_hadProgramStyle = dynamic_cast<const ui::FocusFrameStyle *>(before) != nullptr;
        if (const auto *proxy = qobject_cast<const QProxyStyle *>(before))
            before = proxy->baseStyle();
        m_before = before->name();
        QApplication::setStyle(new ui::FocusFrameStyle(QStyleFactory::create(base)));
    }
    ~ProgramStyleOver()
    {
        QStyle *before = QStyleFactory::create(m_before);
        QApplication::setStyle(m_hadProgramStyle ? new ui::FocusFrameStyle(before) : before);
    }
    ProgramStyleOver(const ProgramStyleOver &) = delete;
    ProgramStyleOver &operator=(const ProgramStyleOver &) = delete;

private:
    QString m_before;
    bool m_hadProgramStyle = false;
};

// The application's font at `points` while it lives, the font before back after.
class ApplicationFontAt
{
public:
    explicit ApplicationFontAt(int points)
        : m_before(QApplication::font())
    {
        QFont sized = m_before;
        sized.setPointSize(points);
        QApplication::setFont(sized);
    }
    ~ApplicationFontAt() { QApplication::setFont(m_before); }
    ApplicationFontAt(const ApplicationFontAt &) = delete;
    ApplicationFontAt &operator=(const ApplicationFontAt &) = delete;

private:
    QFont m_before;
};

} // namespace mvtest
