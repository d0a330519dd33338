#include "gallery/KeyboardChecks.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QWizardPage>

#include "ui/AccessibleNames.h"

namespace gallery {

namespace {

QString nameOf(const QWidget *control)
{
    const QString name = control->objectName();
    return name.isEmpty()
        ? QStringLiteral("<%1>").arg(QLatin1String(control->metaObject()->className()))
        : name;
}

bool isInteractive(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QTabBar *>(widget);
}

// The buttons the arrow keys move among, as the row of `button` has them.
QList<QAbstractButton *> arrowRow(QAbstractButton *button)
{
    if (QButtonGroup *group = button->group())
        return group->buttons();
    QList<QAbstractButton *> row;
    if (QWidget *parent = button->parentWidget()) {
        const bool radio = qobject_cast<QRadioButton *>(button) && button->autoExclusive();
        for (QAbstractButton *other :
             parent->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
            if (radio ? qobject_cast<QRadioButton *>(other) && other->autoExclusive()
                      : other->metaObject() == button->metaObject())
                row << other;
        }
    }
    return row;
}

bool reachedBy(const QWidget *control, const QSet<const QWidget *> &reached, const QWidget *window)
{
    if (reached.contains(control))
        return true;
    if (const QWidget *proxy = control->focusProxy(); proxy && reached.contains(proxy))
        return true;
    // A part of a control that takes the focus for it.
    for (const QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (reached.contains(up))
            return true;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (!button->shortcut().isEmpty())
            return true;
        // The arrow keys move along a row of choices once the focus is in it; a button group
        // leaves Tab to its checked button.
        if (button->focusPolicy() != Qt::NoFocus) {
            for (const QAbstractButton *other : arrowRow(const_cast<QAbstractButton *>(button))) {
                if (reached.contains(other))
                    return true;
            }
        }
    }
    return false;
}

QImage looks(QWidget *widget)
{
    return widget->grab().toImage();
}

// How a control looks with the focus, and the part of it a user sees: what its window's edge
// and the scroll areas and controls it stands in leave in sight, in its own coordinates.
struct FocusLook
{
    QImage image;
    QRect seen;
    // The nearest of those that cuts it off, where one does and the control would fit in it.
    const QWidget *cutBy = nullptr;
};

FocusLook focusLook(QWidget *widget)
{
    FocusLook look {looks(widget), widget->rect(), nullptr};
    for (const QWidget *inside = widget; !inside->isWindow(); inside = inside->parentWidget()) {
        const QWidget *around = inside->parentWidget();
        const QRect aroundRect(widget->mapFrom(around, QPoint(0, 0)), around->size());
        const QRect left = look.seen & aroundRect;
        // A control larger than what it scrolls in cannot be seen whole at all.
        if (left != look.seen && !look.cutBy && around->width() >= widget->width()
            && around->height() >= widget->height())
            look.cutBy = around;
        look.seen = left;
    }
    // A scroll area's viewport is named by its area.
    if (look.cutBy && look.cutBy->parentWidget()
        && qobject_cast<const QAbstractScrollArea *>(look.cutBy->parentWidget()))
        look.cutBy = look.cutBy->parentWidget();
    return look;
}

// The relative luminance of a colour, as the contrast of two colours is measured for the screen.
double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// How far apart two colours stand, from 1 (alike) to 21 (black and white).
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A pixel of the focus mark stands out where its colour with the focus and without stand this
// far apart: a frame a shade off its ground (a light blue on white, a tint of a chosen tile's
// highlight) is lost to the eye.
constexpr double kMarkContrast = 1.5;
// The least mark a user finds, in logical pixels: a line as long as a caption's height, or on a
// small control as long as half its edge.
constexpr int kLeastMark = 24;
// The share of a mark that may lie out of sight, where antialiasing or a frame's outer pixel
// meets the edge.
constexpr double kMostHiddenMark = 0.25;

// What is wrong with how `widget` shows the focus: it looks the same without it, its mark hardly
// stands out of what it is drawn over, or the edge of what the control stands in cuts it off.
QStringList focusMarkProblems(const QWidget *widget, const FocusLook &focused,
                              const QImage &unfocused)
{
    if (focused.image == unfocused)
        return {
            QStringLiteral("%1: it looks the same with the focus as without").arg(nameOf(widget))};
    // A control that grows or shrinks with the focus shows it plainly.
    if (focused.image.size() != unfocused.size())
        return {};
    const QImage with = focused.image.convertToFormat(QImage::Format_RGB32);
    const QImage without = unfocused.convertToFormat(QImage::Format_RGB32);
    const qreal ratio = focused.image.devicePixelRatio();
    const QRectF seen(focused.seen);
    qsizetype mark = 0;
    qsizetype markInSight = 0;
    for (int y = 0; y < with.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(with.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            if (a[x] == b[x] || contrast(a[x], b[x]) < kMarkContrast)
                continue;
            ++mark;
            if (seen.contains(QPointF((x + 0.5) / ratio, (y + 0.5) / ratio)))
                ++markInSight;
        }
    }
    QStringList problems;
    // Counted as a line's length: on a scaled screen a line is as many times longer in the
    // screen's pixels, however thin the style draws it.
    const int least = std::min(kLeastMark, widget->width() + widget->height());
    if (double(markInSight) / ratio < least)
        problems << QStringLiteral("%1: its focus hardly shows: %2 pixels of it stand out from "
                                   "what it is drawn over, where a user needs %3")
                        .arg(nameOf(widget))
                        .arg(qRound(double(markInSight) / ratio))
                        .arg(least);
    if (focused.cutBy && mark > 0 && double(mark - markInSight) / double(mark) > kMostHiddenMark)
        problems << QStringLiteral("%1: the edge of %2 cuts off its focus mark")
                        .arg(nameOf(widget), nameOf(focused.cutBy));
    return problems;
}

// A control's place as it is read: a mirrored window is read from the right, so its places are
// mirrored to be held to the same order as any other ("left" is where a line starts). A page in
// a scroll area is read where it is laid out: the walk scrolls it to each control it reaches,
// and a page scrolled down (a small screen, a large text) showed its first rows above the
// controls over it.
QRect placeOf(const QWidget *widget)
{
    QPoint at = widget->mapToGlobal(QPoint(0, 0));
    for (const QWidget *up = widget; up && !up->isWindow(); up = up->parentWidget()) {
        const QWidget *viewport = up->parentWidget();
        const auto *area
            = viewport ? qobject_cast<const QScrollArea *>(viewport->parentWidget()) : nullptr;
        if (!area || area->widget() != up)
            continue;
        // Unscrolled, a page wider than its viewport starts where the viewport's lines start.
        if (up->width() > viewport->width())
            at.rx() += (up->isRightToLeft() ? viewport->width() - up->width() : 0) - up->x();
        if (up->height() > viewport->height())
            at.ry() -= up->y();
    }
    const QRect place(at, widget->size());
    if (!widget->window()->isRightToLeft())
        return place;
    return QRect(QPoint(-place.right(), place.top()), place.size());
}

// A window of its own that shows a text (not a page shown alone, which has no title, and not a
// progress, which goes on by itself).
// The longest accessible name that is still a caption, not a note: in letters, or in words for a
// language that joins its nouns into long words. One ending in a colon says it names what
// follows, and may run longer.
constexpr qsizetype kLongestName = 60;
constexpr int kMostNameWords = 10;
constexpr int kMostColonNameWords = 12;

bool longerThanCaption(const QString &name)
{
    int words = 0;
    for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words += std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); });
    const int mostWords = name.endsWith(QLatin1Char(':')) ? kMostColonNameWords : kMostNameWords;
    return name.size() > kLongestName && words > mostWords;
}

