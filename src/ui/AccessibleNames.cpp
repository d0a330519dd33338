#include "ui/AccessibleNames.h"
#include "ui/ButtonActions.h"
#include "ui/FocusClaims.h"
#include "ui/KeyboardTexts.h"
#include "ui/ReadingOrder.h"
#include "ui/SegmentedWidget.h"
#include "ui/SliderValue.h"

#include <algorithm>
#include <cmath>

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
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeView>
#include <QWindow>
#include <QWizardPage>

namespace ui {

namespace {

// The longest text a caption has; a longer label is a note. Counted in letters and in words, as
// a language that joins its nouns into one word writes longer words, not more of them.
constexpr qsizetype kLongestCaption = 48;
constexpr int kMostCaptionWords = 8;
// A text that ends in a colon says it names what follows: it may run longer.
constexpr int kMostColonCaptionWords = 12;

// The label whose text a slider's value is read as.
constexpr char kValueLabel[] = "mvValueLabel";
// The caption of a drop-down that stands where Qt's own rule (a label of the same container whose
// buddy it is) does not find it.
constexpr char kCaptionLabel[] = "mvCaptionLabel";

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

QString plainCaption(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                     : QString(text).remove(QLatin1Char('&'));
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

QRect placeOf(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Whether the row from `left` to `right` runs on without a gap wider than `widest`: the space
// between them filled by other controls (a drop-down between a caption and the field after it).
bool rowRunsOn(const QRect &left, const QRect &right, const QWidget *window, int widest)
{
    QList<QRect> between;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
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

// The control a label was taken as the caption of: its buddy, or the control named by its text.
constexpr char kCaptionOf[] = "mvCaptionOf";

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
    for (const QAbstractButton *choice : window->findChildren<QAbstractButton *>()) {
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
    for (const QAbstractButton *choice : window->findChildren<QAbstractButton *>()) {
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
        for (const QAbstractButton *choice : window->findChildren<QAbstractButton *>()) {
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
            return plainCaption(first->text()).simplified();
        // The choice the row belongs to (a Browse… under its radio button).
        if (const QAbstractButton *choice = choiceAbove(control, window);
            choice && choice != control)
            return plainCaption(choice->text()).simplified();
        start = captionOf(control, labels, window);
    }
    QString caption
        = start ? plainCaption(start->text()).simplified() : groupTitleOf(control, window);
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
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
    const QString tip = plainCaption(button->toolTip()).simplified();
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

// The label a row of segments is described by, which it follows as the label changes.
constexpr char kDescribesSegments[] = "mvDescribesSegments";

// What a caption says: its own name where it shows a shortened text, else its text; without
// the colon of a caption.
QString captionSays(const QLabel *label)
{
    QString text
        = label->accessibleName().isEmpty() ? plainCaption(label->text()) : label->accessibleName();
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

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
QString dropDownCaption(const QComboBox *combo);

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
            QWidget *first = nullptr;
            for (QWidget *w = wizard->nextInFocusChain(); w && w != wizard;
                 w = w->nextInFocusChain()) {
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
                    && w->window() == wizard && !w->focusProxy()) {
                    if (page->isAncestorOf(w)) {
                        first = w;
                        break;
                    }
                    if (!first)
                        first = w;
                }
            }
            if (first) {
                first->setFocus(Qt::TabFocusReason);
                openOnChosenChoice(wizard);
            }
        },
        Qt::QueuedConnection);
}

class CaptionNames : public QObject
{
public:
    using QObject::QObject;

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
                const QWindow *opening = widget->window()->windowHandle();
                if (widget->isWindow() || (opening && opening->isVisible()))
                    nameControlsOf(widget->window());
                orderTabsByReading(widget->window());
            }
            if (widget->isWindow())
                openOnChosenChoice(widget);
        }
        return false;
    }
};

// The widget a slider shows its value in: the label given, else the value line at its right end
// in its row, else the label or field that stands next to it on its right in its row with no
// other control between them ("3,000" beside the cycles slider).
QWidget *shownValueOf(const QAbstractSlider *slider)
{
    if (const auto given = slider->property(kValueLabel).value<QPointer<QLabel>>())
        return given;
    QWidget *parent = slider->parentWidget();
    if (!parent)
        return nullptr;
    const QRect place = slider->geometry();
    QLabel *nearest = nullptr;
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect at = label->geometry();
        if (!isSliderValue(label) || at.left() < place.right() || at.center().y() < place.top()
            || at.center().y() > place.bottom())
            continue;
        if (!nearest || at.left() < nearest->geometry().left())
            nearest = label;
    }
    if (nearest)
        return nearest;
    QWidget *window = slider->window();
    const QRect row = placeOf(slider, window);
    QWidget *next = nullptr;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool shows = qobject_cast<QLabel *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget);
        const bool control = shows || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSlider *>(widget);
        if (!control || widget == slider || !widget->isVisibleTo(window)
            || isPartOfAnotherControl(widget, window))
            continue;
        // The caption of another control names it; it shows no value.
        if (auto *label = qobject_cast<QLabel *>(widget);
            label && label->buddy() && label->buddy() != slider)
            continue;
        const QRect at = placeOf(widget, window);
        if (at.left() < row.right() || at.center().y() < row.top()
            || at.center().y() > row.bottom())
            continue;
        if (!next || at.left() < placeOf(next, window).left())
            next = widget;
    }
    const bool shows = qobject_cast<QLabel *>(next) || qobject_cast<QLineEdit *>(next)
        || qobject_cast<QAbstractSpinBox *>(next);
    if (!shows || placeOf(next, window).left() - row.right() > 4 * slider->fontMetrics().height())
        return nullptr;
    return next;
}

QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return plainCaption(label->text()).simplified();
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text().simplified();
    if (auto *box = qobject_cast<const QAbstractSpinBox *>(widget))
        return box->text().simplified();
    return {};
}

// A slider read as the window shows it: its value text is the text shown beside it ("63 MB"),
// else what its position sets ("12 pt"), and the numbers of its value are those of its
// positions' texts (ui/SliderValue.h). Qt's bridge passes the value interface's numbers only, so
// the text goes with the description too, and a change of it is sent as a change of the
// description, which a reader speaks for the focus.
class SliderWithValueText : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderWithValueText(QAbstractSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
        m_told = valueText();
        QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [this, slider] {
            // After the slots that write the value line.
            QMetaObject::invokeMethod(
                slider,
                [this, slider] {
                    const QString now = valueText();
                    if (now == m_told)
                        return;
                    m_told = now;
                    QAccessibleEvent changed(slider, QAccessible::DescriptionChanged);
                    QAccessible::updateAccessibility(&changed);
                },
                Qt::QueuedConnection);
        });
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return valueText();
        if (t == QAccessible::Description) {
            const QString value = valueText();
            const QString own = QAccessibleWidget::text(t);
            if (own.isEmpty() || own == value)
                return value;
            return own + QStringLiteral(", ") + value;
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return numberAt(slider()->value()); }
    void setCurrentValue(const QVariant &value) override
    {
        const double wanted = value.toDouble();
        int best = slider()->value();
        if (hasTexts()) {
            // The position whose text shows the number nearest the one asked for; along a long
            // scale, whose numbers grow with it, found by halving.
            int low = slider()->minimum();
            int high = slider()->maximum();
            while (high - low > 1000) {
                const int middle = low + (high - low) / 2;
                if (numberAt(middle).toDouble() < wanted)
                    low = middle;
                else
                    high = middle;
            }
            double bestGap = -1;
            for (int p = low; p <= high; ++p) {
                const double gap = std::abs(numberAt(p).toDouble() - wanted);
                if (bestGap < 0 || gap < bestGap) {
                    best = p;
                    bestGap = gap;
                }
            }
        } else {
            best = int(std::lround(wanted));
        }
        slider()->setValue(best);
    }
    QVariant maximumValue() const override { return numberAt(slider()->maximum()); }
    QVariant minimumValue() const override { return numberAt(slider()->minimum()); }
    QVariant minimumStepSize() const override
    {
        if (!hasTexts())
            return slider()->singleStep();
        const double low = numberAt(slider()->minimum()).toDouble();
        const int next
            = std::min(slider()->maximum(), slider()->minimum() + slider()->singleStep());
        return std::abs(numberAt(next).toDouble() - low);
    }

private:
    QAbstractSlider *slider() const { return static_cast<QAbstractSlider *>(widget()); }

    // Whether its positions' texts were given: their numbers are the slider's scale.
    bool hasTexts() const { return !sliderPositionText(slider(), slider()->minimum()).isEmpty(); }

    // The number a position shows; one that shows a word ("Auto", "Off") stands for none.
    QVariant numberAt(int position) const
    {
        if (!hasTexts())
            return position;
        return numberShownIn(sliderPositionText(slider(), position)).value_or(0.0);
    }

    QString valueText() const
    {
        if (const QString shown = shownText(shownValueOf(slider())); !shown.isEmpty())
            return shown;
        if (const QString sets = sliderPositionText(slider(), slider()->value()); !sets.isEmpty())
            return sets;
        return QString::number(slider()->value());
    }

    QString m_told;
};

