#pragma once

// A dark desktop's palette, for the windows and checks that are drawn in the dark appearance.

#include <QColor>
#include <QPalette>

namespace mvtest {

// The colours a dark desktop theme gives its programs: a grey ground, a darker one for lists and
// fields, near-white texts, and disabled texts in a dim grey, as such themes give them (not a
// lighter copy of the enabled ones).
inline QPalette darkDesktopPalette()
{
    QPalette dark;
    const QColor ground(0x31, 0x36, 0x3b);
    const QColor text(0xfc, 0xfc, 0xfc);
    const QColor dimmed(0x6e, 0x71, 0x75);
    dark.setColor(QPalette::Window, ground);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    dark.setColor(QPalette::Midlight, QColor(0x3a, 0x40, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x25, 0x29, 0x2c));
    dark.setColor(QPalette::Dark, QColor(0x1c, 0x1e, 0x21));
    dark.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::ToolTipBase, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    dark.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    dark.setColor(QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(QPalette::Disabled, role, dimmed);
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x41, 0x46, 0x4b));
    return dark;
}

} // namespace mvtest
