/*
 * Builds and runs the dialog that edits one game's AUTOEXEC settings on four stacked pages,
 * switched by checkable toolbar actions. openFor() creates the dialog, connects its result and
 * calls showFor(), which copies the game into m_game; showValue() then fills the controls from an
 * AutoexecEdit, and readValue() writes back only what the user changed. To tell the two apart,
 * filling the controls must not look like an edit: it runs under signal blockers or relies on
 * signals that only the user raises, while the touched flags, m_shownRows and m_shownPath hold the
 * starting point. accept() refuses an unusable drive letter, and only warns about lines that runs
 * leave out and about a PATH with hidden characters. The text size and the last chosen page go
 * straight into App, apart from the edited value.
 */
#include "settings/autoexec/AutoexecEditorDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/DateTest.h"
#include "platform/SpecialFolders.h"
#include "settings/autoexec/AutoexecTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/Captions.h"
#include "ui/CleanedLine.h"
#include "ui/ControlFit.h"
#include "ui/DefaultsTarget.h"
#include "ui/DialogKeys.h"
#include "ui/KeyboardTexts.h"
#include "ui/ListToolTips.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"
#include "ui/RowsChangeTold.h"
#include "ui/RowsLeftEmpty.h"
#include "ui/SliderValue.h"
#include "ui/TextSizeControl.h"
#include "ui/TileKeys.h"
#include "ui/ToolTipText.h"
#include "ui/WhyOffLine.h"
#include "ui/WindowFit.h"

namespace settings {

namespace {

// The values serve as indexes into m_pages and into the list of m_pageActions, so the icons, the
// action names and the addWidget() calls in the constructor must keep this order.
enum Page { LinesPage, PathPage, VersionPage, DatePage };

// The size is a share of the label's own font, so the note follows the application's font: at 10
// points it comes out at 8.5.
QLabel *smallLabel(const QString &name, QWidget *parent)
{
    auto *label = new ui::MeasuredLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

QLabel *plainLabel(const QString &name, QWidget *parent)
{
    auto *label = new ui::MeasuredLabel(parent);
    label->setObjectName(name);
    return label;
}

QString joinedLines(std::initializer_list<QString> texts)
{
    return QStringList(texts).join(core::lineBreak);
}

// The date page's item shows today's day of the month on a small calendar sheet.
QIcon dayOfMonthIcon(int day)
{
    // The day is captured by value, so the drawing function does not depend on this function's
    // parameter still being there when it is called.
    return ui::drawnIcon(QSize(32, 32), [day](QPainter &painter, QIcon::Mode) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::darkGray, 1.5));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(3, 4, 26, 25), 3, 3);
        painter.setBrush(QColor(200, 40, 40));
        painter.drawRect(QRectF(3, 4, 26, 7));
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(3, 11, 26, 18), Qt::AlignCenter, QString::number(day));
    });
}

QToolButton *sizeButton(const QString &name, bool larger, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("A"));
    button->setAutoRaise(true);
    button->setAccessibleName(larger ? ui::LargerTextText() : ui::SmallerTextText());
    QFont font = button->font();
    // Scaled from the button's own font: with 10 points the small letter is drawn at 8 and the
    // large one at 13.
    font.setPointSizeF(font.pointSizeF() * (larger ? 1.3 : 0.8));
    button->setFont(font);
    return button;
}

QSlider *sizeSlider(const QString &name, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setAccessibleName(core::MnWndwFontSizeText());
    // A slider position is an index into kTextSizes, not a size in points: six sizes give the
    // positions 0 to 5.
    slider->setRange(0, static_cast<int>(kTextSizes.size()) - 1);
    slider->setPageStep(1);
    // Without tracking, valueChanged comes when the handle is let go, not at each position passed,
    // so the lists get their new font once per drag.
    slider->setTracking(false);
    slider->setMinimumWidth(76);
    ui::readSliderPositionsAs(slider, ui::textSizeAt);
    return slider;
}

// A page's text-size control: the small letter, the slider and the large letter over the
// caption that names them, as every window with a text size shows it.
QVBoxLayout *sizeControl(QToolButton *smaller, QSlider *slider, QToolButton *larger,
                         QLabel *caption)
{
    auto *row = new QHBoxLayout;
    row->addWidget(smaller);
    row->addWidget(slider);
    row->addWidget(larger);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(false);
    // The buddy ties the caption to the slider, the middle one of the three controls; the two
    // letter buttons carry accessible names of their own.
    caption->setBuddy(slider);
    auto *column = new QVBoxLayout;
    column->addLayout(row);
    column->addWidget(caption);
    return column;
}

} // namespace