// A drop-down as Qt's Linux bridge expects one: named by its current value (a change of it is
// sent as a change of the name, which a reader speaks), its caption the label it is labelled by.
// Qt finds that label only among the drop-down's siblings; this one also across containers, and
// a drop-down no label stands by has its caption read as its description.
class CaptionedComboBox : public QAccessibleWidget
{
public:
    explicit CaptionedComboBox(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Value:
            // An empty value would leave it nameless: then it is read by its caption.
            if (const QString value = currentText(); !value.isEmpty() || t == QAccessible::Value)
                return value;
            return captionText();
        case QAccessible::Description:
            if (const QString own = QAccessibleWidget::text(t); !own.isEmpty())
                return own;
            if (captionLabels().isEmpty())
                return combo()->accessibleName();
            return {};
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found
            = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label))
            return found;
        for (QLabel *label : captionLabels()) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
            const bool known = std::any_of(found.cbegin(), found.cend(), [face](const auto &r) {
                return r.first == face && (r.second & QAccessible::Label);
            });
            if (face && !known)
                found.append({face, QAccessible::Label});
        }
        return found;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = combo()->isEditable();
        return state;
    }
    // The list it opens, and the field an editable one is typed into.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!combo()->isEditable())
            return nullptr;
        const QLineEdit *field = combo()->lineEdit();
        if (QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y))
            return child(1);
        return nullptr;
    }
    // An editable drop-down keeps the focus for its field, which is what is typed into.
    QAccessibleInterface *focusChild() const override
    {
        return combo()->isEditable() ? child(1) : nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList names = {showMenuAction(), pressAction()};
        for (const QString &name : QAccessibleWidget::actionNames()) {
            if (!names.contains(name))
                names << name;
        }
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == showMenuAction() || action == pressAction())
            return {
                QKeySequence(Qt::AltModifier | Qt::Key_Down).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }

    QString currentText() const
    {
        return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
    }

    // The labels it is read by: those whose buddy it is, and the caption found for it.
    QList<QLabel *> captionLabels() const
    {
        QList<QLabel *> labels;
        for (QLabel *label : combo()->window()->findChildren<QLabel *>()) {
            if (label->buddy() == combo() && label->isVisibleTo(combo()->window()))
                labels << label;
        }
        if (const auto found = combo()->property(kCaptionLabel).value<QPointer<QLabel>>();
            found && !labels.contains(found.data()))
            labels << found.data();
        return labels;
    }

    // Its own name, else the text of its first label.
    QString captionText() const
    {
        if (!combo()->accessibleName().isEmpty())
            return combo()->accessibleName();
        const QList<QLabel *> labels = captionLabels();
        return labels.isEmpty() ? QString() : plainCaption(labels.first()->text()).simplified();
    }
};

QString dropDownCaption(const QComboBox *combo)
{
    if (!combo->accessibleName().isEmpty())
        return combo->accessibleName();
    for (const QLabel *label : combo->window()->findChildren<QLabel *>()) {
        if (label->buddy() == combo && label->isVisibleTo(combo->window()))
            return plainCaption(label->text()).simplified();
    }
    if (const auto found = combo->property(kCaptionLabel).value<QPointer<QLabel>>())
        return plainCaption(found->text()).simplified();
    return {};
}

// The area a text view or scroll area draws in: Qt gives it the focus of its view, a nameless
// filler that would claim the focus beside the text that has it.
class ViewportFiller : public QAccessibleWidget
{
public:
    explicit ViewportFiller(QWidget *viewport)
        : QAccessibleWidget(viewport, QAccessible::Client)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }
};

