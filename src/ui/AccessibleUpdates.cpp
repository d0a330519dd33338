// The program's handler of accessibility updates: it passes every update on to the bridge but the
// focus events of a list that does not have the keyboard and those of a list amid a change of its
// rows, and tells a change of a name or description once; the focus given back as a menu or a
// window over it closes is told too. Installed with the factory of the program's interfaces
// (ui/AccessibleInterfaces.cpp).
#include "ui/AccessibleInterfaces.h"
#include "ui/AccessibleNames.h"
#include "ui/CaptionMarks.h"
#include "ui/FocusClaims.h"
#include "ui/RowsChangeTold.h"
#include "ui/SegmentedWidget.h"
#include "ui/SortingHeader.h"
#include "ui/WhyOffLine.h"

#include <functional>
#include <utility>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTableView>

namespace ui {

namespace {

using naming::describeSegments;
using naming::kDescribesSegments;
using naming::kNoteAfterOf;
using naming::shownText;

// Sends `event` to the platform's bridge, past the program's handler.
void toTheBridge(QAccessibleEvent *event);

// The object the bridge was last told has the focus.
QPointer<QObject> focusTold;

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

// Qt's table tells a row selected or no longer selected by the row's first cell, which in a list
// of games is its picture, with no name: `event` is made to tell of the row's cell in the column
// the list's current cell stands in, where the list selects whole rows.
void tellRowByItsCurrentColumn(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    if ((type != QAccessible::SelectionAdd && type != QAccessible::SelectionRemove
         && type != QAccessible::Selection)
        || event->child() < 0)
        return;
    const auto *view = qobject_cast<QTableView *>(event->object());
    if (!view || view->selectionBehavior() != QAbstractItemView::SelectRows
        || !view->currentIndex().isValid())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(event->object());
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface *told = table ? list->child(event->child()) : nullptr;
    const QAccessibleTableCellInterface *cell = told ? told->tableCellInterface() : nullptr;
    const int column = view->currentIndex().column();
    if (!cell || cell->columnIndex() == column)
        return;
    QAccessibleInterface *named = table->cellAt(cell->rowIndex(), column);
    const int child = named ? list->indexOfChild(named) : -1;
    if (child >= 0)
        event->setChild(child);
}

// Passes the program's events on to the platform's bridge, but for three kinds. A list whose
// current row changes tells it as a focus event whether or not it has the keyboard (Qt 6.4's
// item views do), so a reader would say the rows of the lists that follow a choice, not the
// one chosen: only the list with the keyboard tells it. A change of a table's model has already
// been applied to its interface before the handler is called, and the bridge passes nothing of
// it on. A control's change of name or description is told once (tellChangeOnce). A list amid a
// change of its rows tells its selection and focus once the change is done (ui/RowsChangeTold.h),
// and a row selected is told by its cell that has a name (tellRowByItsCurrentColumn).
// Where a step of a pair of arrows notes the first control whose value it changed.
struct ValueWatch
{
    const QObject *besides = nullptr;
    QPointer<QObject> changed;
};
ValueWatch *valueWatch = nullptr;

void noteValueChange(const QAccessibleEvent *event)
{
    if (!valueWatch || valueWatch->changed || !event->object()
        || event->object() == valueWatch->besides)
        return;
    switch (event->type()) {
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
        valueWatch->changed = event->object();
        break;
    case QAccessible::NameChanged:
        if (qobject_cast<QLabel *>(event->object()))
            valueWatch->changed = event->object();
        break;
    default:
        break;
    }
}

// A line saying why settings are off that comes or changes while the keyboard stays where it is
// (the choice the user just made turned them off, a run that began holds them), or another note
// of what the change made, or a read-only field a button fills (ui::markAsHeardBeside): a reader
// hears the control with the keyboard, not a line beside it. That control is described by the line
// while it keeps the keyboard, which a reader speaks as the description changes, and has its own
// description back once it loses the keyboard or the line goes.
constexpr char kNoteGiven[] = "mvDescribedByNote";
// The note whose text kNoteGiven is: one that goes empty says nothing else of what it said.
constexpr char kNoteGivenBy[] = "mvDescribedByWhichNote";
constexpr char kOwnDescription[] = "mvOwnDescription";
constexpr char kNoteDescriptionEnd[] = "mvNoteDescriptionEnd";

void giveOwnDescriptionBack(QWidget *control)
{
    const QVariant given = control->property(kNoteGiven);
    if (!given.isValid())
        return;
    const QString own = control->property(kOwnDescription).toString();
    control->setProperty(kNoteGiven, QVariant());
    control->setProperty(kNoteGivenBy, QVariant());
    control->setProperty(kOwnDescription, QVariant());
    if (QObject *end = control->findChild<QObject *>(QLatin1String(kNoteDescriptionEnd),
                                                     Qt::FindDirectChildrenOnly)) {
        control->removeEventFilter(end);
        end->deleteLater();
    }
    if (control->accessibleDescription() == given.toString())
        control->setAccessibleDescription(own);
}

class NoteDescriptionEnd : public QObject
{
public:
    explicit NoteDescriptionEnd(QWidget *control)
        : QObject(control)
    {
        setObjectName(QLatin1String(kNoteDescriptionEnd));
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && watched->isWidgetType())
            giveOwnDescriptionBack(static_cast<QWidget *>(watched));
        return false;
    }
};

// The part of its window a note speaks of: the page of a stack it stands on (a page of the main
// window, of a tab), else its window.
const QWidget *partSpokenOf(const QWidget *note)
{
    for (const QWidget *w = note; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return w;
    }
    return note->window();
}

// What a reader hears of a note: a line as a sighted user reads it, a read-only field by its
// name (the caption beside it) and its text.
QString heardOfNote(QWidget *note)
{
    const QString shown = shownText(note);
    if (!qobject_cast<QLineEdit *>(note) || shown.isEmpty())
        return shown;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(note);
    const QString name = face ? face->text(QAccessible::Name).simplified() : QString();
    return name.isEmpty() ? shown : name + u' ' + shown;
}

void describeKeyboardByNote(QWidget *note)
{
    QMetaObject::invokeMethod(
        note,
        [note, noted = focusTold] {
            QWidget *focus = QApplication::focusWidget();
            // The keyboard was in a window gone since (a file dialog that filled the field): it
            // is back where that window was opened, and told there before this.
            const QObject *stays = noted ? noted.data() : focusTold.data();
            // The keyboard moved with the line (a page or a window that came with it): a reader
            // hears where it went and reads the line there. And a note of a page says nothing of
            // a control beside the page (the games list, as another game fills the page).
            if (!focus || focus != stays || !partSpokenOf(note)->isAncestorOf(focus))
                return;
            const QString text = heardOfNote(note);
            const QVariant given = focus->property(kNoteGiven);
            // A note that goes is often emptied as it is hidden (a list of tracks no longer
            // ticked): it is known by itself then, not by a text it no longer shows.
            const bool givenByThis = given.isValid()
                && focus->property(kNoteGivenBy).value<QPointer<QObject>>() == note;
            if (!note->isVisible() || text.isEmpty() || !heardBesideTheKeyboard(note)) {
                if (givenByThis)
                    giveOwnDescriptionBack(focus);
                return;
            }
            if (given.isValid() && given.toString() == text)
                return;
            if (!given.isValid()) {
                focus->setProperty(kOwnDescription, focus->accessibleDescription());
                new NoteDescriptionEnd(focus);
            }
            focus->setProperty(kNoteGiven, text);
            focus->setProperty(kNoteGivenBy, QVariant::fromValue(QPointer<QObject>(note)));
            focus->setAccessibleDescription(text);
        },
        Qt::QueuedConnection);
}

void passOnWhatTheKeyboardDoes(QAccessibleEvent *event)
{
    noteValueChange(event);
    if (auto *note = qobject_cast<QLabel *>(event->object()); note && event->child() < 0
        && (event->type() == QAccessible::NameChanged || event->type() == QAccessible::ObjectShow
            || event->type() == QAccessible::ObjectHide)
        && mayBeHeardBeside(note))
        describeKeyboardByNote(note);
    // A field filled where it was empty, or emptied, is told as text inserted or removed.
    if (auto *field = qobject_cast<QLineEdit *>(event->object()); field && field->isReadOnly()
        && (event->type() == QAccessible::TextUpdated || event->type() == QAccessible::TextInserted
            || event->type() == QAccessible::TextRemoved)
        && mayBeHeardBeside(field))
        describeKeyboardByNote(field);
    if (event->type() == QAccessible::TableModelChanged || heldBackAmidRowsChange(event))
        return;
    tellRowByItsCurrentColumn(event);
    // A column header with the keyboard is heard as its current column's header, which is where
    // a reader finds it among its list's parts; the header itself is no part of its list.
    if (auto *header = qobject_cast<SortingHeader *>(event->object());
        header && event->type() == QAccessible::Focus) {
        if (!hasTheKeyboard(header))
            return;
        focusTold = header;
        if (QAccessibleInterface *part = headerPartOf(header, header->currentSection())) {
            QAccessibleEvent told(part, QAccessible::Focus);
            toTheBridge(&told);
        }
        return;
    }
    if (event->type() == QAccessible::Focus) {
        if (auto *view = qobject_cast<QAbstractItemView *>(event->object());
            view && !hasTheKeyboard(view))
            return;
        focusTold = event->object();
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
    // So does the control it is the note after.
    if (const auto control = label->property(kNoteAfterOf).value<QPointer<QWidget>>())
        naming::describeByNoteAfter(control.data(), label);
}

void toTheBridge(QAccessibleEvent *event)
{
    // The bridge is reached through the update without a handler of its own.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&passOnWhatTheKeyboardDoes);
}

// The keyboard back where it was as a menu closes, or as a window closes over its own (a
// wizard opened with open()): Qt gives the widget the focus again without telling the bridge, so
// a reader was left on the item or the window gone and said nothing of where the keyboard is.
// Told as Tab tells it, unless Qt told it itself.
class FocusBackTold : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            return false;
        // Once Qt has done with the focus, and only if it did not tell it.
        QMetaObject::invokeMethod(
            this,
            [widget = QPointer<QWidget>(static_cast<QWidget *>(watched))] {
                if (!widget || !widget->hasFocus() || focusTold == widget.data()
                    || QApplication::activePopupWidget())
                    return;
                QAccessibleEvent told(widget.data(), QAccessible::Focus);
                QAccessible::updateAccessibility(&told);
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void tellNotificationAgain(QWidget *window)
{
    // After the change of its text is told (tellChangeOnce), so that a reader that keeps the
    // names it was told reads the new one.
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (!window->isVisible())
                return;
            QAccessibleEvent shown(window, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        },
        Qt::QueuedConnection);
}

QObject *valueChangedBy(const std::function<void()> &step, const QObject *besides)
{
    ValueWatch watch {besides, {}};
    ValueWatch *outer = std::exchange(valueWatch, &watch);
    step();
    valueWatch = outer;
    return watch.changed;
}

QString valueAsRead(QObject *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {};
    if (qobject_cast<QLabel *>(control))
        return face->text(QAccessible::Name).simplified();
    if (const QString value = face->text(QAccessible::Value).simplified(); !value.isEmpty())
        return value;
    if (QAccessibleValueInterface *value = face->valueInterface())
        return value->currentValue().toString();
    if (QAccessibleTextInterface *text = face->textInterface())
        return text->text(0, text->characterCount()).simplified();
    return {};
}

void naming::installProgramInterfaces()
{
    QAccessible::installFactory(&accessibleOf);
    QAccessible::installUpdateHandler(&passOnWhatTheKeyboardDoes);
    QCoreApplication::instance()->installEventFilter(
        new FocusBackTold(QCoreApplication::instance()));
}

} // namespace ui