// The order of the steps matters: the pages are built first, as retranslate() writes into controls
// of all four, and buildLinesPage() comes before buildDatePage(), which connects the size controls
// of both. The dialog shows no game until showFor() is called.
AutoexecEditorDialog::AutoexecEditorDialog(QWidget *parent)
    : ValueDialog(parent)
    , m_toolbar(new QToolBar(this))
    , m_pageActions(new QActionGroup(this))
    , m_pages(new QStackedWidget(this))
    , m_clearButton(new QPushButton(this))
    , m_okButton(buttons()->button(QDialogButtonBox::Ok))
    , m_cancelButton(buttons()->button(QDialogButtonBox::Cancel))
{
    setObjectName(QStringLiteral("EditAutoexeGame"));
    buttons()->setObjectName(QStringLiteral("AutoexecButtons"));
    m_okButton->setObjectName(QStringLiteral("AutoButton0"));
    m_cancelButton->setObjectName(QStringLiteral("AutoButton1"));
    m_okButton->setDefault(true);
    m_clearButton->setObjectName(QStringLiteral("EditAutoBtn0"));
    // An auto-default button would take over Return while it has the focus; switched off here, it
    // leaves Return to OK.
    m_clearButton->setAutoDefault(false);
    // The reset role neither accepts nor rejects, so the dialog stays open after a click and the
    // emptied list can still be cancelled.
    buttons()->addButton(m_clearButton, QDialogButtonBox::ResetRole);
    connect(m_clearButton, &QPushButton::clicked, this, &AutoexecEditorDialog::clearLines);
    // The Edit menu's reset empties the lines too, after asking.
    ui::offerDefaults(this,
                      {{},
                       [this](bool) {
                           // The title comes from m_game when the question is asked, so it names
                           // the game shown at that moment and not the empty one of construction.
                           startup::ResetQuestionInputs inputs;
                           inputs.gameTitle = m_game.GameTitle.toString();
                           return startup::resetQuestionText(startup::ResetQuestion::AutoexecLines,
                                                             inputs);
                       },
                       [this](bool) { clearLines(); }});

    m_toolbar->setObjectName(QStringLiteral("AutoeToolbar701"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setMovable(false);
    m_pageActions->setExclusive(true);
    const QIcon icons[] = {ui::standardIcon(style(), QStyle::SP_FileIcon),
                           ui::standardIcon(style(), QStyle::SP_DirIcon),
                           ui::standardIcon(style(), QStyle::SP_ComputerIcon),
                           dayOfMonthIcon(QDate::currentDate().day())};
    const char *names[] = {"AeTbAuto", "AeTbPath", "AeTbDosv", "AeTbDate"};
    for (int page = 0; page < 4; ++page) {
        QAction *action = m_toolbar->addAction(icons[page], QString());
        action->setObjectName(QLatin1String(names[page]));
        action->setCheckable(true);
        m_pageActions->addAction(action);
        // triggered comes from the user's choice but not from setChecked(), so showPage() can tick
        // an action without choosePage() recording that page as the user's. The page number is
        // captured by value because the loop variable is gone by the time the action is used.
        connect(action, &QAction::triggered, this, [this, page] { choosePage(page); });
    }
    // The toolbar's buttons carry the names of their actions.
    for (QAction *action : m_pageActions->actions()) {
        // widgetForAction() returns null where the toolbar holds no widget for the action, hence
        // the test.
        if (QWidget *button = m_toolbar->widgetForAction(action))
            button->setObjectName(action->objectName() + QStringLiteral("Button"));
    }
    ui::reachToolbarByKeyboard(m_toolbar);

    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_pages->addWidget(buildLinesPage());
    m_pages->addWidget(buildPathPage());
    m_pages->addWidget(buildVersionPage());
    m_pages->addWidget(buildDatePage());

    contentLayout()->addWidget(m_toolbar);
    // Hidden until showValue() knows from m_offers whether the emulator is refused the version
    // page or the date page.
    m_pagesWhy = ui::whyOffLine(QStringLiteral("AutoePagesWhyLabel"), this);
    m_pagesWhy->hide();
    contentLayout()->addWidget(m_pagesWhy);
    contentLayout()->addWidget(m_pages, 1);

    // The run reports both its start and its end through runningChanged, and showDateControls()
    // then works out the test button anew, so a second test cannot be started from it while one is
    // running.
    m_dateTest = new emulator::AuxiliaryRun(this);
    connect(m_dateTest, &emulator::AuxiliaryRun::runningChanged, this,
            &AutoexecEditorDialog::showDateControls);

    // The builders leave most captions empty; this first call fills them, and changeEvent() calls
    // it again for a new language.
    retranslate();
    showPage(LinesPage);
}

QWidget *AutoexecEditorDialog::buildLinesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("AutoexecLinesPage"));
    auto *layout = new QVBoxLayout(page);

    m_runBox = new QCheckBox(page);
    m_runBox->setObjectName(QStringLiteral("AeCb"));
    layout->addWidget(m_runBox);

    m_lines = new QListWidget(page);
    m_lines->setObjectName(QStringLiteral("AutoeListbox"));
    m_lines->setAccessibleName(ui::AutoexecLinesText());
    m_lines->setAccessibleDescription(ui::AutoexecLinesMoveText());
    // Dragging moves rows inside this list only. The order of the rows is the order in which the
    // lines are stored, so a move alone counts as a change in readValue().
    m_lines->setDragDropMode(QAbstractItemView::InternalMove);
    m_lines->setDefaultDropAction(Qt::MoveAction);
    ui::moveRowsByKeys(m_lines);
    ui::leaveRowsByTabAtTheEnds(m_lines);
    ui::dropRowsLeftEmpty(m_lines);
    m_lines->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                             | QAbstractItemView::EditKeyPressed);
    // With no horizontal scroll bar a long line ends in an ellipsis; showValue() and
    // takeEditedRow() put its whole text into the tool tip.
    m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lines->setTextElideMode(Qt::ElideRight);
    m_lines->setMinimumSize(300, 140);
    ui::keepRowsInSight(m_lines);
    layout->addWidget(m_lines, 1);
    // An edited row stays one line: a control character is taken out, and a pasted line break
    // ends the row as Return does, its lines following in rows of their own. Joined, two
    // commands would run as one wrong command.
    connect(m_lines, &QListWidget::itemChanged, this, &AutoexecEditorDialog::takeEditedRow);
    // The lines' width is bounded by the screen's, which a new resolution changes.
    ui::refitForScreenRoom(this, this, [this] { fitLinesWidth(); });
    // The add button depends on the number of rows and the remove button on the current row, so
    // both kinds of change lead to updateLineButtons(). Clearing the list resets the model without
    // a rowsRemoved signal, which is why clearLines() makes the call itself.
    connect(m_lines, &QListWidget::currentRowChanged, this,
            &AutoexecEditorDialog::updateLineButtons);
    connect(m_lines->model(), &QAbstractItemModel::rowsRemoved, this,
            &AutoexecEditorDialog::updateLineButtons);
    connect(m_lines->model(), &QAbstractItemModel::rowsInserted, this,
            &AutoexecEditorDialog::updateLineButtons);

    auto *row = new QHBoxLayout;
    m_addButton = new QPushButton(QStringLiteral("+"), page);
    m_addButton->setObjectName(QStringLiteral("AddLineBtn0"));
    m_removeButton = new QPushButton(QStringLiteral("-"), page);
    m_removeButton->setObjectName(QStringLiteral("AddLineBtn1"));
    for (QPushButton *button : {m_addButton, m_removeButton}) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(m_addButton, &QPushButton::clicked, this, &AutoexecEditorDialog::addLine);
    connect(m_removeButton, &QPushButton::clicked, this, &AutoexecEditorDialog::removeLine);
    row->addStretch(1);

    // In m_sizeButtons an even index is the smaller letter and an odd one the larger: 0 and 1
    // belong to this page, 2 and 3 to the date page. buildDatePage() works out the direction of a
    // step from that.
    m_sizeButtons[0] = sizeButton(QStringLiteral("SizeCanvas0"), false, page);
    m_slider1 = sizeSlider(QStringLiteral("Slider1"), page);
    m_sizeButtons[1] = sizeButton(QStringLiteral("SizeCanvas1"), true, page);
    m_sizeLabels[0] = smallLabel(QStringLiteral("SizeLabel"), page);
    row->addLayout(sizeControl(m_sizeButtons[0], m_slider1, m_sizeButtons[1], m_sizeLabels[0]));
    layout->addLayout(row);
    return page;
}