// The program's own interfaces: drop-downs and sliders as above, tab bars and lists whose current
// tab or cell claims the focus only with the keyboard (ui/FocusClaims.h), and a window of its own
// that is neither a dialog nor a main window is a window to a screen reader too, not a filler of
// another.
QAccessibleInterface *accessibleOf(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return new CaptionedComboBox(combo);
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget);
        slider && !qobject_cast<QScrollBar *>(widget))
        return new SliderWithValueText(slider);
    if (QAccessibleInterface *told = interfaceWithTruthfulFocus(widget))
        return told;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
        area && area->viewport() == widget && !qobject_cast<QAbstractItemView *>(area))
        return new ViewportFiller(widget);
    if (QAccessibleInterface *pressed = buttonPressedByItsActions(widget))
        return pressed;
    // A window made of a plain widget, the program's own or QWidget itself (not a frame, a
    // menu or another of Qt's, which have roles of their own).
    const QMetaObject *made = widget->metaObject();
    const bool plain = made == &QWidget::staticMetaObject
        || (made->superClass() == &QWidget::staticMetaObject
            && !QByteArray(made->className()).startsWith('Q'));
    if (widget->isWindow() && plain)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// Sends `event` to the platform's bridge, past the program's handler.
void toTheBridge(QAccessibleEvent *event);

// The names and descriptions a reader was told last, by object.
constexpr char kToldName[] = "mvToldName";
constexpr char kToldDescription[] = "mvToldDescription";

// A change of a name or a description, told once the changes of the moment are done: a control
// filled again (a drop-down cleared and refilled, a heading fitted on each tick) changes them
// several times, or sets them to what they were; a reader hears the one it ends in, only if it
// is new, and nothing of a control that is not on screen, which it reads anew when it shows.
void tellChangeOnce(QObject *object, QAccessible::Event type)
{
    static QList<QPair<QPointer<QObject>, QAccessible::Event>> pending;
    const QPair<QPointer<QObject>, QAccessible::Event> change(object, type);
    if (pending.contains(change))
        return;
    pending << change;
    if (pending.size() > 1)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            const auto changes = std::exchange(pending, {});
            for (const auto &[changed, kind] : changes) {
                if (!changed)
                    continue;
                if (changed->isWidgetType() && !static_cast<QWidget *>(changed.data())->isVisible())
                    continue;
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(changed);
                if (!face)
                    continue;
                const bool name = kind == QAccessible::NameChanged;
                const QString now = face->text(name ? QAccessible::Name : QAccessible::Description);
                const char *told = name ? kToldName : kToldDescription;
                const QVariant before = changed->property(told);
                if (before.isValid() && before.toString() == now)
                    continue;
                changed->setProperty(told, now);
                QAccessibleEvent event(changed, kind);
                toTheBridge(&event);
            }
        },
        Qt::QueuedConnection);
}

// Passes the program's events on to the platform's bridge, but for three kinds. A list whose
// current row changes tells it as a focus event whether or not it has the keyboard (Qt 6.4's
// item views do), so a reader would say the rows of the lists that follow a choice, not the
// one chosen: only the list with the keyboard tells it. A change of a table's model has already
// been applied to its interface before the handler is called, and the bridge passes nothing of
// it on. A control's change of name or description is told once (tellChangeOnce).
void passOnWhatTheKeyboardDoes(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TableModelChanged)
        return;
    if (event->type() == QAccessible::Focus) {
        if (auto *view = qobject_cast<QAbstractItemView *>(event->object());
            view && !hasTheKeyboard(view))
            return;
    }
    const bool renamed = event->type() == QAccessible::NameChanged
        || event->type() == QAccessible::DescriptionChanged;
    if (!renamed || event->child() >= 0 || !event->object()) {
        toTheBridge(event);
        return;
    }
    tellChangeOnce(event->object(), event->type());
    auto *label = qobject_cast<QLabel *>(event->object());
    if (!label || event->type() != QAccessible::NameChanged)
        return;
    // A control named by its label is renamed with it: Qt tells only of the label's new text.
    if (label->buddy() && label->buddy()->accessibleName().isEmpty()
        && !qobject_cast<QComboBox *>(label->buddy()))
        tellChangeOnce(label->buddy(), QAccessible::NameChanged);
    // The segments it describes follow it (a heading that names the game shown).
    if (const auto row = label->property(kDescribesSegments).value<QPointer<QWidget>>())
        describeSegments(static_cast<SegmentedWidget *>(row.data()), label);
}

void toTheBridge(QAccessibleEvent *event)
{
    // The bridge is reached through the update without a handler of its own.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&passOnWhatTheKeyboardDoes);
}

} // namespace

