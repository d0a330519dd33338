#pragma once

// What the naming walk (ui/AccessibleNames.cpp) and the program's accessible interfaces
// (ui/AccessibleInterfaces.cpp) share: the marks the walk leaves on a control for its interface to
// read, the reading of a caption, and the installing of the interfaces.

#include <QAccessible>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace ui {

class SegmentedWidget;

namespace naming {

// The label whose text a slider's value is read as.
inline constexpr char kValueLabel[] = "mvValueLabel";
// The caption of a control that stands where Qt's own rule (a label of the same container whose
// buddy it is) does not find it.
inline constexpr char kCaptionLabel[] = "mvCaptionLabel";
// The control a label was taken as the caption of: its buddy, or the control it names from
// another container, where Qt's own rule does not find it. Such a control is marked with its
// label (kCaptionLabel).
inline constexpr char kCaptionOf[] = "mvCaptionOf";
// The label a row of segments is described by, which it follows as the label changes.
inline constexpr char kDescribesSegments[] = "mvDescribesSegments";

// The label just after a control in its row that the control is described by (its unit, the
// kind of disk a size makes), which the description follows as the label changes; and the
// description so given, on the control.
inline constexpr char kNoteAfterOf[] = "mvNoteAfterOf";
inline constexpr char kDescribedByNoteAfter[] = "mvDescribedByNoteAfter";

// A button's, check box's or group box's caption as a reader says it: without its access key
// ("&&" is one "&"). Qt shows no markup in these.
QString plainCaption(const QString &text);
// A label's text as a reader says it: as the label shows it, its markup read where it reads it as
// markup, its access key left out where it has a buddy; a "&" of a name in a label without one,
// or a name that looks like markup in a label of plain text, stays as it is written.
QString plainCaption(const QLabel *label);
// A tool tip as a reader says it: its markup read where Qt shows it as markup.
QString plainToolTip(const QString &tip);
// The place of `widget` in `window`, as it is read: mirrored in a mirrored window, where "left"
// is where a line starts.
QRect placeOf(const QWidget *widget, const QWidget *window);
// Describes the segments of `row` by `caption`, else by the title of the box the row stands in.
void describeSegments(SegmentedWidget *row, QLabel *caption);
// Describes `control` by the text `note` shows after it, in place of the one that note gave
// before; a description of the control's own stays.
void describeByNoteAfter(QWidget *control, const QLabel *note);

// The caption a drop-down is read by: its own name, else its label's text.
QString dropDownCaption(const QComboBox *combo);
// Adds to `found` the relations of `object` that the marks above give and Qt's own rule does not:
// a control named by a caption of another container is labelled by it, and the caption is the
// label for the control, while both are on screen.
void addCaptionRelations(const QObject *object, QAccessible::Relation match,
                         QList<QPair<QAccessibleInterface *, QAccessible::Relation>> &found);
// Installs the program's accessibility factory and its handler of accessibility updates.
void installProgramInterfaces();

} // namespace naming

} // namespace ui