// Whether a label stands left of `control` in its row inside `box`: a caption of its own.
bool hasCaptionBeside(const QWidget *control, const QWidget *box)
{
    const QRect place = placeOf(control);
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty())
            continue;
        const QRect at = placeOf(label);
        if (at.top() < place.bottom() && place.top() < at.bottom() && at.right() <= place.left())
            return true;
    }
    return false;
}

// A text as it is compared with a name: without access keys and a closing colon.
QString comparable(const QString &text)
{
    QString plain = QString(text).remove(QLatin1Char('&')).simplified();
    if (plain.endsWith(QLatin1Char(':')))
        plain.chop(1);
    return plain.trimmed();
}

// Whom a control's `name` belongs to when it is not the control's: another control's own caption
// (the check box above or before a field, the choice a field stands under, the label given to
// the control beside it) or a heading of the window
// (a page's bold title, a wizard page's title). Empty when it is the control's own.
QString ownerOfName(const QWidget *control, const QString &name, QWidget *window)
{
    const QString heard = comparable(name);
    if (heard.isEmpty())
        return {};
    for (const QAbstractButton *other : window->findChildren<QAbstractButton *>()) {
        // Even the box that switches a field on names itself: the field is told by a caption
        // of its own, or a reader hears the box's words twice for two controls.
        if (other != control && other->isVisible() && comparable(other->text()) == heard)
            return QStringLiteral("the caption of %1").arg(nameOf(other));
    }
    // The label another control is read by (its buddy, a drop-down's caption) is its caption.
    for (QWidget *other : interactiveControls(window)) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(other);
        if (other == control || !other->isVisible() || !face)
            continue;
        for (const auto &[label, relation] : face->relations(QAccessible::Label)) {
            if (comparable(label->text(QAccessible::Name)) == heard)
                if (comparable(label->text(QAccessible::Name)) == heard)
                    return QStringLiteral("the caption of %1").arg(nameOf(other));
        }
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->buddy() == control || comparable(label->text()) != heard)
            continue;
        const QFont font = label->font();
        // A heading stands out from the window's text: a list's own text size, which the user
        // sets apart from it, makes no caption over it a heading.
        if (font.bold() || font.pointSizeF() > window->font().pointSizeF() * 1.15)
            return QStringLiteral("the heading %1").arg(nameOf(label));
    }
    for (const QWidget *up = control->parentWidget(); up && up != window->parentWidget();
         up = up->parentWidget()) {
        if (auto *page = qobject_cast<const QWizardPage *>(up);
            page && comparable(page->title()) == heard)
            return QStringLiteral("the title of its page %1").arg(nameOf(page));
    }
    return {};
}

