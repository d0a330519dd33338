#include "ui/AccessibleNames.h"

#include "ui/ButtonActions.h"
#include "ui/CaptionMarks.h"
#include "ui/FocusClaims.h"
#include "ui/KeyboardTexts.h"
#include "ui/ReadingOrder.h"
#include "ui/SegmentedWidget.h"
#include "ui/SliderValue.h"
#include "ui/WindowParts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeView>
#include <QWindow>
#include <QWizardPage>

namespace ui {

namespace naming {

QString plainCaption(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" is one "&"; any other "&" marks the key of the letter after it.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text.at(i) == QLatin1Char('&'))
            continue;
        plain += text.at(i);
    }
    return plain;
}

QString plainCaption(const QLabel *label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return label->buddy() ? plainCaption(text) : text;
}

QString plainToolTip(const QString &tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

QRect placeOf(const QWidget *widget, const QWidget *window)
{
    // A mirrored window (a language written from right to left) is read from the right: its
    // places are mirrored back, so that a caption stands before its control in either.
    return QStyle::visualRect(window->layoutDirection(), window->rect(),
                              QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

} // namespace naming

namespace {

using naming::dropDownCaption;
using naming::kCaptionLabel;
using naming::kCaptionOf;
using naming::kNoteAfterOf;
using naming::kValueLabel;
using naming::placeOf;
using naming::plainCaption;
using naming::plainToolTip;

// The longest text a caption has; a longer label is a note. Counted in letters and in words, as
// a language that joins its nouns into one word writes longer words, not more of them.
constexpr qsizetype kLongestCaption = 48;
constexpr int kMostCaptionWords = 8;
// A text that ends in a colon says it names what follows: it may run longer.
constexpr int kMostColonCaptionWords = 12;

// The controls that carry no caption of their own.
bool needsCaption(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

// A name of the control's own, or the label it is the buddy of. What Qt falls back on otherwise
// (a drop-down's current value, the title of the group box it stands in) is no caption.
bool named(QWidget *control, const QList<QLabel *> &labels)
{
    if (!control->accessibleName().trimmed().isEmpty()
        || control->property(kCaptionLabel).isValid())
        return true;
    return std::any_of(labels.cbegin(), labels.cend(),
                       [control](const QLabel *label) { return label->buddy() == control; });
}

// Whether `control`, on screen in `window`, is one the captions name and has no name yet.
bool wantsCaptionName(QWidget *control, const QWidget *window, const QList<QLabel *> &labels)
{
    return needsCaption(control) && control->isVisibleTo(window)
        && !isPartOfAnotherControl(control, window) && !named(control, labels);
}

// Whether a text reads as a caption: a few words that name something. A note of several
// sentences, a long paragraph, a question and a separator without a word are not captions.
bool readsAsCaptionText(const QString &caption)
{
    const QString text = plainCaption(caption).simplified();
    int letters = 0;
    for (const QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    if (letters < 2 || text.endsWith(QLatin1Char('?')))
        return false;
    if (text.contains(QLatin1String(". ")))
        return false;
    int words = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words += std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); });
    const int mostWords
        = text.endsWith(QLatin1Char(':')) ? kMostColonCaptionWords : kMostCaptionWords;
    return text.size() <= kLongestCaption || words <= mostWords;
}

bool readsAsCaption(const QLabel *label)
{
    return readsAsCaptionText(label->text());
}

// Whether the row from `left` to `right` runs on without a gap wider than `widest`: the space
// between them filled by other controls (a drop-down between a caption and the field after it).
bool rowRunsOn(const QRect &left, const QRect &right, const QWidget *window, int widest)
{
    QList<QRect> between;
    for (const QWidget *widget : partsOfWindow<QWidget>(window)) {
        if (!(needsCaption(widget) || qobject_cast<const QAbstractButton *>(widget))
            || !widget->isVisibleTo(window) || isPartOfAnotherControl(widget, window))
            continue;
        const QRect at = placeOf(widget, window);
        if (at.top() < right.bottom() && right.top() < at.bottom() && at.left() >= left.right()
            && at.right() <= right.left())
            between << at;
    }
    std::sort(between.begin(), between.end(),
              [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    int reached = left.right();
    for (const QRect &at : std::as_const(between)) {
        if (at.left() - reached > widest)
            return false;
        reached = std::max(reached, at.right());
    }
    return right.left() - reached <= widest;
}

// The control `label` already names, while that control is on screen in `window`: a label names
// one control, and a control it does not name takes nothing of it.
const QWidget *namedByLabel(const QLabel *label, const QWidget *window)
{
    const QWidget *owner = label->buddy();
    if (!owner)
        owner = label->property(kCaptionOf).value<QPointer<QWidget>>().data();
    return owner && owner->isVisibleTo(window) ? owner : nullptr;
}

// A caption found for a control, and how close it stands: beside it in its row, or above it.
struct FoundCaption
{
    QLabel *label = nullptr;
    bool beside = false;
    int gap = 0;
};

// Whether a radio button or check box with a caption of its own stands in the row between `left`
// and `right`: a label at the row's start then heads the choice, and the choice leads on to the
// control after it.
bool choiceBetween(const QRect &left, const QRect &right, const QWidget *window)
{
    for (const QAbstractButton *choice : partsOfWindow<QAbstractButton>(window)) {
        if (!(qobject_cast<const QRadioButton *>(choice) || qobject_cast<const QCheckBox *>(choice))
            || !choice->isVisibleTo(window))
            continue;
        const QRect at = placeOf(choice, window);
        if (at.top() < right.bottom() && right.top() < at.bottom() && at.left() >= left.right()
            && at.right() <= right.left())
            return true;
    }
    return false;
}

// The label a user reads `control` by: the nearest one left of it in its row, else the nearest
// one above it that stands over it. With `freeOnly`, a label that names another control already
// is passed over.
FoundCaption findCaption(const QWidget *control, const QList<QLabel *> &labels,
                         const QWidget *window, bool freeOnly)
{
    const QRect place = placeOf(control, window);
    QLabel *beside = nullptr;
    QLabel *above = nullptr;
    int besideGap = 0;
    int aboveGap = 0;
    const int line = control->fontMetrics().height();
    for (QLabel *label : labels) {
        if (freeOnly) {
            if (const QWidget *owner = namedByLabel(label, window); owner && owner != control)
                continue;
        }
        const QRect at = placeOf(label, window);
        const bool sameRow = at.top() < place.bottom() && place.top() < at.bottom();
        const bool sameColumn = at.left() < place.right() && place.left() < at.right();
        if (sameRow && at.right() <= place.left()) {
            const int gap = place.left() - at.right();
            if (!beside || gap < besideGap) {
                beside = label;
                besideGap = gap;
            }
        } else if (sameColumn && at.bottom() <= place.top()) {
            const int gap = place.top() - at.bottom();
            if (gap <= 4 * line && (!above || gap < aboveGap)) {
                above = label;
                aboveGap = gap;
            }
        }
    }
    // A caption far to the left belongs to another column; one the row's other controls lead
    // on from is the row's.
    if (beside
        && (besideGap <= 4 * line || rowRunsOn(placeOf(beside, window), place, window, 4 * line))
        && !(freeOnly && choiceBetween(placeOf(beside, window), place, window)))
        return {beside, true, besideGap};
    if (above)
        return {above, false, aboveGap};
    return {};
}

QLabel *captionOf(const QWidget *control, const QList<QLabel *> &labels, const QWidget *window)
{
    return findCaption(control, labels, window, false).label;
}

// The radio button or check box that switches `control` on: the one just left of it in its row,
// else (`alsoAbove`) the one just above it that stands over it, within two lines.
const QAbstractButton *choiceAbove(const QWidget *control, const QWidget *window,
                                   bool alsoAbove = true)
{
    const QRect place = placeOf(control, window);
    const int line = control->fontMetrics().height();
    const QAbstractButton *above = nullptr;
    const QAbstractButton *beside = nullptr;
    int aboveGap = 0;
    int besideGap = 0;
    for (const QAbstractButton *choice : partsOfWindow<QAbstractButton>(window)) {
        if (!(qobject_cast<const QRadioButton *>(choice) || qobject_cast<const QCheckBox *>(choice))
            || !choice->isVisibleTo(window) || !readsAsCaptionText(choice->text()))
            continue;
        const QRect at = placeOf(choice, window);
        const bool sameRow = at.top() < place.bottom() && place.top() < at.bottom();
        const bool sameColumn = at.left() < place.right() && place.left() < at.right();
        if (sameRow && at.right() <= place.left()) {
            const int gap = place.left() - at.right();
            if ((gap <= 4 * line || rowRunsOn(at, place, window, 4 * line))
                && (!beside || gap < besideGap)) {
                beside = choice;
                besideGap = gap;
            }
            continue;
        }
        const int gap = place.top() - at.bottom();
        if (alsoAbove && sameColumn && gap >= 0 && gap <= 2 * line && (!above || gap < aboveGap)) {
            above = choice;
            aboveGap = gap;
        }
    }
    return beside ? beside : above;
}

QString groupTitleOf(const QWidget *control, const QWidget *window)
{
    for (const QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (auto *box = qobject_cast<const QGroupBox *>(up); box && !box->title().isEmpty())
            return plainCaption(box->title()).simplified();
    }
    return {};
}

// A choice as a reader names it: by the name it was given where its caption says nothing alone
// ("Or:"), else by its caption.
QString nameOfChoice(const QAbstractButton *choice)
{
    const QString own = choice->accessibleName().simplified();
    return own.isEmpty() ? plainCaption(choice->text()).simplified() : own;
}

// What the row of `control` is about: the label at its start however far left, else the choice it
// stands under, else the caption above it, else the title of its group box. Without the colon of
// a caption (":").
QString rowCaptionOf(const QWidget *control, const QList<QLabel *> &labels, const QWidget *window)
{
    const QRect place = placeOf(control, window);
    const QLabel *start = nullptr;
    for (const QLabel *label : labels) {
        const QRect at = placeOf(label, window);
        const bool sameRow = at.top() < place.bottom() && place.top() < at.bottom();
        if (sameRow && at.right() <= place.left()
            && (!start || at.left() < placeOf(start, window).left()))
            start = label;
    }
    if (!start) {
        // The nearest choice before it in its row, however far left (the box that switches it).
        const QAbstractButton *first = nullptr;
        for (const QAbstractButton *choice : partsOfWindow<QAbstractButton>(window)) {
            if (!(qobject_cast<const QRadioButton *>(choice)
                  || qobject_cast<const QCheckBox *>(choice))
                || choice == control || !choice->isVisibleTo(window)
                || !readsAsCaptionText(choice->text()))
                continue;
            // In the row: its middle within the control's height (a box beside two rows is
            // neither's).
            const QRect at = placeOf(choice, window);
            const int middle = at.center().y();
            const bool sameRow = middle >= place.top() && middle <= place.bottom();
            if (sameRow && at.right() <= place.left()
                && (!first || at.left() > placeOf(first, window).left()))
                first = choice;
        }
        if (first)
            return nameOfChoice(first);
        // The choice the row belongs to (a Browse… under its radio button).
        if (const QAbstractButton *choice = choiceAbove(control, window);
            choice && choice != control)
            return nameOfChoice(choice);
        start = captionOf(control, labels, window);
    }
    QString caption = start ? plainCaption(start).simplified() : groupTitleOf(control, window);
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

// Whether `button` is an arrow of a pair that steps a value (ui/UpDownArrows).
bool isStepArrow(const QWidget *button)
{
    return button->parentWidget() && button->parentWidget()->inherits("ui::UpDownArrows");
}

// What a pair of step arrows steps, as a reader names it: the slider or field nearest them in
// their row; empty where their row holds none.
QString steppedValueName(const QWidget *arrow, const QWidget *window)
{
    const QRect place = placeOf(arrow->parentWidget(), window);
    const QWidget *nearest = nullptr;
    int nearestGap = 0;
    for (const QWidget *value : partsOfWindow<QWidget>(window)) {
        if (!((qobject_cast<const QAbstractSlider *>(value)
               && !qobject_cast<const QScrollBar *>(value))
              || qobject_cast<const QAbstractSpinBox *>(value)
              || qobject_cast<const QLineEdit *>(value))
            || !value->isVisibleTo(window) || isPartOfAnotherControl(value, window))
            continue;
        const QRect at = placeOf(value, window);
        const int middle = at.center().y();
        if (middle < place.top() || middle > place.bottom())
            continue;
        const int gap = std::max({0, place.left() - at.right(), at.left() - place.right()});
        if (!nearest || gap < nearestGap) {
            nearest = value;
            nearestGap = gap;
        }
    }
    QAccessibleInterface *face
        = nearest ? QAccessible::queryAccessibleInterface(const_cast<QWidget *>(nearest)) : nullptr;
    return face ? face->text(QAccessible::Name).simplified() : QString();
}

// Whether a caption is a sign rather than a word: no letter or digit ("+", "⏏"), or a lone small
// letter ("i").
bool isSign(const QString &text)
{
    if (text.isEmpty())
        return false;
    QString kept;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            kept += c;
    }
    return kept.isEmpty() || (kept.size() == 1 && kept.at(0).isLower());
}

// The description a control was given from its row, to tell it from another of its name.
constexpr char kDescribedByRow[] = "mvDescribedByRow";

// The name a button that shows a sign was given from its tool tip.
constexpr char kNamedByToolTip[] = "mvNamedByToolTip";

// A button that shows only a sign is read by its tool tip, and follows it as it changes.
// Qt tells a reader of every name and description given, the same one again too: a reader would
// say it again, so only a new one is given.
void giveName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void giveDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void nameSignByToolTip(QAbstractButton *button)
{
    // The name given before is looked up only for a button that has a name: a dynamic property
    // is found after every property of the button's classes.
    const QString name = button->accessibleName();
    const QString given = name.isEmpty() ? QString() : button->property(kNamedByToolTip).toString();
    if (!isSign(button->text())) {
        // The sign gave way to a word: the word names it again.
        if (!given.isEmpty() && name == given) {
            button->setAccessibleName(QString());
            button->setProperty(kNamedByToolTip, QVariant());
        }
        return;
    }
    if (!name.isEmpty() && name != given)
        return;
    // A tip taken away (a button greyed while nothing is chosen) leaves the name it gave.
    const QString tip = plainToolTip(button->toolTip()).simplified();
    if (tip.isEmpty() && !given.isEmpty())
        return;
    giveName(button, tip);
    button->setProperty(kNamedByToolTip, tip);
}

// The choices of the row `button` stands in: its button group, else the buttons of its kind beside
// it (radio buttons that exclude each other, tiles).
QList<QAbstractButton *> rowOfChoices(QAbstractButton *button)
{
    if (QButtonGroup *group = button->group())
        return group->buttons();
    QList<QAbstractButton *> row;
    if (QWidget *parent = button->parentWidget()) {
        for (QAbstractButton *other :
             parent->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
            if (other->metaObject() == button->metaObject()
                && other->autoExclusive() == button->autoExclusive())
                row << other;
        }
    }
    return row;
}

// A window whose first control is a choice of a row opens on the chosen one of the row, as Tab
// goes into a row at its chosen one.
void openOnChosenChoice(QWidget *window)
{
    QWidget *first = window->focusWidget();
    for (QWidget *w = window->nextInFocusChain(); !first && w && w != window;
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()
            && w->window() == window)
            first = w;
    }
    auto *button = qobject_cast<QAbstractButton *>(first);
    if (!button || !button->isCheckable() || button->isChecked())
        return;
    for (QAbstractButton *other : rowOfChoices(button)) {
        if (other != button && other->isChecked() && other->isVisibleTo(window)
            && other->isEnabled() && other->focusPolicy() != Qt::NoFocus) {
            other->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// What a caption says: its own name where it shows a shortened text, else its text; without
// the colon of a caption.
QString captionSays(const QLabel *label)
{
    QString text
        = label->accessibleName().isEmpty() ? plainCaption(label) : label->accessibleName();
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

// An editor a list opens on one of its rows is named by the row it edits ("Line 3"): the list's
// own name is the list's.
void nameRowEditor(QWidget *editor)
{
    if (!needsCaption(editor) || !editor->accessibleName().isEmpty())
        return;
    QWidget *viewport = editor->parentWidget();
    auto *view = viewport ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
    if (!view || view->viewport() != viewport)
        return;
    QModelIndex edited = view->indexAt(editor->geometry().center());
    if (!edited.isValid())
        edited = view->currentIndex();
    if (edited.isValid())
        editor->setAccessibleName(EditedLineText().arg(edited.row() + 1));
}

// The caption a drop-down is read by: its own name, else the text of the first label it is
// labelled by.

// The list a drop-down opens, which takes the keyboard, is named by the drop-down's caption.
void nameDropDownList(QWidget *list)
{
    auto *view = qobject_cast<QAbstractItemView *>(list);
    QWidget *popup = view ? view->window() : nullptr;
    auto *combo = popup ? qobject_cast<QComboBox *>(popup->parentWidget()) : nullptr;
    if (!combo || combo->view() != view)
        return;
    if (const QString caption = dropDownCaption(combo); view->accessibleName() != caption)
        view->setAccessibleName(caption);
}

// A page a wizard brings by Next or Back, once the wizard has given the keyboard on: where it
// is left on a control of the page that went (Back from a field), it goes to the first control
// of the page that came, or to its chosen choice, and the reader is told.
void keepKeyboardOnScreen(QWidget *page)
{
    QMetaObject::invokeMethod(
        page,
        [page] {
            QWidget *wizard = page->window();
            const QWidget *focus = QApplication::focusWidget();
            if (!page->isVisible() || !focus || focus->window() != wizard || focus->isVisible())
                return;
            giveKeyboardToFirstControlOf(page);
        },
        Qt::QueuedConnection);
}

// Whether `part` of `window` holds a control on screen that wants a caption and has no name: one
// that was hidden when the window was named, and has come on screen since.
bool holdsUnnamedControl(QWidget *part, QWidget *window)
{
    QList<QWidget *> controls = partsOfWindow<QWidget>(part, window);
    controls.prepend(part);
    std::optional<QList<QLabel *>> labels;
    for (QWidget *control : std::as_const(controls)) {
        if (!needsCaption(control))
            continue;
        if (!labels)
            labels = partsOfWindow<QLabel>(window);
        if (wantsCaptionName(control, window, *labels))
            return true;
    }
    return false;
}

// Lays out again what changed as the window or its part came on screen, so that its controls are
// read where they stand: a caption that takes its least width as it shows (a paragraph kept
// readable) still overlaps the control beside it until its layout has taken that width, and is
// then no caption beside it nor first in the reading order.
void settleLayouts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

class CaptionNames : public QObject
{
public:
    using QObject::QObject;

private:
    // Names the controls of `window` and puts its Tab order in reading order again when the program
    // next waits for events, once however many of its parts come on screen until then.
    void nameOnceShown(QWidget *window)
    {
        if (m_naming.contains(window))
            return;
        m_naming.insert(window);
        QMetaObject::invokeMethod(
            this,
            [this, window, watched = QPointer<QWidget>(window)] {
                m_naming.remove(window);
                if (watched && watched->isVisible()) {
                    settleLayouts();
                    nameControlsOf(watched);
                    orderTabsByReading(watched);
                }
            },
            Qt::QueuedConnection);
    }

    QSet<QWidget *> m_naming;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange) {
            if (auto *button = qobject_cast<QAbstractButton *>(watched))
                nameSignByToolTip(button);
            return false;
        }
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            nameRowEditor(widget);
            nameDropDownList(widget);
            if (qobject_cast<QWizardPage *>(widget))
                keepKeyboardOnScreen(widget);
            // A window as it opens, and a page of a stack (a tab, a page of the main window)
            // as it comes on screen: only then do its controls stand where they are read.
            // A wizard's page as Next or Back brings it.
            if (widget->isWindow() || qobject_cast<QStackedWidget *>(widget->parentWidget())
                || qobject_cast<QWizardPage *>(widget)) {
                // A page that comes on screen with its window is named with the window, whose
                // own Show follows those of its pages: the controls are named once as the window
                // opens. The Tab order is put in reading order at each of them as before: each
                // round starts from the chain the round before left.
                settleLayouts();
                const QWindow *opening = widget->window()->windowHandle();
                if (widget->isWindow() || (opening && opening->isVisible()))
                    nameControlsOf(widget->window());
                orderTabsByReading(widget->window());
            } else if (const QWindow *shownIn = widget->window()->windowHandle(); shownIn
                       && shownIn->isVisible() && holdsUnnamedControl(widget, widget->window())) {
                // A part that comes on screen in a window already open (a row that a held key
                // or a sheet hid when the window opened) is named, and takes its place in the Tab
                // order, once what comes with it is on screen too: its caption may come after it.
                nameOnceShown(widget->window());
            }
            if (widget->isWindow())
                openOnChosenChoice(widget);
        }
        return false;
    }
};

// The labels of a window: all of them, those shown that read as a caption, and among these the
// captions a control is named by: no heading (bold, or larger than the text), which names its
// page, not a control under it. A row of segments may stand under one.
struct WindowLabels
{
    QList<QLabel *> all;
    QList<QLabel *> labels;
    QList<QLabel *> captions;
};

WindowLabels labelsOfWindow(QWidget *window)
{
    QList<QLabel *> all;
    QList<QLabel *> labels;
    QList<QLabel *> captions;
    for (QLabel *label : partsOfWindow<QLabel>(window)) {
        all << label;
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty()
            || !label->pixmap().isNull() || !readsAsCaption(label))
            continue;
        labels << label;
        if (!label->font().bold()
            && label->font().pointSizeF() <= window->font().pointSizeF() * 1.15)
            captions << label;
    }
    return {all, labels, captions};
}

struct WantsCaption
{
    QWidget *control;
    FoundCaption caption;
};

// The controls of `window` that want to be named by a caption, with the caption each finds. A
// list with column headers is named by its first column's caption here.
QList<WantsCaption> controlsWantingCaption(QWidget *window, const QList<QLabel *> &all,
                                           const QList<QLabel *> &captions)
{
    QList<WantsCaption> wanted;
    for (QWidget *control : partsOfWindow<QWidget>(window)) {
        if (!wantsCaptionName(control, window, all))
            continue;
        // A list with column headers is read by its first column's caption.
        if (auto *view = qobject_cast<QAbstractItemView *>(control); view && view->model()) {
            const QHeaderView *header = nullptr;
            if (auto *tree = qobject_cast<QTreeView *>(view))
                header = tree->isHeaderHidden() ? nullptr : tree->header();
            else if (auto *table = qobject_cast<QTableView *>(view))
                header
                    = table->horizontalHeader()->isHidden() ? nullptr : table->horizontalHeader();
            const QString first
                = header ? view->model()->headerData(0, Qt::Horizontal).toString() : QString();
            if (!first.isEmpty()) {
                control->setAccessibleName(first);
                continue;
            }
        }
        if (const FoundCaption found = findCaption(control, captions, window, true); found.label)
            wanted << WantsCaption {control, found};
    }
    return wanted;
}

// A label names the one control it stands nearest: the one beside it before one under it,
// the closer before the farther, the first in reading order of two as close. A control
// that finds no caption of its own (a field after a check box, the second of two controls
// under one caption) is named where it is made: the caption of another would name it
// after that control.
bool nearerToCaption(const WantsCaption &a, const WantsCaption &b, const QWidget *window)
{
    if (a.caption.beside != b.caption.beside)
        return a.caption.beside;
    if (a.caption.gap != b.caption.gap)
        return a.caption.gap < b.caption.gap;
    const QRect first = placeOf(a.control, window);
    const QRect second = placeOf(b.control, window);
    return first.top() != second.top() ? first.top() < second.top() : first.left() < second.left();
}

bool nearestToItsCaption(const QList<WantsCaption> &all, const WantsCaption &wants,
                         const QWidget *window)
{
    return std::none_of(all.cbegin(), all.cend(), [&](const WantsCaption &other) {
        return other.control != wants.control && other.caption.label == wants.caption.label
            && nearerToCaption(other, wants, window);
    });
}

// Each caption names the control it stands nearest of those that want it; `all` gets a caption
// that becomes a buddy.
void nameByNearestCaptions(const QList<WantsCaption> &wanted, QList<QLabel *> &all,
                           const QWidget *window)
{
    for (const WantsCaption &wants : std::as_const(wanted)) {
        if (!nearestToItsCaption(wanted, wants, window))
            continue;
        QWidget *control = wants.control;
        QLabel *caption = wants.caption.label;
        // A list reads no buddy of its own: it is named too.
        if (caption->parentWidget() == control->parentWidget() && !caption->buddy()) {
            caption->setBuddy(control);
            all << caption;
            if (qobject_cast<QAbstractItemView *>(control))
                control->setAccessibleName(plainCaption(caption).simplified());
            continue;
        }
        // The caption is the label it is read by, which Qt's own rule finds only in the same
        // container: the marks give the relations both ways. A drop-down's name is its value.
        caption->setProperty(kCaptionOf, QVariant::fromValue(QPointer<QWidget>(control)));
        control->setProperty(kCaptionLabel, QVariant::fromValue(QPointer<QLabel>(caption)));
        if (!qobject_cast<QComboBox *>(control))
            control->setAccessibleName(plainCaption(caption));
    }
}

// A control named where it is made is labelled by the caption a user reads it by all the
// same: the free label beside it or above it that says it names what follows (it ends in a
// colon). Its name stays; a drop-down named so is left alone, as its name is read as its
// description while it has no caption.
void labelControlsNamedByHand(QWidget *window, const QList<QLabel *> &all,
                              const QList<QLabel *> &captions)
{
    QList<WantsCaption> namedByHand;
    for (QWidget *control : partsOfWindow<QWidget>(window)) {
        if (!needsCaption(control) || !control->isVisibleTo(window)
            || isPartOfAnotherControl(control, window) || !named(control, all)
            || control->property(kCaptionLabel).isValid()
            || std::any_of(all.cbegin(), all.cend(),
                           [control](const QLabel *label) { return label->buddy() == control; }))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(control);
            combo && !combo->accessibleName().isEmpty())
            continue;
        const FoundCaption found = findCaption(control, captions, window, true);
        if (found.label && !found.label->buddy() && !namedByLabel(found.label, window)
            && plainCaption(found.label).simplified().endsWith(QLatin1Char(':')))
            namedByHand << WantsCaption {control, found};
    }
    for (const WantsCaption &wants : std::as_const(namedByHand)) {
        if (!nearestToItsCaption(namedByHand, wants, window))
            continue;
        wants.caption.label->setProperty(kCaptionOf,
                                         QVariant::fromValue(QPointer<QWidget>(wants.control)));
        wants.control->setProperty(kCaptionLabel,
                                   QVariant::fromValue(QPointer<QLabel>(wants.caption.label)));
    }
}

// Controls a screen reader would read alike (two "Edit…", the eject signs of a page, two
// fields under one caption) are told apart by the caption of their row, or the title of the
// box they stand in.
// Returns the controls described so.
QSet<QWidget *> describeAlikeByTheirRows(QWidget *window, const QList<QLabel *> &labels)
{
    QHash<QString, QList<QWidget *>> alike;
    for (QWidget *button : partsOfWindow<QWidget>(window)) {
        if (!(qobject_cast<QAbstractButton *>(button) || needsCaption(button))
            || !button->isVisibleTo(window) || qobject_cast<SegmentButton *>(button)
            || button->inherits("ui::MachineTile") || isPartOfAnotherControl(button, window)
            || qobject_cast<QComboBox *>(button))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        const QString name = face ? face->text(QAccessible::Name).simplified() : QString();
        if (!name.isEmpty())
            alike[name] << button;
    }
    QSet<QWidget *> described;
    for (const QList<QWidget *> &buttons : std::as_const(alike)) {
        // A step arrow's name ("One step up") never says what it steps: it is told by the value
        // it steps even where it is the only one of its name.
        if (buttons.size() < 2 && !isStepArrow(buttons.first()))
            continue;
        for (QWidget *button : buttons) {
            // Given again at each showing: the rows stand where they are read only then.
            const QString given = button->property(kDescribedByRow).toString();
            if (!button->accessibleDescription().isEmpty()
                && button->accessibleDescription() != given)
                continue;
            // A tool tip of its own tells it apart already: a reader reads it as its
            // description.
            const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            const QString name = face ? face->text(QAccessible::Name).simplified() : QString();
            const auto tipOf
                = [](const QWidget *w) { return plainToolTip(w->toolTip()).simplified(); };
            const QString tip = tipOf(button);
            if (!tip.isEmpty() && tip != name
                && std::none_of(buttons.cbegin(), buttons.cend(), [&](const QWidget *other) {
                       return other != button && tipOf(other) == tip;
                   }))
                continue;
            QString where;
            if (isStepArrow(button))
                where = steppedValueName(button, window);
            if (where.isEmpty())
                where = rowCaptionOf(button, labels, window);
            if (where.isEmpty() || where == name)
                continue;
            giveDescription(button, where);
            button->setProperty(kDescribedByRow, where);
            described << button;
        }
    }
    return described;
}

// A description its row gave a control while another was read alike goes once none is: it
// would tell of a row the control no longer needs telling from.
void dropRowDescriptionsNoLongerNeeded(QWidget *window, const QSet<QWidget *> &described)
{
    for (QWidget *widget : partsOfWindow<QWidget>(window)) {
        if (described.contains(widget) || widget->accessibleDescription().isEmpty()
            || qobject_cast<SegmentButton *>(widget))
            continue;
        const QString given = widget->property(kDescribedByRow).toString();
        if (!given.isEmpty() && widget->accessibleDescription() == given) {
            giveDescription(widget, QString());
            widget->setProperty(kDescribedByRow, QVariant());
        }
    }
}

// A field, number field or drop-down is read with the note that stands just after it in its
// row, with no other control between them: its unit ("MB", "Kilobytes"), the kind of disk a size
// makes ("MB (hd_st251)"). A listener on the control hears nothing of a label beside it that
// names no control. A caption (it ends in a colon, or names a control already), a heading and a
// mark between the parts of one value (the "." between a version's numbers) are no note.
void describeByNotesAfter(QWidget *window, const QList<QLabel *> &all)
{
    // A label is the note of the control it stands after now, not of one it stood after before.
    for (QLabel *label : all) {
        if (label->property(kNoteAfterOf).isValid())
            label->setProperty(kNoteAfterOf, QVariant());
    }
    QList<QWidget *> controls;
    for (QWidget *widget : partsOfWindow<QWidget>(window)) {
        if (widget->isVisibleTo(window) && !isPartOfAnotherControl(widget, window)
            && (needsCaption(widget) || qobject_cast<QAbstractButton *>(widget)))
            controls << widget;
    }
    for (QWidget *control : std::as_const(controls)) {
        if (!(qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractSpinBox *>(control)
              || qobject_cast<QComboBox *>(control)))
            continue;
        const QRect place = placeOf(control, window);
        const auto inRowAfter = [&place, window](const QWidget *widget) {
            const QRect at = placeOf(widget, window);
            return at.left() >= place.right() && at.top() < place.bottom()
                && place.top() < at.bottom();
        };
        const QWidget *next = nullptr;
        const auto nearer = [&next, window](const QWidget *widget) {
            return !next || placeOf(widget, window).left() < placeOf(next, window).left();
        };
        for (const QWidget *other : std::as_const(controls)) {
            if (other != control && inRowAfter(other) && nearer(other))
                next = other;
        }
        const QLabel *note = nullptr;
        for (const QLabel *label : all) {
            if (label->isVisibleTo(window) && inRowAfter(label) && nearer(label)) {
                next = label;
                note = label;
            }
        }
        if (note
            && (note != next
                || placeOf(note, window).left() - place.right()
                    > 4 * control->fontMetrics().height()
                || !note->pixmap().isNull() || note->font().bold()
                || !std::any_of(note->text().cbegin(), note->text().cend(),
                                [](QChar c) { return c.isLetterOrNumber(); })
                || plainCaption(note).simplified().endsWith(QLatin1Char(':'))
                || (namedByLabel(note, window) && namedByLabel(note, window) != control)))
            note = nullptr;
        if (note)
            const_cast<QLabel *>(note)->setProperty(
                kNoteAfterOf, QVariant::fromValue(QPointer<QWidget>(control)));
        naming::describeByNoteAfter(control, note);
    }
}

} // namespace

namespace naming {

// Describes the segments of `row` by `caption`, else by the title of the box the row stands in,
// in place of the description given before; one of their own stays.
void describeSegments(SegmentedWidget *row, QLabel *caption)
{
    QString group = caption ? captionSays(caption) : QString();
    if (group.isEmpty()) {
        group = groupTitleOf(row, row->window());
        if (group.endsWith(QLatin1Char(':')))
            group.chop(1);
    }
    if (caption)
        caption->setProperty(kDescribesSegments, QVariant::fromValue(QPointer<QWidget>(row)));
    for (int i = 0; i < row->count(); ++i) {
        QPushButton *segment = row->segment(i);
        const QString given = segment->property(kDescribedByRow).toString();
        if (!segment->accessibleDescription().isEmpty()
            && segment->accessibleDescription() != given)
            continue;
        giveDescription(segment, group);
        segment->setProperty(kDescribedByRow, group);
    }
}

void describeByNoteAfter(QWidget *control, const QLabel *note)
{
    const QString given = control->property(kDescribedByNoteAfter).toString();
    if (!control->accessibleDescription().isEmpty() && control->accessibleDescription() != given)
        return;
    const QString text = note ? plainCaption(note).simplified() : QString();
    giveDescription(control, text);
    control->setProperty(kDescribedByNoteAfter, text.isEmpty() ? QVariant() : QVariant(text));
}

} // namespace naming

void nameControlsOf(QWidget *window)
{
    auto [all, labels, captions] = labelsOfWindow(window);
    const QList<WantsCaption> wanted = controlsWantingCaption(window, all, captions);
    nameByNearestCaptions(wanted, all, window);
    labelControlsNamedByHand(window, all, captions);
    for (QAbstractButton *button : partsOfWindow<QAbstractButton>(window))
        nameSignByToolTip(button);
    const QSet<QWidget *> described = describeAlikeByTheirRows(window, labels);
    dropRowDescriptionsNoLongerNeeded(window, described);
    describeByNotesAfter(window, all);
    // A row of segments is read with the caption of the row, or the title of the box it
    // stands in: "Auto" alone does not say what it sets.
    for (SegmentedWidget *row : partsOfWindow<SegmentedWidget>(window)) {
        if (row->isVisibleTo(window))
            naming::describeSegments(row, captionOf(row, labels, window));
    }
}

void giveKeyboardToFirstControlOf(QWidget *part)
{
    QWidget *window = part->window();
    QWidget *first = nullptr;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && w->window() == window && !w->focusProxy()) {
            if (part->isAncestorOf(w)) {
                first = w;
                break;
            }
            if (!first)
                first = w;
        }
    }
    if (first) {
        first->setFocus(Qt::TabFocusReason);
        openOnChosenChoice(window);
    }
}

void nameControlsByTheirCaptions()
{
    static QPointer<CaptionNames> names;
    if (!names) {
        names = new CaptionNames(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(names);
        naming::installProgramInterfaces();
    }
}

void readSliderValueFrom(QAbstractSlider *slider, QLabel *label)
{
    slider->setProperty(kValueLabel, QVariant::fromValue(QPointer<QLabel>(label)));
}

bool isPartOfAnotherControl(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    return false;
}

} // namespace ui
