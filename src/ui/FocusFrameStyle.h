#pragma once

// The program's style: the platform's own, with the focus always drawn. Some styles draw the
// default button (which takes Return) just as they draw a button with the focus, so a keyboard
// user cannot tell where Space acts; a push button with the focus gets a frame of its own inside
// its edge as well, and a list or text area with the focus a frame in the highlight colour. On a
// dark ground the boxes and round buttons get an outline in the text's colour: the platform's
// own, a shade darker than the ground, all but vanishes there. A column header shortens a caption
// too wide for its section with "…", as its header is told to. Its standard pictures are the
// program's (ui::standardIcon): the message boxes Qt makes show the same signs as the program's
// sheets, whole at every size and scale. A caption reads in the direction of its own text, where
// its place and alignment follow the window's: in a window mirrored for a language written from
// right to left, an English caption keeps its "…" and its numbers where English puts them, and a
// label stands where the window's lines start, as every other control of the window does; a push
// button's caption stays beside its icon, and a drop-down list's rows read as the captions do
// where the style shows the list as a list. A main window's tool bar is drawn from a picture of
// it kept for its size and look: the styles draw its lines a pixel at a time, which Qt's painter
// hands out to threads of its own at every painting.

#include <QHash>
#include <QProxyStyle>

class QStyleOptionButton;
class QStyleOptionToolBar;

namespace ui {

class FocusFrameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // Whether the platform's style shows the focus of a field, found out once for each style.
    bool fieldsShowTheirFocus() const;
    mutable const QStyle *m_fieldsProbed = nullptr;
    mutable bool m_fieldsShowFocus = true;

    // Draws a main window's tool bar from a picture of it kept for its size, place and look.
    void drawToolBarKept(const QStyleOptionToolBar &bar, QPainter *painter,
                         const QWidget *widget) const;
    // Whether the platform's style draws a tool bar in these colours alike in an active window
    // and in an inactive one, found out once for each style and palette.
    bool toolBarAlikeInactive(const QStyleOptionToolBar &bar, const QWidget *widget) const;
    mutable const QStyle *m_toolBarsProbed = nullptr;
    mutable QHash<qint64, bool> m_toolBarsAlike;
};

// The frame that style draws inside a push button with the focus: for a button drawn otherwise,
// as a chosen tile is, whose highlight a style sheet fills.
void drawButtonFocusFrame(QPainter &painter, const QStyleOptionButton &button);

// Gives the program that style (once; the application owns it).
void useFocusFrameStyle();

} // namespace ui