QWidget *AutoexecEditorDialog::buildPathPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("AutoexecPathPage"));
    auto *layout = new QVBoxLayout(page);

    m_pathTitle = plainLabel(QStringLiteral("AutoeStatictext0"), page);
    layout->addWidget(m_pathTitle);
    auto *pathRow = new QHBoxLayout;
    pathRow->setSpacing(0);
    auto *prefix = new QLineEdit(QStringLiteral("PATH=%PATH%;"), page);
    prefix->setObjectName(QStringLiteral("EditField1"));
    // The prefix is shown for reading only: readValue() takes the text of m_pathField, so
    // "PATH=%PATH%;" never becomes part of the stored path.
    prefix->setReadOnly(true);
    // The fixed start of the line is told from the field that follows it.
    prefix->setAccessibleDescription(prefix->text());
    prefix->setFixedWidth(ui::fieldWidthFor(prefix, prefix->text()));
    m_pathField = new QLineEdit(page);
    m_pathField->setObjectName(QStringLiteral("AutoEditField0"));
    pathRow->addWidget(prefix);
    pathRow->addWidget(m_pathField, 1);
    layout->addLayout(pathRow);
    connect(m_pathField, &QLineEdit::textEdited, this, &AutoexecEditorDialog::cleanPathField);
    m_pathNote = smallLabel(QStringLiteral("AutoeSubtext0"), page);
    layout->addWidget(m_pathNote);

    m_driveBlock = new QWidget(page);
    m_driveBlock->setObjectName(QStringLiteral("SystemDriveBlock"));
    auto *block = new QVBoxLayout(m_driveBlock);
    block->setContentsMargins(0, 12, 0, 0);
    m_driveTitle = plainLabel(QStringLiteral("AutoeStatictext2"), m_driveBlock);
    block->addWidget(m_driveTitle);
    auto *driveRow = new QHBoxLayout;
    m_driveCaption = plainLabel(QStringLiteral("AutoeStatictext3"), m_driveBlock);
    m_drivePopup = new QComboBox(m_driveBlock);
    m_drivePopup->setObjectName(QStringLiteral("PathPopup"));
    // Two empty items hold the places until retranslate() names them: index 0 is drive Z, index 1
    // is another letter. The rest of the code tests these indexes and not the texts, so a change
    // of language does no harm.
    m_drivePopup->addItems({QString(), QString()});
    m_letterField = new QLineEdit(m_driveBlock);
    m_letterField->setObjectName(QStringLiteral("AutoEditField1"));
    // Room for a second character lets a new letter be typed beside the old one;
    // cleanLetterField() then cuts the text back to a single letter.
    m_letterField->setMaxLength(2);
    m_letterField->setFixedWidth(ui::fieldWidthFor(m_letterField, QStringLiteral("WW")));
    m_colon = plainLabel(QStringLiteral("AutoeStatictext4"), m_driveBlock);
    m_colon->setText(QStringLiteral(":"));
    driveRow->addWidget(m_driveCaption);
    driveRow->addWidget(m_drivePopup);
    driveRow->addWidget(m_letterField);
    driveRow->addWidget(m_colon);
    driveRow->addStretch(1);
    block->addLayout(driveRow);
    m_driveNote = smallLabel(QStringLiteral("AutoeSubtext2"), m_driveBlock);
    block->addWidget(m_driveNote);
    layout->addWidget(m_driveBlock);
    layout->addStretch(1);
    // activated is raised by the user's choice and not by setCurrentIndex(), so filling the popup
    // in showValue() does not mark the drive as touched.
    connect(m_drivePopup, &QComboBox::activated, this, [this] {
        m_driveTouched = true;
        // Choosing "Other:" for the default drive starts from no letter rather than Z.
        showSystemDriveControls();
    });
    // textEdited is not raised by setText(), so neither showValue() nor the correction inside
    // cleanLetterField() calls the slot again.
    connect(m_letterField, &QLineEdit::textEdited, this, &AutoexecEditorDialog::cleanLetterField);
    return page;
}

QWidget *AutoexecEditorDialog::buildVersionPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("AutoexecVersionPage"));
    auto *layout = new QGridLayout(page);
    m_versionRadios = new QButtonGroup(page);
    auto *defaultRadio = new QRadioButton(page);
    defaultRadio->setObjectName(QStringLiteral("DosVerRadio0"));
    auto *customRadio = new QRadioButton(page);
    customRadio->setObjectName(QStringLiteral("DosVerRadio1"));
    // The ids 0 and 1 stand for the default and the custom version; checkedId() == 1 is how the
    // custom one is recognised further down.
    m_versionRadios->addButton(defaultRadio, 0);
    m_versionRadios->addButton(customRadio, 1);
    layout->addWidget(defaultRadio, 0, 0, 1, 6);
    layout->addWidget(customRadio, 1, 0);
    for (int i = 0; i < 3; ++i) {
        m_versionPopups[i] = new QComboBox(page);
        m_versionPopups[i]->setObjectName(QStringLiteral("VersionPopup%1").arg(i));
        m_versionPopups[i]->setAccessibleDescription(ui::DigitText().arg(i + 1));
        // The first popup starts at 1 and the two others at 0, so a major digit sits at row digit
        // - 1 and a minor digit at its own row: 6.22 is rows 5, 2 and 2. showValue() relies on
        // this.
        const int first = i == 0 ? 1 : 0;
        const int last = i == 0 ? 8 : 9;
        for (int digit = first; digit <= last; ++digit)
            m_versionPopups[i]->addItem(QString::number(digit));
        connect(m_versionPopups[i], &QComboBox::activated, this,
                [this, i] { chooseVersionDigit(i); });
    }
    m_versionPoint = plainLabel(QStringLiteral("AutoeStatictext1"), page);
    m_versionPoint->setText(QStringLiteral("."));
    m_versionPoint->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_versionPopups[0], 1, 1);
    layout->addWidget(m_versionPoint, 1, 2);
    layout->addWidget(m_versionPopups[1], 1, 3);
    layout->addWidget(m_versionPopups[2], 1, 4);
    layout->setColumnStretch(5, 1);
    m_versionNote = smallLabel(QStringLiteral("AutoeSubtext1"), page);
    layout->addWidget(m_versionNote, 2, 0, 1, 6);
    layout->setRowStretch(3, 1);
    // idClicked answers clicks only; showValue() sets the radio buttons itself and then calls
    // showVersionControls().
    connect(m_versionRadios, &QButtonGroup::idClicked, this, [this] { showVersionControls(); });
    return page;
}