// A tile or segment of a row that chooses one of many.
bool isChooserTile(const QWidget *button)
{
    return button->inherits("ui::MachineTile") || button->inherits("ui::TileButton")
        || button->inherits("ui::SegmentButton");
}

bool isTextOnlyWindow(const QWidget *window)
{
    return window->isWindow() && !window->windowTitle().isEmpty()
        && !qobject_cast<const QDialog *>(window) && !qobject_cast<const QMainWindow *>(window)
        && !qobject_cast<const QMenu *>(window) && !window->findChild<QProgressBar *>();
}

} // namespace

QList<QWidget *> interactiveControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || !isInteractive(widget)
            || ui::isPartOfAnotherControl(widget, window))
            continue;
        controls << widget;
    }
    return controls;
}

QList<QWidget *> tabWalk(QWidget *window)
{
    QList<QWidget *> walk;
    if (qobject_cast<QMenu *>(window))
        return walk;
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window) {
        // No control has the focus yet: the first Tab gives it to the first one.
        window->setFocus(Qt::OtherFocusReason);
        focus = window;
    } else {
        // The walk starts where the window put the focus.
        walk << focus;
    }
    const int most = int(window->findChildren<QWidget *>().size()) + 4;
    for (int press = 0; press < most; ++press) {
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now->window() != window)
            break;
        if (!walk.isEmpty() && now == walk.last())
            break;
        // Round again: the walk has seen every control Tab goes to.
        if (walk.contains(now) && walk.indexOf(now) == 0)
            break;
        walk << now;
        focus = now;
    }
    // The walk read from the control a reader meets first (the top left one) on, so that going
    // round from the last control to the first is not taken for a step back.
    const auto first = std::min_element(walk.begin(), walk.end(), [](QWidget *a, QWidget *b) {
        const QRect pa = placeOf(a);
        const QRect pb = placeOf(b);
        const bool sameRow = pa.top() < pb.bottom() && pb.top() < pa.bottom();
        return sameRow ? pa.left() < pb.left() : pa.top() < pb.top();
    });
    std::rotate(walk.begin(), first, walk.end());
    return walk;
}

