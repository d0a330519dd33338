// The program's accessibility factory and the interfaces it gives where Qt's would mislead a
// reader: a slider read as the value it shows, a drop-down with the caption it is read by, a text
// view's drawing area that claims no focus. The factory also gives the buttons'
// (ui/ButtonActions.h), the menus' (ui/MenuItemKeys.h), the splitter handles'
// (ui/MirroredSplitter.h), the focus claims' (ui/FocusClaims.h) and the fields'
// (ui/ReaderEdits.h) interfaces. The handler of updates is ui/AccessibleUpdates.cpp.
#include "ui/AccessibleInterfaces.h"

#include "ui/AccessibleNames.h"
#include "ui/ButtonActions.h"
#include "ui/CaptionMarks.h"
#include "ui/FocusClaims.h"
#include "ui/MenuItemKeys.h"
#include "ui/MirroredSplitter.h"
#include "ui/QtInterfacePassage.h"
#include "ui/ReaderEdits.h"
#include "ui/SliderValue.h"
#include "ui/WindowParts.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

using naming::kCaptionLabel;
using naming::kDescribedByNoteAfter;
using naming::kValueLabel;
using naming::placeOf;
using naming::plainCaption;
using naming::shownText;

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

} // namespace

QString naming::shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return plainCaption(label).simplified();
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text().simplified();
    if (auto *box = qobject_cast<const QAbstractSpinBox *>(widget))
        return box->text().simplified();
    return {};
}

namespace {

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

} // namespace

// The program's own interfaces: drop-downs, sliders and progress bars as above, menus whose items
// say their keys as they show them (ui/MenuItemKeys.h), tab bars and lists whose current tab or
// cell claims the focus only with the keyboard (ui/FocusClaims.h), fields that take a reader's text
// and value as typed (ui/ReaderEdits.h), and a window of its own that is neither a dialog nor a
// main window is a window to a screen reader too, not a filler of another.
QAccessibleInterface *naming::accessibleOf(const QString &, QObject *object)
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

void readAsNotification(QWidget *window)
{
    window->setProperty(kNotification, true);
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

} // namespace ui