QWidget *AutoexecEditorDialog::buildDatePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("AutoexecDatePage"));
    auto *layout = new QVBoxLayout(page);
    m_dateRadios = new QButtonGroup(page);
    m_dateRadios->setExclusive(true);
    for (int i = 0; i < 2; ++i) {
        auto *radio = new QRadioButton(page);
        radio->setObjectName(QStringLiteral("DosVerDateRadio%1").arg(i));
        // The id is the value stored as dateWhich, 0 or 1, so readValue() can take checkedId() as
        // it is.
        m_dateRadios->addButton(radio, i);
        layout->addWidget(radio);
    }
    connect(m_dateRadios, &QButtonGroup::idClicked, this, [this] { showDateControls(); });
    m_dateNote = smallLabel(QStringLiteral("AutoeSubtext3"), page);
    m_dateNote->setContentsMargins(20, 0, 0, 0);
    // It gives the date as DOS reads it, a day put back into a shorter month too (chooseDate).
    ui::markAsHeardBeside(m_dateNote);
    layout->addWidget(m_dateNote);

    auto *lists = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_dateLists[i] = new QListWidget(page);
        m_dateLists[i]->setObjectName(QStringLiteral("ListboxDate%1").arg(i));
        // The lists hold the years, the months and the days, in that order.
        m_dateLists[i]->setAccessibleName(i == 0       ? ui::YearText()
                                              : i == 1 ? ui::MonthText()
                                                       : ui::DayText());
        m_dateLists[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_dateLists[i]->setMinimumHeight(100);
        ui::keepRowsInSight(m_dateLists[i]);
        connect(m_dateLists[i], &QListWidget::currentRowChanged, this,
                [this, i] { chooseDate(i); });
    }
    // A year sits at row year - kFirstYear, which makes 1980 row 0 and 2021 row 41. showValue()
    // and chooseDate() convert with the same offset, so the list must stay without gaps and in
    // rising order.
    for (int year = kFirstYear; year <= kLastYear; ++year)
        m_dateLists[0]->addItem(QString::number(year));
    // Twelve empty rows are made here, because retranslate() sets the text of existing items and
    // needs item(0) to item(11) to be there.
    for (int month = 1; month <= 12; ++month)
        m_dateLists[1]->addItem(QString());
    // All 31 days stay in the list for good. showDaysOfMonth() only hides the surplus, so a day is
    // at row day - 1 in every month.
    for (int day = 1; day <= 31; ++day)
        m_dateLists[2]->addItem(QString::number(day));
    // At a large text size the lists widen to their longest month and year, never "19...".
    for (QListWidget *list : m_dateLists)
        ui::keepCutRowToolTips(list);
    // Month, day and year from left to right.
    lists->addWidget(m_dateLists[1], 3);
    lists->addWidget(m_dateLists[2], 2);
    lists->addWidget(m_dateLists[0], 2);
    layout->addLayout(lists, 1);

    auto *row = new QHBoxLayout;
    m_sizeButtons[2] = sizeButton(QStringLiteral("SizeCanvas2"), false, page);
    m_slider2 = sizeSlider(QStringLiteral("Slider2"), page);
    m_sizeButtons[3] = sizeButton(QStringLiteral("SizeCanvas3"), true, page);
    m_sizeLabels[1] = smallLabel(QStringLiteral("DateSizeLabel"), page);
    row->addLayout(sizeControl(m_sizeButtons[2], m_slider2, m_sizeButtons[3], m_sizeLabels[1]));
    row->addStretch(1);
    m_testButton = new QPushButton(page);
    m_testButton->setObjectName(QStringLiteral("EditAutoBtn1"));
    m_testButton->setAutoDefault(false);
    row->addWidget(m_testButton);
    layout->addLayout(row);
    connect(m_testButton, &QPushButton::clicked, this, &AutoexecEditorDialog::testDate);

    // The controls of both pages are connected here because this is the last page built; the first
    // two buttons and m_slider1 exist only once buildLinesPage() has run. Buttons 0 and 2 step
    // down, 1 and 3 step up.
    for (int i = 0; i < 4; ++i)
        connect(m_sizeButtons[i], &QToolButton::clicked, this,
                [this, i] { setTextSize(steppedTextSize(App.ShTSize[1], i % 2 == 0 ? -1 : 1)); });
    for (QSlider *slider : {m_slider1, m_slider2})
        connect(slider, &QSlider::valueChanged, this,
                [this](int step) { setTextSize(kTextSizes[std::clamp(step, 0, 5)]); });
    return page;
}