QStringList unreachableControls(QWidget *window, const QList<QWidget *> &walk)
{
    QStringList problems;
    if (qobject_cast<QMenu *>(window))
        return problems;
    const QSet<const QWidget *> reached(walk.cbegin(), walk.cend());
    for (QWidget *control : interactiveControls(window)) {
        if (!control->isEnabled() || reachedBy(control, reached, window))
            continue;
        problems << QStringLiteral("%1: neither Tab nor an arrow key reaches it, and it has no key")
                        .arg(nameOf(control));
    }
    // The parts of a control a mouse works on their own: a columns' header whose click sorts its
    // list, a splitter's handle a drag moves.
    for (QWidget *part : window->findChildren<QWidget *>()) {
        const auto *header = qobject_cast<const QHeaderView *>(part);
        const auto *handle = qobject_cast<const QSplitterHandle *>(part);
        const bool sorts = header && header->sectionsClickable() && header->isSortIndicatorShown();
        const bool moves = handle && handle->splitter()->indexOf(part) > 0;
        if ((!sorts && !moves) || !part->isVisibleTo(window) || !part->isEnabled()
            || reached.contains(part))
            continue;
        problems << QStringLiteral("%1: a %2 it, but Tab never reaches it")
                        .arg(nameOf(part),
                             sorts ? QStringLiteral("click on it sorts the list by")
                                   : QStringLiteral("drag moves"));
    }
    return problems;
}

// What a reader says a drop-down is for: on Linux its name is its value, its caption the label it
// is labelled by, else its description; one with no value is named by its caption.
QString dropDownCaption(QAccessibleInterface *face)
{
    for (const auto &[label, relation] : face->relations(QAccessible::Label)) {
        if (const QString text = label->text(QAccessible::Name).simplified(); !text.isEmpty())
            return QString(text).remove(QLatin1Char('&'));
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(face->object());
        combo && combo->currentText().isEmpty())
        return face->text(QAccessible::Name).simplified();
    return face->text(QAccessible::Description).simplified();
}

QStringList unnamedControls(QWidget *window)
{
    QStringList problems;
    if (qobject_cast<QMenu *>(window))
        return problems;
    for (QWidget *control : interactiveControls(window)) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        if (!face) {
            problems << QStringLiteral("%1: it has no accessible interface").arg(nameOf(control));
            continue;
        }
        // A button, a slider, a drop-down, a list, a field and a text area need a name of their
        // own (a field without one is read as "text", a number box as its number, a viewer as
        // "text" before its whole text).
        if (face->role() == QAccessible::Client)
            problems
                << QStringLiteral("%1: a screen reader knows no role of it").arg(nameOf(control));
        const QString name = qobject_cast<QComboBox *>(control)
            ? dropDownCaption(face)
            : face->text(QAccessible::Name).trimmed();
        if (name.isEmpty())
            problems
                << QStringLiteral("%1: a screen reader finds no name for it").arg(nameOf(control));
    }
    return problems;
}

// A name that reads as a sentence: some words closed by a full stop (a note, not a caption). A
// short one that ends in a full stop is an abbreviation ("Max.").
bool isSentence(const QString &name)
{
    return name.endsWith(QLatin1Char('.')) && !name.endsWith(QLatin1String("..."))
        && name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3;
}

