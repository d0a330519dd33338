// The program's accessibility factory and update handler, and the interfaces the factory gives
// where Qt's would mislead a reader: a slider read as the value it shows, a drop-down with the
// caption it is read by, a text view's drawing area that claims no focus. The factory also gives
// the buttons' (ui/ButtonActions.h), the menus' (ui/MenuItemKeys.h), the splitter handles'
// (ui/MirroredSplitter.h), the focus claims'
// (ui/FocusClaims.h) and the fields' (ui/ReaderEdits.h) interfaces. The
// update handler passes every update on to the bridge but the focus events of a list that does
// not have the keyboard and those of a list amid a change of its rows, and tells a change of a
// name or description once; the focus given back as a menu or a window over it closes is told
// too.
#include "ui/AccessibleNames.h"
#include "ui/ButtonActions.h"
#include "ui/CaptionMarks.h"
#include "ui/FocusClaims.h"
#include "ui/MenuItemKeys.h"
#include "ui/MirroredSplitter.h"
#include "ui/QtInterfacePassage.h"
#include "ui/ReaderEdits.h"
#include "ui/RowsChangeTold.h"
#include "ui/SegmentedWidget.h"
#include "ui/SliderValue.h"
#include "ui/SortingHeader.h"
#include "ui/WhyOffLine.h"
#include "ui/WindowParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

using naming::describeSegments;
using naming::kCaptionLabel;
using naming::kDescribedByNoteAfter;
using naming::kDescribesSegments;
using naming::kNoteAfterOf;
using naming::kValueLabel;
using naming::placeOf;
using naming::plainCaption;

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
    const QRect place = placeOf(slider, parent);
    QLabel *nearest = nullptr;
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect at = placeOf(label, parent);
        if (!isSliderValue(label) || at.left() < place.right() || at.center().y() < place.top()
            || at.center().y() > place.bottom())
            continue;
        if (!nearest || at.left() < placeOf(nearest, parent).left())
            nearest = label;
    }
    if (nearest)
        return nearest;
    QWidget *window = slider->window();
    const QRect row = placeOf(slider, window);
    QWidget *next = nullptr;
    for (QWidget *widget : partsOfWindow<QWidget>(window)) {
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
        return plainCaption(label).simplified();
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text().simplified();
    if (auto *box = qobject_cast<const QAbstractSpinBox *>(widget))
        return box->text().simplified();
    return {};
}