// Only texts are replaced: rows, selections, radio buttons and touched flags stay, so the language
// can change in the middle of an edit without losing anything the user has entered.
void AutoexecEditorDialog::retranslate()
{
    // Each second of two controls under one caption: the caption names the first.
    m_pathField->setAccessibleName(ui::PathAdditionsText());
    m_letterField->setAccessibleName(ui::OtherDriveLetterText());
    // The actions come back in the order they were added, which is the order of Page.
    const QList<QAction *> actions = m_pageActions->actions();
    actions[0]->setText(QStringLiteral("AUTOEXEC.BAT"));
    actions[1]->setText(PathToolbText());
    actions[2]->setText(DosVerTitleText());
    actions[3]->setText(DosVerDateText());
    m_cancelButton->setText(core::CancelText());
    m_okButton->setText(core::OkButtonText());
    m_clearButton->setText(AutoeWndw3Text());

    m_runBox->setText(runLinesCaption(m_slot, ui::captionValue(m_game.GameTitle.toString())));
    setWindowTitle(
        ui::windowTitleAsWritten(autoexecEditorTitle(m_slot, m_game.GameTitle.toString())));
    m_addButton->setToolTip(AutoEditAddText());
    m_removeButton->setToolTip(AutoEditDelText());
    for (QLabel *caption : m_sizeLabels)
        caption->setText(core::MnWndwFontSizeText());

    m_pathTitle->setText(PathTitleText());
    m_pathNote->setText(PathSubText());
    m_driveTitle->setText(AutoeSysDrvTitleText());
    m_driveCaption->setText(AutoeSysDrvPopupText());
    m_drivePopup->setItemText(0, AutoedrvLttrZStr());
    m_drivePopup->setItemText(1, AutoedrvLttrOtherStr());
    m_driveNote->setText(joinedLines({AutoeSysDrvDescr1Text(), AutoeSysDrvDescr2Text(),
                                      AutoeSysDrvDescr3Text(), AutoeSysDrvDescr4Text()}));

    m_versionRadios->button(0)->setText(DosVerDefaultText());
    m_versionRadios->button(1)->setText(ReportedDosVerText());
    m_versionNote->setText(joinedLines({DosVerSubText1(), DosVerSubtext2()}));

    m_dateRadios->button(0)->setText(DosVerDateUseCurrentText());
    m_dateRadios->button(1)->setText(DosVerDateUseCustomText());
    // The rows keep their places while their names change, so the chosen month stays chosen;
    // monthName() is asked with 0 for January here.
    for (int month = 0; month < 12; ++month)
        m_dateLists[1]->item(month)->setText(monthName(month));
    ui::updateCutRowToolTips(m_dateLists[1]);
    m_testButton->setText(DosVerTestDateinDbText());
    showMonthNote();
}

void AutoexecEditorDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ValueDialog::changeEvent(event);
}

// Prepares the dialog for one game. The slot, the offers and the copy of the game are set before
// setValue(), because showValue() uses all three for the captions, the drive block and the page
// actions.
void AutoexecEditorDialog::showFor(qint64 slot, const EmulatorFacts &facts)
{
    m_slot = slot;
    m_facts = facts;
    m_offers = autoexecOffers(facts, slot);
    // A slot outside the games list gives an empty GameSlot instead of an access past the end.
    // m_game is a copy, so accept() judges the drive letter and the lines against the game as it
    // was at opening.
    m_game
        = slot >= 0 && slot < static_cast<qint64>(App.Games.size()) ? App.Games[slot] : GameSlot();
    // From here on a flag becomes true only through a change by the user. As long as it is false,
    // readValue() leaves the stored value of its group alone.
    m_driveTouched = m_versionTouched = m_dateTouched = false;
    setValue(autoexecEditOf(m_game));
}

// Fills all the controls from a value. Stored texts that the controls cannot hold are shown as
// near as possible, and nothing here sets a touched flag, so opening the editor and pressing OK
// does not rewrite them.
void AutoexecEditorDialog::showValue(const AutoexecEdit &value)
{
    // Lines page.
    {
        // Giving an item its flags or tool tip raises itemChanged once it is in the list. Without
        // the blocker takeEditedRow() would run for each stored line and treat it as something the
        // user typed.
        const QSignalBlocker blocker(m_lines);
        m_lines->clear();
        m_shownRows.clear();
        for (const QString &line : value.rows) {
            // m_shownRows keeps the cleaned texts rather than the stored ones. currentRows()
            // cleans in the same way, so readValue() compares like with like and finds a
            // difference only after a real edit.
            const QString shown = core::toSingleLine(line);
            m_shownRows << shown;
            auto *item = new QListWidgetItem(shown, m_lines);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            item->setToolTip(ui::toolTipAsWritten(shown));
        }
        // With a current row from the start, the remove button has a line to act on without a
        // click into the list.
        if (m_lines->count() > 0)
            m_lines->setCurrentRow(0);
    }
    m_runBox->setChecked(value.run);
    m_runBox->setText(runLinesCaption(m_slot, ui::captionValue(m_game.GameTitle.toString())));
    setWindowTitle(
        ui::windowTitleAsWritten(autoexecEditorTitle(m_slot, m_game.GameTitle.toString())));

    // Path page.
    m_shownPath = core::toSingleLine(value.path);
    m_pathField->setText(m_shownPath);
    m_driveBlock->setVisible(m_offers.systemDrive);
    // Any stored text that does not mean drive Z selects the other letter. Where
    // shownSystemDrive() finds no single letter A-Y in it, the field stays empty, yet the stored
    // text survives OK until the popup or the field is used.
    m_drivePopup->setCurrentIndex(isDefaultSystemDrive(value.systemDrive) ? 0 : 1);
    m_letterField->setText(
        isDefaultSystemDrive(value.systemDrive) ? QString() : shownSystemDrive(value.systemDrive));
    // Needed because setCurrentIndex() does not raise activated: the letter field would otherwise
    // keep the visibility it had before.
    showSystemDriveControls();

    // Version page.
    m_versionRadios->button(value.versionCustom ? 1 : 0)->setChecked(true);
    // Texts become popup rows: the default 5.0.0 gives rows 4, 0 and 0. The popups may thus show
    // other digits than those stored, and readValue() ignores them until m_versionTouched is set.
    const ShownVersion version = shownVersion(value.major, value.minor, value.bug);
    m_versionPopups[0]->setCurrentIndex(version.major - 1);
    m_versionPopups[1]->setCurrentIndex(version.minor);
    m_versionPopups[2]->setCurrentIndex(version.bug);
    showVersionControls();

    // Date page.
    m_date = shownDate(value.year, value.month, value.day);
    // A date not on the 31st drops the memory of a chosen 31st. Were it kept, a stored 30 April
    // would jump to 31 May on a change of month, though the user never chose a last day.
    if (m_date.day != 31)
        m_lastDaySelected = false;
    {
        // Each setCurrentRow() would otherwise run chooseDate(), which marks the date as touched
        // and corrects the day while only part of the new date is in the lists.
        const QSignalBlocker years(m_dateLists[0]);
        const QSignalBlocker months(m_dateLists[1]);
        const QSignalBlocker days(m_dateLists[2]);
        m_dateLists[0]->setCurrentRow(m_date.year - kFirstYear);
        m_dateLists[1]->setCurrentRow(m_date.month - 1);
        m_dateLists[2]->setCurrentRow(m_date.day - 1);
        showDaysOfMonth();
    }
    // A hand-edited choice that is neither shows no radio button chosen.
    m_dateRadios->setExclusive(false);
    m_dateRadios->button(0)->setChecked(value.dateWhich == 0);
    m_dateRadios->button(1)->setChecked(value.dateWhich == 1);
    m_dateRadios->setExclusive(true);
    showDateControls();
    showMonthNote();

    // The pages stay in the stack and only their actions are disabled. pageToShow() below keeps a
    // remembered page that is not offered from being opened.
    m_pageActions->actions()[VersionPage]->setEnabled(m_offers.versionPage);
    m_pageActions->actions()[DatePage]->setEnabled(m_offers.datePage);
    m_pagesWhy->setText(AutoePageNotOfferedText());
    m_pagesWhy->setVisible(!m_offers.versionPage || !m_offers.datePage);
    applyTextSize();
    // The page shown may differ from the remembered one, and showPage() does not write it back.
    // For an emulator that offers the remembered page, the next opening returns to it.
    showPage(pageToShow(App.LastPrefsTbVar[1], m_offers));
    // The current row was set while the list's signals were blocked, so the buttons have to be
    // brought up to date by hand.
    updateLineButtons();
}