QStringList namingProblems(QWidget *window)
{
    QStringList problems;
    if (qobject_cast<QMenu *>(window))
        return problems;
    QHash<QString, QWidget *> heard;
    for (QWidget *control : interactiveControls(window)) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        if (!face)
            continue;
        // A drop-down is told by its caption (its name is its value, as the platform reads it).
        auto *combo = qobject_cast<QComboBox *>(control);
        const QString name
            = combo ? dropDownCaption(face) : face->text(QAccessible::Name).simplified();
        if (name.isEmpty())
            continue;
        const QString what = nameOf(control);
        // A value: what a drop-down, a field or a slider holds changes; its caption does not.
        QString value;
        if (combo)
            value = combo->currentText();
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            value = field->text();
        else if (auto *slider = qobject_cast<QAbstractSlider *>(control))
            value = QString::number(slider->value());
        if (!value.trimmed().isEmpty() && value.simplified() == name)
            problems << QStringLiteral("%1: it is named by its value \"%2\"").arg(what, name);
        // A group box's title names the group, not the drop-down, field or slider in it that
        // has a caption of its own beside it.
        bool namedByGroup = false;
        if (!qobject_cast<QAbstractButton *>(control)) {
            for (QWidget *up = control->parentWidget(); up && up != window;
                 up = up->parentWidget()) {
                auto *box = qobject_cast<QGroupBox *>(up);
                if (!box || QString(box->title()).remove(QLatin1Char('&')).simplified() != name)
                    continue;
                namedByGroup = true;
                if (hasCaptionBeside(control, box))
                    problems << QStringLiteral("%1: it is named by the title of its group \"%2\"")
                                    .arg(what, name);
            }
        }
        // A name is the control's own, not a neighbour's or a heading's.
        if (!qobject_cast<QAbstractButton *>(control)) {
            if (const QString owner = ownerOfName(control, name, window); !owner.isEmpty())
                problems << QStringLiteral("%1: its name \"%2\" is %3").arg(what, name, owner);
        }
        // A name without a letter or digit, or a lone small letter ("i"), is a symbol; a drive
        // letter ("A:") is a name.
        QString alnum;
        for (const QChar c : name) {
            if (c.isLetterOrNumber())
                alnum += c;
        }
        if (alnum.isEmpty() || (alnum.size() == 1 && alnum.at(0).isLower()))
            problems
                << QStringLiteral("%1: its name \"%2\" is a symbol, not a word").arg(what, name);
        // A button's own caption may be a sentence, and a group's title a long one; a name
        // taken from elsewhere may not.
        const auto *button = qobject_cast<QAbstractButton *>(control);
        // A caption that wraps is drawn by a label inside its button: still the button's own.
        const auto drawnInside = [&name](const QAbstractButton *b) {
            const QList<QLabel *> labels = b->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
            return std::any_of(labels.cbegin(), labels.cend(), [&name](const QLabel *label) {
                return label->isVisible() && label->text().simplified() == name;
            });
        };
        const bool ownCaption = button
            && (control->accessibleName().isEmpty()
                || QString(button->text()).remove(QLatin1Char('&')).simplified() == name
                || drawnInside(button));
        if (!ownCaption && !namedByGroup
            && (longerThanCaption(name) || name.endsWith(QLatin1Char('?'))
                || name.contains(QLatin1String(". ")) || isSentence(name)))
            problems << QStringLiteral("%1: its name is a paragraph: \"%2\"").arg(what, name);
        // Two controls a screen reader reads alike are one to its user.
        const QString heardAs
            = QStringLiteral("%1|%2|%3")
                  .arg(name, combo ? QString() : face->text(QAccessible::Description))
                  .arg(int(face->role()));
        if (QWidget *other = heard.value(heardAs))
            problems << QStringLiteral("%1: a screen reader reads it as it reads %2: \"%3\"")
                            .arg(what, nameOf(other), name);
        else
            heard.insert(heardAs, control);
    }
    return problems;
}

QStringList choiceStateProblems(QWidget *window)
{
    QStringList problems;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || !isChooserTile(button))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        if (!face || !face->state().checkable)
            problems << QStringLiteral("%1: a screen reader is not told whether it is chosen")
                            .arg(nameOf(button));
    }
    // The focus a window opens with stands on the chosen one of a row, as Tab into it goes.
    if (auto *focus = qobject_cast<QAbstractButton *>(window->focusWidget());
        focus && focus->isCheckable() && !focus->isChecked()) {
        for (QAbstractButton *other : arrowRow(focus)) {
            if (other != focus && other->isChecked() && other->isVisibleTo(window))
                problems << QStringLiteral("%1: the focus stands on it, not on the chosen %2")
                                .arg(nameOf(focus), nameOf(other));
        }
    }
    // A window of its own has a title; a page shown alone is none.
    if (window->isWindow() && !window->windowTitle().isEmpty()) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window);
        if (face && (face->role() == QAccessible::Client))
            problems << QStringLiteral("%1: a screen reader takes the window for a filler")
                            .arg(nameOf(window));
    }
    return problems;
}

