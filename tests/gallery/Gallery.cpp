#include "gallery/Gallery.h"

#include <cmath>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace gallery {

QString LongTextTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    return sourceText ? lengthen(QString::fromUtf8(sourceText)) : QString();
}

QString LongTextTranslator::lengthen(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Letters of the text itself, so that the added width is like the text's own; no markup,
    // placeholder or mnemonic character is repeated.
    QString letters;
    for (const QChar c : text) {
        if (c.isLetter())
            letters += c;
    }
    if (letters.isEmpty())
        letters = QStringLiteral("x");
    const int extra = int(std::ceil(text.size() * 0.4));
    QString longer = text;
    for (int i = 0; i < extra; ++i)
        longer += letters.at(i % letters.size());
    return longer;
}

void setFontSize(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
}

std::unique_ptr<QWidget> buildShown(const Entry &entry)
{
    std::unique_ptr<QWidget> window = entry.build();
    window->show();
    if (QLayout *layout = window->layout())
        layout->activate();
    (void)QTest::qWaitForWindowExposed(window.get());
    QCoreApplication::processEvents();
    return window;
}

namespace {

// Widgets whose children are their own parts (the scroll bars of a text area, the field of a
// number box) rather than controls of the window.
bool holdsControls(const QWidget *widget)
{
    if (qobject_cast<const QScrollArea *>(widget) || qobject_cast<const QStackedWidget *>(widget)
        || qobject_cast<const QTabWidget *>(widget) || qobject_cast<const QSplitter *>(widget)
        || qobject_cast<const QGroupBox *>(widget)
        || qobject_cast<const QDialogButtonBox *>(widget))
        return true;
    if (qobject_cast<const QAbstractScrollArea *>(widget))
        return false;
    const QMetaObject *meta = widget->metaObject();
    return widget->layout() || meta == &QWidget::staticMetaObject
        || meta == &QFrame::staticMetaObject;
}

void check(const QWidget *widget, const QString &path, QStringList &problems)
{
    for (const QObject *child : widget->children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        if (!control || control->isWindow() || !control->isVisible())
            continue;
        // The scroll bars of a scroll area, shown when its content is larger, are Qt's own parts.
        if (qobject_cast<const QScrollBar *>(control)
            && widget->objectName().startsWith(QLatin1String("qt_scrollarea_")))
            continue;
        const QString name = control->objectName();
        // Qt's own parts of a control (a scroll area's viewport, a tab widget's pages) are passed
        // through: the controls in them are checked, the parts are not.
        if (name.startsWith(QLatin1String("qt_"))) {
            check(control, path, problems);
            continue;
        }
        const QString where = path + QLatin1Char('/')
            + (name.isEmpty() ? QStringLiteral("<%1>").arg(control->metaObject()->className())
                              : name);
        if (name.isEmpty())
            problems << where + QStringLiteral(": has no object name");
        const QSize least = control->minimumSizeHint();
        const QSize size = control->size();
        if (least.isValid() && (size.width() < least.width() || size.height() < least.height()))
            problems << where
                    + QStringLiteral(": %1x%2, smaller than the %3x%4 its content needs")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(least.width())
                          .arg(least.height());
        // The content of a scroll area may be larger than its viewport: it scrolls into view.
        const auto *area = widget->parentWidget()
            ? qobject_cast<const QAbstractScrollArea *>(widget->parentWidget())
            : nullptr;
        const bool scrolls = area && area->viewport() == widget;
        if (!scrolls && !widget->rect().contains(control->geometry()))
            problems << where
                    + QStringLiteral(": at %1,%2 %3x%4, outside its parent's %5x%6")
                          .arg(control->x())
                          .arg(control->y())
                          .arg(size.width())
                          .arg(size.height())
                          .arg(widget->width())
                          .arg(widget->height());
        if (holdsControls(control))
            check(control, where, problems);
    }
}

} // namespace

QStringList layoutProblems(QWidget *window)
{
    QStringList problems;
    const QString name = window->objectName();
    if (name.isEmpty())
        problems << QStringLiteral("the window has no object name");
    const QSize least = window->minimumSizeHint();
    if (least.isValid() && (window->width() < least.width() || window->height() < least.height()))
        problems << QStringLiteral("%1: %2x%3, smaller than the %4x%5 its content needs")
                        .arg(name)
                        .arg(window->width())
                        .arg(window->height())
                        .arg(least.width())
                        .arg(least.height());
    check(window, name, problems);
    return problems;
}

} // namespace gallery