// Returns the rows as shown, empty ones included, each cleaned to one line; leaving out the empty
// ones and the limit on their number come later, when the edit is applied.
QStringList AutoexecEditorDialog::currentRows() const
{
    QStringList rows;
    for (int row = 0; row < m_lines->count(); ++row)
        rows << core::toSingleLine(m_lines->item(row)->text());
    return rows;
}

// Overwrites in `value` only the groups that the user changed, so the caller must pass a value
// that already holds the stored settings: whatever is not written here is what will be kept.
// storedLines is never touched.
void AutoexecEditorDialog::readValue(AutoexecEdit &value) const
{
    const QStringList rows = currentRows();
    // Rows shown as they were keep the stored lines exactly, control characters included.
    if (rows != m_shownRows)
        value.rows = rows;
    value.run = m_runBox->isChecked();
    // A path is compared with the text first shown, not with the stored one. Typing something and
    // taking it back therefore counts as no change, and a stored control character is kept.
    if (m_pathField->text() != m_shownPath)
        value.path = core::toSingleLine(m_pathField->text());
    if (m_driveTouched)
        value.systemDrive
            = m_drivePopup->currentIndex() == 0 ? QStringLiteral("Z") : m_letterField->text();
    // checkedId() is -1 when no button is chosen; the stored choice then stays as it is. The same
    // holds for the date below.
    if (m_versionRadios->checkedId() >= 0)
        value.versionCustom = m_versionRadios->checkedId() == 1;
    // One chosen digit stores all three as shown. With a stored major "x", shown as 5, choosing
    // the minor digit 2 replaces the "x" by "5" as well.
    if (m_versionTouched) {
        value.major = m_versionPopups[0]->currentText();
        value.minor = m_versionPopups[1]->currentText();
        value.bug = m_versionPopups[2]->currentText();
    }
    if (m_dateRadios->checkedId() >= 0)
        value.dateWhich = m_dateRadios->checkedId();
    // The date too is stored as a whole from m_date, which chooseDate() keeps to a day that exists
    // in its month.
    if (m_dateTouched) {
        value.year = m_date.year;
        value.month = m_date.month;
        value.day = m_date.day;
    }
}

// Checks before closing. A letter that cannot be used stops OK and leads the user to the field,
// while the later warnings let the dialog close with the values as entered.
void AutoexecEditorDialog::accept()
{
    // A stored letter that the user has not touched is not examined, so an older setting never
    // stands in the way of saving something else.
    if (m_driveTouched && m_drivePopup->currentIndex() == 1) {
        // The game's own drives are checked against the rows as they stand now, because a mount
        // line just added can take the letter. The emulator's own drives are asked about only when
        // that finds nothing.
        QString problem
            = systemDriveProblem(m_letterField->text(), m_game, currentRows(),
                                 toolboxDriveOfGame(m_slot, m_game, App.MountToolboxasdrive));
        if (problem.isEmpty())
            problem = systemDriveTakenByEmulator(m_letterField->text(), m_facts);
        if (!problem.isEmpty()) {
            core::showWarning(problem);
            // The letter field is on the path page, which must be in front before the field can
            // take the focus.
            showPage(PathPage);
            m_letterField->setFocus();
            return;
        }
    }
    // This edit serves only the warnings below. The drive and the path are filled in from the game
    // first because readValue() leaves them alone when unchanged; without that, an untouched path
    // would be examined as an empty one.
    AutoexecEdit edit;
    edit.systemDrive = m_game.DrivesLttrSysFiles.toString();
    edit.path = m_game.Pathline.toString();
    readValue(edit);
    // Judged as the runs judge them: against the drive they give DOSBox's own files.
    const QStringList rows = currentRows();
    // May be empty although a letter is stored, namely when a run would leave the system files on
    // Z:. The lines are then judged with Z:, as in the run.
    const QString systemDrive
        = systemDriveOfRuns(edit.systemDrive, m_game, rows,
                            toolboxDriveOfGame(m_slot, m_game, App.MountToolboxasdrive), m_facts);
    const QStringList leftOut = linesLeftOut(rows, platform::homeFolder(), systemDrive,
                                             std::pair<qint64, GameSlot>(m_slot, m_game));
    // Only a message: there is no return, so the lines it lists are still stored with the others.
    if (!leftOut.isEmpty())
        core::showWarning(AutoeLinesLeftOutText(), leftOut.join(core::lineBreak));
    // A pasted blank DOS cannot read is said here too, as every run says it; the text is kept.
    if (const QString hidden = hiddenPathText(edit.path); !hidden.isEmpty())
        core::showWarning(hidden);
    ValueDialog::accept();
}

int AutoexecEditorDialog::currentPage() const
{
    return m_pages->currentIndex();
}

void AutoexecEditorDialog::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    m_pageActions->actions()[page]->setChecked(true);
    // Clearing acts on the lines; elsewhere it would clear what the user does not see.
    m_clearButton->setVisible(page == LinesPage);
}

// Remembers the user's choice at once, without waiting for OK. showPage() alone is used where the
// program changes the page, as after a refused drive letter, so that this does not count as a
// choice.
void AutoexecEditorDialog::choosePage(int page)
{
    App.LastPrefsTbVar[1] = page;
    showPage(pageToShow(page, m_offers));
}