QStringList focusNotDrawn(QWidget *window)
{
    QStringList problems;
    const QList<QWidget *> walk = tabWalk(window);
    // A window with no control to take the focus keeps it itself.
    if (walk.isEmpty() || walk.contains(window))
        return problems;
    // Each control as Tab gave it the focus, and again once Tab took it on to the next (or, the
    // only one, once it lost the focus).
    QWidget *previous = nullptr;
    FocusLook previousFocused;
    window->activateWindow();
    walk.first()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i <= int(walk.size()); ++i) {
        QWidget *now = walk.at(i % walk.size());
        if (i > 0) {
            if (walk.size() == 1)
                now->clearFocus();
            else
                QTest::keyClick(previous, Qt::Key_Tab);
        }
        if (walk.size() > 1 && QApplication::focusWidget() != now)
            break;
        QCoreApplication::processEvents();
        if (previous)
            problems << focusMarkProblems(previous, previousFocused, looks(previous));
        if (i == int(walk.size()))
            break;
        previousFocused = focusLook(now);
        previous = now;
    }
    return problems;
}

QStringList tabOrderProblems(const QList<QWidget *> &steps)
{
    // The places on the screen, whatever containers the controls stand in: a reader reads the
    // window, not its widget tree. The editors of a list are read as the list, and the walk ends
    // where it comes round.
    QList<QWidget *> walk;
    for (QWidget *step : steps) {
        if (ui::isPartOfAnotherControl(step, step->window()))
            continue;
        if (walk.contains(step))
            break;
        walk << step;
    }
    QStringList problems;
    for (int i = 1; i < int(walk.size()); ++i) {
        const QWidget *from = walk.at(i - 1);
        const QWidget *to = walk.at(i);
        const QRect a = placeOf(from);
        const QRect b = placeOf(to);
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        // Up to the top of a column to the right is the next column, read after this one.
        const bool nextColumn = b.left() >= a.right();
        if (sameRow && b.right() <= a.left())
            problems << QStringLiteral("%1: Tab goes from it back left to %2")
                            .arg(nameOf(from), nameOf(to));
        else if (!sameRow && !nextColumn && b.bottom() <= a.top())
            problems << QStringLiteral("%1: Tab goes from it back up to %2")
                            .arg(nameOf(from), nameOf(to));
    }
    return problems;
}

QStringList escapeProblems(QWidget *window)
{
    if (!isTextOnlyWindow(window))
        return {};
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    if (window->isVisible())
        return {QStringLiteral("%1: Esc does not close it").arg(nameOf(window))};
    return {};
}

QStringList accessKeyClashes(QWidget *window)
{
    // Every access key the window's shown controls answer with Alt, as Qt reads it from their
    // captions: a button's, a label's for its buddy, a checkable group box's, a tab's.
    QHash<QKeySequence, QString> seen;
    QStringList problems;
    const auto take = [&](const QString &caption, const QWidget *control) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty())
            return;
        const QString where = QStringLiteral("\"%1\" (%2)").arg(caption, control->objectName());
        if (const auto found = seen.constFind(key); found != seen.constEnd())
            problems << QStringLiteral("%1 and %2 share the access key %3")
                            .arg(*found, where, key.toString(QKeySequence::NativeText));
        else
            seen.insert(key, where);
    };
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(window) && button->isEnabled())
            take(button->text(), button);
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisibleTo(window) && label->buddy() && label->textFormat() != Qt::RichText)
            take(label->text(), label);
    }
    for (const QGroupBox *group : window->findChildren<QGroupBox *>()) {
        if (group->isVisibleTo(window) && group->isCheckable())
            take(group->title(), group);
    }
    for (const QTabBar *tabs : window->findChildren<QTabBar *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i) && tabs->isTabEnabled(i))
                take(tabs->tabText(i), tabs);
        }
    }
    return problems;
}

QStringList keyboardProblems(QWidget *window)
{
    // Where the focus stands as the window opens, before Tab moves it.
    QStringList problems = choiceStateProblems(window);
    const QList<QWidget *> walk = tabWalk(window);
    problems << unreachableControls(window, walk);
    problems << unnamedControls(window);
    problems << namingProblems(window);
    problems << tabOrderProblems(walk);
    problems << focusNotDrawn(window);
    problems << accessKeyClashes(window);
    problems << escapeProblems(window);
    return problems;
}

} // namespace gallery