void nameControlsOf(QWidget *window)
{
    QList<QLabel *> all;
    QList<QLabel *> labels;
    // The captions a control is named by: no heading (bold, or larger than the text), which
    // names its page, not a control under it. A row of segments may stand under one.
    QList<QLabel *> captions;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        all << label;
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty()
            || !label->pixmap().isNull() || !readsAsCaption(label))
            continue;
        labels << label;
        if (!label->font().bold()
            && label->font().pointSizeF() <= window->font().pointSizeF() * 1.15)
            captions << label;
    }
    struct WantsCaption
    {
        QWidget *control;
        FoundCaption caption;
    };
    QList<WantsCaption> wanted;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!needsCaption(control) || !control->isVisibleTo(window)
            || isPartOfAnotherControl(control, window) || named(control, all))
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
    // A label names the one control it stands nearest: the one beside it before one under it,
    // the closer before the farther, the first in reading order of two as close. A control
    // that finds no caption of its own (a field after a check box, the second of two controls
    // under one caption) is named where it is made: the caption of another would name it
    // after that control.
    const auto nearer = [window](const WantsCaption &a, const WantsCaption &b) {
        if (a.caption.beside != b.caption.beside)
            return a.caption.beside;
        if (a.caption.gap != b.caption.gap)
            return a.caption.gap < b.caption.gap;
        const QRect first = placeOf(a.control, window);
        const QRect second = placeOf(b.control, window);
        return first.top() != second.top() ? first.top() < second.top()
                                           : first.left() < second.left();
    };
    for (const WantsCaption &wants : std::as_const(wanted)) {
        const bool nearest
            = std::none_of(wanted.cbegin(), wanted.cend(), [&](const WantsCaption &other) {
                  return other.control != wants.control
                      && other.caption.label == wants.caption.label && nearer(other, wants);
              });
        if (!nearest)
            continue;
        QWidget *control = wants.control;
        QLabel *caption = wants.caption.label;
        // A list reads no buddy of its own: it is named too.
        if (caption->parentWidget() == control->parentWidget() && !caption->buddy()) {
            caption->setBuddy(control);
            all << caption;
            if (qobject_cast<QAbstractItemView *>(control))
                control->setAccessibleName(plainCaption(caption->text()).simplified());
            continue;
        }
        caption->setProperty(kCaptionOf, QVariant::fromValue(QPointer<QWidget>(control)));
        if (qobject_cast<QComboBox *>(control)) {
            // A drop-down's name is its value: its caption is the label it is read by.
            control->setProperty(kCaptionLabel, QVariant::fromValue(QPointer<QLabel>(caption)));
        } else {
            control->setAccessibleName(plainCaption(caption->text()));
        }
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        nameSignByToolTip(button);
    // Controls a screen reader would read alike (two "Edit…", the eject signs of a page, two
    // fields under one caption) are told apart by the caption of their row, or the title of the
    // box they stand in.
    QHash<QString, QList<QWidget *>> alike;
    for (QWidget *button : window->findChildren<QWidget *>()) {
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
        if (buttons.size() < 2)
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
                = [](const QWidget *w) { return plainCaption(w->toolTip()).simplified(); };
            const QString tip = tipOf(button);
            if (!tip.isEmpty() && tip != name
                && std::none_of(buttons.cbegin(), buttons.cend(), [&](const QWidget *other) {
                       return other != button && tipOf(other) == tip;
                   }))
                continue;
            const QString where = rowCaptionOf(button, labels, window);
            if (where.isEmpty() || where == name)
                continue;
            giveDescription(button, where);
            button->setProperty(kDescribedByRow, where);
            described << button;
        }
    }
    // A description its row gave a control while another was read alike goes once none is: it
    // would tell of a row the control no longer needs telling from.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (described.contains(widget) || widget->accessibleDescription().isEmpty()
            || qobject_cast<SegmentButton *>(widget))
            continue;
        const QString given = widget->property(kDescribedByRow).toString();
        if (!given.isEmpty() && widget->accessibleDescription() == given) {
            giveDescription(widget, QString());
            widget->setProperty(kDescribedByRow, QVariant());
        }
    }
    // A row of segments is read with the caption of the row, or the title of the box it
    // stands in: "Auto" alone does not say what it sets.
    for (SegmentedWidget *row : window->findChildren<SegmentedWidget *>()) {
        if (row->isVisibleTo(window))
            describeSegments(row, captionOf(row, labels, window));
    }
}

void nameControlsByTheirCaptions()
{
    static QPointer<CaptionNames> names;
    if (!names) {
        names = new CaptionNames(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(names);
        QAccessible::installFactory(&accessibleOf);
        QAccessible::installUpdateHandler(&passOnWhatTheKeyboardDoes);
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