void AutoexecEditorDialog::updateLineButtons()
{
    // Empty rows count too, since the limit here is on the rows of the list and not on the lines
    // that will be stored.
    m_addButton->setEnabled(m_lines->count() < kMaxAutoexecRows);
    m_removeButton->setEnabled(m_lines->currentRow() >= 0);
}

void AutoexecEditorDialog::addLine()
{
    // The limit is tested again here, so it holds for any caller and not just for the button that
    // updateLineButtons() disables.
    if (m_lines->count() >= kMaxAutoexecRows)
        return;
    auto *item = new QListWidgetItem(QString(), m_lines);
    // An item is not editable by default, and editItem() below would open no editor without this
    // flag. Setting it raises itemChanged, so takeEditedRow() runs once on the empty text and
    // leaves it a single empty row.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_lines->setCurrentItem(item);
    m_lines->editItem(item);
}

// Turns the text of a changed row into one or more rows. Its own setText() and setToolTip() raise
// itemChanged again and so call it anew; this ends because the text is by then one clean line and
// setting an equal value raises no signal.
void AutoexecEditorDialog::takeEditedRow(QListWidgetItem *item)
{
    QStringList rows = rowsOfText(item->text());
    // The edited row is already in the count, hence the + 1. With 29 of 31 rows used there is room
    // for 3: the row itself and two new ones, so a paste of 5 lines keeps the first 3 and the
    // message names both numbers.
    const int room = kMaxAutoexecRows - m_lines->count() + 1;
    const qsizetype pasted = rows.size();
    if (pasted > room)
        rows.resize(room);
    const int at = m_lines->row(item);
    // Starts at 1 because the first line stays in the edited row. The flags and the tool tip are
    // set before the item enters the list, so these rows raise no itemChanged of their own;
    // inserting at + i keeps the pasted order.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        auto *row = new QListWidgetItem(rows.at(i));
        row->setFlags(item->flags());
        row->setToolTip(ui::toolTipAsWritten(rows.at(i)));
        m_lines->insertItem(at + int(i), row);
    }
    // Done after the other lines are inserted: setText() runs this method again, and by then the
    // row holds a single line and nothing is inserted twice.
    if (rows.constFirst() != item->text())
        item->setText(rows.constFirst());
    item->setToolTip(ui::toolTipAsWritten(rows.constFirst()));
    fitLinesWidth();
    // Tested against the number from before the cut. In the nested calls the text is a single
    // line, which always fits, so the message appears once.
    if (pasted > room)
        core::showWarning(QCoreApplication::translate(
                              "AutoexecEditorDialog",
                              "Only the first %1 of the %2 pasted lines were taken: a game holds "
                              "no more AUTOEXEC lines.")
                              .arg(room)
                              .arg(pasted));
}

void AutoexecEditorDialog::removeLine()
{
    const int row = m_lines->currentRow();
    // The line after it becomes current as this one goes: a screen reader hears of that one, not
    // of the line gone.
    const ui::RowsChange told(m_lines);
    // takeItem() removes the item from the list and hands over its ownership, so it has to be
    // deleted here. Without a current row, at -1, nothing happens.
    if (row >= 0)
        delete m_lines->takeItem(row);
}

// Shared by the clear button and the Edit menu's reset. Only the controls change: the run box is
// unticked along with the lines, and the game keeps both until OK.
void AutoexecEditorDialog::clearLines()
{
    m_lines->clear();
    m_runBox->setChecked(false);
    updateLineButtons();
}

void AutoexecEditorDialog::cleanPathField()
{
    ui::keepOnOneLine(m_pathField);
}

void AutoexecEditorDialog::cleanLetterField()
{
    m_driveTouched = true;
    const QString letter = typedSystemDrive(m_letterField->text());
    // Writing only a differing text leaves the cursor in place while the field is already right,
    // since setText() moves it to the end.
    if (letter != m_letterField->text())
        m_letterField->setText(letter);
}

void AutoexecEditorDialog::showSystemDriveControls()
{
    const bool other = m_drivePopup->currentIndex() == 1;
    m_letterField->setVisible(other);
    m_colon->setVisible(other);
}

// Brings the popups into line with the radio button and the minor digit. It may move the third
// popup to 0 even while a game is being shown; that reaches the game only if m_versionTouched is
// set.
void AutoexecEditorDialog::showVersionControls()
{
    const bool custom = m_versionRadios->checkedId() == 1;
    m_versionPopups[0]->setEnabled(custom);
    m_versionPopups[1]->setEnabled(custom);
    m_versionPoint->setEnabled(custom);
    // Without a first minor digit the second is 0: DOS 5.07 does not exist.
    if (m_versionPopups[1]->currentIndex() == 0)
        m_versionPopups[2]->setCurrentIndex(0);
    // The third digit can be chosen only beside a first minor digit other than 0. For 5.0 it is
    // fixed at 0, and choosing 2 there opens it for 5.20 to 5.29.
    m_versionPopups[2]->setEnabled(custom && m_versionPopups[1]->currentIndex() != 0);
}

void AutoexecEditorDialog::chooseVersionDigit(int popup)
{
    // The digit that changed does not matter, as the three are stored together and
    // showVersionControls() looks at them all.
    Q_UNUSED(popup);
    m_versionTouched = true;
    showVersionControls();
}

void AutoexecEditorDialog::showDateControls()
{
    // With neither button chosen, after a stored choice that is neither 0 nor 1, the controls are
    // left as they are until the user picks one.
    const int which = m_dateRadios->checkedId();
    if (which < 0)
        return;
    const bool custom = which == 1;
    for (QListWidget *list : m_dateLists)
        list->setEnabled(custom);
    m_dateNote->setEnabled(custom);
    m_slider2->setEnabled(custom);
    m_sizeLabels[1]->setEnabled(custom);
    m_sizeButtons[2]->setEnabled(custom);
    m_sizeButtons[3]->setEnabled(custom);
    // The test button needs three things at once: the custom date, an emulator that offers the
    // test, and no test already running.
    m_testButton->setEnabled(custom && m_offers.dateTest
                             && !(m_dateTest && m_dateTest->isRunning()));
}