// A slider read as the window shows it: its value text is the text shown beside it ("63 MB"),
// else what its position sets ("12 pt"), and the numbers of its value are those of its
// positions' texts (ui/SliderValue.h). Qt's bridge passes the value interface's numbers only, so
// the text goes with the description too where it says more than that number ("63 MB", not
// "151" beside a slider at 151, which a reader would hear twice at every step), and a change of
// it is sent as a change of the description, which a reader speaks for the focus. Its Increase
// and Decrease move it one position, as Up and Down do (ui/ReaderEdits.h).
class SliderWithValueText : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderWithValueText(QAbstractSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
        m_told = valueDescribed();
        QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [this, slider] {
            // After the slots that write the value line.
            QMetaObject::invokeMethod(
                slider,
                [this, slider] {
                    const QString now = valueDescribed();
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
            const QString value = valueDescribed();
            const QString own = QAccessibleWidget::text(t);
            if (value.isEmpty())
                return own;
            if (own.isEmpty() || own == value)
                return value;
            return own + QStringLiteral(", ") + value;
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return numberAt(slider()->value()); }
    // Off, it takes no value: Qt's bridge steps a control by its value too, whatever its state.
    void setCurrentValue(const QVariant &value) override
    {
        if (!slider()->isEnabled())
            return;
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

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found
            = QAccessibleWidget::relations(match);
        naming::addCaptionRelations(object(), match, found);
        return found;
    }

    // A step is one position, as Up and Down move it (ui/ReaderEdits.h).
    QStringList actionNames() const override
    {
        return withValueSteps(QAccessibleWidget::actionNames());
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (valueStepOf(name) != 0)
            return valueStepKeys(name);
        return QAccessibleWidget::keyBindingsForAction(name);
    }
    void doAction(const QString &name) override
    {
        const int step = valueStepOf(name);
        if (step == 0) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (slider()->isEnabled())
            slider()->triggerAction(step > 0 ? QAbstractSlider::SliderSingleStepAdd
                                             : QAbstractSlider::SliderSingleStepSub);
    }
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
        const QString sets = sliderPositionText(slider(), slider()->value());
        // Beside a slider whose positions say what they show, a line that holds no number is a
        // note (the keys window's tip about the Fn key), not its value.
        if (const QString shown = shownText(shownValueOf(slider()));
            !shown.isEmpty() && (sets.isEmpty() || numberShownIn(shown)))
            return shown;
        if (!sets.isEmpty())
            return sets;
        return QString::number(slider()->value());
    }

    // The value text where a reader does not hear it as the value's number already.
    QString valueDescribed() const
    {
        const QString text = valueText();
        return text == QString::number(currentValue().toDouble()) ? QString() : text;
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
        case QAccessible::Description: {
            // A note after it adds to the caption read as its description.
            const QString own = QAccessibleWidget::text(t);
            const bool note
                = !own.isEmpty() && own == combo()->property(kDescribedByNoteAfter).toString();
            if (!own.isEmpty() && !note)
                return own;
            // One with no value is named by its caption already.
            if (captionLabels().isEmpty() && !combo()->accessibleName().isEmpty()
                && !currentText().isEmpty())
                return note ? combo()->accessibleName() + u' ' + own : combo()->accessibleName();
            return own;
        }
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

    // Off, it opens no list: a reader would choose what the window has switched off.
    QStringList actionNames() const override
    {
        if (!combo()->isEnabled())
            return QAccessibleWidget::actionNames();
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
            if (!combo()->isEnabled())
                return;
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
        return labels.isEmpty() ? QString() : plainCaption(labels.first()).simplified();
    }
};

} // namespace

QString naming::dropDownCaption(const QComboBox *combo)
{
    if (!combo->accessibleName().isEmpty())
        return combo->accessibleName();
    for (const QLabel *label : combo->window()->findChildren<QLabel *>()) {
        if (label->buddy() == combo && label->isVisibleTo(combo->window()))
            return plainCaption(label).simplified();
    }
    if (const auto found = combo->property(kCaptionLabel).value<QPointer<QLabel>>())
        return plainCaption(found.data()).simplified();
    return {};
}

namespace {

// A window a reader hears as a notification (readAsNotification).
constexpr char kNotification[] = "mvNotification";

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

// A progress bar told as it is shown. One that only shows that work goes on (its range empty)
// has no value to tell and none to set: Qt's interface gives it the value -1 of 0..0, which a
// reader cannot read (one divides by the empty range), and offers to raise and lower it. It is
// told without a value, so that a reader reads it as a bar that is busy and offers no steps. A bar
// that counts tells its value, the least of its range before it has started (Qt tells -1 then),
// and a value a reader sets does nothing: only the work moves it.
class ProgressBarAsShown : public QtInterfacePassage, public QAccessibleValueInterface
{
public:
    ProgressBarAsShown(QProgressBar *bar, QAccessibleInterface *qt)
        : QtInterfacePassage(bar, qt)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return bar() && bar()->minimum() < bar()->maximum()
                ? static_cast<QAccessibleValueInterface *>(this)
                : nullptr;
        return QtInterfacePassage::interface_cast(type);
    }

    QVariant currentValue() const override
    {
        return bar() ? std::clamp(bar()->value(), bar()->minimum(), bar()->maximum()) : 0;
    }
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override { return bar() ? bar()->maximum() : 0; }
    QVariant minimumValue() const override { return bar() ? bar()->minimum() : 0; }
    QVariant minimumStepSize() const override
    {
        // A hundredth of the range: a reader speaks its share in whole hundredths.
        return bar() ? (bar()->maximum() - bar()->minimum()) / 100.0 : 0.0;
    }

private:
    QProgressBar *bar() const { return static_cast<QProgressBar *>(object()); }
};

// The program's own interfaces: drop-downs, sliders and progress bars as above, menus whose items
// say their keys as they show them (ui/MenuItemKeys.h), tab bars and lists whose current tab or
// cell claims the focus only with the keyboard (ui/FocusClaims.h), fields that take a reader's text
// and value as typed (ui/ReaderEdits.h), and a window of its own that is neither a dialog nor a
// main window is a window to a screen reader too, not a filler of another.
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
    if (auto *bar = qobject_cast<QProgressBar *>(widget); bar && !askingQtFor(widget)) {
        if (QAccessibleInterface *qt = qtInterfaceOf(widget))
            return new ProgressBarAsShown(bar, qt);
    }
    if (QAccessibleInterface *menu = menuWithShownKeys(widget))
        return menu;
    if (QAccessibleInterface *told = interfaceWithTruthfulFocus(widget))
        return told;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
        area && area->viewport() == widget && !qobject_cast<QAbstractItemView *>(area))
        return new ViewportFiller(widget);
    if (QAccessibleInterface *pressed = buttonPressedByItsActions(widget))
        return pressed;
    if (QAccessibleInterface *handle = handleMovedByItsValue(widget))
        return handle;
    if (QAccessibleInterface *field = fieldEditedAsTyped(widget))
        return field;
    // A caption and the list or text it names, each told of the other where they stand in
    // different containers (naming::addCaptionRelations).
    if ((qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractItemView *>(widget)
         || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget))
        && !askingQtFor(widget)) {
        if (QAccessibleInterface *qt = qtInterfaceOf(widget))
            return new QtInterfacePassage(widget, qt);
    }
    // A window made of a plain widget, the program's own or QWidget itself (not a frame, a
    // menu or another of Qt's, which have roles of their own).
    const QMetaObject *made = widget->metaObject();
    const bool plain = made == &QWidget::staticMetaObject
        || (made->superClass() == &QWidget::staticMetaObject
            && !QByteArray(made->className()).startsWith('Q'));
    if (widget->isWindow() && plain)
        return new QAccessibleWidget(widget,
                                     widget->property(kNotification).toBool()
                                         ? QAccessible::Notification
                                         : QAccessible::Window);
    return nullptr;
}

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

