#pragma once

// The program's own style over one of Qt's, as a user who chose that style sees the program.

#include <QApplication>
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

} // namespace mvtest