// Takes a step in one of the lists, 0 for the year, 1 for the month and 2 for the day, and puts
// the day right. After the user chose 31 March, a step to April gives the 30th and a further step
// to May the 31st again; 29 February 2020 becomes the 28th on a step to 2021.
void AutoexecEditorDialog::chooseDate(int list)
{
    const int row = m_dateLists[list]->currentRow();
    // The row is -1 when the list has no current item; there is no date to take then, and the flag
    // stays as it was.
    if (row < 0)
        return;
    m_dateTouched = true;
    int correctedDay = m_date.day;
    if (list == 0) {
        m_date.year = kFirstYear + row;
        // A change of year passes false for the last-day memory: the month stays the same, so the
        // day can only shrink, as in February, and never grow from the 30th to the 31st.
        correctedDay = dayAfterMonthChange(m_date.year, m_date.month, m_date.day, false);
    } else if (list == 1) {
        m_date.month = row + 1;
        correctedDay
            = dayAfterMonthChange(m_date.year, m_date.month, m_date.day, m_lastDaySelected);
    } else {
        m_date.day = row + 1;
        correctedDay = dayAfterDayChoice(m_date.year, m_date.month, m_date.day, m_lastDaySelected);
    }
    // Runs before the day is selected below, so that a row hidden by a shorter month is visible
    // again when the corrected day needs it.
    showDaysOfMonth();
    // The list just stepped says the rest: the note is heard only where the day was put back.
    ui::markAsHeardBeside(m_dateNote, correctedDay != m_date.day);
    // Also true when the day itself is unchanged but the list stands on another row, so the list
    // and m_date agree after every step.
    if (correctedDay != m_date.day || m_dateLists[2]->currentRow() != correctedDay - 1) {
        m_date.day = correctedDay;
        // Without the blocker this selection would come back as chooseDate(2), and
        // dayAfterDayChoice() would take the corrected day for one the user had picked.
        const QSignalBlocker blocker(m_dateLists[2]);
        m_dateLists[2]->setCurrentRow(correctedDay - 1);
    }
    showMonthNote();
}

void AutoexecEditorDialog::showDaysOfMonth()
{
    // Only the days the month has in the year can be chosen.
    const int days = daysInMonth(m_date.year, m_date.month);
    // Row numbers start at 0: with 28 days the rows 28, 29 and 30, which are the days 29 to 31,
    // are hidden.
    for (int row = 0; row < m_dateLists[2]->count(); ++row)
        m_dateLists[2]->setRowHidden(row, row >= days);
}

void AutoexecEditorDialog::showMonthNote()
{
    // The test covers a call made before buildDatePage() has created the label.
    if (m_dateNote)
        m_dateNote->setText(monthNote(m_date.month, m_date.day, m_date.year));
}

void AutoexecEditorDialog::setTextSize(qint64 size)
{
    // The size is a setting of the program and not of the game, so it takes effect without OK and
    // is shared by the lines page and the date page.
    App.ShTSize[1] = size;
    applyTextSize();
}

namespace {

// The characters of a line that show whole in the lines list, at any text size.
constexpr int kWholeLineCharacters = 28;

} // namespace

void AutoexecEditorDialog::applyTextSize()
{
    // A stored size that is no step is shown at the smallest step and kept until the user
    // chooses one.
    const int step = textSizeStep(App.ShTSize[1]);
    // Both sliders show the one size, whichever of them was moved. Blocked, because valueChanged
    // would call setTextSize() and replace a stored size that is no step.
    for (QSlider *slider : {m_slider1, m_slider2}) {
        const QSignalBlocker blocker(slider);
        slider->setValue(step);
    }
    QFont font = m_lines->font();
    font.setPointSize(kTextSizes[step]);
    m_lines->setFont(font);
    for (QListWidget *list : m_dateLists)
        list->setFont(font);
    // Must follow the new font, from which the widths are measured.
    fitLinesWidth();
}

void AutoexecEditorDialog::fitLinesWidth()
{
    // A line of a few words shows whole at every text size, as far as the screen has room; only
    // a long one elides. Its characters are counted by their own widths where they are wider
    // than the font's average.
    const QFontMetrics metrics(m_lines->font());
    // The scroll bar's width is counted even when none is shown, so rows that appear later and
    // bring one in do not cut the text.
    const int frames = 2 * m_lines->frameWidth()
        + m_lines->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_lines);
    // The room an item's text loses at its two sides: a style with a focus margin of 2 takes 2 *
    // (2 + 1) = 6 pixels.
    const int margins
        = 2 * (m_lines->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_lines) + 1);
    // With an average of 7 pixels the base is 28 * 7 = 196. A line of 20 wide characters measuring
    // 230, with margins of 6, raises it to 236; frames of 16 make 252, and the least width of 300
    // applies. Lines over 28 characters are not measured, so one long command cannot stretch the
    // window.
    int widest = metrics.averageCharWidth() * kWholeLineCharacters;
    for (int i = 0; i < m_lines->count(); ++i) {
        const QString text = m_lines->item(i)->text();
        if (text.size() <= kWholeLineCharacters)
            widest = qMax(widest, metrics.horizontalAdvance(text) + margins);
    }
    ui::setLeastWidthWithinScreen(m_lines, qMax(300, widest + frames));
}

void AutoexecEditorDialog::testDate()
{
    // The test tries the date as chosen now, stored or not.
    m_dateTest->start(emulator::dateTestCommandLine(m_date.month, m_date.day, m_date.year));
}

// Opens the editor without waiting for it: open() returns at once and the result arrives later
// through chosen. The dialog deletes itself on closing, so the returned pointer must not be used
// after that.
AutoexecEditorDialog *AutoexecEditorDialog::openFor(QWidget *over, qint64 slot,
                                                    const EmulatorFacts &facts)
{
    auto *dialog = new AutoexecEditorDialog(over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        dialog, &AutoexecEditorDialog::chosen, dialog, [slot](const AutoexecEdit &edit) {
            // Checked again at this point because the games list can have become shorter while the
            // dialog was open.
            if (slot < 0 || slot >= static_cast<qint64>(App.Games.size()))
                return;
            // An OK that changes nothing leaves the games list saved.
            GameSlot edited = App.Games[slot];
            // The edit is first tried on a copy, and editSlot() is called only if that copy
            // differs from the stored game.
            applyAutoexecEdit(edited, edit);
            // The edit is applied to the game editSlot() passes in, not copied over from the
            // trial. The inner function holds `edit` by reference, so it has to be called before
            // this handler returns.
            if (!(edited == App.Games[slot]))
                editSlot(slot, [&edit](GameSlot &game) { applyAutoexecEdit(game, edit); });
        });
    dialog->showFor(slot, facts);
    dialog->open();
    return dialog;
}

} // namespace settings