void readAsNotification(QWidget *window)
{
    window->setProperty(kNotification, true);
}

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

void naming::addCaptionRelations(const QObject *object, QAccessible::Relation match,
                                 QList<QPair<QAccessibleInterface *, QAccessible::Relation>> &found)
{
    const auto add = [&found](QWidget *other, QAccessible::Relation relation) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(other);
        const bool known = std::any_of(found.cbegin(), found.cend(), [&](const auto &r) {
            return r.first == face && (r.second & relation);
        });
        if (face && !known)
            found.append({face, relation});
    };
    const auto onScreenWith = [](const QWidget *a, const QWidget *b) {
        return a->window() == b->window() && a->isVisibleTo(a->window())
            && b->isVisibleTo(b->window());
    };
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget)
        return;
    if (match & QAccessible::Label) {
        // Qt's interface of a list tells no label at all, not even the one it is the buddy of.
        if (qobject_cast<const QAbstractItemView *>(widget)) {
            for (QLabel *label : widget->window()->findChildren<QLabel *>()) {
                if (label->buddy() == widget && onScreenWith(label, widget))
                    add(label, QAccessible::Label);
            }
        }
        if (const auto caption = widget->property(kCaptionLabel).value<QPointer<QLabel>>(); caption
            && caption->property(kCaptionOf).value<QPointer<QWidget>>().data() == widget
            && onScreenWith(caption, widget))
            add(caption, QAccessible::Label);
    }
    if (match & QAccessible::Labelled) {
        if (const auto control = widget->property(kCaptionOf).value<QPointer<QWidget>>(); control
            && control->property(kCaptionLabel).value<QPointer<QLabel>>().data() == widget
            && onScreenWith(control, widget))
            add(control, QAccessible::Labelled);
    }
}

void naming::installProgramInterfaces()
{
    QAccessible::installFactory(&accessibleOf);
    QAccessible::installUpdateHandler(&passOnWhatTheKeyboardDoes);
    QCoreApplication::instance()->installEventFilter(
        new FocusBackTold(QCoreApplication::instance()));
}

} // namespace ui
